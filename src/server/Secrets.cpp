/*
 * Wraps libsodium so that callers handle plain text forms: hex for codes and digests, a
 * self-contained string for password hashes. Initialise has to succeed before the rest is used.
 * Digest is unsalted and repeatable, so its result can be compared or looked up directly; password
 * hashes are salted, differ between calls and have to be checked through VerifyPassword.
 */
#include "server/Secrets.h"

#include <array>

#include <sodium.h>

namespace server {

namespace {

constexpr unsigned long long kPasswordPasses = 2;
constexpr std::size_t kPasswordMemory = 19u << 20;
// Leaves out l, I, O, 0 and 1, which are easily misread.
constexpr std::string_view kLinkAlphabet = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";

std::string Hex(const unsigned char* bytes, std::size_t size) {
    // The extra place takes the terminating zero that sodium_bin2hex writes; 32 bytes give 65
    // places and, after pop_back, 64 digits.
    std::string text(size * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    text.pop_back();
    return text;
}

// A hash of a password that nobody knows, checked against when an account has none, so that a sign-in to
// an unknown address takes as long as one to a known address.
const std::string& StandInHash() {
    static const std::string hash = Secrets::HashPassword(Secrets::RandomCode(16));
    return hash;
}

}  // namespace

bool Secrets::Initialise() {
    return sodium_init() >= 0;
}

std::string Secrets::RandomCode(std::size_t bytes) {
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    return Hex(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
}

std::string Secrets::RandomLinkCode(std::size_t length) {
    std::string code;
    for (std::size_t i = 0; i < length; ++i) {
        code += kLinkAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kLinkAlphabet.size()))];
    }
    return code;
}

std::string Secrets::Digest(std::string_view secret) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
    return Hex(digest.data(), digest.size());
}

std::string Secrets::HashPassword(std::string_view password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), kPasswordPasses, kPasswordMemory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        // Hashing fails when the memory cannot be had; the caller must catch the empty result,
        // since as a stored hash it matches no password.
        return {};
    }
    return hash.data();
}

bool Secrets::VerifyPassword(std::string_view password, const std::string& hash) {
    const std::string& checked = hash.empty() ? StandInHash() : hash;
    bool matches = crypto_pwhash_str_verify(checked.c_str(), password.data(), password.size()) == 0;
    return matches && !hash.empty();
}

}  // namespace server
