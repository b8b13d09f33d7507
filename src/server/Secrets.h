#pragma once
// The server's secrets: random codes for tokens and links, their stored digests, and password hashes.

#include <string>
#include <string_view>

namespace server {

class Secrets {
public:
    // Prepares libsodium; false when the system gives it no randomness.
    static bool Initialise();

    // A random code of `bytes` bytes as lowercase hex: unguessable, safe in a URL and a file name.
    static std::string RandomCode(std::size_t bytes = 32);
    // A short random code of letters and digits, for short links.
    static std::string RandomLinkCode(std::size_t length);

    // What the database keeps of a token or a link code: its SHA-256 in hex, so that a copy of the database
    // is no key to any account.
    static std::string Digest(std::string_view secret);

    // Argon2id with 19 MiB and 2 passes, in libsodium's self-describing text form.
    static std::string HashPassword(std::string_view password);
    // Also false for an empty or unreadable hash; takes as long as a real check.
    static bool VerifyPassword(std::string_view password, const std::string& hash);
};

}  // namespace server
