#include "data/PrefValues.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "common/Overloaded.h"

namespace spades {

namespace {

constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

// The longest text that to_chars can make of a double, with room to spare.
constexpr std::size_t kNumberBuffer = 64;

template <class Number>
std::string NumberText(Number number) {
    std::array<char, kNumberBuffer> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    return std::string(buffer.data(), end);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string withPoint(text);
    if (withPoint.find('.') == std::string::npos) {
        std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    }
    Number number{};
    const char* end = withPoint.data() + withPoint.size();
    const auto [stop, error] = std::from_chars(withPoint.data(), end, number);
    if (error != std::errc{} || stop != end || withPoint.empty()) {
        return std::nullopt;
    }
    return number;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

SystemDataTypes PrefValues::TypeOf(const PrefValue& value) {
    return std::visit(common::Overloaded{
                          [](const std::string&) { return SystemDataTypes::String; },
                          [](bool) { return SystemDataTypes::Boolean; },
                          [](std::int32_t) { return SystemDataTypes::Int32; },
                          [](float) { return SystemDataTypes::Single; },
                          [](double) { return SystemDataTypes::Double; },
                      },
                      value);
}

std::string PrefValues::TextOf(const PrefValue& value) {
    return std::visit(common::Overloaded{
                          [](const std::string& text) { return text; },
                          [](bool flag) { return std::string(flag ? kTrue : kFalse); },
                          [](std::int32_t number) { return NumberText(number); },
                          [](float number) { return NumberText(number); },
                          [](double number) { return NumberText(number); },
                      },
                      value);
}

std::optional<std::int32_t> PrefValues::ParseInt(std::string_view text) {
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || text.empty()) {
        return std::nullopt;
    }
    return number;
}

std::optional<PrefValue> PrefValues::Parse(SystemDataTypes type, std::string_view text) {
    switch (type) {
        case SystemDataTypes::String:
            return PrefValue(std::string(text));
        case SystemDataTypes::Boolean:
            if (EqualIgnoringCase(text, kTrue)) {
                return PrefValue(true);
            }
            if (EqualIgnoringCase(text, kFalse)) {
                return PrefValue(false);
            }
            return std::nullopt;
        case SystemDataTypes::Int32:
            if (auto number = ParseInt(text)) {
                return PrefValue(*number);
            }
            return std::nullopt;
        case SystemDataTypes::Single:
            if (auto number = ParseNumber<float>(text)) {
                return PrefValue(*number);
            }
            return std::nullopt;
        case SystemDataTypes::Double:
            if (auto number = ParseNumber<double>(text)) {
                return PrefValue(*number);
            }
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<SystemDataTypes> PrefValues::TypeFromCode(std::string_view code) {
    const auto number = ParseInt(code);
    if (!number || *number < static_cast<int>(SystemDataTypes::String) ||
        *number > static_cast<int>(SystemDataTypes::Double)) {
        return std::nullopt;
    }
    return static_cast<SystemDataTypes>(*number);
}

}  // namespace spades
