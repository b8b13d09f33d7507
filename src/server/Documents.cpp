/*
 * Answers the HTTP requests that read, merge, replace and delete single documents. Each request is
 * parsed, its sender identified and the access rules asked before a worker touches the store.
 * Merge, Replace and Delete differ only in the decision function they give to Write, which runs it
 * against the stored document, tells the listeners of a written change and answers the player.
 * Decision functions outlive the request handler, so they hold copies of what they need.
 */
#include "server/Documents.h"

#include "protocol/Api.h"
#include "server/AccessRules.h"
#include "server/Requests.h"

namespace server {

namespace {

namespace error = protocol::error;

// Why a document may not be stored at all, whoever writes it.
std::optional<std::string> ShapeFault(const protocol::Json& data) {
    if (!data.is_object()) {
        return "a document is a JSON object";
    }
    if (protocol::JsonDepth(data) > protocol::limit::kDocumentDepth) {
        return "the document is nested too deeply";
    }
    // The limit counts the document as it is written out again, not the bytes of the request, so
    // spaces in the request do not matter.
    if (protocol::DumpJson(data).size() > protocol::limit::kDocumentBytes) {
        return "the document is over the size limit";
    }
    return std::nullopt;
}

// The rules that hold for every write of a document, once its new content is known.
WriteDecision Checked(const protocol::DocumentPath& path, const StoredDocument& current, protocol::Json data,
                      const std::string& userId) {
    // The shape comes first, so the board rules below only ever see an object as the new content.
    if (auto fault = ShapeFault(data)) {
        return {WriteDecision::Kind::Refuse, {}, *fault};
    }
    // Only collections for which a capacity is given are boards; for the others the shape is the
    // whole test.
    if (auto capacity = AccessRules::BoardCapacity(path.collection)) {
        // A document that does not exist is passed as a null value, which keeps it apart from one
        // that exists but is empty.
        auto before = current.exists ? current.data : protocol::Json();
        if (auto fault = AccessRules::BoardWriteFault(before, data, userId, *capacity)) {
            return {WriteDecision::Kind::Refuse, {}, *fault};
        }
    }
    return {WriteDecision::Kind::Write, std::move(data), {}};
}

// A write that changed nothing succeeds like any other and returns the version, so a player may
// repeat a request without seeing an error. A failed store leaves the switch and becomes the 500
// below.
HttpResponse Answer(const WriteResult& result) {
    switch (result.status) {
        case WriteResult::Status::Written:
        case WriteResult::Status::Unchanged:
            return HttpResponse::Json({{"ok", true}, {"version", result.change.document.version}});
        case WriteResult::Status::Refused:
            return HttpResponse::Error(403, error::kForbidden, result.reason);
        case WriteResult::Status::Conflict:
            return HttpResponse::Error(409, error::kConflict, "the document changed since it was read");
        case WriteResult::Status::Failed:
            break;
    }
    return HttpResponse::Error(500, error::kInternal, "the server could not store this");
}

}  // namespace

// When the path does not parse, the 404 has been sent already and the caller must simply return.
// The request path has to be at least as long as the route prefix, or substr throws.
std::optional<protocol::DocumentPath> Documents::PathOf(const HttpRequest& request,
                                                        const Responder& respond) const {
    auto path = protocol::DocumentPath::Parse(
        std::string_view(request.path).substr(protocol::route::kDocuments.size()));
    if (!path) {
        respond(HttpResponse::Error(404, error::kNotFound, "a document is addressed as /db/COLLECTION/ID"));
    }
    return path;
}

void Documents::Read(const HttpRequest& request, Responder respond) {
    auto path = PathOf(request, respond);
    if (!path) {
        return;
    }
    accounts.Identify(
        request, respond,
        [this, path = *path, respond](std::optional<Account> account) {
            // A sender without an account is judged under an empty id, so the access rules decide
            // what can be read without signing in.
            if (!AccessRules::Allows(path, Access::Read, account ? account->id : "")) {
                return respond(
                    HttpResponse::Error(403, error::kForbidden, "this document is not yours to read"));
            }
            workers.Disk([path](Store& store) { return store.Read(path); },
                         [respond](StoredDocument document) {
                             respond(HttpResponse::Json({{"exists", document.exists},
                                                         {"version", document.version},
                                                         {"data", document.data}}));
                         });
        },
        false);
}

// The callback `decide` runs on a worker, inside the store's write, and gets the document as the
// store hands it over at that moment. It must not touch state that belongs to the main thread.
void Documents::Write(const HttpRequest& request, Responder respond, Access access,
                      std::function<WriteDecision(const StoredDocument&, const std::string&)> decide) {
    auto path = PathOf(request, respond);
    if (!path) {
        return;
    }
    accounts.Identify(
        request, respond,
        [this, path = *path, access, decide, respond](std::optional<Account> account) {
            std::string userId = account ? account->id : "";
            if (!AccessRules::Allows(path, access, userId)) {
                return respond(HttpResponse::Error(
                    userId.empty() ? 401 : 403, userId.empty() ? error::kUnauthenticated : error::kForbidden,
                    "this document is not yours to change"));
            }
            workers.Disk(
                [path, userId, decide](Store& store) {
                    return store.Write(
                        path, [&](const StoredDocument& current) { return decide(current, userId); });
                },
                [this, respond](WriteResult result) {
                    // The write is on the disk before anyone hears of it.
                    if (result.status == WriteResult::Status::Written) {
                        watch.Changed(result.change);
                    }
                    respond(Answer(result));
                });
        },
        false);
}

void Documents::Merge(const HttpRequest& request, Responder respond) {
    auto body = ReadObject(request, respond);
    if (!body) {
        return;
    }
    auto fields = body->find("data");
    if (fields == body->end() || !fields->is_object()) {
        return respond(
            HttpResponse::Error(400, error::kBadRequest, "a merge write sends {\"data\": {fields}}"));
    }
    // This may hold no path, and the function below uses it unchecked. That holds because Write
    // parses the same text first and answers 404 without calling the function.
    auto path = protocol::DocumentPath::Parse(
        std::string_view(request.path).substr(protocol::route::kDocuments.size()));
    Write(request, respond, Access::Write,
          [fields = *fields, path](const StoredDocument& current, const std::string& userId) {
              // Each field given replaces that whole field; the fields not given stay as they are.
              protocol::Json merged = current.exists ? current.data : protocol::Json::object();
              for (const auto& [key, value] : fields.items()) {
                  // With {"a": 1, "b": {"x": 1}} stored, sending {"b": {"y": 2}} gives {"a": 1,
                  // "b": {"y": 2}}, so x is gone. A field sent as null is stored as null, not
                  // removed.
                  merged[key] = value;
              }
              // The merged whole is checked, not just the fields sent, so a small merge can be
              // refused when it takes the document over the limit.
              return Checked(*path, current, std::move(merged), userId);
          });
}

void Documents::Replace(const HttpRequest& request, Responder respond) {
    auto body = ReadObject(request, respond);
    if (!body) {
        return;
    }
    auto data = body->find("data");
    auto expected = body->find("ifVersion");
    // The version is optional but must be an integer when given. Whether the data is an object is
    // left to ShapeFault.
    if (data == body->end() || (expected != body->end() && !expected->is_number_integer())) {
        return respond(HttpResponse::Error(400, error::kBadRequest,
                                           "a write sends {\"data\": {fields}, \"ifVersion\": number}"));
    }
    std::optional<std::int64_t> ifVersion;
    if (expected != body->end()) {
        ifVersion = expected->get<std::int64_t>();
    }
    auto path = protocol::DocumentPath::Parse(
        std::string_view(request.path).substr(protocol::route::kDocuments.size()));
    Write(request, respond, Access::Write,
          [data = *data, ifVersion, path](const StoredDocument& current, const std::string& userId) {
              // If a player read version 4 and another write has since made it 5, an ifVersion of
              // 4 no longer matches and the answer is 409. Without ifVersion the write replaces
              // whatever is there.
              if (ifVersion && *ifVersion != current.version) {
                  return WriteDecision{WriteDecision::Kind::Conflict, {}, {}};
              }
              return Checked(*path, current, data, userId);
          });
}

void Documents::Delete(const HttpRequest& request, Responder respond) {
    // A deletion has its own access right and no version condition, and as it brings no content,
    // Checked is not called.
    Write(request, respond, Access::Delete, [](const StoredDocument&, const std::string&) {
        return WriteDecision{WriteDecision::Kind::Delete, {}, {}};
    });
}

}  // namespace server
