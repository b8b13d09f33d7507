/*
 * Forwards economy events to one shared set of hooks, skipping each hook that is not set.
 */
#include "economy/AccountLink.h"

namespace spades {

AccountLink::Hooks& AccountLink::Connected() {
    // Built on first use, so a call made before Connect finds empty hooks.
    static Hooks hooks;
    return hooks;
}

void AccountLink::Connect(Hooks hooks) {
    // Replaces the whole set; hooks left empty in the new one are disconnected.
    Connected() = std::move(hooks);
}

void AccountLink::ProfileChanged() {
    if (const auto& hook = Connected().profileChanged) {
        hook();
    }
}

void AccountLink::LocationWin(int locationId) {
    if (const auto& hook = Connected().locationWin) {
        hook(locationId);
    }
}

void AccountLink::LastWeekWinner(int locationId, WinnerCallback callback) {
    // Without a hook the callback is dropped and never runs.
    if (const auto& hook = Connected().lastWeekWinner) {
        hook(locationId, std::move(callback));
    }
}

void AccountLink::TableCatalogueLoaded() {
    if (const auto& hook = Connected().tableCatalogueLoaded) {
        hook();
    }
}

}  // namespace spades
