/*
 * Finds the handler for a request in a table of method, path and way of matching, filled once by
 * the constructor. Find walks the table from the top and reports two things: the row that fits,
 * and whether the path was known under some method. Handle uses both to choose between the
 * handler, a 405, a 404 and the content folder. These branches exclude each other, so the
 * responder is used in one of them alone.
 */
#include "server/Router.h"

#include "protocol/Api.h"

namespace server {

namespace route = protocol::route;

Router::Router(Workers& workers, Accounts& accounts, Documents& documents, ShortLinks& links,
               const Content& content)
    : workers(workers), content(content) {
    // Binds a service and one of its methods into a handler of the table's form. The service is
    // held by pointer, so it must outlive the router.
    auto to = [](auto* service,
                 void (std::remove_pointer_t<decltype(service)>::*handler)(const HttpRequest&, Responder)) {
        return [service, handler](const HttpRequest& request, Responder respond) {
            (service->*handler)(request, std::move(respond));
        };
    };
    // Rows are tried in this order and the first whose path and method both fit wins, so a prefix
    // row placed above a more specific one with the same method would hide it.
    routes = {
        {"POST", route::kRegister, Match::Exact, to(&accounts, &Accounts::Register)},
        {"POST", route::kSignIn, Match::Exact, to(&accounts, &Accounts::SignIn)},
        {"POST", route::kAnonymous, Match::Exact, to(&accounts, &Accounts::SignInAnonymously)},
        {"POST", route::kCredential, Match::Exact, to(&accounts, &Accounts::SignInWithCredential)},
        {"POST", route::kLink, Match::Exact, to(&accounts, &Accounts::LinkCredential)},
        {"POST", route::kReauthenticate, Match::Exact, to(&accounts, &Accounts::Reauthenticate)},
        {"POST", route::kResetMail, Match::Exact, to(&accounts, &Accounts::SendResetMail)},
        {"GET", route::kUser, Match::Exact, to(&accounts, &Accounts::CurrentUser)},
        {"DELETE", route::kUser, Match::Exact, to(&accounts, &Accounts::Delete)},
        {"POST", route::kEmail, Match::Exact, to(&accounts, &Accounts::ChangeEmail)},
        {"POST", route::kPassword, Match::Exact, to(&accounts, &Accounts::ChangePassword)},
        {"POST", route::kSignOut, Match::Exact, to(&accounts, &Accounts::SignOut)},
        {"GET", route::kResetPage, Match::Prefix, to(&accounts, &Accounts::ShowResetPage)},
        {"POST", route::kResetPage, Match::Prefix, to(&accounts, &Accounts::CompleteReset)},
        {"POST", route::kSocialLogin, Match::Exact, to(&accounts, &Accounts::SocialLogin)},
        {"GET", route::kSocialMe, Match::Exact, to(&accounts, &Accounts::SocialMe)},
        {"GET", route::kSocialGraph, Match::Prefix, to(&accounts, &Accounts::SocialPicture)},
        {"POST", route::kGamesSignIn, Match::Exact, to(&accounts, &Accounts::GamesSignIn)},
        {"GET", route::kDocuments, Match::Prefix, to(&documents, &Documents::Read)},
        {"PATCH", route::kDocuments, Match::Prefix, to(&documents, &Documents::Merge)},
        {"PUT", route::kDocuments, Match::Prefix, to(&documents, &Documents::Replace)},
        {"DELETE", route::kDocuments, Match::Prefix, to(&documents, &Documents::Delete)},
        {"POST", route::kShortLinks, Match::Exact, to(&links, &ShortLinks::Create)},
        {"GET", route::kShortLinkPrefix, Match::Prefix, to(&links, &ShortLinks::Follow)},
    };
}

const Router::Route* Router::Find(const HttpRequest& request, bool& pathKnown) const {
    pathKnown = false;
    for (const auto& route : routes) {
        bool matches =
            route.match == Match::Exact ? request.path == route.path : request.path.starts_with(route.path);
        if (!matches) {
            continue;
        }
        // Set before the method is compared, and the search goes on after a mismatch, because one
        // path can stand in several rows: a PUT to a document passes the GET and PATCH rows before
        // it meets its own.
        pathKnown = true;
        if (route.method == request.method) {
            return &route;
        }
    }
    return nullptr;
}

void Router::Handle(const HttpRequest& request, Responder respond) {
    bool pathKnown = false;
    if (const Route* route = Find(request, pathKnown)) {
        route->handle(request, std::move(respond));
        return;
    }
    // A HEAD request to a listed path ends here too, since no row has that method; for an unlisted
    // path it goes on to the content folder.
    if (pathKnown) {
        respond(
            HttpResponse::Error(405, protocol::error::kBadRequest, "this address does not take that method"));
        return;
    }
    if (request.method != "GET" && request.method != "HEAD") {
        respond(HttpResponse::Error(404, protocol::error::kNotFound, "no such address"));
        return;
    }
    // Content is read from the disk: on a worker, never on the main thread.
    workers.Compute([this, path = request.path] { return content.Serve(path); }, std::move(respond));
}

}  // namespace server
