#pragma once
// The document database as players reach it over HTTP: whole-document reads, merge writes, writes that hold
// only if the document is still as it was read (the second half of a read-then-write transaction), deletes.

#include "server/AccessRules.h"
#include "server/Accounts.h"
#include "server/DocumentWatch.h"
#include "server/Http.h"
#include "server/Workers.h"

namespace server {

class Documents {
public:
    Documents(Workers& workers, Accounts& accounts, DocumentWatch& watch)
        : workers(workers), accounts(accounts), watch(watch) {}

    void Read(const HttpRequest& request, Responder respond);
    void Merge(const HttpRequest& request, Responder respond);
    void Replace(const HttpRequest& request, Responder respond);
    void Delete(const HttpRequest& request, Responder respond);

private:
    std::optional<protocol::DocumentPath> PathOf(const HttpRequest& request, const Responder& respond) const;
    void Write(const HttpRequest& request, Responder respond, Access access,
               std::function<WriteDecision(const StoredDocument&, const std::string& userId)> decide);

    Workers& workers;
    Accounts& accounts;
    DocumentWatch& watch;
};

}  // namespace server
