#pragma once
// Sends each request to the route that answers it: accounts, the identity providers, documents, short links,
// and the content folder for everything else that is read.

#include <string>
#include <vector>

#include "server/Accounts.h"
#include "server/Content.h"
#include "server/Documents.h"
#include "server/Http.h"
#include "server/ShortLinks.h"
#include "server/Workers.h"

namespace server {

class Router {
public:
    Router(Workers& workers, Accounts& accounts, Documents& documents, ShortLinks& links,
           const Content& content);

    // Called on the main thread; `respond` is called once, on the main thread.
    void Handle(const HttpRequest& request, Responder respond);

private:
    enum class Match { Exact, Prefix };
    struct Route {
        std::string_view method;
        std::string_view path;
        Match match;
        std::function<void(const HttpRequest&, Responder)> handle;
    };

    const Route* Find(const HttpRequest& request, bool& pathKnown) const;

    Workers& workers;
    const Content& content;
    std::vector<Route> routes;
};

}  // namespace server
