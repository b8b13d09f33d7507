/*
 * Keeps a single loading overlay above the open screen and takes it down by a timer, by Remove or
 * at the end of an accepted invitation. ShowUI reuses the overlay that is there and sets its
 * LoadingType, which a running DestroyLater reads once its delay is over. AcceptInvite starts a
 * separate sequence that sends the answer and then waits for something else to remove the overlay.
 */
#include "ui/lobby/LoadingInvite.h"

#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "multiplayer/MultiplayerHandler.h"
#include "ui/PopupUI.h"
#include "ui/lobby/LobbyTexts.h"

namespace spades {
namespace {

bool RegisterKind(LoadingInviteType type) {
    const std::string path =
        std::string(LoadingInvite::kFolder) + std::string(LoadingInvite::TemplateName(type));
    // The factory runs after this function has returned, so it holds its own copy of the path.
    return engine::ScreenRegistry::Add(path, [path] {
        return engine::Ref<engine::Object>(engine::Templates::Instantiate<LoadingInvite>(path, nullptr));
    });
}

[[maybe_unused]] const bool registered =
    RegisterKind(LoadingInviteType::LoadingInvite) && RegisterKind(LoadingInviteType::LoadingRoom);

}  // namespace

std::string_view LoadingInvite::TemplateName(LoadingInviteType type) {
    return type == LoadingInviteType::LoadingRoom ? "LoadingRoom" : "LoadingInvite";
}

engine::Ref<LoadingInvite> LoadingInvite::ShowUI(LoadingInviteType type) {
    engine::Ref<LoadingInvite> overlay = Instance();
    if (!overlay) {
        overlay = InstantiatePrefab(std::string(kFolder) + std::string(TemplateName(type)), true);
    }
    if (overlay) {
        overlay->LoadingType = type;
    }
    return overlay;
}

void LoadingInvite::Remove() {
    if (const auto overlay = Instance()) {
        engine::Scene::Destroy(*overlay);
    }
}

void LoadingInvite::Awake() {
    text = Find<engine::Text>("text");
    // The overlay lies over whatever screen is open: nothing under it takes a tap while a join is on its way.
    BlockWhatLiesUnder();
}

LoadingInvite& LoadingInvite::SetText(const std::string& value) {
    text.SetText(value);
    return *this;
}

void LoadingInvite::DestroyAfter(double delay, std::function<void()> onExpired) {
    StartSequence(DestroyLater(delay, std::move(onExpired)));
}

engine::Sequence LoadingInvite::DestroyLater(double delay, std::function<void()> onExpired) {
    co_await engine::Seconds{static_cast<float>(delay)};
    // The kind is read after the wait: an overlay that ShowUI has switched to LoadingRoom by then
    // stays, and onExpired is skipped with the removal.
    if (LoadingType != LoadingInviteType::LoadingInvite) {
        co_return;
    }
    engine::Scene::Destroy(*this);
    if (onExpired) {
        onExpired();
    }
}

void LoadingInvite::AcceptInvite(Json data) {
    StartSequence(AcceptSequence(std::move(data)));
}

// The waiting room removes the overlay when it opens, which ends this sequence with it.
engine::Sequence LoadingInvite::AcceptSequence(Json data) {
    co_await engine::Seconds{static_cast<float>(kAcceptDelaySeconds)};
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    // value() throws on JSON that is no object, hence the test before it. With no sender nothing
    // is sent, but the sequence still runs on to the cancel message.
    const std::string inviter = data.is_object() ? data.value(MultiplayerHandler::K_Sender, "") : "";
    if (transport != nullptr && !inviter.empty()) {
        transport->AcceptInvite(inviter, data);
    }
    co_await engine::Seconds{static_cast<float>(kConfirmationWaitSeconds)};
    // This point is reached 2 + 5 = 7 seconds after accepting, if the overlay is still there.
    PopupUI::ShowUI(PopupType::PopupOneButton)
        ->SetData(lobby::kInviteCanceledTitle.Text(), lobby::kInviteCanceledMessage.Text(), {}, {});
    engine::Scene::Destroy(*this);
}

}  // namespace spades
