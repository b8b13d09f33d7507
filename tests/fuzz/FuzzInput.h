#pragma once
// What the fuzz targets share: the input as text, and a stop that libFuzzer reports with its input when
// a reader breaks a promise that no sanitizer sees.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace spades::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Calls take(choice, rest) for each line of the input that isn't empty: its first character, which chooses
// who or what the line is, and the rest of the line.
template <class Take>
void ForEachLine(std::string_view text, Take take) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty()) {
            take(static_cast<unsigned char>(line[0]), line.substr(1));
        }
    }
}

// Aborts, so that the input is kept as a crash, with a line that says which promise failed.
inline void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

}  // namespace spades::fuzz
