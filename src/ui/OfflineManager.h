#pragma once
// Whether the device can reach the network at all, for the screens that need it before they open and
// for the end of a game before it pays out. It asks the device afresh on every question and sends no
// request of its own.

#include <memory>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "platform/Reachability.h"
#include "ui/Wording.h"

namespace spades {

class OfflineManager : public engine::Object {
public:
    static constexpr Wording kOfflineTitle{"Offline", "Title", "Offline Practice Mode"};
    static constexpr Wording kOfflineMessage{
        "Offline", "Message",
        "This requires Internet. Please check your connection. Wins and coins cannot be earned while "
        "offline."};

    explicit OfflineManager(std::unique_ptr<platform::Reachability> reachability);

    static engine::Ref<OfflineManager> Instance() { return instance; }

    // Either kind of reachability counts; what the device last reported about its network wins.
    bool IsOnline() const;
    // Offline: shows the one-button offline popup, with no action on its button. Then asks again.
    bool IsOnlineAndShowPopupIfNot() const;

protected:
    void Awake() override;

private:
    static inline engine::Ref<OfflineManager> instance;
    std::unique_ptr<platform::Reachability> reachability;
};

}  // namespace spades
