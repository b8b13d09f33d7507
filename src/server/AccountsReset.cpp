/*
 * A password reset runs over three requests: the game asks for a mail, the player opens the link
 * in a browser, and the form there posts the new password. A random code in the link's path ties
 * them together, and the store knows it by its digest. The first request is answered in JSON for
 * the game, while the other two answer with HTML pages, except when the rate limit stops them.
 */
#include <fmt/format.h>

#include "protocol/Api.h"
#include "server/Accounts.h"
#include "server/Requests.h"
#include "server/Secrets.h"

namespace server {

namespace {

namespace error = protocol::error;

// 3,600,000 milliseconds. The mail and the page for an ended link both say an hour in words, so
// change them along with this.
constexpr std::int64_t kResetLifetimeMillis = 60 * 60 * 1000;
constexpr std::string_view kResetSubject = "Reset your Valkrin Spades password";

// Doubled braces in the style sheet come out of fmt as single ones; a single brace there would be
// taken for a placeholder. Heading and content are put in as they are, so callers must escape text
// that isn't meant as HTML.
std::string Page(std::string_view heading, std::string_view content) {
    return fmt::format(
        "<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
        "content=\"width=device-width\"><title>Valkrin "
        "Spades</title><style>body{{background:#0D1024;color:#F6F1E4;"
        "font-family:sans-serif;max-width:28em;margin:3em auto;padding:0 "
        "1em}}h1{{color:#F4CE73}}input,button{{"
        "font-size:1.1em;margin:.3em "
        "0;width:100%;padding:.4em}}button{{background:#DBA23A;color:#2B1C05;border:0}}"
        "</style></head><body><h1>{}</h1>{}</body></html>",
        heading, content);
}

// The form names no action, so the browser posts it to the page's own address, and that is how the
// code reaches CompleteReset. The length limits in the fields only help the player, as
// CompleteReset checks them again.
std::string FormPage(std::string_view note) {
    return Page(
        "Choose a new password",
        fmt::format("<p>{}</p><form method=\"post\"><input type=\"password\" name=\"password\" "
                    "placeholder=\"New password\" minlength=\"6\" maxlength=\"128\" required>"
                    "<input type=\"password\" name=\"confirm\" placeholder=\"Type it again\" required>"
                    "<button type=\"submit\">Set password</button></form>",
                    EscapeHtml(note)));
}

// Unknown, used and expired codes all get this one page, with status 410.
HttpResponse SpentLink() {
    return HttpResponse::Html(
        Page("This link has ended",
             "<p>It was used already or is more than an hour old. Ask the game for a new "
             "reset mail.</p>"),
        410);
}

// The counterpart of ResetLink: what that puts after the route, this takes off again. The path
// must start with the route, since the cut goes by length alone.
std::string CodeOf(const HttpRequest& request) {
    return request.path.substr(protocol::route::kResetPage.size());
}

}  // namespace

std::string Accounts::ResetLink(const std::string& code) const {
    return publicUrl + std::string(protocol::route::kResetPage) + code;
}

// Two limits apply, one for the sender's address and one for the mailbox, so a single mailbox is
// not sent mail without end by requests from many addresses.
void Accounts::SendResetMail(const HttpRequest& request, Responder respond) {
    auto body = AdmittedBody(resets, request, respond);
    if (!body) {
        return;
    }
    auto email = NormaliseEmail(TextOf(*body, "email"));
    if (!email) {
        return respond(HttpResponse::Error(400, error::kInvalidEmail, "this is not an e-mail address"));
    }
    if (Limited(resets, "email " + *email, respond)) {
        return;
    }
    std::string code = Secrets::RandomCode();
    workers.Disk(
        [email = *email, digest = Secrets::Digest(code)](Store& store) {
            auto account = store.AccountByEmail(email);
            // The code is stored only when the account exists, and its lifetime starts here,
            // before the mail is sent.
            return account && store.AddResetCode(account->id, digest, NowMillis() + kResetLifetimeMillis);
        },
        [this, email = *email, code, respond](bool hasAccount) {
            // The game tells a player whose address has no account that it is not registered.
            if (!hasAccount) {
                return respond(
                    HttpResponse::Error(404, error::kNotFound, "no account has this e-mail address"));
            }
            std::string text = fmt::format(
                "Someone asked to reset the password of your Valkrin Spades account.\r\n\r\n"
                "To choose a new one, open this link within an hour:\r\n{}\r\n\r\n"
                "If it was not you, ignore this mail; your password stays as it is.\r\n",
                ResetLink(code));
            // The mail goes out after the code is stored, so its link works as soon as it arrives.
            // Sending needs no store and runs as a Compute job instead of holding up a Disk one.
            workers.Compute(
                [this, email, text] { return mailer.Send(email, std::string(kResetSubject), text); },
                [respond](bool sent) {
                    respond(
                        sent ? HttpResponse::Json({{"ok", true}})
                             : HttpResponse::Error(503, error::kUnavailable, "the mail could not be sent"));
                });
        });
}

// The lookup here must leave the code usable, because the form on this page brings the same code
// back to CompleteReset.
void Accounts::ShowResetPage(const HttpRequest& request, Responder respond) {
    workers.Disk([digest = Secrets::Digest(CodeOf(request))](
                     Store& store) { return store.ResetCodeAccount(digest, NowMillis()).has_value(); },
                 [respond](bool live) { respond(live ? HttpResponse::Html(FormPage("")) : SpentLink()); });
}

void Accounts::CompleteReset(const HttpRequest& request, Responder respond) {
    if (Limited(resets, request.remoteAddress, respond)) {
        return;
    }
    auto form = ParseForm(request.body);
    std::string password = form["password"];
    // This and the length check come before the code is touched, so the player sees the form again
    // at the same address and can correct the entry with the same link.
    if (password != form["confirm"]) {
        return respond(HttpResponse::Html(FormPage("The two passwords differ."), 400));
    }
    if (password.size() < protocol::limit::kShortestPassword ||
        password.size() > protocol::limit::kLongestPassword) {
        return respond(HttpResponse::Html(FormPage("A password has 6 to 128 characters."), 400));
    }
    std::string digest = Secrets::Digest(CodeOf(request));
    // Hashing comes before the code is spent: if it fails, the link still works and the page can
    // ask the player to try again.
    workers.Compute(
        [password] { return Secrets::HashPassword(password); },
        [this, digest, respond](std::string hash) {
            if (hash.empty()) {
                return respond(HttpResponse::Html(FormPage("Please try again."), 500));
            }
            // The code is checked again with the current time, because the page may have stood
            // open. A form opened 59 minutes after the request and posted at 61 minutes ends in
            // SpentLink.
            workers.Disk(
                [digest, hash](Store& store) { return store.CompleteReset(digest, hash, NowMillis()); },
                [this, respond](std::optional<std::string> accountId) {
                    if (!accountId) {
                        return respond(SpentLink());
                    }
                    // Given without a digest, unlike in SignOut, because the reset ends the
                    // account's sign-ins on every device and not just one token.
                    watch.TokensEnded(*accountId);
                    respond(HttpResponse::Html(
                        Page("Your password has been changed",
                             "<p>Sign in with it in the game. Every device that was signed in "
                             "has been signed out.</p>")));
                });
        });
}

}  // namespace server
