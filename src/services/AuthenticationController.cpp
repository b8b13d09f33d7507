/*
 * Registers an account through ServerHandler and, once the answer is favourable, fills in the
 * saved player record and credits the gift. The outcome reaches the caller through the callback,
 * which may be empty. One controller is current at a time: Instance makes it on first use, and
 * Awake records it.
 */
#include "services/AuthenticationController.h"

#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/ServerHandler.h"

namespace spades {

AuthenticationController& AuthenticationController::Instance() {
    if (!instance) {
        // Instance does not set `instance` itself; it relies on Awake having done so by the time
        // Create returns.
        engine::Scene::Create<AuthenticationController>(nullptr)->KeepAcrossScenes();
    }
    return *instance;
}

void AuthenticationController::Awake() {
    // The newest controller wins. The older one is destroyed while `instance` still names it,
    // before the reference moves on.
    if (instance && instance.Get() != this) {
        engine::Scene::Destroy(*instance);
    }
    instance = engine::Ref<AuthenticationController>(*this);
}

void AuthenticationController::RegisterManual(const std::string& displayName, const std::string& email,
                                              const std::string& location, const std::string& platform,
                                              const std::string& password, const std::string& number,
                                              Callback callback) {
    // Without a server the callback runs at once, before this method returns.
    ServerHandler* server = ServerHandler::Instance();
    if (server == nullptr) {
        if (callback) {
            callback(kRegistrationFailed.Text());
        }
        return;
    }
    // The password goes to the account service alone; the record never holds it.
    server->RegisterCustom(
        displayName, email, password,
        [displayName, email, location, platform, number, callback](ServerHandler::ResponseType status) {
            const bool made = status == ServerHandler::ResponseType::Success ||
                              status == ServerHandler::ResponseType::NewUser;
            LocalDataManager* save = LocalDataManager::Instance();
            if (!made || save == nullptr) {
                if (callback) {
                    callback(kRegistrationFailed.Text());
                }
                return;
            }
            engine::Log::Info("Registered {}", displayName);
            PlayerInfo& record = save->SavedPlayer;
            record.phoneNumber = number;
            record.isRegistered = true;
            record.platform = platform;
            record.location = location;
            record.email = email;
            record.displayName = displayName;
            // The record is complete when the callback runs, but the gift is not yet credited, so
            // a balance read there lacks these 1000 coins.
            if (callback) {
                callback(std::nullopt);
            }
            // The gift comes as every credit does: with the coins' sound, in the wallet and in the save.
            if (CoinManager* wallet = CoinManager::Instance()) {
                wallet->CreditCoins(kRegistrationGift);
            } else {
                save->AddCoins(kRegistrationGift);
                save->Save();
            }
        });
}

}  // namespace spades
