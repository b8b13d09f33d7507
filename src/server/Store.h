#pragma once
// Everything the server keeps: accounts, their sign-in tokens and identities, reset codes, the documents and
// the short links, in one SQLite file. Used from one disk thread at a time; every change is one transaction.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/DocumentPath.h"
#include "protocol/Expected.h"
#include "protocol/Json.h"
#include "server/Database.h"

namespace server {

struct Account {
    std::string id;
    std::string email;
    std::string name;
    std::string passwordHash;
    std::int64_t created = 0;
    std::vector<std::string> providers;
};

// A grant of an identity provider: a social access token or a games auth code.
struct ProviderGrant {
    std::string provider;
    std::string subject;
    std::string name;
};

// A device's wish to speak on the relay under a user id, with digests of what it presented.
struct RelayUserClaim {
    std::string user;
    std::string secretDigest;
    std::string tokenDigest;  // empty when no token was given
};

struct StoredDocument {
    bool exists = false;
    protocol::Json data = protocol::Json::object();
    // The store's change number at the document's last write; 0 for a document that is not there.
    std::int64_t version = 0;
};

// A document as it stood after change number `sequence`.
struct DocumentChange {
    protocol::DocumentPath path;
    StoredDocument document;
    std::int64_t sequence = 0;
};

// What a write makes of the document as it stands.
struct WriteDecision {
    enum class Kind { Write, Delete, Refuse, Conflict };
    Kind kind = Kind::Refuse;
    protocol::Json data;
    std::string reason;
};

struct WriteResult {
    enum class Status { Written, Unchanged, Refused, Conflict, Failed };
    Status status = Status::Failed;
    std::string reason;
    DocumentChange change;
};

class Store {
public:
    static protocol::Expected<std::unique_ptr<Store>> Open(const std::string& file);

    // Accounts.
    enum class Created { Yes, EmailInUse, Failed };
    struct Identity {
        std::string provider;
        std::string subject;
    };
    Created CreateAccount(Account& account, std::optional<Identity> identity);
    std::optional<Account> AccountById(const std::string& id);
    std::optional<Account> AccountByEmail(const std::string& email);
    std::optional<Account> AccountByToken(const std::string& tokenDigest);
    std::optional<Account> AccountByIdentity(const Identity& identity);
    enum class Linked { Yes, Already, InUse, Failed };
    Linked AddIdentity(const std::string& accountId, const Identity& identity);
    Created SetEmail(const std::string& accountId, const std::string& email);
    bool SetPassword(const std::string& accountId, const std::string& passwordHash);

    // Sign-in tokens, kept as digests.
    bool AddToken(const std::string& accountId, const std::string& tokenDigest, std::int64_t now);
    bool EndToken(const std::string& tokenDigest);

    // Reset codes: single use, with an expiry; completing one sets the password and ends every token.
    bool AddResetCode(const std::string& accountId, const std::string& codeDigest, std::int64_t expires);
    std::optional<std::string> ResetCodeAccount(const std::string& codeDigest, std::int64_t now);
    std::optional<std::string> CompleteReset(const std::string& codeDigest, const std::string& passwordHash,
                                             std::int64_t now);

    // Identity-provider grants; a single-use one is gone once used.
    bool AddGrant(const std::string& digest, const ProviderGrant& grant, std::int64_t expires,
                  bool singleUse);
    std::optional<ProviderGrant> UseGrant(const std::string& digest, const std::string& provider,
                                          std::int64_t now);

    // Removes the account, its tokens, identities and its two documents together, or nothing at all.
    std::optional<std::vector<DocumentChange>> DeleteAccount(
        const std::string& accountId, const std::vector<protocol::DocumentPath>& documents);

    // Relay user ids: an account's id goes with its tokens; any other id is bound, for good, to the first
    // device secret that claims it. All claims are decided in one transaction.
    enum class RelayUserOwner { Claimant, OtherDevice, NotSignedIn, Failed };
    std::vector<RelayUserOwner> ClaimRelayUsers(const std::vector<RelayUserClaim>& claims, std::int64_t now);

    // Documents.
    StoredDocument Read(const protocol::DocumentPath& path);
    std::int64_t Sequence();
    WriteResult Write(const protocol::DocumentPath& path,
                      const std::function<WriteDecision(const StoredDocument&)>& decide);

    // Short links: the same target always gets the same code.
    std::optional<std::string> ShortLink(const std::string& target, const std::string& freshCode,
                                         std::int64_t now);
    std::optional<std::string> LinkTarget(const std::string& code);

private:
    explicit Store(std::unique_ptr<Database> database) : database(std::move(database)) {}
    bool CreateSchema();
    std::vector<std::string> Providers(const Account& account);
    std::optional<Account> AccountWhere(std::string_view condition, const std::string& value);
    std::int64_t NextSequence();
    bool RemoveDocument(const protocol::DocumentPath& path);

    std::unique_ptr<Database> database;
};

}  // namespace server
