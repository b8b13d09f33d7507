/*
 * Reads JSON values by way of their text. Int32 and Int64 parse what Text returns, so 7 and "7"
 * give the same number, and Int32List does this for the elements of a list. Input that doesn't fit
 * comes back as none or as a Failure, while Compact turns a value into JSON text.
 */
#include "data/JsonValues.h"

#include <charconv>

#include <fmt/format.h>

namespace spades {

namespace {

// The number must take up the whole text: "12a" stops at the a and 3000000000 is out of range for
// 32 bits, so both give none. A leading space or plus sign is refused too.
template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || text.empty()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<std::string> JsonValues::Text(const nlohmann::ordered_json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    // A fraction keeps its point: 5.0 becomes "5.0", which Int32 then refuses.
    if (value.is_number()) {
        return value.dump();
    }
    return std::nullopt;
}

std::optional<std::int32_t> JsonValues::Int32(const nlohmann::ordered_json& value) {
    const auto text = Text(value);
    return text ? ParseWhole<std::int32_t>(*text) : std::nullopt;
}

std::optional<std::int64_t> JsonValues::Int64(const nlohmann::ordered_json& value) {
    const auto text = Text(value);
    return text ? ParseWhole<std::int64_t>(*text) : std::nullopt;
}

Result<std::vector<std::int32_t>> JsonValues::Int32List(const nlohmann::ordered_json& value) {
    using Answer = Result<std::vector<std::int32_t>>;
    if (!value.is_array()) {
        return Answer::Failure("a list was expected");
    }
    std::vector<std::int32_t> numbers;
    numbers.reserve(value.size());
    for (const auto& element : value) {
        const auto number = Int32(element);
        if (!number) {
            return Answer::Failure(fmt::format("{} is not a whole number", element.dump()));
        }
        numbers.push_back(*number);
    }
    return Answer::Success(std::move(numbers));
}

std::string JsonValues::Compact(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace spades
