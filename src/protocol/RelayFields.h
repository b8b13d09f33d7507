#pragma once
// Reads the fields of one relay message, checking each against its kind and bounds, and gathers the first
// fault so that a validator reads as the list of its fields.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/RelayError.h"

namespace protocol {

// Parses one frame, bounded in size and nesting; the result is always a JSON object.
Checked<nlohmann::ordered_json> ParseRelayFrame(std::string_view text, std::size_t maxBytes);

// True for a channel name or user id: 1 to kMaxNameBytes bytes, no control characters.
bool IsRelayName(std::string_view name);

// Each field is taken out of the frame as it is read, without a copy, so a reader asks for each field once.
class RelayFields {
public:
    explicit RelayFields(nlohmann::ordered_json& object) : object(object) {}

    std::string Name(std::string_view key);
    std::string Text(std::string_view key, std::size_t minBytes, std::size_t maxBytes);
    // Empty when the field is absent.
    std::string OptionalText(std::string_view key, std::size_t minBytes, std::size_t maxBytes);
    std::vector<std::string> Names(std::string_view key, std::size_t maxCount);
    std::vector<std::string> OptionalNames(std::string_view key, std::size_t maxCount);
    std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max);
    std::optional<std::int64_t> OptionalInteger(std::string_view key);
    bool Bool(std::string_view key);
    nlohmann::ordered_json Object(std::string_view key);

    // The message when every field was sound, else the first fault.
    template <class T>
    Checked<T> Finish(T message) const {
        if (problem.empty()) {
            return message;
        }
        return RelayError{RelayErrorCode::Malformed, problem};
    }

private:
    nlohmann::ordered_json* Find(std::string_view key);
    void Fault(std::string_view key, std::string_view what);

    nlohmann::ordered_json& object;
    std::string problem;
};

// Every frame names its kind under "op"; a kind is read by its own reader and written by the writer's
// alternative for it. Kinds lists one name and reader per alternative of Message, in the variant's order.
template <class Message>
using FrameKinds =
    std::array<std::pair<std::string_view, Checked<Message> (*)(RelayFields&)>, std::variant_size_v<Message>>;

template <class Message>
Checked<Message> ReadFrameOf(std::string_view text, std::size_t maxBytes, const FrameKinds<Message>& kinds,
                             std::string_view what) {
    auto frame = ParseRelayFrame(text, maxBytes);
    if (!frame) {
        return frame.template ErrorAs<Message>();
    }
    const auto op = frame->find("op");
    const auto* kind = op == frame->end() || !op->is_string()
                           ? kinds.end()
                           : std::ranges::find(kinds, op->template get_ref<const std::string&>(),
                                               &FrameKinds<Message>::value_type::first);
    if (kind == kinds.end()) {
        return RelayError{RelayErrorCode::Malformed, std::string("\"op\" must name ") + std::string(what)};
    }
    RelayFields fields(*frame);
    return kind->second(fields);
}

// A message given as an rvalue is moved into the frame as far as the writer takes its alternatives by value.
template <class Message, class Writer>
std::string WriteFrameOf(Message&& message, const FrameKinds<std::remove_cvref_t<Message>>& kinds,
                         Writer writer) {
    using Object = nlohmann::ordered_json::object_t;
    nlohmann::ordered_json frame{{"op", kinds[message.index()].first}};
    nlohmann::ordered_json fields = std::visit(writer, std::forward<Message>(message));
    // The fields are moved in after "op", not copied: a message may carry a whole move of the game.
    for (auto& [key, value] : fields.get_ref<Object&>()) {
        frame.get_ref<Object&>().emplace(key, std::move(value));
    }
    return frame.dump();
}

}  // namespace protocol
