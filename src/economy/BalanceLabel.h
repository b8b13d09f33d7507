#pragma once
// Keeps a screen's coin counter ("Coins", where its template has one) showing the wallet's balance,
// so that a purchase shows at once on the screen where it was made.

#include <cstdint>
#include <optional>

#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

class BalanceLabel : public engine::Object {
public:
    BalanceLabel() : Object("BalanceLabel") {}

    // Made under the screen whose counter it keeps.
    static void Keep(engine::Object& screen);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Text coins;
    std::optional<std::int32_t> shown;
};

}  // namespace spades
