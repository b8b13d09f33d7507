/*
 * Builds the services in the order the class declares its members, which the language follows
 * whatever the order written here: the mailer precedes the accounts that take it, and the router
 * comes last, once the services it is given exist.
 */
#include "server/Routes.h"

#include <filesystem>

namespace server {

namespace {

constexpr std::string_view kOutboxFolder = "outbox";

}  // namespace

Routes::Routes(Workers& workers, DocumentWatch& watch, const ServerOptions& options)
    : mailer(options.mailCommand, std::filesystem::path(options.dataDir) / kOutboxFolder, options.mailFrom),
      accounts(workers, watch, mailer, options.publicUrl, options.signInAttemptsPerMinute),
      documents(workers, accounts, watch),
      links(workers, options.publicUrl),
      content(options.contentDir, options.publicUrl),
      router(workers, accounts, documents, links, content) {}

}  // namespace server
