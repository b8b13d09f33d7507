/*
 * Turns the command line into a ServerOptions value or a message saying what is wrong with it.
 * Parse walks the arguments in pairs of name and value and looks each name up in a table of
 * readers, which check the value and store it. Once the pairs are read, it checks the options that
 * depend on each other and fills in the folders left unset from the environment or the program's
 * own place.
 */
#include "server/Options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "protocol/RelayLimits.h"

namespace server {

namespace {

namespace fs = std::filesystem;

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:8443" gives the host
// "::1" and port 8443. The options are written only after every check has passed.
bool ReadListen(const std::string& text, ServerOptions& options) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    std::string host = text.substr(0, colon);
    if (host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    unsigned port = 0;
    auto digits = std::string_view(text).substr(colon + 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The digits must be used up to the end, so "80x" and an empty port fail. Port 0 passes and
    // leaves the choice to the system.
    if (error != std::errc() || end != digits.data() + digits.size() || port > 65535 || host.empty()) {
        return false;
    }
    options.host = host;
    options.port = static_cast<std::uint16_t>(port);
    return true;
}

// The type of the field sets the range: a value too large for it fails, as do 0 and trailing
// characters like those in "12x".
bool ReadNumber(const std::string& text, auto& number) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number > 0;
}

// Splits at white space alone; quotes have no meaning, so an argument cannot contain a space. A
// text of nothing but spaces gives no words, which the mail command's reader refuses.
std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

std::string DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::error_code error;
    // A variable that is set but empty counts as unset, and the current folder is the last resort.
    fs::path base = dataHome && *dataHome ? fs::path(dataHome)
                    : home && *home       ? fs::path(home) / ".local" / "share"
                                          : fs::current_path(error);
    return (base / "valkrin-spades" / "server").string();
}

// Built or installed, the program finds its files in ../share/valkrin-spades beside its folder.
std::string DefaultContentDir() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return "content";
    }
    // Goes up twice, once for the file name and once for its folder: /opt/game/bin/server leads to
    // /opt/game/share.
    return (program.parent_path().parent_path() / "share" / "valkrin-spades" / "content").string();
}

using OptionReader = std::function<bool(const std::string&, ServerOptions&)>;

const std::map<std::string, OptionReader>& Readers() {
    // Built on the first call and kept. A reader returns false to refuse a value; it may have
    // stored it by then, which does no harm because Parse then gives up the whole result.
    static const std::map<std::string, OptionReader> readers = {
        {"--listen", ReadListen},
        {"--data-dir", [](const std::string& v, ServerOptions& o) { return !(o.dataDir = v).empty(); }},
        {"--content", [](const std::string& v, ServerOptions& o) { return !(o.contentDir = v).empty(); }},
        {"--public-url",
         [](const std::string& v, ServerOptions& o) {
             o.publicUrl = v;
             while (o.publicUrl.ends_with('/')) {
                 o.publicUrl.pop_back();
             }
             return o.publicUrl.starts_with("http://") || o.publicUrl.starts_with("https://");
         }},
        {"--tls-cert",
         [](const std::string& v, ServerOptions& o) { return !(o.tlsCertificate = v).empty(); }},
        {"--tls-key", [](const std::string& v, ServerOptions& o) { return !(o.tlsKey = v).empty(); }},
        {"--mail-command",
         [](const std::string& v, ServerOptions& o) { return !(o.mailCommand = SplitWords(v)).empty(); }},
        {"--mail-from", [](const std::string& v, ServerOptions& o) { return !(o.mailFrom = v).empty(); }},
        {"--sign-in-rate",
         [](const std::string& v, ServerOptions& o) { return ReadNumber(v, o.signInAttemptsPerMinute); }},
        {"--chat-app-id",
         [](const std::string& v, ServerOptions& o) {
             return !(o.chatAppId = v).empty() && v.size() <= protocol::RelayLimits::kMaxShortTextBytes;
         }},
        {"--max-connections",
         [](const std::string& v, ServerOptions& o) { return ReadNumber(v, o.maxConnections); }},
    };
    return readers;
}

}  // namespace

std::string ServerOptions::Usage() {
    return "usage: spades-server [--listen HOST:PORT] [--data-dir DIR] [--content DIR] [--public-url URL]\n"
           "                     [--tls-cert FILE --tls-key FILE] [--mail-command COMMAND] [--mail-from "
           "ADDRESS]\n"
           "                     [--sign-in-rate PER_MINUTE] [--max-connections N] [--chat-app-id ID]\n";
}

protocol::Expected<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& arguments) {
    ServerOptions options;
    // Each option takes exactly one value, hence the step of two; an option given twice keeps the
    // later value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        auto reader = Readers().find(arguments[i]);
        if (reader == Readers().end()) {
            return protocol::Failure{fmt::format("unknown option {}", arguments[i])};
        }
        // The count is tested first, so that a name at the very end of the line is reported and
        // not read past.
        if (i + 1 >= arguments.size() || !reader->second(arguments[i + 1], options)) {
            return protocol::Failure{fmt::format("{} needs a valid value", arguments[i])};
        }
    }
    // True when exactly one of the two is set; both or neither is fine.
    if (options.tlsCertificate.empty() != options.tlsKey.empty()) {
        return protocol::Failure{"--tls-cert and --tls-key go together"};
    }
    // Filled in after the loop, so the environment is consulted only when no folder was given.
    if (options.dataDir.empty()) {
        options.dataDir = DefaultDataDir();
    }
    if (options.contentDir.empty()) {
        options.contentDir = DefaultContentDir();
    }
    return options;
}

}  // namespace server
