#pragma once
// What the game and the server say to each other over HTTP and the document socket: the addresses, the
// error codes and the limits that both sides keep to.

#include <cstddef>
#include <string_view>

namespace protocol {

// Accounts. Every request and answer body is a JSON object; a signed-in request carries
// "Authorization: Bearer TOKEN".
namespace route {
inline constexpr std::string_view kRegister = "/auth/register";
inline constexpr std::string_view kSignIn = "/auth/sign-in";
inline constexpr std::string_view kAnonymous = "/auth/anonymous";
inline constexpr std::string_view kCredential = "/auth/credential";
inline constexpr std::string_view kLink = "/auth/link";
inline constexpr std::string_view kReauthenticate = "/auth/reauthenticate";
inline constexpr std::string_view kResetMail = "/auth/reset";
inline constexpr std::string_view kUser = "/auth/user";
inline constexpr std::string_view kEmail = "/auth/email";
inline constexpr std::string_view kPassword = "/auth/password";
inline constexpr std::string_view kSignOut = "/auth/sign-out";
// The page that a reset mail links to, followed by the reset code.
inline constexpr std::string_view kResetPage = "/reset/";
// The two identity providers.
// The social provider's graph: its base address, the player's own identity, and a picture at
// "/social/ID/picture".
inline constexpr std::string_view kSocialGraph = "/social/";
inline constexpr std::string_view kSocialLogin = "/social/login";
inline constexpr std::string_view kSocialMe = "/social/me";
inline constexpr std::string_view kGamesSignIn = "/games/sign-in";
// Documents: the prefix is followed by "collection/id".
inline constexpr std::string_view kDocuments = "/db/";
inline constexpr std::string_view kDocumentSocket = "/db-socket";
// Short links.
inline constexpr std::string_view kShortLinks = "/links";
inline constexpr std::string_view kShortLinkPrefix = "/l/";
// The relay's socket.
inline constexpr std::string_view kRelaySocket = "/relay";
}  // namespace route

// The "provider" of a credential sign-in or link.
inline constexpr std::string_view kSocialProvider = "social";
inline constexpr std::string_view kGamesProvider = "games";
inline constexpr std::string_view kPasswordProvider = "password";

// The "error" of a refused request.
namespace error {
inline constexpr std::string_view kBadRequest = "bad-request";
inline constexpr std::string_view kUnauthenticated = "unauthenticated";
inline constexpr std::string_view kForbidden = "forbidden";
inline constexpr std::string_view kNotFound = "not-found";
inline constexpr std::string_view kConflict = "conflict";
inline constexpr std::string_view kTooLarge = "too-large";
inline constexpr std::string_view kTooManyRequests = "too-many-requests";
inline constexpr std::string_view kInvalidEmail = "invalid-email";
inline constexpr std::string_view kWeakPassword = "weak-password";
inline constexpr std::string_view kEmailInUse = "email-in-use";
inline constexpr std::string_view kWrongCredentials = "wrong-credentials";
inline constexpr std::string_view kCredentialInUse = "credential-in-use";
inline constexpr std::string_view kExpired = "expired";
inline constexpr std::string_view kUnavailable = "unavailable";
inline constexpr std::string_view kInternal = "internal";
}  // namespace error

namespace limit {
inline constexpr std::size_t kRequestBodyBytes = 1 << 20;
inline constexpr std::size_t kDocumentBytes = 256 << 10;
inline constexpr int kDocumentDepth = 16;
inline constexpr std::size_t kShortestPassword = 6;
inline constexpr std::size_t kLongestPassword = 128;
inline constexpr std::size_t kLongestEmail = 254;
inline constexpr std::size_t kLongestDisplayName = 64;
inline constexpr std::size_t kLongestLink = 2048;
inline constexpr std::size_t kSocketMessageBytes = 64 << 10;
inline constexpr std::size_t kListensPerSocket = 64;
}  // namespace limit

}  // namespace protocol
