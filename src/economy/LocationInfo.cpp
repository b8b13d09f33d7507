/*
 * Turns a location document into a LocationInfo, or into none when a check fails.
 * LocationInfo::Read parses the text, finds the one Location node and hands each child element to
 * the reader that the Readers table lists under its name. Readers for plain fields are built from
 * member pointers; the nested blocks have functions of their own, which fill a fresh struct and
 * assign it whole. A reader's false goes straight up and discards the record, so a caller never
 * sees a half-read one. Elements without a reader are skipped, and absent ones leave their field
 * at its default.
 */
#include "economy/LocationInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <map>

#include "platform/XmlDocument.h"

namespace spades {
namespace {

using platform::XmlNode;

constexpr std::size_t kMaxBytes = 256 * 1024;
constexpr auto kLocationPath = "root/Valkrin/Location";

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can give for bytes above 127.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool Flag(const XmlNode& node) {
    // Y or y alone counts as set. Other text, such as "yes" or "true", reads as false and isn't an
    // error.
    return Upper(node.Text()) == "Y";
}

bool Number(const XmlNode& node, std::int32_t& field) {
    const std::string text = node.Text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
    // The whole text must be one decimal number: for "12a" from_chars stores 12 and stops at the
    // a, so end falls short and the result is false. Empty text, a leading plus sign and values
    // beyond 32 bits fail too. The field may have changed by then, which doesn't show because Read
    // drops the record.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::string AttributeOf(const XmlNode& node, std::string_view name) {
    return node.Attribute(name).value_or("");
}

// Each reader takes one element; false when its number doesn't parse.
using Reader = std::function<bool(LocationInfo&, const XmlNode&)>;

Reader TextInto(std::string LocationInfo::*field) {
    // The member pointer picks the field, so one lambda body serves all the text elements.
    return [field](LocationInfo& info, const XmlNode& node) {
        info.*field = node.Text();
        return true;
    };
}

Reader FlagInto(bool LocationInfo::*field) {
    return [field](LocationInfo& info, const XmlNode& node) {
        info.*field = Flag(node);
        return true;
    };
}

Reader NumberInto(std::int32_t LocationInfo::*field) {
    return [field](LocationInfo& info, const XmlNode& node) { return Number(node, info.*field); };
}

bool ReadHouseRules(LocationInfo& info, const XmlNode& node) {
    static const std::map<std::string, bool LocationHouseRules::*, std::less<>> kFlags = {
        {"Boston", &LocationHouseRules::boston},
        {"FirstHandBoard", &LocationHouseRules::firstHandBoard},
        {"Timer", &LocationHouseRules::timer},
        {"FirstHandOpen", &LocationHouseRules::firstHandOpen},
        {"SpadesLead", &LocationHouseRules::spadesLead},
        {"Bags", &LocationHouseRules::bags},
        {"TenForTwo", &LocationHouseRules::tenForTwo},
        {"Blinds", &LocationHouseRules::blinds},
        {"PowerClock", &LocationHouseRules::powerClock},
    };
    // Starts from the defaults, so a rule that the block leaves out keeps its default.
    LocationHouseRules rules;
    for (const XmlNode& child : node.Children()) {
        const std::string name = child.Name();
        if (const auto flag = kFlags.find(name); flag != kFlags.end()) {
            rules.*(flag->second) = Flag(child);
        } else if (name == "SetScore") {
            if (!Number(child, rules.score)) {
                return false;
            }
        } else if (name == "HighDeuce") {
            rules.highDeuce = child.Text();
        } else if (name == "DoubleSet") {
            const std::string text = Upper(child.Text());
            // Without the element doubleSet keeps its default 0, half; with it, text other than
            // half or full gives 2, off, even when empty. "Full" becomes FULL and gives 1.
            rules.doubleSet = text == "HALF" ? 0 : text == "FULL" ? 1 : 2;
        }
    }
    info.houseRules = rules;
    return true;
}

bool ReadOverrides(LocationInfo& info, const XmlNode& node) {
    LocationOverrides overrides;
    if (const auto bling = node.Child("AvatarBling")) {
        overrides.overrideAvatarBling = Flag(*bling);
        // The names are read only when the element's own text is Y; otherwise they stay empty even
        // if the attributes are there.
        if (overrides.overrideAvatarBling) {
            overrides.frame = AttributeOf(*bling, "frame");
            overrides.nameplate = AttributeOf(*bling, "nameplate");
        }
    }
    if (const auto tables = node.Child("TablesCollection")) {
        overrides.overrideTable = Flag(*tables);
        if (overrides.overrideTable) {
            overrides.table = AttributeOf(*tables, "table");
        }
    }
    if (const auto decks = node.Child("Decks")) {
        overrides.overrideDeck = Flag(*decks);
        if (overrides.overrideDeck) {
            overrides.deck = AttributeOf(*decks, "cards");
        }
    }
    info.overrides = overrides;
    return true;
}

bool ReadDirectAd(LocationInfo& info, const XmlNode& node) {
    const auto text = [&node](std::string_view name) {
        // A missing child gives empty text, so directAd is set whenever its element is present,
        // even with nothing inside.
        const auto child = node.Child(name);
        return child ? child->Text() : std::string();
    };
    info.directAd = LocationDirectAd{text("imageUrl"), text("deeplink"), text("contentUrl")};
    return true;
}

const std::map<std::string, Reader, std::less<>>& Readers() {
    // Built on the first call and shared by later reads. Names must match in letter case too:
    // "entryfee" is found, "entryFee" isn't.
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"contentId", NumberInto(&LocationInfo::id)},
        {"cityName", TextInto(&LocationInfo::name)},
        {"showCity", FlagInto(&LocationInfo::enabled)},
        {"isVIP", FlagInto(&LocationInfo::isVip)},
        {"buttonText", TextInto(&LocationInfo::playText)},
        {"GoToLabel", TextInto(&LocationInfo::gotoText)},
        {"tableReq", TextInto(&LocationInfo::tableRequirement)},
        {"coinReq", NumberInto(&LocationInfo::coinRequirement)},
        {"fakeReq", TextInto(&LocationInfo::fakeRequirement)},
        {"coinPrize", NumberInto(&LocationInfo::coinPrize)},
        {"giftPrize", TextInto(&LocationInfo::giftPrize)},
        {"giftPrizeName", TextInto(&LocationInfo::giftPrizeName)},
        {"wins", NumberInto(&LocationInfo::wins)},
        {"penalty", NumberInto(&LocationInfo::penalty)},
        {"entryfee", NumberInto(&LocationInfo::entryfee)},
        {"directAd", &ReadDirectAd},
        {"overrides", &ReadOverrides},
        {"houseRules", &ReadHouseRules},
    };
    return readers;
}

}  // namespace

std::optional<LocationInfo> LocationInfo::Read(std::string_view document) {
    const auto parsed = platform::XmlDocument::Parse(document, {.bytes = kMaxBytes});
    if (!parsed) {
        return std::nullopt;
    }
    const std::vector<XmlNode> found = parsed->Select(kLocationPath);
    // Two Location nodes are refused just as none is.
    if (found.size() != 1) {
        return std::nullopt;
    }
    LocationInfo info;
    for (const XmlNode& child : found.front().Children()) {
        const auto reader = Readers().find(child.Name());
        // An element without a reader passes. A repeated one is read again, and its last value
        // stands.
        if (reader != Readers().end() && !reader->second(info, child)) {
            return std::nullopt;
        }
    }
    // Its id indexes the progress records and the boards; any other is no location at all.
    if (info.id < 0 || info.id > kMaxId) {
        return std::nullopt;
    }
    return info;
}

}  // namespace spades
