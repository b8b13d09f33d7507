#pragma once
// What the fuzz targets share: the input as text, and a stop that libFuzzer reports with its input when
// a reader breaks a promise that no sanitizer sees.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace spades::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Aborts, so that the input is kept as a crash, with a line that says which promise failed.
inline void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

}  // namespace spades::fuzz
