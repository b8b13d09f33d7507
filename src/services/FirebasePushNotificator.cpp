/*
 * Logs push tokens and messages as the service reports them, and asks for the token one frame
 * after registering.
 */
#include "services/FirebasePushNotificator.h"

#include "engine/Log.h"

namespace spades {

FirebasePushNotificator::FirebasePushNotificator(std::filesystem::path dataFolder)
    : Object("FirebasePushNotificator"), service(std::move(dataFolder)) {}

void FirebasePushNotificator::Awake() {
    instance = this;
}

void FirebasePushNotificator::Register() {
    // Both handlers are added before the token is requested, so its arrival can't be missed. The
    // line logged leaves out the token itself.
    service.TokenReceived.Add(*this, [](const std::string&) { engine::Log::Info(kTokenLine); });
    service.MessageReceived.Add(*this, [](const PushMessage& message) {
        engine::Log::Info(std::string(kMessageLine) + message.from);
    });
    StartSequence(AskForToken());
}

void FirebasePushNotificator::HandMessage(const PushMessage& message) {
    service.Deliver(message);
}

engine::Sequence FirebasePushNotificator::AskForToken() {
    // As a device's messaging does, the token comes on a later frame than the registration.
    co_await engine::NextFrame{};
    service.RequestToken();
}

}  // namespace spades
