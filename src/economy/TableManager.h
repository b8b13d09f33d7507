#pragma once
// The catalogue of table skins: fetched once a run, with the packaged copy when the server's can't be
// had or read, sorted into the lists that the store, the collection, the VIP room and the prizes show.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/BuildPlatform.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/HttpClient.h"

namespace spades {

class TableManager : public engine::Object {
public:
    // One table skin of the catalogue; a lookup that finds none gives the empty record.
    struct StoreTable {
        std::string id;  // also the picture's name under Images/Tables/
        bool isInApp = false;
        std::string title;
        std::string description;
        std::string storeIdentifier;
        std::string coins;  // the price as text, "0" when free, may be empty
        std::string eventName;
        bool isVIP = false;
        std::string bundle;
        std::int32_t highRank = 0;  // the prize range: highRank <= final standing <= lowRank
        std::int32_t lowRank = 0;
        bool isRotating = false;
        float speed = 0;

        bool operator==(const StoreTable&) const = default;
    };

    // How far a document was read.
    enum class Reading {
        Empty,       // no text: the lists stay as they were
        Unreadable,  // not a catalogue at all: the lists stay as they were
        Stopped,     // a number that doesn't parse ended the reading at its table
        Whole,
    };

    static constexpr auto kDocumentName = "ValkrinTables_301.xml";
    static constexpr auto kPackagedCopy = "Files/ValkrinTables_301.xml";
    static constexpr auto kBasicTable = "room1_Gameplay_Table";

    TableManager(std::unique_ptr<platform::HttpClient> http, std::string address, BuildPlatform platform);

    static TableManager* Instance() { return instance.Get(); }

    StoreTable GetTableInfo(std::string_view id) const;
    // By title, ignoring letter case.
    StoreTable GetTableInfoFromName(std::string_view name) const;
    std::vector<StoreTable> GetEventBasedTables(std::string_view eventName) const;

    // Replaces the lists with the document's tables.
    Reading LoadData(std::string_view text);
    // The fetch has ended and a document has been read, or none could be: the prize settlement, which
    // needs the event tables, may run from then on.
    bool IsLoaded() const { return loaded; }

    std::vector<StoreTable> IapTables;
    std::vector<StoreTable> CoinTables;
    std::vector<StoreTable> EventTables;
    std::vector<StoreTable> VIPTables;
    std::vector<StoreTable> BundleTables;
    std::vector<StoreTable> AllTables;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence Fetch();
    void LoadPackagedCopy();

    static inline engine::Ref<TableManager> instance;

    std::unique_ptr<platform::HttpClient> http;
    std::string address;
    BuildPlatform platform;
    bool loaded = false;
};

}  // namespace spades
