#pragma once
// The accounts' side of the relay's question "may this connection speak under this id": it checks tokens
// against the accounts and keeps each device id's first secret in the store, so that a restart of the
// server hands no id to whoever comes first.

#include <string>
#include <unordered_map>
#include <vector>

#include "server/RelayAdmission.h"
#include "server/Workers.h"

namespace server {

class RelayUsers final : public RelayAdmission {
public:
    explicit RelayUsers(Workers& workers) : workers(workers) {}

    void Admit(RelayClaim claim, std::function<void(RelayVerdict)> decided) override;

private:
    struct Waiting {
        RelayUserClaim claim;
        std::function<void(RelayVerdict)> decided;
    };

    // Claims that arrive while the store is busy go together in its next transaction, so that a crowd of
    // devices connecting at once costs a few disk syncs, not one each.
    void WriteWaiting();
    void Decided(std::vector<Waiting> batch, const std::vector<Store::RelayUserOwner>& owners);

    Workers& workers;
    // Device ids whose binding is on the disk, with the digest of their secret: a device that connects
    // again is answered without the store.
    std::unordered_map<std::string, std::string> bound;
    std::vector<Waiting> waiting;
    bool writing = false;
};

}  // namespace server
