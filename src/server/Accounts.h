#pragma once
// Players' accounts: registration, sign-in by e-mail and password or through the two identity providers,
// re-authentication, reset by mail, change of e-mail and password, sign-out and deletion.

#include <functional>
#include <optional>
#include <string>

#include "server/DocumentWatch.h"
#include "server/Http.h"
#include "server/Mailer.h"
#include "server/RateLimiter.h"
#include "server/Workers.h"

namespace server {

class Accounts {
public:
    Accounts(Workers& workers, DocumentWatch& watch, Mailer& mailer, std::string publicUrl,
             int attemptsPerMinute)
        : workers(workers),
          watch(watch),
          mailer(mailer),
          publicUrl(std::move(publicUrl)),
          signIns(attemptsPerMinute),
          registrations(attemptsPerMinute),
          resets(attemptsPerMinute) {}

    void Register(const HttpRequest& request, Responder respond);
    void SignIn(const HttpRequest& request, Responder respond);
    void SignInAnonymously(const HttpRequest& request, Responder respond);
    void SignInWithCredential(const HttpRequest& request, Responder respond);
    void LinkCredential(const HttpRequest& request, Responder respond);
    void Reauthenticate(const HttpRequest& request, Responder respond);
    void SendResetMail(const HttpRequest& request, Responder respond);
    void ShowResetPage(const HttpRequest& request, Responder respond);
    void CompleteReset(const HttpRequest& request, Responder respond);
    void CurrentUser(const HttpRequest& request, Responder respond);
    void ChangeEmail(const HttpRequest& request, Responder respond);
    void ChangePassword(const HttpRequest& request, Responder respond);
    void SignOut(const HttpRequest& request, Responder respond);
    void Delete(const HttpRequest& request, Responder respond);

    // The identity providers: each identity belongs to a secret that the device keeps.
    void SocialLogin(const HttpRequest& request, Responder respond);
    void SocialMe(const HttpRequest& request, Responder respond);
    void SocialPicture(const HttpRequest& request, Responder respond);
    void GamesSignIn(const HttpRequest& request, Responder respond);

    // Finds the signed-in player of a request: none when it carries no token, an error answer when its token
    // is not valid.
    using Signed = std::function<void(std::optional<Account>)>;
    void Identify(const HttpRequest& request, Responder respond, Signed then, bool required);

    static protocol::Json UserJson(const Account& account);

private:
    void IssueToken(Account account, Responder respond, bool created = false);
    bool Limited(RateLimiter& limiter, const std::string& key, const Responder& respond);
    // The body of a rate-limited request from its address; none, with the answer already given, when the
    // address is over its limit or the body is no JSON object.
    std::optional<protocol::Json> AdmittedBody(RateLimiter& limiter, const HttpRequest& request,
                                               const Responder& respond);
    std::string ResetLink(const std::string& code) const;

    Workers& workers;
    DocumentWatch& watch;
    Mailer& mailer;
    std::string publicUrl;
    RateLimiter signIns;
    RateLimiter registrations;
    RateLimiter resets;
};

}  // namespace server
