/*
 * Answers whether the network can be reached by combining the device's latest report with the
 * platform's check, and opens a popup when it can't.
 */
#include "ui/OfflineManager.h"

#include "engine/DeviceReports.h"
#include "ui/PopupUI.h"

namespace spades {

OfflineManager::OfflineManager(std::unique_ptr<platform::Reachability> reachability)
    : Object("OfflineManager"), reachability(std::move(reachability)) {}

void OfflineManager::Awake() {
    instance = engine::Ref<OfflineManager>(*this);
    KeepAcrossScenes();
}

bool OfflineManager::IsOnline() const {
    // Without a checker the answer is offline.
    if (!reachability) {
        return false;
    }
    // The report must be handed over before the question, or the answer would rest on an older
    // one.
    reachability->SetOverride(engine::DeviceReports::NetworkUp());
    return reachability->IsReachable();
}

bool OfflineManager::IsOnlineAndShowPopupIfNot() const {
    if (!IsOnline()) {
        if (const auto popup = PopupUI::ShowUI(PopupType::PopupOneButton)) {
            popup->SetData(kOfflineTitle.Text(), kOfflineMessage.Text(), {}, {});
        }
    }
    return IsOnline();
}

}  // namespace spades
