#include "economy/BalanceLabel.h"

#include "data/LocalDataManager.h"
#include "data/StringFormatMethods.h"
#include "economy/CoinManager.h"
#include "engine/Scene.h"

namespace spades {
namespace {

std::int32_t Balance() {
    if (const CoinManager* wallet = CoinManager::Instance()) {
        return wallet->playerCoins;
    }
    const LocalDataManager* save = LocalDataManager::Instance();
    return save != nullptr ? save->Coins() : 0;
}

}  // namespace

void BalanceLabel::Keep(engine::Object& screen) {
    engine::Scene::Create<BalanceLabel>(&screen);
}

void BalanceLabel::Awake() {
    if (const engine::Object* screen = Parent()) {
        coins = screen->Find<engine::Text>("Coins", engine::Presence::Optional);
    }
    Update();
}

void BalanceLabel::Update() {
    const std::int32_t balance = Balance();
    if (coins.IsBound() && shown != balance) {
        coins.SetText(StringFormatMethods::CommaFormatted(balance));
        shown = balance;
    }
}

}  // namespace spades
