/*
 * Answers a claim to a user id from memory where it can and from the store otherwise. A claim
 * without a token whose id is in `bound` is decided at once; others join `waiting`, and `writing`
 * holds them there while a batch is at the store. Decided then matches the answers to the claims
 * by position, remembers new device ids and sends off what has gathered meanwhile.
 */
#include "server/RelayUsers.h"

#include <openssl/crypto.h>

#include "server/Requests.h"
#include "server/Secrets.h"

namespace server {

namespace {

using Owner = Store::RelayUserOwner;

RelayVerdict VerdictOf(Owner owner) {
    switch (owner) {
        case Owner::Claimant:
            return RelayVerdict::Admitted;
        case Owner::OtherDevice:
            return RelayVerdict::UserTaken;
        case Owner::NotSignedIn:
            return RelayVerdict::Unauthenticated;
        case Owner::Failed:
            break;
    }
    return RelayVerdict::Unavailable;
}

bool SameDigest(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void RelayUsers::Admit(RelayClaim claim, std::function<void(RelayVerdict)> decided) {
    // A missing token keeps an empty digest, not the digest of an empty text, because that
    // emptiness is what marks a device claim here and in Decided.
    RelayUserClaim stored{std::move(claim.user), Secrets::Digest(claim.secret),
                          claim.token.empty() ? std::string() : Secrets::Digest(claim.token)};
    if (stored.tokenDigest.empty()) {
        const auto known = bound.find(stored.user);
        if (known != bound.end()) {
            decided(SameDigest(known->second, stored.secretDigest) ? RelayVerdict::Admitted
                                                                   : RelayVerdict::UserTaken);
            return;
        }
    }
    waiting.push_back({std::move(stored), std::move(decided)});
    if (!writing) {
        WriteWaiting();
    }
}

void RelayUsers::WriteWaiting() {
    writing = true;
    std::vector<RelayUserClaim> claims;
    for (const Waiting& each : waiting) {
        claims.push_back(each.claim);
    }
    workers.Disk(
        [claims = std::move(claims)](Store& store) { return store.ClaimRelayUsers(claims, NowMillis()); },
        [this, batch = std::move(waiting)](std::vector<Owner> owners) mutable {
            Decided(std::move(batch), owners);
        });
    waiting.clear();
}

void RelayUsers::Decided(std::vector<Waiting> batch, const std::vector<Owner>& owners) {
    writing = false;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // A batch that comes back with too few answers leaves the remaining claims Failed, which
        // callers see as Unavailable.
        const Owner owner = i < owners.size() ? owners[i] : Owner::Failed;
        const RelayUserClaim& claim = batch[i].claim;
        // An account's claim is not remembered: its token can end, so it has to be checked in the
        // store again.
        if (owner == Owner::Claimant && claim.tokenDigest.empty()) {
            bound.emplace(claim.user, claim.secretDigest);
        }
        batch[i].decided(VerdictOf(owner));
    }
    if (!waiting.empty()) {
        WriteWaiting();
    }
}

}  // namespace server
