#pragma once
// The relay's admission as its own tests need it: an id belongs to the first secret that used it, decided
// at once, or, when held, only once the test gives a verdict.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/RelayAdmission.h"

namespace server {

class RelayTestAdmission : public RelayAdmission {
public:
    void Admit(RelayClaim claim, std::function<void(RelayVerdict)> decided) override {
        if (hold) {
            held.push_back(std::move(decided));
            return;
        }
        const auto [owner, isNew] = owners.try_emplace(claim.user, claim.secret);
        decided(isNew || owner->second == claim.secret ? RelayVerdict::Admitted : RelayVerdict::UserTaken);
    }

    bool hold = false;
    std::vector<std::function<void(RelayVerdict)>> held;

private:
    std::map<std::string, std::string> owners;
};

}  // namespace server
