/*
 * Account requests run here as chains of steps: a handler checks the request, passes store work to
 * workers.Disk and password hashing to workers.Compute, and each result goes to a second function
 * that either answers or starts the next step. Handlers that need a signed-in player start that
 * chain through Identify, and those that sign somebody in end it in IssueToken. A path that has
 * called respond must stop there, so helpers that may answer tell their caller whether to go on.
 * The lambdas hold copies of what they need rather than the request, which reaches the handler
 * only by reference.
 */
#include "server/Accounts.h"

#include "protocol/Api.h"
#include "server/Requests.h"
#include "server/Secrets.h"

namespace server {

namespace {

namespace error = protocol::error;
namespace limit = protocol::limit;

// AccountsProviders.cpp has its own constant of this name for accounts made from a credential;
// keep the two equal so that ids have one length.
constexpr std::size_t kAccountIdLength = 28;

// Both bounds are allowed values. size() counts bytes, so a letter that takes two bytes in UTF-8
// counts as two.
bool IsPasswordAllowed(const std::string& password) {
    return password.size() >= limit::kShortestPassword && password.size() <= limit::kLongestPassword;
}

// The numbers in the text are written out by hand and must follow kShortestPassword and
// kLongestPassword when those change.
HttpResponse WeakPassword() {
    return HttpResponse::Error(400, error::kWeakPassword, "a password has 6 to 128 characters");
}

// Identify gives this same answer for a missing token and for one the store doesn't know.
HttpResponse Unauthenticated() {
    return HttpResponse::Error(401, error::kUnauthenticated,
                               "sign in first; the token is missing or has ended");
}

// Stands for a hash that could not be made as well as for a store call that failed.
HttpResponse Failed() {
    return HttpResponse::Error(500, error::kInternal, "the server could not store this");
}

}  // namespace

// The picture of an account that clients get from sign-in, CurrentUser, ChangeEmail and
// LinkCredential. The password hash is left out on purpose of this shape: a field added here goes
// out in all of those answers.
protocol::Json Accounts::UserJson(const Account& account) {
    return {{"userId", account.id},
            {"email", account.email},
            {"displayName", account.name},
            {"createdAt", account.created},
            {"providers", account.providers}};
}

// True means the request is over its limit and has been answered with 429, so the caller must
// return without calling respond again.
bool Accounts::Limited(RateLimiter& limiter, const std::string& key, const Responder& respond) {
    if (limiter.Allow(key)) {
        return false;
    }
    respond(HttpResponse::Error(429, error::kTooManyRequests, "too many attempts; try again in a minute"));
    return true;
}

// Either `respond` or `then` is called, not both. With `required` true, `then` runs only with an
// account present, which is why the handlers below dereference it unchecked. With `required` false
// a request without a token goes on as nobody, but a token that is sent and not found still ends
// in 401.
void Accounts::Identify(const HttpRequest& request, Responder respond, Signed then, bool required) {
    std::string token = request.BearerToken();
    if (token.empty()) {
        if (required) {
            respond(Unauthenticated());
        } else {
            then(std::nullopt);
        }
        return;
    }
    // Tokens are looked up by digest, so this must stay the same digest that IssueToken passes to
    // AddToken.
    workers.Disk([digest = Secrets::Digest(token)](Store& store) { return store.AccountByToken(digest); },
                 [respond, then](std::optional<Account> account) {
                     if (!account) {
                         respond(Unauthenticated());
                     } else {
                         then(std::move(account));
                     }
                 });
}

// The last step of each sign-in. The plain token exists only here and in the answer, since the
// store gets its digest; a client that loses it has to sign in again. `created` lets the client
// tell a new account from a known one.
void Accounts::IssueToken(Account account, Responder respond, bool created) {
    std::string token = Secrets::RandomCode();
    // The id is copied first because the second lambda moves `account` away, and C++ doesn't fix
    // the order in which the two arguments are built. Reading account.id inside the first capture
    // could find it already emptied.
    std::string id = account.id;
    workers.Disk([id, digest = Secrets::Digest(token)](
                     Store& store) { return store.AddToken(id, digest, NowMillis()); },
                 [account = std::move(account), token, respond, created](bool stored) {
                     // The token is handed out only once it is stored; otherwise the client would
                     // hold one that Identify turns down.
                     if (!stored) {
                         respond(Failed());
                         return;
                     }
                     respond(HttpResponse::Json(
                         {{"token", token}, {"user", UserJson(account)}, {"created", created}}));
                 });
}

// The limit is checked before the body is read, so a request over its limit costs no parsing.
std::optional<protocol::Json> Accounts::AdmittedBody(RateLimiter& limiter, const HttpRequest& request,
                                                     const Responder& respond) {
    if (Limited(limiter, request.remoteAddress, respond)) {
        return std::nullopt;
    }
    return ReadObject(request, respond);
}

// Goes from checks to hashing on Compute, then to CreateAccount on Disk, then to IssueToken, so a
// new player is signed in by the same request. The cheap checks come first, and a refused e-mail
// or password never reaches the hashing.
void Accounts::Register(const HttpRequest& request, Responder respond) {
    auto body = AdmittedBody(registrations, request, respond);
    if (!body) {
        return;
    }
    auto email = NormaliseEmail(TextOf(*body, "email"));
    std::string password = TextOf(*body, "password");
    if (!email) {
        return respond(HttpResponse::Error(400, error::kInvalidEmail, "this is not an e-mail address"));
    }
    if (!IsPasswordAllowed(password)) {
        return respond(WeakPassword());
    }
    // A name that is too long is cut, not refused. The cut counts bytes.
    std::string name = TextOf(*body, "displayName").substr(0, limit::kLongestDisplayName);
    workers.Compute(
        [password] { return Secrets::HashPassword(password); },
        [this, email = *email, name, respond](std::string hash) {
            // An empty hash means that hashing failed. Storing it would make an account that
            // counts as having no password, and ChangePassword lets such an account set one
            // without asking for the current one.
            if (hash.empty()) {
                return respond(Failed());
            }
            Account account{Secrets::RandomLinkCode(kAccountIdLength), email, name, hash, NowMillis()};
            workers.Disk(
                [account](Store& store) mutable {
                    // CreateAccount has a statement of its own so that the pair copies `account`
                    // as it is after the call; inside make_pair the order of the two would be
                    // open.
                    auto created = store.CreateAccount(account, std::nullopt);
                    return std::make_pair(created, account);
                },
                [this, respond](std::pair<Store::Created, Account> result) {
                    // No lookup comes before this: the result of CreateAccount itself tells that
                    // the address is taken.
                    if (result.first == Store::Created::EmailInUse) {
                        return respond(HttpResponse::Error(409, error::kEmailInUse,
                                                           "an account already has this e-mail"));
                    }
                    if (result.first == Store::Created::Failed) {
                        return respond(Failed());
                    }
                    IssueToken(std::move(result.second), respond, true);
                });
        });
}

// Attempts are limited twice, by the sender's address in AdmittedBody and then by the e-mail
// address tried, so guesses at one account count together even when they come from several
// addresses.
void Accounts::SignIn(const HttpRequest& request, Responder respond) {
    auto body = AdmittedBody(signIns, request, respond);
    if (!body) {
        return;
    }
    auto email = NormaliseEmail(TextOf(*body, "email"));
    std::string password = TextOf(*body, "password");
    // The order matters: `*email` is read only when there is one. Limited has already answered
    // when it returns true, so the branch answers only for a missing e-mail. The "email " prefix
    // keeps these keys apart from the plain addresses and the "account " keys in the same limiter.
    if (!email || Limited(signIns, "email " + *email, respond)) {
        if (!email) {
            respond(HttpResponse::Error(400, error::kInvalidEmail, "this is not an e-mail address"));
        }
        return;
    }
    workers.Disk([email = *email](Store& store) { return store.AccountByEmail(email); },
                 [this, password, respond](std::optional<Account> account) {
                     // An unknown address goes on with an empty hash and gets the same answer as a
                     // wrong password. The dereference of `account` below relies on VerifyPassword
                     // returning false for an empty hash.
                     std::string hash = account ? account->passwordHash : std::string();
                     workers.Compute([password, hash] { return Secrets::VerifyPassword(password, hash); },
                                     [this, account, respond](bool matches) {
                                         if (!matches) {
                                             return respond(HttpResponse::Error(401, error::kWrongCredentials,
                                                                                "wrong e-mail or password"));
                                         }
                                         IssueToken(*account, respond);
                                     });
                 });
}

// Makes an account with no e-mail, name or password and signs it in. It draws on the same limiter
// and key as Register, so both kinds of new account count together for one address.
void Accounts::SignInAnonymously(const HttpRequest& request, Responder respond) {
    if (Limited(registrations, request.remoteAddress, respond)) {
        return;
    }
    Account account{Secrets::RandomLinkCode(kAccountIdLength), "", "", "", NowMillis()};
    workers.Disk(
        [account](Store& store) mutable {
            auto created = store.CreateAccount(account, std::nullopt);
            return std::make_pair(created, account);
        },
        [this, respond](std::pair<Store::Created, Account> result) {
            // There is no e-mail here that could be in use, so anything but Yes is treated as a
            // failure.
            if (result.first != Store::Created::Yes) {
                return respond(Failed());
            }
            IssueToken(std::move(result.second), respond, true);
        });
}

void Accounts::CurrentUser(const HttpRequest& request, Responder respond) {
    Identify(
        request, respond,
        [respond](std::optional<Account> account) { respond(HttpResponse::Json(UserJson(*account))); }, true);
}

// Confirms the password of a player who is already signed in; it issues no new token. The body is
// read before the token is looked up, so a bad body is answered first.
void Accounts::Reauthenticate(const HttpRequest& request, Responder respond) {
    auto body = ReadObject(request, respond);
    if (!body) {
        return;
    }
    auto email = NormaliseEmail(TextOf(*body, "email"));
    std::string password = TextOf(*body, "password");
    Identify(
        request, respond,
        [this, email, password, respond](std::optional<Account> account) {
            // ChangePassword uses the same key, so password attempts through either request share
            // one allowance per account.
            if (Limited(signIns, "account " + account->id, respond)) {
                return;
            }
            // The e-mail must be the signed-in account's own. If player A sends B's e-mail and
            // password, A's hash is replaced by an empty one, B's account is not looked up, and
            // the answer is the one for a wrong password.
            std::string hash = email && *email == account->email ? account->passwordHash : std::string();
            workers.Compute([password, hash] { return Secrets::VerifyPassword(password, hash); },
                            [respond](bool matches) {
                                respond(matches ? HttpResponse::Json({{"ok", true}})
                                                : HttpResponse::Error(401, error::kWrongCredentials,
                                                                      "wrong e-mail or password"));
                            });
        },
        true);
}

void Accounts::ChangeEmail(const HttpRequest& request, Responder respond) {
    auto body = ReadObject(request, respond);
    if (!body) {
        return;
    }
    auto email = NormaliseEmail(TextOf(*body, "email"));
    if (!email) {
        return respond(HttpResponse::Error(400, error::kInvalidEmail, "this is not an e-mail address"));
    }
    Identify(
        request, respond,
        [this, email = *email, respond](std::optional<Account> account) {
            workers.Disk(
                [id = account->id, email](Store& store) {
                    // SetEmail must finish before AccountById reads the account, so that the
                    // answer shows the stored address; as two arguments of make_pair their order
                    // would not be fixed.
                    auto changed = store.SetEmail(id, email);
                    return std::make_pair(changed, store.AccountById(id));
                },
                [respond](std::pair<Store::Created, std::optional<Account>> result) {
                    if (result.first == Store::Created::EmailInUse) {
                        return respond(HttpResponse::Error(409, error::kEmailInUse,
                                                           "an account already has this e-mail"));
                    }
                    // The account can be gone by now if it was deleted after Identify found it.
                    if (result.first == Store::Created::Failed || !result.second) {
                        return respond(Failed());
                    }
                    respond(HttpResponse::Json(UserJson(*result.second)));
                });
        },
        true);
}

void Accounts::ChangePassword(const HttpRequest& request, Responder respond) {
    auto body = ReadObject(request, respond);
    if (!body) {
        return;
    }
    std::string current = TextOf(*body, "password");
    std::string fresh = TextOf(*body, "newPassword");
    if (!IsPasswordAllowed(fresh)) {
        return respond(WeakPassword());
    }
    Identify(
        request, respond,
        [this, current, fresh, respond](std::optional<Account> account) {
            if (Limited(signIns, "account " + account->id, respond)) {
                return;
            }
            // Carries the two results apart, because an empty hash alone could mean a wrong
            // password or a failed hashing, and these get different answers (401 and 500).
            struct Checked {
                bool matches;
                std::string hash;
            };
            // An account made through a provider has no password yet, and may set one.
            std::string stored = account->passwordHash;
            workers.Compute(
                [current, fresh, stored] {
                    // Anonymous accounts have an empty hash too; for them the `password` field of
                    // the request is not looked at.
                    bool matches = stored.empty() || Secrets::VerifyPassword(current, stored);
                    return Checked{matches, matches ? Secrets::HashPassword(fresh) : std::string()};
                },
                [this, id = account->id, respond](Checked checked) {
                    if (!checked.matches) {
                        return respond(HttpResponse::Error(401, error::kWrongCredentials,
                                                           "the current password is wrong"));
                    }
                    if (checked.hash.empty()) {
                        return respond(Failed());
                    }
                    workers.Disk(
                        [id, hash = checked.hash](Store& store) { return store.SetPassword(id, hash); },
                        [respond](bool stored) {
                            respond(stored ? HttpResponse::Json({{"ok", true}}) : Failed());
                        });
                });
        },
        true);
}

// Doesn't go through Identify: a token that is unknown or has already ended still gets the ok
// answer, so signing out twice does no harm.
void Accounts::SignOut(const HttpRequest& request, Responder respond) {
    std::string digest = Secrets::Digest(request.BearerToken());
    workers.Disk(
        [digest](Store& store) {
            // The account is looked up before the token ends, since afterwards the token no longer
            // leads to it and the watch could not be told whose it was.
            auto account = store.AccountByToken(digest);
            store.EndToken(digest);
            return account;
        },
        [this, digest, respond](std::optional<Account> account) {
            if (account) {
                // Passing the digest names the one token that ended; Delete and CompleteReset pass
                // only the account id.
                watch.TokensEnded(account->id, digest);
            }
            respond(HttpResponse::Json({{"ok", true}}));
        });
}

void Accounts::Delete(const HttpRequest& request, Responder respond) {
    Identify(
        request, respond,
        [this, respond](std::optional<Account> account) {
            // The player's own documents, users/<id> and devices/<id>, go in the same store call
            // as the account. A new collection keyed by account id has to be added here to be
            // removed with it.
            std::vector<protocol::DocumentPath> documents = {{"users", account->id},
                                                             {"devices", account->id}};
            workers.Disk(
                [id = account->id, documents](Store& store) { return store.DeleteAccount(id, documents); },
                [this, id = account->id, respond](std::optional<std::vector<DocumentChange>> changes) {
                    if (!changes) {
                        return respond(Failed());
                    }
                    // The watch hears of each removed document before it is told that the player's
                    // tokens have ended.
                    for (const auto& change : *changes) {
                        watch.Changed(change);
                    }
                    watch.TokensEnded(id);
                    respond(HttpResponse::Json({{"ok", true}}));
                });
        },
        true);
}

}  // namespace server
