/*
 * One class serves both the shop list and the table's picker; the display mode chooses the
 * template, the rows and the way the screen opens and closes. ListPhrases joins the catalogue with
 * the owned ids of the player's record and the chosen ids of the local save, then wires each row's
 * callbacks back to this screen. Toggles change the chosen list in memory, and closing the shop
 * writes it out. A purchase adds the id to the record, updates the row and uploads.
 */
#include "ui/chat/SmackTalk.h"

#include <algorithm>

#include "data/LocalDataManager.h"
#include "economy/BalanceLabel.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "game/table/GameChatEmoticonsHandler.h"
#include "multiplayer/SmackTalkManager.h"
#include "ui/ScreenManager.h"
#include "ui/store/CoinPurchase.h"
#include "ui/store/SavedRecord.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = SmackTalk::Register();

const char* TemplateOf(SmackTalk::DisplayMode mode) {
    // AvailableOnly shares the shop's template with All; the two differ only in which phrases
    // IsListed lets through.
    return mode == SmackTalk::DisplayMode::Selected ? SmackTalk::kPickerTemplate : SmackTalk::kTemplate;
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::vector<std::int32_t> OwnedIds() {
    const PlayerInfo* player = SavedRecord();
    // A missing record and a record without a list both give an empty list, so then only free
    // phrases count as available. The result is a copy; purchases must change the record itself.
    return player != nullptr ? player->smackTalkMessages.value_or(std::vector<std::int32_t>{})
                             : std::vector<std::int32_t>{};
}

// Points at the live list inside the save, so a change through it is a change to the save's data.
// Null when there is no save, which callers have to test.
std::vector<std::int32_t>* SelectedIds() {
    LocalDataManager* save = LocalDataManager::Instance();
    return save != nullptr ? &save->SelectedSmackTalkMessages : nullptr;
}

}  // namespace

SmackTalk::SmackTalk(DisplayMode mode) : mode(mode), useScreenManagerFade(mode != DisplayMode::Selected) {}

engine::Ref<SmackTalk> SmackTalk::ShowUI(DisplayMode mode) {
    const auto screen = engine::Templates::Instantiate<SmackTalk>(TemplateOf(mode), DynamicObjects(), mode);
    SetInstance(screen);
    return screen;
}

bool SmackTalk::Register() {
    // AvailableOnly is left out because it would register the shop's template a second time.
    for (const DisplayMode mode : {DisplayMode::All, DisplayMode::Selected}) {
        // The mode is captured by value, as the factory is called after the loop variable is gone.
        engine::ScreenRegistry::Add(TemplateOf(mode), [mode] {
            return engine::Ref<engine::Object>(
                engine::Templates::Instantiate<SmackTalk>(TemplateOf(mode), nullptr, mode));
        });
    }
    return true;
}

void SmackTalk::Awake() {
    canvasGroup = Find<engine::Group>(Name());
    canvasGroup.SetOpacity(0);
    itemList = Find<engine::ScrollView>("itemList");
    emptyText = Find<engine::Text>("emptyText", engine::Presence::Optional);
    // The shop hands itself to the screen manager, while the picker never joins the stack and has
    // to start its own fade. Close makes the same distinction.
    if (useScreenManagerFade) {
        BalanceLabel::Keep(*this);
        if (const auto manager = ScreenManager::Instance()) {
            manager->AddScreen(*this);
        }
    } else {
        StartSequence(ShowScreen());
    }
}

void SmackTalk::Start() {
    ListPhrases();
}

engine::Sequence SmackTalk::ShowScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 0, 1);
}

engine::Sequence SmackTalk::HideScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 1, 0);
}

// A priced phrase is the player's once bought; a free one always is. The picker lists the chosen ones,
// in the catalogue's order.
bool SmackTalk::IsListed(const SmackTalkMessage&, bool available, bool selected) const {
    switch (mode) {
        case DisplayMode::Selected:
            return selected;
        case DisplayMode::AvailableOnly:
            return available;
        case DisplayMode::All:
            return true;
    }
    // Reached only by a value outside the enum, which lists nothing.
    return false;
}

void SmackTalk::ListPhrases() {
    const SmackTalkManager* catalogue = SmackTalkManager::Instance();
    const std::vector<SmackTalkMessage> phrases =
        catalogue != nullptr ? catalogue->Messages : std::vector<SmackTalkMessage>{};
    const std::vector<std::int32_t> owned = OwnedIds();
    const std::vector<std::int32_t>* chosen = SelectedIds();
    const char* rowTemplate = mode == DisplayMode::Selected ? SmackTalkMessageUI::kPickerTemplate
                                                            : SmackTalkMessageUI::kStoreTemplate;
    for (const SmackTalkMessage& phrase : phrases) {
        const bool selected = chosen != nullptr && Contains(*chosen, phrase.id);
        // Everything in the picker counts as available, so its rows show the plain phrase and not
        // a price. In the shop a phrase priced 0 is available at once, and one priced 500 only if
        // its id is in the owned list.
        const bool available =
            mode == DisplayMode::Selected || phrase.price == 0 || Contains(owned, phrase.id);
        if (!IsListed(phrase, available, selected)) {
            continue;
        }
        const auto row =
            engine::Templates::InstantiateIn<SmackTalkMessageUI>(rowTemplate, itemList.Content());
        if (!row) {
            continue;
        }
        // The callbacks are in place before SetData sets the toggle. Should that report a change,
        // OnMessageToggle finds the list already in the same state and leaves it alone.
        row->OnToggle = [this](const SmackTalkMessage& toggled, bool on) { OnMessageToggle(toggled, on); };
        row->OnPurchase = [this](SmackTalkMessageUI& pressed) { OnPurchase(pressed); };
        row->OnPressed = [this](SmackTalkMessageUI& pressed) { OnMessagePressed(pressed); };
        row->SetData(phrase, available, selected);
        rows.push_back(row);
    }
    emptyText.SetVisible(rows.empty());
}

void SmackTalk::OnMessageToggle(const SmackTalkMessage& phrase, bool on) {
    std::vector<std::int32_t>* chosen = SelectedIds();
    if (chosen == nullptr) {
        return;
    }
    // The test keeps ids unique: switching phrase 7 on twice stores one 7, and switching off an
    // absent one changes nothing.
    const bool present = Contains(*chosen, phrase.id);
    if (on && !present) {
        chosen->push_back(phrase.id);
    } else if (!on && present) {
        std::erase(*chosen, phrase.id);
    }
}

void SmackTalk::OnMessagePressed(SmackTalkMessageUI& row) {
    if (mode != DisplayMode::Selected) {
        return;
    }
    if (const auto table = GameChatEmoticonsHandler::Instance()) {
        table->OnChatMessagePressed(row.Smack());
    }
    // Comes last, because closing the picker destroys the screen that holds the row.
    Close();
}

// The bought phrase is the player's, and stays out of the picker until its toggle is switched on.
void SmackTalk::OnPurchase(SmackTalkMessageUI& row) {
    // The purchase may finish after the row has gone. The grant therefore needs only the id, and
    // the row is reached through a Ref that is tested first.
    const engine::Ref<SmackTalkMessageUI> pressed(row);
    const std::int32_t id = row.Smack().id;
    CoinPurchase::Ask({
        .price = row.Smack().price,
        .grant =
            [id] {
                // The record is fetched when the grant runs, not when the button was pressed, so
                // no stale pointer is kept. False means nothing was added: there is no record, or
                // the phrase is already owned.
                PlayerInfo* player = SavedRecord();
                if (player == nullptr) {
                    return false;
                }
                auto& owned = player->smackTalkMessages;
                if (!owned) {
                    owned.emplace();
                }
                if (Contains(*owned, id)) {
                    return false;
                }
                owned->push_back(id);
                return true;
            },
        .done =
            [pressed] {
                if (pressed) {
                    pressed->SetPurchased();
                }
                // Outside the test above, so the purchase is uploaded even when its row no longer
                // exists.
                UploadRecord();
            },
    });
}

void SmackTalk::Close() {
    if (!useScreenManagerFade) {
        engine::Scene::Destroy(*this);
        return;
    }
    // Toggles have changed the list only in memory until now; this keeps them, and it is done
    // before the screen is removed.
    SaveLocally();
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
}

void SmackTalk::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        Close();
    }
}

}  // namespace spades
