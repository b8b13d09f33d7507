/*
 * Fetches the catalogue of table skins at start and sorts it into lists. Start runs Fetch, which
 * waits for the server, gives the text to LoadData and turns to the packaged copy when the request
 * fails or the document is unreadable. LoadData makes a StoreTable of each entry and puts it into
 * at most one of the specialised lists and also into AllTables, which the lookups by id and title
 * search. Fetch sets loaded after that, whatever the outcome, and tells AccountLink last.
 */
#include "economy/TableManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "economy/AccountLink.h"
#include "economy/CatalogueXml.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace spades {
namespace {

constexpr auto kRoot = "Valkrin";
constexpr auto kList = "StoreTableList";
constexpr auto kTrue = "True";
constexpr float kDefaultSpeed = 1.0F;

// The text of the entry's first child of that name, or "" when it has none.
std::string TextOf(const RawXml::Element& entry, std::string_view name) {
    const auto child = entry.Child(name);
    return child ? child->Text() : std::string();
}

bool EitherTrue(std::string_view text) {
    return text == "True" || text == "true";
}

template <class T>
std::optional<T> WholeText(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only a text used up to its end counts: "1.5" is a float, but "1.5x" isn't, nor is "1.5" an
    // integer. from_chars ignores the locale and takes no leading space or plus sign.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different length are never equal. The unsigned char parameters keep std::tolower
    // defined for bytes above 127.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string StoreIdentifier(const RawXml::Element& entry, BuildPlatform platform) {
    switch (platform) {
        case BuildPlatform::iOS:
            return TextOf(entry, "AppleStoreIdentifier");
        case BuildPlatform::Amazon:
            return TextOf(entry, "AmazonIdentifier");
        case BuildPlatform::Android:
            return TextOf(entry, "PlaystoreIdentifier");
    }
    // A platform without a case above gets an empty identifier.
    return {};
}

// One table element as a record, or none when one of its numbers doesn't parse.
std::optional<TableManager::StoreTable> ReadTable(const RawXml::Element& entry, BuildPlatform platform) {
    TableManager::StoreTable table;
    table.id = TextOf(entry, "Filename");
    table.title = TextOf(entry, "Name");
    table.description = TextOf(entry, "Description");
    table.isInApp = TextOf(entry, "IsInApp") == kTrue;
    // An in-app table rotates whatever its Rotate element says.
    table.isRotating = TextOf(entry, "Rotate") == kTrue || table.isInApp;
    table.storeIdentifier = StoreIdentifier(entry, platform);
    // IsFree wins over a price: a free table with Coins 500 is stored at "0".
    table.coins = TextOf(entry, "IsFree") == kTrue ? "0" : TextOf(entry, "Coins");
    table.eventName = TextOf(entry, "EventName");
    table.isVIP = EitherTrue(TextOf(entry, "IsVIP"));
    table.bundle = TextOf(entry, "Bundle");
    // A missing speed means the default, but one that is present must parse, so an empty element
    // fails the table.
    if (const auto speed = entry.Child("speed")) {
        const auto value = WholeText<float>(speed->Text());
        if (!value) {
            return std::nullopt;
        }
        table.speed = *value;
    } else {
        table.speed = kDefaultSpeed;
    }
    const std::string high = TextOf(entry, "HighRank");
    const std::string low = TextOf(entry, "LowRank");
    // The prize range needs both ends; with one missing or empty, neither is parsed and both stay
    // 0.
    if (!high.empty() && !low.empty()) {
        const auto highRank = WholeText<std::int32_t>(high);
        const auto lowRank = WholeText<std::int32_t>(low);
        if (!highRank || !lowRank) {
            return std::nullopt;
        }
        table.highRank = *highRank;
        table.lowRank = *lowRank;
    }
    return table;
}

}  // namespace

TableManager::TableManager(std::unique_ptr<platform::HttpClient> http, std::string address,
                           BuildPlatform platform)
    : Object("TableManager"), http(std::move(http)), address(std::move(address)), platform(platform) {}

void TableManager::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void TableManager::Start() {
    StartSequence(Fetch());
}

engine::Sequence TableManager::Fetch() {
    const auto request = http->GetText(address, {.bytes = CatalogueXml::kMaxBytes});
    // The sequence is suspended here until the response arrives, so other code can run while
    // loaded is still false.
    const platform::HttpResponse response = co_await request;
    if (!response.Ok() || response.body.empty()) {
        LoadPackagedCopy();
        engine::Log::Error("There was an error getting the xml!" + response.error);
    } else if (LoadData(response.body) == Reading::Unreadable) {
        // A served document that isn't a catalogue at all must not leave the store bare.
        engine::Log::Error("the table catalogue from the server can't be read: the packaged one is used");
        LoadPackagedCopy();
    }
    // Set before the call below, so that code it reaches finds IsLoaded() true.
    loaded = true;
    AccountLink::TableCatalogueLoaded();
}

void TableManager::LoadPackagedCopy() {
    // Without a packaged copy the lists stay as they are.
    if (const auto text = engine::Resources::ReadText(kPackagedCopy)) {
        LoadData(*text);
    }
}

TableManager::Reading TableManager::LoadData(std::string_view text) {
    if (text.empty()) {
        return Reading::Empty;
    }
    const auto document = CatalogueXml::Parse(text);
    if (!document || document->Root().Name() != kRoot) {
        return Reading::Unreadable;
    }
    const auto entries = document->List(kList);
    if (!entries) {
        return Reading::Unreadable;
    }
    // Cleared only once the text has proved to be a catalogue, so an unreadable one leaves the
    // earlier tables in place.
    for (auto* list : {&IapTables, &CoinTables, &EventTables, &VIPTables, &BundleTables, &AllTables}) {
        list->clear();
    }
    for (const RawXml::Element& entry : *entries) {
        const auto table = ReadTable(entry, platform);
        if (!table) {
            engine::Log::Error("the table catalogue has a number that doesn't parse; it is read up to there");
            // The failing table and those after it are left out: a bad number in the third of five
            // leaves two.
            return Reading::Stopped;
        }
        const bool isFree = TextOf(entry, "IsFree") == kTrue;
        // The first test that fits decides, so a VIP table with a bundle goes under the bundles
        // and not under VIP.
        if (!table->bundle.empty()) {
            BundleTables.push_back(*table);
        } else if (table->isVIP) {
            VIPTables.push_back(*table);
        } else if (EitherTrue(TextOf(entry, "IsEventBased"))) {
            EventTables.push_back(*table);
        } else if (table->isInApp && !table->storeIdentifier.empty()) {
            IapTables.push_back(*table);
        } else if (table->isInApp ? isFree : !table->coins.empty()) {
            // An in-app table gets here only without a store identifier, and then counts as a coin
            // table only when free. Others need some price text, for which "0" is enough. A table
            // that fits nowhere is still found through AllTables.
            CoinTables.push_back(*table);
        }
        AllTables.push_back(*table);
    }
    return Reading::Whole;
}

TableManager::StoreTable TableManager::GetTableInfo(std::string_view id) const {
    // The first match wins when an id is repeated. The caller gets a copy, which outlives a reload
    // of the lists.
    const auto found = std::ranges::find(AllTables, id, &StoreTable::id);
    return found != AllTables.end() ? *found : StoreTable{};
}

TableManager::StoreTable TableManager::GetTableInfoFromName(std::string_view name) const {
    const auto found = std::ranges::find_if(
        AllTables, [name](const StoreTable& table) { return SameIgnoringCase(table.title, name); });
    return found != AllTables.end() ? *found : StoreTable{};
}

std::vector<TableManager::StoreTable> TableManager::GetEventBasedTables(std::string_view eventName) const {
    std::vector<StoreTable> tables;
    std::ranges::copy_if(EventTables, std::back_inserter(tables),
                         [eventName](const StoreTable& table) { return table.eventName == eventName; });
    return tables;
}

}  // namespace spades
