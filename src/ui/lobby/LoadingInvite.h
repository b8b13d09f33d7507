#pragma once
// The small overlay that shows while a join by code or by invitation is on its way ("Loading Room...",
// "Loading Invite...", or the room's loading after an accepted invitation), which also carries the
// accepted invitation to its host and gives up when no confirmation comes.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Handles.h"
#include "engine/Sequence.h"
#include "ui/BaseUI.h"

namespace spades {

enum class LoadingInviteType { LoadingInvite = 0, LoadingRoom = 1 };

class LoadingInvite : public BaseUI<LoadingInvite> {
public:
    using Json = nlohmann::ordered_json;
    static constexpr auto kFolder = "Prefabs/UI/Multiplayer/";
    // After "Accept", the answer goes out after this long, and the invitation counts as cancelled when no
    // confirmation has closed the overlay this long after that.
    static constexpr double kAcceptDelaySeconds = 2;
    static constexpr double kConfirmationWaitSeconds = 5;

    static std::string_view TemplateName(LoadingInviteType type);

    // The overlay, made from the kind's template when there is none; an existing one keeps its template
    // and only takes the new kind.
    static engine::Ref<LoadingInvite> ShowUI(LoadingInviteType type);
    // Removes the overlay, if there is one.
    static void Remove();

    LoadingInvite& SetText(const std::string& value);
    // Removes the overlay after `delay` seconds, if it is then still showing a join on its way, and then
    // runs `onExpired`.
    void DestroyAfter(double delay, std::function<void()> onExpired = {});
    // Answers the invitation in `data` (its host under "I") and waits for the confirmation.
    void AcceptInvite(Json data);

    LoadingInviteType LoadingType = LoadingInviteType::LoadingInvite;

protected:
    void Awake() override;

private:
    engine::Sequence DestroyLater(double delay, std::function<void()> onExpired);
    engine::Sequence AcceptSequence(Json data);

    engine::Text text;
};

}  // namespace spades
