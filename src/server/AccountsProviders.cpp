/*
 * The server plays the identity providers itself: a device secret becomes a fixed subject, and a
 * random token or code is stored by its digest as a grant for that subject. The client then brings
 * that token or code back as a credential, which either signs in the account tied to the subject,
 * making one if needed, or ties the subject to an account already signed in. Both uses meet in
 * UseGrant, which must be asked with the provider the grant was made for.
 */
#include "protocol/Api.h"
#include "server/Accounts.h"
#include "server/Portrait.h"
#include "server/Requests.h"
#include "server/Secrets.h"

namespace server {

namespace {

namespace error = protocol::error;

// Both bounds are allowed, counted in bytes; the text in BadSecret repeats them.
constexpr std::size_t kShortestDeviceSecret = 32;
constexpr std::size_t kLongestDeviceSecret = 256;
// Changing this gives each secret a new subject, so identities already stored would no longer be
// found from their devices.
constexpr std::size_t kSubjectLength = 24;
constexpr std::size_t kAccountIdLength = 28;
// 86,400,000 milliseconds, one day, added to the current time to give the moment a social grant
// ends.
constexpr std::int64_t kAccessTokenLifetimeMillis = 24 * 60 * 60 * 1000;
// 600,000 milliseconds, ten minutes: the code only has to last from GamesSignIn until the client
// exchanges it.
constexpr std::int64_t kAuthCodeLifetimeMillis = 10 * 60 * 1000;
constexpr std::string_view kPictureSuffix = "/picture";

// The identity of a device secret with one provider; the secret itself is never kept.
std::optional<std::string> SubjectOf(std::string_view provider, const std::string& secret) {
    // Secrets of 31 or 257 bytes are refused, those of 32 or 256 accepted. A missing secret ends
    // here as well if it reads as empty text.
    if (secret.size() < kShortestDeviceSecret || secret.size() > kLongestDeviceSecret) {
        return std::nullopt;
    }
    // The subject is the provider's first letter followed by the first 24 characters of the digest
    // of "provider:secret". The same secret gives the same subject each time, which is how a
    // device finds its identity again. With the provider's name inside the digest, one secret used
    // with both providers gives two unrelated subjects.
    return std::string(provider.substr(0, 1)) +
           Secrets::Digest(std::string(provider) + ":" + secret).substr(0, kSubjectLength);
}

HttpResponse BadSecret() {
    return HttpResponse::Error(400, error::kBadRequest, "a device secret has 32 to 256 characters");
}

bool IsProvider(const std::string& provider) {
    return provider == protocol::kSocialProvider || provider == protocol::kGamesProvider;
}

}  // namespace

// Touches no account: the access token it returns is good for SocialMe and as the credential of
// SignInWithCredential or LinkCredential. The name plays no part in the subject, so a player who
// sends another name keeps the same identity.
void Accounts::SocialLogin(const HttpRequest& request, Responder respond) {
    auto body = ReadObject(request, respond);
    if (!body) {
        return;
    }
    auto subject = SubjectOf(protocol::kSocialProvider, TextOf(*body, "secret"));
    if (!subject) {
        return respond(BadSecret());
    }
    ProviderGrant grant{std::string(protocol::kSocialProvider), *subject,
                        TextOf(*body, "name").substr(0, protocol::limit::kLongestDisplayName)};
    std::string accessToken = Secrets::RandomCode();
    // The store gets the digest, while the plain token is kept only for the answer in the second
    // lambda.
    workers.Disk(
        [grant, digest = Secrets::Digest(accessToken)](Store& store) {
            return store.AddGrant(digest, grant, NowMillis() + kAccessTokenLifetimeMillis, false);
        },
        [grant, accessToken, respond](bool stored) {
            respond(stored
                        ? HttpResponse::Json(
                              {{"accessToken", accessToken}, {"userId", grant.subject}, {"name", grant.name}})
                        : HttpResponse::Error(500, error::kInternal, "the server could not store this"));
        });
}

// The bearer token here is the access token from SocialLogin, not an account's token, so it is
// looked up among the grants and Identify is not used.
void Accounts::SocialMe(const HttpRequest& request, Responder respond) {
    workers.Disk(
        [digest = Secrets::Digest(request.BearerToken())](Store& store) {
            return store.UseGrant(digest, std::string(protocol::kSocialProvider), NowMillis());
        },
        [respond](std::optional<ProviderGrant> grant) {
            respond(grant ? HttpResponse::Json({{"id", grant->subject}, {"name", grant->name}})
                          : HttpResponse::Error(401, error::kUnauthenticated, "the access token has ended"));
        });
}

// Expects a path of the graph prefix, a subject and "/picture": when "sab12/picture" follows the
// prefix, the subject is "sab12". The route must have matched the prefix already, as it is cut off
// by length alone. The picture is made from the subject without asking the store, so a subject
// that belongs to nobody gets one too.
void Accounts::SocialPicture(const HttpRequest& request, Responder respond) {
    std::string rest = request.path.substr(protocol::route::kSocialGraph.size());
    if (!rest.ends_with(kPictureSuffix)) {
        return respond(HttpResponse::Error(404, error::kNotFound, "no such picture"));
    }
    std::string subject = rest.substr(0, rest.size() - kPictureSuffix.size());
    if (!protocol::DocumentPath::IsName(subject)) {
        return respond(HttpResponse::Error(404, error::kNotFound, "no such picture"));
    }
    respond(HttpResponse{200, "image/png", Portrait::Png(subject), {}});
}

// Works like SocialLogin, but answers with a short-lived code and the subject as `playerId`.
void Accounts::GamesSignIn(const HttpRequest& request, Responder respond) {
    auto body = ReadObject(request, respond);
    if (!body) {
        return;
    }
    auto subject = SubjectOf(protocol::kGamesProvider, TextOf(*body, "secret"));
    if (!subject) {
        return respond(BadSecret());
    }
    ProviderGrant grant{std::string(protocol::kGamesProvider), *subject, TextOf(*body, "name").substr(0, 64)};
    std::string code = Secrets::RandomCode(16);
    workers.Disk(
        [grant, digest = Secrets::Digest(code)](Store& store) {
            return store.AddGrant(digest, grant, NowMillis() + kAuthCodeLifetimeMillis, true);
        },
        [grant, code, respond](bool stored) {
            respond(stored ? HttpResponse::Json({{"authCode", code}, {"playerId", grant.subject}})
                           : HttpResponse::Error(500, error::kInternal, "the server could not store this"));
        });
}

// Signs in with a grant from SocialLogin or GamesSignIn. It shares the signIns limiter and the
// address key with SignIn, so attempts of both kinds count together.
void Accounts::SignInWithCredential(const HttpRequest& request, Responder respond) {
    auto body = AdmittedBody(signIns, request, respond);
    if (!body) {
        return;
    }
    std::string provider = TextOf(*body, "provider");
    if (!IsProvider(provider)) {
        return respond(HttpResponse::Error(400, error::kBadRequest, "unknown provider"));
    }
    struct Outcome {
        std::optional<Account> account;
        bool created = false;
    };
    // Checking the grant, finding the account and creating it form one store job, and the outcome
    // comes back as a whole. An outcome without an account is answered with 401.
    workers.Disk(
        [provider, digest = Secrets::Digest(TextOf(*body, "token"))](Store& store) {
            Outcome outcome;
            auto grant = store.UseGrant(digest, provider, NowMillis());
            if (!grant) {
                return outcome;
            }
            Store::Identity identity{provider, grant->subject};
            outcome.account = store.AccountByIdentity(identity);
            if (!outcome.account) {
                // A first sign-in makes an account with the grant's name but no e-mail and no
                // password. The identity is passed to CreateAccount along with it, so that the
                // next sign-in finds the account through AccountByIdentity.
                Account account{Secrets::RandomLinkCode(kAccountIdLength), "", grant->name, "", NowMillis()};
                if (store.CreateAccount(account, identity) == Store::Created::Yes) {
                    // Copied only after CreateAccount has succeeded, so IssueToken is not given an
                    // account that isn't stored.
                    outcome.account = account;
                    outcome.created = true;
                }
            }
            return outcome;
        },
        [this, respond](Outcome outcome) {
            if (!outcome.account) {
                return respond(HttpResponse::Error(401, error::kWrongCredentials,
                                                   "the credential is not valid or has ended"));
            }
            IssueToken(std::move(*outcome.account), respond, outcome.created);
        });
}

// Two tokens are in play: the bearer token says which account is signed in, and `token` in the
// body is the provider's grant to be tied to it. No account is created here.
void Accounts::LinkCredential(const HttpRequest& request, Responder respond) {
    auto body = ReadObject(request, respond);
    if (!body) {
        return;
    }
    std::string provider = TextOf(*body, "provider");
    if (!IsProvider(provider)) {
        return respond(HttpResponse::Error(400, error::kBadRequest, "unknown provider"));
    }
    std::string digest = Secrets::Digest(TextOf(*body, "token"));
    Identify(
        request, respond,
        [this, provider, digest, respond](std::optional<Account> account) {
            workers.Disk(
                [id = account->id, provider, digest](Store& store) {
                    // The grant comes first, since its subject is what gets linked. Without one,
                    // `linked` is set to Failed merely to have a value; the `granted` check below
                    // answers before it is read.
                    auto grant = store.UseGrant(digest, provider, NowMillis());
                    auto linked =
                        grant ? store.AddIdentity(id, {provider, grant->subject}) : Store::Linked::Failed;
                    // Read again after AddIdentity, so that `providers` in the answer reflects the
                    // new link.
                    return std::make_tuple(grant.has_value(), linked, store.AccountById(id));
                },
                [respond](std::tuple<bool, Store::Linked, std::optional<Account>> result) {
                    auto [granted, linked, account] = result;
                    if (!granted) {
                        return respond(HttpResponse::Error(401, error::kWrongCredentials,
                                                           "the credential is not valid or has ended"));
                    }
                    // The identity stays with the account that has it; nothing is moved or merged.
                    if (linked == Store::Linked::InUse) {
                        return respond(HttpResponse::Error(409, error::kCredentialInUse,
                                                           "this identity belongs to another account"));
                    }
                    if (linked == Store::Linked::Failed || !account) {
                        return respond(
                            HttpResponse::Error(500, error::kInternal, "the server could not store this"));
                    }
                    respond(HttpResponse::Json(UserJson(*account)));
                });
        },
        true);
}

}  // namespace server
