#pragma once
// A number given on a tool's command line: read whole, in decimal, and within its bounds.

#include <charconv>
#include <optional>
#include <string_view>

namespace spades::tools {

template <class T>
std::optional<T> ReadNumber(std::string_view text, T least, T most) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || next != end || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

}  // namespace spades::tools
