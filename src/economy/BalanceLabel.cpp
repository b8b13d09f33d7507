/*
 * Polls the wallet's balance on each update and rewrites the label only when the number has
 * changed.
 */
#include "economy/BalanceLabel.h"

#include "economy/CoinManager.h"
#include "engine/Scene.h"

namespace spades {

void BalanceLabel::Keep(engine::Object& screen) {
    engine::Scene::Create<BalanceLabel>(&screen);
}

void BalanceLabel::Awake() {
    if (const engine::Object* screen = Parent()) {
        coins = screen->Find<engine::Text>("Coins", engine::Presence::Optional);
    }
    // Fills the label at once instead of waiting for the first regular update.
    Update();
}

void BalanceLabel::Update() {
    const std::int32_t balance = CoinManager::CurrentBalance();
    // An empty shown differs from every balance, so even 0 is written the first time.
    if (coins.IsBound() && shown != balance) {
        coins.SetText(CoinManager::BalanceText(balance));
        shown = balance;
    }
}

}  // namespace spades
