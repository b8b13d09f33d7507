#pragma once
// The part of the hosted side that answers requests, made once the store's workers, the document socket's
// listeners and the public address are known: the outgoing mail, the accounts, the documents, the short
// links, the content folder and the router over them.

#include "server/Accounts.h"
#include "server/Content.h"
#include "server/DocumentWatch.h"
#include "server/Documents.h"
#include "server/Mailer.h"
#include "server/Options.h"
#include "server/Router.h"
#include "server/ShortLinks.h"
#include "server/Workers.h"

namespace server {

class Routes {
public:
    // The options' public address must be set.
    Routes(Workers& workers, DocumentWatch& watch, const ServerOptions& options);
    Routes(const Routes&) = delete;
    Routes& operator=(const Routes&) = delete;

    // Called on the main thread; `respond` is called once, on the main thread.
    void Handle(const HttpRequest& request, Responder respond) { router.Handle(request, std::move(respond)); }

private:
    Mailer mailer;
    Accounts accounts;
    Documents documents;
    ShortLinks links;
    Content content;
    Router router;
};

}  // namespace server
