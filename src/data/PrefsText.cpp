#include "data/PrefsText.h"

#include <fmt/format.h>

namespace spades {

namespace {

// The two characters that the separators are made of, each written behind a backslash inside a key or
// a value. The backslash itself stays as it is: the file has always been written so.
constexpr char kEscape = '\\';
constexpr std::string_view kEscaped = ":;";

constexpr std::size_t kEntryParts = 3;

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

// What one piece of the text gives: its key and value, or why it gives none.
struct Entry {
    std::string key;
    std::optional<PrefValue> value;
    std::optional<PrefsText::Problem> problem;
};

Entry ReadEntry(std::string_view piece) {
    const std::vector<std::string_view> parts = Split(piece, PrefsText::kPartSeparator);
    Entry entry;
    if (parts.size() < kEntryParts) {
        entry.problem = {LogLevel::Error, fmt::format("Skipped a damaged entry of {} parts", parts.size())};
        return entry;
    }
    entry.key = PrefsText::Unescape(parts[0]);
    if (parts.size() > kEntryParts) {
        entry.problem = {LogLevel::Warning,
                         fmt::format("The entry \"{}\" has {} parts; the parts after the third are ignored",
                                     entry.key, parts.size())};
    }
    const auto type = PrefValues::TypeFromCode(parts[2]);
    if (!type) {
        entry.problem = {LogLevel::Error, fmt::format("Unsupported type: {}", parts[2])};
        return entry;
    }
    entry.value = PrefValues::Parse(*type, PrefsText::Unescape(parts[1]));
    if (!entry.value) {
        entry.problem = {LogLevel::Error,
                         fmt::format("Exception: the value of \"{}\" does not convert to type {} "
                                     "-> PrefsText::Deserialize",
                                     entry.key, static_cast<int>(*type))};
    }
    return entry;
}

}  // namespace

std::string PrefsText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (kEscaped.find(c) != std::string_view::npos) {
            out.push_back(kEscape);
        }
        out.push_back(c);
    }
    return out;
}

std::string PrefsText::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kEscape && i + 1 < text.size() &&
            kEscaped.find(text[i + 1]) != std::string_view::npos) {
            ++i;
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string PrefsText::Serialize(const PrefTable& table) {
    std::string text;
    for (const auto& [key, value] : table) {
        if (!text.empty()) {
            text += kEntrySeparator;
        }
        text += Escape(key);
        text += kPartSeparator;
        text += Escape(PrefValues::TextOf(value));
        text += kPartSeparator;
        text += std::to_string(static_cast<int>(PrefValues::TypeOf(value)));
    }
    return text;
}

PrefsText::Parsed PrefsText::Deserialize(std::string_view text) {
    Parsed parsed;
    if (text.empty()) {
        return parsed;
    }
    for (std::string_view piece : Split(text, kEntrySeparator)) {
        Entry entry = ReadEntry(piece);
        if (entry.problem) {
            parsed.problems.push_back(std::move(*entry.problem));
        }
        if (!entry.value) {
            continue;
        }
        // A key met twice keeps its first value: the file never holds one twice unless it is damaged.
        if (!parsed.table.try_emplace(entry.key, std::move(*entry.value)).second) {
            parsed.problems.push_back(
                {LogLevel::Error,
                 fmt::format("\"{}\" is in the file twice; its first value is kept", entry.key)});
        }
    }
    return parsed;
}

}  // namespace spades
