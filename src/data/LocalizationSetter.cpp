#include "data/LocalizationSetter.h"

namespace spades {

namespace {

// A line break inside a text of the language file is written as a backslash and an n.
constexpr std::string_view kWrittenLineBreak = "\\n";

std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = text.find(kWrittenLineBreak); at != std::string_view::npos;
         at = text.find(kWrittenLineBreak)) {
        out.append(text.substr(0, at));
        out.push_back('\n');
        text.remove_prefix(at + kWrittenLineBreak.size());
    }
    out.append(text);
    return out;
}

}  // namespace

LocalizationSetter::LocalizationSetter(std::string key, std::string prefix, std::string suffix)
    : key(std::move(key)), prefix(std::move(prefix)), suffix(std::move(suffix)) {}

std::optional<std::string> LocalizationSetter::Refresh(const LocalizationController& controller) {
    if (language == controller.Language()) {
        return std::nullopt;
    }
    // Taken even when the key is missing, so that a missing text is looked for once, not every frame.
    language = controller.Language();
    const auto text = controller.Text(key);
    if (!text) {
        return std::nullopt;
    }
    return prefix + WithLineBreaks(*text) + suffix;
}

}  // namespace spades
