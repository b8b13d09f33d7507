#include <fmt/format.h>

#include "server/Store.h"

namespace server {

std::vector<std::string> Store::Providers(const Account& account) {
    std::vector<std::string> providers;
    if (!account.passwordHash.empty()) {
        providers.emplace_back("password");
    }
    auto statement =
        database->Prepare("SELECT provider FROM identities WHERE account = ?1 ORDER BY provider");
    statement.Bind(1, account.id);
    while (statement.Step()) {
        providers.push_back(statement.Text(0));
    }
    return providers;
}

std::optional<Account> Store::AccountWhere(std::string_view condition, const std::string& value) {
    // The condition is one of this file's own fixed texts; the value is always bound.
    auto statement = database->Prepare(
        fmt::format("SELECT id, email, name, password, created FROM accounts WHERE {}", condition));
    statement.Bind(1, value);
    if (!statement.Step()) {
        return std::nullopt;
    }
    Account account{statement.Text(0), statement.Text(1), statement.Text(2), statement.Text(3),
                    statement.Number(4)};
    account.providers = Providers(account);
    return account;
}

std::optional<Account> Store::AccountById(const std::string& id) {
    return AccountWhere("id = ?1", id);
}

std::optional<Account> Store::AccountByEmail(const std::string& email) {
    return AccountWhere("email = ?1", email);
}

std::optional<Account> Store::AccountByToken(const std::string& tokenDigest) {
    return AccountWhere("id = (SELECT account FROM tokens WHERE digest = ?1)", tokenDigest);
}

std::optional<Account> Store::AccountByIdentity(const Identity& identity) {
    return AccountWhere("id = (SELECT account FROM identities WHERE provider || ':' || subject = ?1)",
                        identity.provider + ":" + identity.subject);
}

Store::Created Store::CreateAccount(Account& account, std::optional<Identity> identity) {
    if (!account.email.empty() && AccountByEmail(account.email)) {
        return Created::EmailInUse;
    }
    bool done = database->InTransaction([&] {
        auto insert = database->Prepare(
            "INSERT INTO accounts(id, email, password, name, created) VALUES(?1, ?2, ?3, ?4, ?5)");
        insert.Bind(1, account.id);
        if (account.email.empty()) {
            insert.BindNull(2);
        } else {
            insert.Bind(2, account.email);
        }
        insert.Bind(3, account.passwordHash).Bind(4, account.name).Bind(5, account.created);
        if (!insert.Run()) {
            return false;
        }
        return !identity ||
               database->Prepare("INSERT INTO identities(provider, subject, account) VALUES(?1, ?2, ?3)")
                   .Bind(1, identity->provider)
                   .Bind(2, identity->subject)
                   .Bind(3, account.id)
                   .Run();
    });
    if (!done) {
        return !account.email.empty() && AccountByEmail(account.email) ? Created::EmailInUse
                                                                       : Created::Failed;
    }
    account.providers = Providers(account);
    return Created::Yes;
}

Store::Linked Store::AddIdentity(const std::string& accountId, const Identity& identity) {
    if (auto owner = AccountByIdentity(identity)) {
        return owner->id == accountId ? Linked::Already : Linked::InUse;
    }
    bool done = database->Prepare("INSERT INTO identities(provider, subject, account) VALUES(?1, ?2, ?3)")
                    .Bind(1, identity.provider)
                    .Bind(2, identity.subject)
                    .Bind(3, accountId)
                    .Run();
    return done ? Linked::Yes : Linked::Failed;
}

Store::Created Store::SetEmail(const std::string& accountId, const std::string& email) {
    if (auto owner = AccountByEmail(email); owner && owner->id != accountId) {
        return Created::EmailInUse;
    }
    bool done = database->Prepare("UPDATE accounts SET email = ?1 WHERE id = ?2")
                    .Bind(1, email)
                    .Bind(2, accountId)
                    .Run();
    return done ? Created::Yes : Created::Failed;
}

bool Store::SetPassword(const std::string& accountId, const std::string& passwordHash) {
    return database->Prepare("UPDATE accounts SET password = ?1 WHERE id = ?2")
        .Bind(1, passwordHash)
        .Bind(2, accountId)
        .Run();
}

bool Store::AddToken(const std::string& accountId, const std::string& tokenDigest, std::int64_t now) {
    return database->Prepare("INSERT INTO tokens(digest, account, created) VALUES(?1, ?2, ?3)")
        .Bind(1, tokenDigest)
        .Bind(2, accountId)
        .Bind(3, now)
        .Run();
}

bool Store::EndToken(const std::string& tokenDigest) {
    return database->Prepare("DELETE FROM tokens WHERE digest = ?1").Bind(1, tokenDigest).Run();
}

bool Store::AddResetCode(const std::string& accountId, const std::string& codeDigest, std::int64_t expires) {
    return database->Prepare("INSERT INTO resets(digest, account, expires) VALUES(?1, ?2, ?3)")
        .Bind(1, codeDigest)
        .Bind(2, accountId)
        .Bind(3, expires)
        .Run();
}

std::optional<std::string> Store::ResetCodeAccount(const std::string& codeDigest, std::int64_t now) {
    auto statement = database->Prepare("SELECT account FROM resets WHERE digest = ?1 AND expires > ?2");
    statement.Bind(1, codeDigest).Bind(2, now);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.Text(0);
}

std::optional<std::string> Store::CompleteReset(const std::string& codeDigest,
                                                const std::string& passwordHash, std::int64_t now) {
    std::optional<std::string> accountId;
    bool done = database->InTransaction([&] {
        accountId = ResetCodeAccount(codeDigest, now);
        return accountId && SetPassword(*accountId, passwordHash) &&
               database->Prepare("DELETE FROM resets WHERE account = ?1").Bind(1, *accountId).Run() &&
               database->Prepare("DELETE FROM tokens WHERE account = ?1").Bind(1, *accountId).Run();
    });
    return done ? accountId : std::nullopt;
}

bool Store::AddGrant(const std::string& digest, const ProviderGrant& grant, std::int64_t expires,
                     bool singleUse) {
    return database
        ->Prepare(
            "INSERT INTO grants(digest, provider, subject, name, expires, single_use) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, digest)
        .Bind(2, grant.provider)
        .Bind(3, grant.subject)
        .Bind(4, grant.name)
        .Bind(5, expires)
        .Bind(6, std::int64_t{singleUse})
        .Run();
}

std::optional<ProviderGrant> Store::UseGrant(const std::string& digest, const std::string& provider,
                                             std::int64_t now) {
    std::optional<ProviderGrant> grant;
    database->InTransaction([&] {
        auto statement = database->Prepare(
            "SELECT subject, name, single_use FROM grants WHERE digest = ?1 AND provider = ?2 AND expires > "
            "?3");
        statement.Bind(1, digest).Bind(2, provider).Bind(3, now);
        if (!statement.Step()) {
            return false;
        }
        grant = ProviderGrant{provider, statement.Text(0), statement.Text(1)};
        bool singleUse = statement.Number(2) != 0;
        return !singleUse || database->Prepare("DELETE FROM grants WHERE digest = ?1").Bind(1, digest).Run();
    });
    database->Prepare("DELETE FROM grants WHERE expires <= ?1").Bind(1, now).Run();
    return grant;
}

std::optional<std::vector<DocumentChange>> Store::DeleteAccount(
    const std::string& accountId, const std::vector<protocol::DocumentPath>& documents) {
    std::vector<DocumentChange> changes;
    bool done = database->InTransaction([&] {
        for (const auto& path : documents) {
            if (!Read(path).exists) {
                continue;
            }
            std::int64_t sequence = NextSequence();
            if (sequence == 0 || !RemoveDocument(path)) {
                return false;
            }
            changes.push_back(DocumentChange{path, StoredDocument{}, sequence});
        }
        return database->Prepare("DELETE FROM accounts WHERE id = ?1").Bind(1, accountId).Run();
    });
    if (!done) {
        return std::nullopt;
    }
    return changes;
}

}  // namespace server
