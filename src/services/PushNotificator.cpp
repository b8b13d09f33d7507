#include "services/PushNotificator.h"

#include "engine/Log.h"

namespace spades {

PushNotificator::PushNotificator(std::filesystem::path dataFolder)
    : Object("PushNotificator"), service(std::move(dataFolder)) {}

void PushNotificator::Awake() {
    instance = this;
}

void PushNotificator::Register() {
    service.TokenReceived.Add(*this, [](const std::string&) { engine::Log::Info(kTokenLine); });
    service.MessageReceived.Add(*this, [](const PushMessage& message) {
        engine::Log::Info(std::string(kMessageLine) + message.from);
    });
    StartSequence(AskForToken());
}

void PushNotificator::HandMessage(const PushMessage& message) {
    service.Deliver(message);
}

engine::Sequence PushNotificator::AskForToken() {
    // As a device's messaging does, the token comes on a later frame than the registration.
    co_await engine::NextFrame{};
    service.RequestToken();
}

}  // namespace spades
