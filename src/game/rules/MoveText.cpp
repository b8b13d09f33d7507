/*
 * Turns moves into short texts and back. Reading checks only the form, so a number that parses may
 * still be out of range for a bid or card.
 */
#include "game/rules/MoveText.h"

#include <charconv>

#include <fmt/format.h>

namespace spades {

namespace {

constexpr std::string_view kBid = "BID";
constexpr std::string_view kBlind = "BLIND";
constexpr std::string_view kBlindPrefix = "BLIND_";

std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number: "50x", an empty text and an overflowing value all fail,
    // while a minus sign is accepted.
    if (text.empty() || error != std::errc() || next != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Move> ReadMoveText(std::string_view text) {
    // The bid form is tested before the blind form, and both before a card.
    if (text.starts_with(kBid)) {
        const std::string_view numbers = text.substr(kBid.size());
        // "BID4.1" splits into 4 and 1; "BID4.1.2" fails because "1.2" is not a whole number.
        const auto stop = numbers.find('.');
        if (stop == std::string_view::npos) {
            return std::nullopt;
        }
        const auto bid = ReadInt(numbers.substr(0, stop));
        const auto possibles = ReadInt(numbers.substr(stop + 1));
        if (!bid || !possibles) {
            return std::nullopt;
        }
        return BidMove{*bid, *possibles};
    }
    if (text.starts_with(kBlind)) {
        // "BLIND6", without the underscore, is refused.
        if (!text.starts_with(kBlindPrefix)) {
            return std::nullopt;
        }
        const auto total = ReadInt(text.substr(kBlindPrefix.size()));
        if (!total) {
            return std::nullopt;
        }
        return BlindMove{*total};
    }
    const auto card = ReadInt(text);
    if (!card) {
        return std::nullopt;
    }
    return CardMove{*card};
}

std::string BidText(int bid, int possibles) {
    // The prefix and the dot must stay in step with kBid and the separator ReadMoveText looks for.
    return fmt::format("BID{}.{}", bid, possibles);
}

std::string BlindText(int total) {
    // Must begin with kBlindPrefix to be readable again.
    return fmt::format("BLIND_{}", total);
}

std::string CardText(int card) {
    return fmt::format("{}", card);
}

}  // namespace spades
