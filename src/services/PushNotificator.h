#pragma once
// The game's front for push messages: registers with the device's push messaging when the main menu asks
// and writes what it reports to the log. The registration token itself is never written anywhere.

#include <filesystem>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "services/PushService.h"

namespace spades {

class PushNotificator : public engine::Object {
public:
    static constexpr auto kTokenLine = "Received a registration token for push messages";
    static constexpr auto kMessageLine = "Received a new message from: ";

    explicit PushNotificator(std::filesystem::path dataFolder);

    static PushNotificator* Instance() { return instance.Get(); }

    // Subscribes to the token and to messages. Each call adds another pair of subscriptions, so each
    // report is then written once per call.
    void Register();
    // Where a push message arrives, handed in as a link.
    void HandMessage(const PushMessage& message);

protected:
    void Awake() override;

private:
    engine::Sequence AskForToken();

    static inline engine::Ref<PushNotificator> instance;

    PushService service;
};

}  // namespace spades
