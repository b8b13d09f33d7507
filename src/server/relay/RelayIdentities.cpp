/*
 * Ties a user id to the SHA-256 digest of the first secret that claims it, and compares later
 * claims with that digest.
 */
#include "server/relay/RelayIdentities.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace server {

RelayIdentities::Digest RelayIdentities::DigestOf(std::string_view secret) {
    Digest digest{};
    unsigned int length = 0;
    EVP_Digest(secret.data(), secret.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

bool RelayIdentities::Claim(std::string_view user, std::string_view secret) {
    const Digest digest = DigestOf(secret);
    // try_emplace leaves an existing digest untouched, so a later claim cannot take the id over.
    const auto [owner, isNew] = owners.try_emplace(std::string(user), digest);
    return isNew || CRYPTO_memcmp(owner->second.data(), digest.data(), digest.size()) == 0;
}

}  // namespace server
