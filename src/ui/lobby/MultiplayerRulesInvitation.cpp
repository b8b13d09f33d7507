/*
 * Shows a set of house rules on one of two templates: an invitation that can be accepted, or a
 * viewer of the rules in force. SetData keeps the invitation and its rules without applying them,
 * Init writes them to the labels, and Start fades the screen in. Accept applies the rules and
 * passes the kept invitation to the loading overlay, while closing just fades out and destroys the
 * screen. Whether `data` is null separates the two uses, as the viewer never gets an invitation.
 */
#include "ui/lobby/MultiplayerRulesInvitation.h"

#include "ads/AdController.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "game/loop/GameSimulation.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/RoomType.h"
#include "ui/ScreenManager.h"
#include "ui/lobby/LoadingInvite.h"
#include "ui/lobby/LobbyTexts.h"
#include "ui/news/AnnouncementController.h"

namespace spades {
namespace {

// One class serves two templates, so each path is registered with its own factory. The factory
// copies the pointer, not the text, so the paths must live as long as the registry.
bool RegisterBoth() {
    for (const char* path :
         {MultiplayerRulesInvitation::kInvitationTemplate, MultiplayerRulesInvitation::kViewerTemplate}) {
        engine::ScreenRegistry::Add(path, [path] {
            return engine::Ref<engine::Object>(
                engine::Templates::Instantiate<MultiplayerRulesInvitation>(path, nullptr));
        });
    }
    return true;
}

// Its initialiser does the registering when the program loads; the value itself is never read.
[[maybe_unused]] const bool registered = RegisterBoth();

std::string OnOff(bool on) {
    return on ? lobby::kOn.Text() : lobby::kOff.Text();
}

}  // namespace

engine::Ref<MultiplayerRulesInvitation> MultiplayerRulesInvitation::ShowUI(bool isInvitationOrViewer) {
    // One at a time: while one is open the result is an empty reference, which callers must test
    // before they call SetData.
    if (Instance()) {
        return {};
    }
    return InstantiatePrefab(isInvitationOrViewer ? kInvitationTemplate : kViewerTemplate, true);
}

void MultiplayerRulesInvitation::Awake() {
    canvasGroup = Find<engine::Group>(Name());
    // Hidden from the first frame, so that the fade in Start begins from nothing.
    canvasGroup.SetOpacity(0);
    // Only the header is optional; it is written only for an invitation.
    header = Find<engine::Text>("header", engine::Presence::Optional);
    boston = Find<engine::Text>("boston");
    targetScore = Find<engine::Text>("targetScore");
    difficulty = Find<engine::Text>("difficulty");
    firstHandOpen = Find<engine::Text>("firstHandOpen");
    spadesLead = Find<engine::Text>("spadesLead");
    useBags = Find<engine::Text>("useBags");
    tenForTwo = Find<engine::Text>("tenForTwo");
    blind = Find<engine::Text>("blind");
    highDeuce = Find<engine::Image>("highDeuce");
}

bool MultiplayerRulesInvitation::SetData(const Json& invitation) {
    // The sender only has to be present, while the rules must be a string, because Accept later
    // reads them as one without another test.
    if (!invitation.is_object() || !invitation.contains(MultiplayerHandler::K_Sender) ||
        !invitation.contains("T") || !invitation["T"].is_string()) {
        return false;
    }
    shown = RoomType::Read(invitation["T"].get<std::string>(), ActiveHouseRules());
    if (!shown) {
        return false;
    }
    // Kept only after the rules could be read, so a rejected invitation leaves nothing for Accept
    // to act on.
    data = invitation;
    // A missing slot or one that isn't a whole number becomes -1 and doesn't reject the
    // invitation.
    const int slot =
        invitation.contains("s") && invitation["s"].is_number_integer() ? invitation["s"].get<int>() : -1;
    header.SetText(lobby::kInvitationHeader.Format(lobby::PlayerNumberOfSlot(slot)));
    Init();
    return true;
}

MultiplayerRulesInvitation& MultiplayerRulesInvitation::Init() {
    // Without an invitation's rules the active ones are shown. Each call rewrites every label, so
    // running from both SetData and Start does no harm.
    const HouseRules& rules = shown ? *shown : ActiveHouseRules();
    spadesLead.SetText(OnOff(rules.SpadesLead));
    blind.SetText(OnOff(rules.Blind));
    tenForTwo.SetText(OnOff(rules.TenForTwo));
    useBags.SetText(OnOff(rules.Bags));
    boston.SetText(OnOff(rules.Boston));
    firstHandOpen.SetText(OnOff(rules.FirstHandOpen));
    targetScore.SetText(std::to_string(rules.HouseTargetScore));
    // Any value but 0 reads as risky.
    difficulty.SetText(rules.Difficulty != 0 ? lobby::kRisky.Text() : lobby::kNormal.Text());
    highDeuce.SetPicture(rules.DiamondDueceHigh ? kDiamondsDeuce : kSpadesDeuce);
    return *this;
}

void MultiplayerRulesInvitation::Start() {
    LoadingInvite::Remove();
    // The news would otherwise lie over the invitation and hide it.
    if (const auto news = AnnouncementController::Instance()) {
        engine::Scene::Destroy(*news);
    }
    // For the viewer this is what fills the labels, as SetData never runs for it.
    Init();
    StartSequence(ShowScreen());
}

engine::Sequence MultiplayerRulesInvitation::ShowScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 0, 1);
}

engine::Sequence MultiplayerRulesInvitation::HideScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 1, 0);
}

void MultiplayerRulesInvitation::OnButtonPressed(const std::string& name) {
    if (name == "Accept") {
        Accept();
    } else if (name == "Close") {
        OnCloseButton();
    }
}

void MultiplayerRulesInvitation::OnCloseButton() {
    // A second tap during the fade would otherwise start another fade and destroy the screen
    // twice.
    if (!closing) {
        closing = true;
        StartSequence(Close());
    }
}

engine::Sequence MultiplayerRulesInvitation::Close() {
    co_await HideScreen();
    // Turns true only once the screen has faded out, not when the button is pressed.
    IsPopupFinished = true;
    engine::Scene::Destroy(*this);
}

// Accepting abandons a running game before anything of the room is touched; only then do the host's rules
// come into force.
void MultiplayerRulesInvitation::Accept() {
    // In the viewer there is no invitation to accept, so the call ends here and a running game is
    // left alone.
    if (data.is_null()) {
        return;
    }
    if (const auto game = GameSimulation::Instance()) {
        engine::Scene::Destroy(*game);
        if (const auto manager = ScreenManager::Instance()) {
            manager->RemoveAllScreen();
        }
        if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
            // The old game's data is reset before the host's rules are set below, so the reset
            // can't touch them.
            online->ResetData();
        }
    }
    MultiplayerDataController::SetRoomProperties(data["T"].get<std::string>());
    if (AdController* ads = AdController::Instance()) {
        ads->RequestBanner(false);
    }
    if (const auto overlay = LoadingInvite::ShowUI(LoadingInviteType::LoadingRoom)) {
        overlay->AcceptInvite(data);
    }
    // Comes last because `data`, which the overlay is given above, belongs to this object.
    engine::Scene::Destroy(*this);
}

}  // namespace spades
