/*
 * Fills one location card and handles its buttons. SetLocation copies the location and writes its
 * texts and the locked or unlocked panel from the saved record; Focus then decides whether the
 * controls show. Unlocking takes two presses: the first runs CheckRequirements, and once that has
 * passed, the next calls Unlock. Play is handed to the parent LocationsUI, while PlayLocation
 * checks the balance, records the game, takes the fee and prepares rules, background and ad.
 */
#include "ui/locations/LocationElementUI.h"

#include <algorithm>
#include <cctype>

#include "ads/AdvertController.h"
#include "data/LocalDataManager.h"
#include "data/StringFormatMethods.h"
#include "economy/CoinManager.h"
#include "economy/LocationHandler.h"
#include "engine/ScreenRegistry.h"
#include "ui/PopupUI.h"
#include "ui/Wording.h"
#include "ui/locations/LocationBackgroundHandler.h"
#include "ui/locations/LocationsUI.h"
#include "ui/store/TableSelectionMenu.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<LocationElementUI>();

// Stands for a mayor who is not known yet. WaitForMayor also uses it when there is no handler, so
// both cases keep polling.
constexpr auto kNoMayor = "-";
constexpr Wording kCoinsRequired{"LocationCard", "CoinsRequired", "2.) {} coins"};
constexpr Wording kChecking{"LocationCard", "Checking", "Checking..."};
constexpr Wording kUnlock{"LocationCard", "Unlock", "UNLOCK"};
constexpr Wording kNotEnoughTitle{"LocationCard", "NotEnoughTitle", "Not enough coins!"};
constexpr Wording kNotEnoughMessage{"LocationCard", "NotEnoughMessage", "You don't have enough coins"};
constexpr Wording kBackToLocations{"LocationCard", "BackToLocations", "Back to Locations"};

// Ignores case, so "Oak" matches "OAK", while texts of different length never match. The
// parameters are unsigned char because std::tolower is undefined for negative values.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The row name is a prefix: "coinsReq" finds "coinsReqTick", "coinsReqCross" and "coinsReqLoader".
LocationElementUI::UnlockRequirementObjects RequirementRow(const engine::Object& card,
                                                           const std::string& row) {
    return {card.Find<engine::Group>(row + "Tick"), card.Find<engine::Group>(row + "Cross"),
            card.Find<engine::Group>(row + "Loader")};
}

}  // namespace

void LocationElementUI::UnlockRequirementObjects::ShowLoaderOnly() const {
    tick.SetVisible(false);
    cross.SetVisible(false);
    loader.SetVisible(true);
}

void LocationElementUI::UnlockRequirementObjects::ShowAnswer(bool met) const {
    loader.SetVisible(false);
    tick.SetVisible(met);
    cross.SetVisible(!met);
}

// Looks up the handles once, by the child names of the card's template. SetLocation and Focus
// write through them, so this has to run first.
void LocationElementUI::Awake() {
    panelModuleBG = Find<engine::Image>("panelModuleBG");
    mainObject = Find<engine::Group>("mainObject");
    cardControls = Find<engine::Group>("cardControls");
    houseRulesObject = Find<engine::Group>("houseRulesObject");
    leadersObject = Find<engine::Group>("leadersObject");
    title = Find<engine::Text>("title");
    mayor = Find<engine::Text>("mayor");
    mayorOs = Find<engine::Text>("mayorOs");
    mayorNeeded = Find<engine::Group>("mayorNeeded");
    prizeCoins = Find<engine::Text>("prizeCoins");
    giftReward = Find<engine::Text>("giftReward");
    tableReq = Find<engine::Text>("tableReq");
    coinsReq = Find<engine::Text>("coinsReq");
    fakeReq = Find<engine::Text>("fakeReq");
    tableReqObjs = RequirementRow(*this, "tableReq");
    coinsReqObjs = RequirementRow(*this, "coinsReq");
    fakeReqObjs = RequirementRow(*this, "fakeReq");
    missingReq = Find<engine::Group>("missingReq");
    unlockButton = Find<engine::Button>("Unlock");
    lockedPanel = Find<engine::Group>("lockedPanel");
    unlockedPanel = Find<engine::Group>("unlockedPanel");
    prizeCoins2 = Find<engine::Text>("prizeCoins2");
    giftRewardName = Find<engine::Text>("giftRewardName");
    wins = Find<engine::Text>("wins");
    penalty = Find<engine::Text>("penalty");
    entryfee = Find<engine::Text>("entryfee");
    table = Find<engine::Image>("table");
    finishedCounter = Find<engine::Text>("finishedCounter");
    houseRules = LocationHouseRulesUI(*this);
    leaders = LocationLeadersUI(*this);
    playButton = Find<engine::Button>("Play");
    tableButton = Find<engine::Button>("tableButton");
}

void LocationElementUI::SetLocation(const LocationInfo& shown) {
    location = shown;
    const LocationHandler* handler = LocationHandler::Instance();
    const LocationData record = handler != nullptr ? handler->GetLocationIdData(location.id) : LocationData{};
    panelModuleBG.SetPicture(LocationsUI::GetLocationModuleBG(location));
    title.SetText(location.name);
    prizeCoins.SetText(StringFormatMethods::CommaFormatted(location.coinPrize));
    prizeCoins2.SetText(StringFormatMethods::CommaFormatted(location.coinPrize));
    giftReward.SetText("+ " + location.giftPrize);
    giftRewardName.SetText(location.giftPrizeName);
    tableReq.SetText("1.) " + location.tableRequirement);
    coinsReq.SetText(kCoinsRequired.Format(StringFormatMethods::CommaFormatted(location.coinRequirement)));
    fakeReq.SetText("3.) " + location.fakeRequirement);
    // Wins so far against the wins needed: 2 of 5 reads "2/5".
    wins.SetText(std::to_string(record.wins) + "/" + std::to_string(location.wins));
    penalty.SetText(std::to_string(location.penalty));
    entryfee.SetText(StringFormatMethods::CommaFormatted(location.entryfee));
    const TableManager* catalogue = TableManager::Instance();
    const auto gift = catalogue != nullptr ? catalogue->GetTableInfoFromName(location.giftPrizeName)
                                           : TableManager::StoreTable{};
    // A gift that is not in the catalogue comes back with an empty id, and the picture is then
    // hidden.
    table.SetVisible(!gift.id.empty());
    if (!gift.id.empty()) {
        table.SetPicture(kTablesPrefix + gift.id);
    }
    houseRules.SetRules(location);
    leaders.SetLocation(location);
    finishedCounter.SetText(std::to_string(record.finished));
    // The table button can be pressed only after the location has been finished at least once.
    tableButton.SetInteractable(record.finished > 0);
    isUnlocked = record.unlocked;
    lockedPanel.SetVisible(!isUnlocked);
    unlockedPanel.SetVisible(isUnlocked);
    for (const UnlockRequirementObjects* row : {&tableReqObjs, &coinsReqObjs, &fakeReqObjs}) {
        row->ShowLoaderOnly();
        // ShowLoaderOnly has just hidden the tick and the cross, so hiding the loader too leaves
        // the row blank until a check runs.
        row->loader.SetVisible(false);
    }
    missingReq.SetVisible(false);
    ShowPanel(mainObject);
    StartSequence(WaitForMayor());
}

// Asks for the mayor's name once a second until there is one, and leaves the mayorNeeded group
// visible meanwhile. SetLocation starts it, so the rest of the card is shown without waiting for
// the name.
engine::Sequence LocationElementUI::WaitForMayor() {
    mayor.SetText("");
    mayorOs.SetText("");
    mayorNeeded.SetVisible(true);
    for (;;) {
        const LocationHandler* handler = LocationHandler::Instance();
        const std::string name = handler != nullptr ? handler->GetMayorName(location.id) : kNoMayor;
        if (name != kNoMayor) {
            mayor.SetText(name);
            // The handler can't be null here, because a null one gives kNoMayor and never enters
            // this branch.
            mayorOs.SetText(handler->GetMayorPlatform(location.id));
            mayorNeeded.SetVisible(false);
            co_return;
        }
        co_await engine::Seconds{1};
    }
}

// Only the focused card shows its controls: the ones beside it would be pressed half off the screen.
void LocationElementUI::Focus(bool focus) {
    isFocused = focus;
    cardControls.SetVisible(focus);
    if (!focus) {
        // A card that loses focus returns to its main panel, so it does not come back still
        // showing rules or leaders.
        ShowPanel(mainObject);
    }
    if (focus) {
        playButton.SetLabel(location.playText);
        playButton.SetInteractable(isUnlocked);
    }
}

bool LocationElementUI::HasRequiredTable(std::string_view wanted, const TableManager* catalogue,
                                         const std::vector<TableInfo>& owned) {
    // Tested before the catalogue, so a location that asks for no table, or for the basic one,
    // passes even when there is no catalogue.
    if (wanted.empty() || SameLetters(wanted, kBasicTable)) {
        return true;
    }
    if (catalogue == nullptr) {
        return false;
    }
    const TableManager::StoreTable found = catalogue->GetTableInfoFromName(wanted);
    // A required name that the catalogue does not know can't be met.
    if (found.id.empty()) {
        return false;
    }
    const bool ownsIt =
        std::ranges::any_of(owned, [&found](const TableInfo& each) { return each.ToString() == found.id; });
    return found.isVIP || found.isInApp || ownsIt;
}

bool LocationElementUI::HasRequiredTable() const {
    const LocalDataManager* save = LocalDataManager::Instance();
    const std::vector<TableInfo> none;
    // A save without a table list, or no save at all, counts as owning none.
    const auto& owned =
        save != nullptr && save->SavedPlayer.acquiredTables ? *save->SavedPlayer.acquiredTables : none;
    return HasRequiredTable(location.tableRequirement, TableManager::Instance(), owned);
}

bool LocationElementUI::HasRequiredCoins() const {
    const LocalDataManager* save = LocalDataManager::Instance();
    // A balance equal to the requirement is enough: 500 coins meet a requirement of 500. Without a
    // save the answer is no.
    return save != nullptr && save->Coins() >= location.coinRequirement;
}

void LocationElementUI::OnButtonPressed(const std::string& name) {
    auto* screen = dynamic_cast<LocationsUI*>(Parent());
    // Presses count only while the card's parent is a LocationsUI that takes input; otherwise
    // every button here is ignored.
    if (screen == nullptr || !screen->TakesInput()) {
        return;
    }
    if (name == "Unlock") {
        OnUnlockPressed();
    } else if (name == "Play") {
        screen->PlayPressed();
    } else if (name == "HouseRules") {
        ShowPanel(houseRulesObject);
    } else if (name == "Leaders") {
        ShowPanel(leadersObject);
        leaders.Shown();
    } else if (name == "tableButton") {
        OnTablePressed();
    } else if (name == "RulesBack" || name == "LeadersBack") {
        ShowPanel(mainObject);
    }
}

void LocationElementUI::ShowPanel(const engine::Group& panel) {
    for (const engine::Group* each : {&mainObject, &houseRulesObject, &leadersObject}) {
        // Panels are matched by name, so the three names must differ, or two panels would show at
        // once.
        each->SetVisible(each->Name() == panel.Name());
    }
}

void LocationElementUI::OnUnlockPressed() {
    // A press while the rows are still being answered must not start a second check beside the
    // first.
    if (check.IsRunning()) {
        return;
    }
    // Set only by a check that found nothing missing, so after a failed one the next press checks
    // again.
    if (!hasRequirementChecked) {
        check = StartSequence(CheckRequirements());
        return;
    }
    Unlock();
}

void LocationElementUI::OnTablePressed() {
    if (const auto tables = TableSelectionMenu::ShowUI()) {
        tables->SetBackText(kBackToLocations.Text());
    }
}

// Scaled time: one row answers a second.
engine::Sequence LocationElementUI::CheckRequirements() {
    unlockButton.SetLabel(kChecking.Text());
    unlockButton.SetInteractable(false);
    // All three loaders start together, then one row is answered after each wait, from top to
    // bottom.
    for (const UnlockRequirementObjects* row : {&tableReqObjs, &coinsReqObjs, &fakeReqObjs}) {
        row->ShowLoaderOnly();
    }
    missingReq.SetVisible(false);
    co_await engine::Seconds{kCheckStepSeconds};
    const bool hasTable = HasRequiredTable();
    tableReqObjs.ShowAnswer(hasTable);
    co_await engine::Seconds{kCheckStepSeconds};
    // Read after the second wait, so coins gained since the press still count.
    const bool hasCoins = HasRequiredCoins();
    coinsReqObjs.ShowAnswer(hasCoins);
    co_await engine::Seconds{kCheckStepSeconds};
    fakeReqObjs.ShowAnswer(true);
    // The third row is always ticked and has no part in this result; only the table and the coins
    // can hold the unlock back.
    const bool missing = !hasTable || !hasCoins;
    // When all is met, the button takes the location's own gotoText, and the next press unlocks.
    unlockButton.SetLabel(missing ? kUnlock.Text() : location.gotoText);
    unlockButton.SetInteractable(true);
    hasRequirementChecked = !missing;
    missingReq.SetVisible(missing);
}

// Costs nothing; the record reaches the file with the next save, the entry fee's at the latest.
void LocationElementUI::Unlock() {
    lockedPanel.SetVisible(false);
    unlockedPanel.SetVisible(true);
    isUnlocked = true;
    // Focus sets the play button from isUnlocked, so it has to run again after the flag changes,
    // or the button would stay disabled on the focused card.
    Focus(isFocused);
    if (LocationHandler* handler = LocationHandler::Instance();
        handler != nullptr && location.id >= 0 && location.id < LocationHandler::MAX_LOCATIONS) {
        handler->locationData[static_cast<std::size_t>(location.id)].unlocked = true;
        handler->KeepProgress();
    }
}

// The fee and the in-progress marker reach the save together: the marker is kept first, and the
// debit writes both, so a game that is paid for is always charged a loss if it never ends.
bool LocationElementUI::PlayLocation() {
    const LocalDataManager* save = LocalDataManager::Instance();
    // Too few coins, or no save, ends here before anything is written. A balance equal to the fee
    // is enough: 100 coins pay a fee of 100.
    if (save == nullptr || save->Coins() < location.entryfee) {
        PopupUI::ShowUI(PopupType::PopupOneButton)
            ->SetData(kNotEnoughTitle.Text(), kNotEnoughMessage.Text(), {}, {});
        return false;
    }
    // Both ids are set before KeepProgress, so the progress it keeps already names this game.
    LocationHandler::LocationId = location.id;
    LocationHandler::LocationInProgress = location.id;
    if (const LocationHandler* handler = LocationHandler::Instance()) {
        handler->KeepProgress();
    }
    if (CoinManager* wallet = CoinManager::Instance()) {
        wallet->DebitCoins(location.entryfee);
    }
    // Rules and background are applied only past the balance check, so a refused game leaves the
    // current ones untouched.
    houseRules.SetRulesIntoGame();
    if (LocationBackgroundHandler* background = LocationBackgroundHandler::Instance()) {
        background->SetLocation(location.id);
    }
    // The location's own house ad stands in for the default one while its games last.
    if (AdvertController* adverts = AdvertController::Instance();
        adverts != nullptr && location.directAd && !location.directAd->imageUrl.empty()) {
        adverts->StartFetchDirectAdImage(location.directAd->imageUrl, location.directAd->contentUrl, false);
    }
    return true;
}

}  // namespace spades
