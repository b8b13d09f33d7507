#include "server/Store.h"

namespace server {

namespace {

using Owner = Store::RelayUserOwner;

}  // namespace

std::vector<Owner> Store::ClaimRelayUsers(const std::vector<RelayUserClaim>& claims, std::int64_t now) {
    std::vector<Owner> owners(claims.size(), Owner::Failed);
    const auto decide = [&](const RelayUserClaim& claim) {
        if (!claim.tokenDigest.empty()) {
            const auto account = AccountByToken(claim.tokenDigest);
            return account && account->id == claim.user ? Owner::Claimant : Owner::NotSignedIn;
        }
        // An account's id is never a device's, whoever asked first.
        if (AccountById(claim.user)) {
            return Owner::NotSignedIn;
        }
        if (!database->Prepare("INSERT OR IGNORE INTO relay_users(user, secret, created) VALUES(?1, ?2, ?3)")
                 .Bind(1, claim.user)
                 .Bind(2, claim.secretDigest)
                 .Bind(3, now)
                 .Run()) {
            return Owner::Failed;
        }
        auto bound = database->Prepare("SELECT secret FROM relay_users WHERE user = ?1");
        bound.Bind(1, claim.user);
        if (!bound.Step()) {
            return Owner::Failed;
        }
        return bound.Text(0) == claim.secretDigest ? Owner::Claimant : Owner::OtherDevice;
    };
    const bool committed = database->InTransaction([&] {
        for (std::size_t i = 0; i < claims.size(); ++i) {
            owners[i] = decide(claims[i]);
            if (owners[i] == Owner::Failed) {
                return false;
            }
        }
        return true;
    });
    if (!committed) {
        // Nothing was kept, so no claim may be taken as granted.
        std::ranges::fill(owners, Owner::Failed);
    }
    return owners;
}

}  // namespace server
