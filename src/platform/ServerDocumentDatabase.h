#pragma once
// The document database on spades-server: requests over HTTP, listeners over one socket that is opened again
// when it drops, telling the server what each listener last heard so that only changes are reported.

#include <functional>
#include <map>
#include <memory>

#include "platform/DocumentDatabase.h"
#include "platform/ServerConnection.h"

namespace platform {

class ServerDocumentDatabase : public DocumentDatabase {
public:
    // `token` gives the current sign-in's token, "" when signed out.
    ServerDocumentDatabase(ServerConnection& server, std::function<std::string()> token);
    ~ServerDocumentDatabase() override;

    engine::Task<DocumentSnapshot> Read(const std::string& path) override;
    engine::Task<DocumentWrite> Merge(const std::string& path, const nlohmann::ordered_json& fields) override;
    engine::Task<DocumentWrite> Delete(const std::string& path) override;
    engine::Task<DocumentSnapshot> RunTransaction(const std::string& path, TransactionBody body) override;

    ListenerId Listen(const std::string& path, std::function<void(const DocumentSnapshot&)> report) override;
    void StopListening(ListenerId id) override;
    void SignInChanged() override;

private:
    struct Socket;
    void Attempt(const std::string& path, TransactionBody body, engine::Task<DocumentSnapshot> task,
                 int attempt);

    ServerConnection& server;
    std::function<std::string()> token;
    std::unique_ptr<Socket> socket;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace platform
