/*
 * Turns relay requests and events into text and back, and checks which texts the request reader
 * refuses. The round trips pass a value through its writer and reader, then write the result
 * again, so the comparison is between two texts and needs no equality on the message types. The
 * refusals go straight to the reader as raw text, since they cover shapes that the typed structs
 * could not hold. One payload is shared by the round trips, and the size and depth cases are built
 * from the limits themselves, so they move along when a limit changes.
 */
#include <string>

#include <gtest/gtest.h>

#include "protocol/RelayEvent.h"
#include "protocol/RelayLimits.h"
#include "protocol/RelayRequest.h"

namespace protocol {
namespace {

using nlohmann::ordered_json;

// The keys stand in the order T, W, D on purpose. A plain nlohmann::json object would sort them to
// D, T, W, so this payload shows at once if a step loses the ordered type.
const ordered_json kEnvelope = ordered_json::parse(R"({"T":"G","W":"E","D":{"c":"7","s":[1,2,3],"b":true}})");

TEST(RelayMessages, EveryRequestReadsBackAsWritten) {
    // The two connects differ in their last field: empty for a device without a token, 64
    // characters for one that sends it. Both forms must survive the trip.
    const RelayRequest requests[] = {
        RelayConnect{"app", "1.1.0", "user-1", std::string(32, 's'), "EU", {}},
        RelayConnect{"app", "1.1.0", "account-1", std::string(32, 's'), "EU", std::string(64, 't')},
        RelaySubscribe{"RandomMatchMaking_1_000000000000", 4},
        RelayUnsubscribe{{"a", "b"}},
        RelayPublish{"123456", kEnvelope},
        RelaySendPrivate{"user-2", kEnvelope},
        RelayFriends{{"x", "y"}, {"z"}},
        RelaySetStatus{2},
        RelayPing{41},
        RelayProbeAnswer{},
    };
    for (const RelayRequest& request : requests) {
        const std::string text = WriteRelayRequest(request);
        const auto read = ReadRelayRequest(text);
        ASSERT_TRUE(read) << text << ": " << read.Error().text;
        EXPECT_EQ(WriteRelayRequest(*read), text);
        // The index names the variant's alternative, so a text read back as a different kind of
        // request fails here.
        EXPECT_EQ(read->index(), request.index()) << text;
    }
}

TEST(RelayMessages, EveryEventReadsBackAsWritten) {
    // A subscription appears in both outcomes: accepted with a list and no reason, and refused
    // with a reason and an empty list.
    const RelayEvent events[] = {
        RelayConnected{"user-1", "EU"},
        RelaySubscribed{"room", true, {}, {"a", "b"}},
        RelaySubscribed{"room", false, std::string(kRelayChannelFull), {}},
        RelayUnsubscribed{{"room"}},
        RelayJoined{"room", "a"},
        RelayLeft{"room", "a"},
        RelayChannelMessage{"room", "a", kEnvelope},
        RelayPrivateMessage{"a", kEnvelope},
        RelayStatusUpdate{"a", 2},
        RelayPong{41},
        RelayProbe{},
        RelayError{RelayErrorCode::UserTaken, "taken"},
        RelayError{RelayErrorCode::Unauthenticated, "sign in"},
    };
    for (const RelayEvent& event : events) {
        const std::string text = WriteRelayEvent(event);
        const auto read = ReadRelayEvent(text);
        ASSERT_TRUE(read) << text << ": " << read.Error().text;
        EXPECT_EQ(WriteRelayEvent(*read), text);
    }
}

TEST(RelayMessages, PayloadKeepsItsShapeAndKeyOrder) {
    const auto read = ReadRelayEvent(WriteRelayEvent(RelayChannelMessage{"room", "a", kEnvelope}));
    ASSERT_TRUE(read);
    const auto& message = std::get<RelayChannelMessage>(*read).message;
    EXPECT_EQ(message.dump(), kEnvelope.dump());
    // The array must come back holding integers; a 1 that returned as 1.0 would fail.
    EXPECT_TRUE(message["D"]["s"][0].is_number_integer());
}

TEST(RelayMessages, RequestsOutsideTheirBoundsAreRefusedWithTheReason) {
    // These brackets end up inside two objects, the message and the frame, so the whole text is
    // nested two levels deeper than kMaxNesting.
    const std::string deep =
        std::string(RelayLimits::kMaxNesting, '[') + std::string(RelayLimits::kMaxNesting, ']');
    // The padding alone is kMaxFrameBytes long, so the few characters around it push the frame
    // over the limit.
    const std::string big =
        R"({"op":"ping","pad":")" + std::string(RelayLimits::kMaxFrameBytes, 'x') + R"("})";
    const struct {
        std::string text;
        RelayErrorCode code;
    } cases[] = {
        {"not json", RelayErrorCode::Malformed},
        {R"(["op","ping"])", RelayErrorCode::Malformed},
        {R"({"op":"dance"})", RelayErrorCode::Malformed},
        {R"({"op":7})", RelayErrorCode::Malformed},
        {R"({"op":"subscribe","channel":"room"})", RelayErrorCode::Malformed},
        {R"({"op":"subscribe","channel":"room","limit":0})", RelayErrorCode::Malformed},
        {R"({"op":"subscribe","channel":"room","limit":17})", RelayErrorCode::Malformed},
        {R"({"op":"subscribe","channel":"room","limit":"4"})", RelayErrorCode::Malformed},
        {R"({"op":"subscribe","channel":"","limit":4})", RelayErrorCode::Malformed},
        {"{\"op\":\"subscribe\",\"channel\":\"a\\nb\",\"limit\":4}", RelayErrorCode::Malformed},
        {R"({"op":"publish","channel":"room","message":[1]})", RelayErrorCode::Malformed},
        {R"({"op":"private","to":"a"})", RelayErrorCode::Malformed},
        {R"({"op":"connect","app":"a","version":"1","user":"u","secret":"short","region":"EU"})",
         RelayErrorCode::Malformed},
        {R"({"op":"friends","add":["a",3]})", RelayErrorCode::Malformed},
        {R"({"op":"status","status":-1})", RelayErrorCode::Malformed},
        {R"({"op":"publish","channel":"room","message":{"D":)" + deep + "}}", RelayErrorCode::TooDeep},
        {big, RelayErrorCode::TooLarge},
    };
    for (const auto& [text, code] : cases) {
        const auto read = ReadRelayRequest(text);
        // The oversized case would flood the log, so a failure prints just the first 120
        // characters.
        ASSERT_FALSE(read) << text.substr(0, 120);
        EXPECT_EQ(read.Error().code, code) << text.substr(0, 120);
        EXPECT_FALSE(read.Error().text.empty()) << text.substr(0, 120);
    }
}

TEST(RelayMessages, BracketsInsideTextsDoNotCountAsNesting) {
    // The text really nests two objects. The escaped quote near the end is followed by one more
    // brace, so a depth count that took that quote for the end of the string would go wrong from
    // there on.
    const std::string text = R"({"op":"publish","channel":"room","message":{"t":")" +
                             std::string(RelayLimits::kMaxNesting * 2, '[') + R"(\"{"}})";
    EXPECT_TRUE(ReadRelayRequest(text)) << text;
}

}  // namespace
}  // namespace protocol
