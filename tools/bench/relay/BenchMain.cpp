// spades-relay-load: a bounded load generator for the chat relay of spades-server, on loopback only.
// It checks that no move is lost or reordered, how quickly moves reach every seat, and what an idle
// connection costs the server.

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ServerProcess.h"
#include "TableLoad.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

// The game's application id, as the relay expects it by default.
constexpr std::string_view kAppId = "5b2e8c41-9f07-4d3a-a6e2-71c09d4f3b58";

// The targets that the relay is held to.
constexpr double kLoadedP99Ms = 5.0;
constexpr double kSoloP99Ms = 0.4;
// Sixteen kilobytes, or 16,384 bytes, compared with the growth of the server's resident memory
// divided by the number of connections.
constexpr double kIdleBytesPerConnection = 16 * 1024;

// Bounds on what one run may ask for, so that a mistyped option cannot run away.
constexpr std::size_t kMaxConnections = 20000;
constexpr std::int64_t kMaxSeconds = 300;
constexpr double kMaxRate = 1000;
// Time for connecting and draining, beyond the moves themselves.
constexpr std::chrono::seconds kSetupAllowance{120};

// The defaults satisfy the rule of four connections to a table: 2,500 tables make 10,000
// connections. Whoever changes one of the two on the command line must change the other to match.
struct Options {
    std::string url;
    std::string serverProgram;
    std::string relayPath = "/relay";
    // Zero means that the process is not known, and then its memory is not measured.
    std::int64_t serverPid = 0;
    std::size_t connections = 10000;
    std::size_t tables = 2500;
    std::int64_t seconds = 30;
    double rate = 1;
    std::int64_t soloSeconds = 20;
    double soloRate = 20;
};

constexpr std::string_view kUsage = R"(usage: spades-relay-load [options]
  --url URL            a running server on loopback (http://127.0.0.1:PORT); else one is started
  --server PATH        the spades-server to start (default: the one beside this program)
  --server-pid PID     with --url, the server's process, for its memory
  --relay-path PATH    where the server serves the relay (default /relay)
  --connections N      connections of the loaded run, four to a table (default 10000, at most 20000)
  --tables N           tables of the loaded run (default 2500)
  --seconds N          length of the loaded run (default 30, at most 300)
  --rate R             moves per table per second (default 1)
  --solo-seconds N     length of the one-table run (default 20; 0 skips it)
  --solo-rate R        its moves per second (default 20)
)";

// The whole text has to be a number that fits the type: "30" passes, while "30s", an empty text,
// or 70000 for a 16-bit port is refused.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Reads pairs of a name and a value over the defaults, and a repeated option keeps its last value.
// An unknown name, a missing value or a value its setter refuses prints the usage and gives
// nothing back. Bounds are checked after the loop because some of them link two options, which may
// come in either order.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    using Setter = std::function<bool(std::string_view)>;
    // Each setter stores the value in the local options and returns whether it was acceptable. In
    // the text setters the comma operator does the assignment first and then yields the result.
    const std::array<std::pair<std::string_view, Setter>, 10> kOptions{{
        {"--url", [&](std::string_view v) { return options.url = v, true; }},
        {"--server", [&](std::string_view v) { return options.serverProgram = v, true; }},
        {"--server-pid", [&](std::string_view v) { return ParseNumber(v, options.serverPid); }},
        {"--relay-path", [&](std::string_view v) { return options.relayPath = v, v.starts_with('/'); }},
        {"--connections", [&](std::string_view v) { return ParseNumber(v, options.connections); }},
        {"--tables", [&](std::string_view v) { return ParseNumber(v, options.tables); }},
        {"--seconds", [&](std::string_view v) { return ParseNumber(v, options.seconds); }},
        {"--rate", [&](std::string_view v) { return ParseNumber(v, options.rate); }},
        {"--solo-seconds", [&](std::string_view v) { return ParseNumber(v, options.soloSeconds); }},
        {"--solo-rate", [&](std::string_view v) { return ParseNumber(v, options.soloRate); }},
    }};
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        const auto* option = std::ranges::find(kOptions, name, &std::pair<std::string_view, Setter>::first);
        // The order of these tests matters: the index moves on to the value only after the name is
        // known and a value is seen to follow.
        if (option == kOptions.end() || i + 1 >= argc || !option->second(argv[++i])) {
            fmt::print(stderr, "spades-relay-load: bad option {}\n{}", name, kUsage);
            return std::nullopt;
        }
    }
    // Tables are limited through the connections: 20,000 of them allow 5,000 tables. The rates are
    // tested with comparisons that must hold, so a rate of "nan", which parses as a number, is
    // refused too.
    const bool sound = options.tables > 0 && options.connections == options.tables * 4 &&
                       options.connections <= kMaxConnections && options.seconds > 0 &&
                       options.seconds <= kMaxSeconds && options.soloSeconds >= 0 &&
                       options.soloSeconds <= kMaxSeconds && options.rate > 0 && options.rate <= kMaxRate &&
                       options.soloRate > 0 && options.soloRate <= kMaxRate;
    if (!sound) {
        fmt::print(stderr,
                   "spades-relay-load: the options are out of bounds (four connections to a table)\n{}",
                   kUsage);
        return std::nullopt;
    }
    return options;
}

// Host and port of a loopback URL; none for anything that would leave this machine.
std::optional<BenchTarget> LoopbackTarget(std::string_view url, const std::string& path) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find('/'));
    // The last colon is taken because an IPv6 host contains colons itself: "[::1]:8080" splits
    // into "[::1]" and "8080", and the brackets come off below.
    const std::size_t colon = rest.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::string host(rest.substr(0, colon));
    if (host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
    }
    // The name becomes a number because the connections are opened to a numeric address without a
    // lookup.
    if (host == "localhost") {
        host = "127.0.0.1";
    }
    BenchTarget target{host, 0, path};
    if ((host != "127.0.0.1" && host != "::1") || !ParseNumber(rest.substr(colon + 1), target.port)) {
        return std::nullopt;
    }
    return target;
}

// Every connection is a descriptor here and another in the server, which inherits this limit.
bool RaiseOpenFileLimit(std::size_t connections) {
    // Room for the descriptors that are not connections: 10,000 connections ask for a limit of
    // 11,024.
    constexpr rlim_t kSpare = 1024;
    const rlim_t needed = static_cast<rlim_t>(connections) + kSpare;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= needed) {
        return true;
    }
    limit.rlim_cur = needed;
    // The hard limit is left alone when it is high enough. Raising it takes privileges, and
    // without them setrlimit fails and the run stops before it starts.
    limit.rlim_max = std::max(limit.rlim_max, needed);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// Eight hex digits drawn anew for each run. Both loads of a run get the same tag.
std::string RunTag() {
    std::random_device device;
    return fmt::format("{:08x}", device());
}

// Prints the figures of one load and returns whether it met its target. The figures are printed
// even when the load fell short, so that the output shows by how much.
bool Report(std::string_view title, TableLoadResult& result, double targetP99Ms) {
    const bool complete = result.finished && result.lost == 0 && result.outOfOrder == 0 &&
                          result.received == result.expected && result.failures == 0;
    const double p99 = result.latencies.Quantile(0.99);
    fmt::print(
        "{}: {} connections, {} ready, {} moves, {} of {} deliveries, {} lost, {} out of order, {} failed\n",
        title, result.connections, result.ready, result.movesSent, result.received, result.expected,
        result.lost, result.outOfOrder, result.failures);
    if (!result.firstFailure.empty()) {
        fmt::print("  first failure: {}\n", result.firstFailure);
    }
    fmt::print("  delivered within: 50% {:.3f} ms, 99% {:.3f} ms, 99.9% {:.3f} ms, slowest {:.3f} ms\n",
               result.latencies.Quantile(0.5), p99, result.latencies.Quantile(0.999), result.latencies.Max());
    // Good latencies cannot make up for a missing delivery, since those that never arrived are not
    // among the times. A 99% value exactly on the target still counts as met.
    const bool met = complete && p99 <= targetP99Ms;
    fmt::print("  target: every move on every seat in order, 99% within {} ms: {}\n", targetP99Ms,
               met ? "met" : "MISSED");
    return met;
}

std::filesystem::path ServerProgram(const Options& options) {
    if (!options.serverProgram.empty()) {
        return options.serverProgram;
    }
    // The path comes from the running program itself, through Linux's /proc, so the server beside
    // it is found from any working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "spades-server";
}

// Starts or finds the server, runs the one-table load and then the many-table load, and judges the
// idle memory last. The result is the exit status: 2 when the run could not begin, 1 when a target
// was missed, 0 when all that was measured met its target.
int Run(const Options& options) {
    // This has to come before the server is started, because a child process takes over the limit
    // in force at that moment.
    if (!RaiseOpenFileLimit(options.connections)) {
        fmt::print(stderr, "spades-relay-load: cannot raise the open-file limit to {}\n",
                   options.connections);
        return 2;
    }
    std::string problem;
    std::optional<ServerProcess> server =
        options.url.empty() ? ServerProcess::Start(ServerProgram(options), problem) : std::nullopt;
    if (options.url.empty() && !server) {
        fmt::print(stderr, "spades-relay-load: {}\n", problem);
        return 2;
    }
    const std::string url = server ? server->Url() : options.url;
    const pid_t serverPid = server ? server->Pid() : static_cast<pid_t>(options.serverPid);
    // The address of a server started here goes through the same check as one given by the user.
    const auto target = LoopbackTarget(url, options.relayPath);
    if (!target) {
        fmt::print(stderr, "spades-relay-load: {} is not a loopback address with a port\n", url);
        return 2;
    }
    fmt::print("relay at ws://{}:{}{}\n", target->host, target->port, target->path);

    // One context serves both loads in turn; the argument tells it to expect a single thread.
    boost::asio::io_context io(1);
    const std::string tag = RunTag();
    bool met = true;
    if (options.soloSeconds > 0) {
        const TableLoadPlan solo{
            "solo", 1, options.soloRate, std::chrono::seconds(options.soloSeconds), std::string(kAppId),
            tag,    {}};
        // The last argument is the length of the moves plus the allowance, 20 s + 120 s = 140 s
        // with the defaults.
        auto result = RunTableLoad(io, *target, solo, solo.duration + kSetupAllowance);
        met = Report("one table", result, kSoloP99Ms) && met;
    }

    // Measured after the one-table load and before the large one, so that memory the server took
    // on earlier is not charged to the idle connections.
    const std::optional<std::size_t> baseline = serverPid > 0 ? ResidentBytes(serverPid) : std::nullopt;
    std::optional<std::size_t> idle;
    TableLoadPlan loaded{"load",
                         options.tables,
                         options.rate,
                         std::chrono::seconds(options.seconds),
                         std::string(kAppId),
                         tag,
                         [&](std::size_t) {
                             if (serverPid > 0) {
                                 idle = ResidentBytes(serverPid);
                             }
                         }};
    auto result = RunTableLoad(io, *target, loaded, loaded.duration + kSetupAllowance);
    // Report stands first in the expression because && skips its right side: with met in front, an
    // earlier miss would suppress this load's figures.
    met = Report(fmt::format("{} tables", options.tables), result, kLoadedP99Ms) && met;

    // Without both readings the memory target is left out of the verdict and does not count as
    // missed.
    if (baseline && idle) {
        // Both sizes become doubles before the subtraction, since unsigned sizes would wrap around
        // if the server had shrunk. A growth from 100,000,000 to 260,000,000 bytes over 10,000
        // connections is 16,000 bytes each, which is within 16,384 and is printed as 15.6 KB.
        const double perConnection = (static_cast<double>(*idle) - static_cast<double>(*baseline)) /
                                     static_cast<double>(options.connections);
        const bool memoryMet = perConnection <= kIdleBytesPerConnection;
        fmt::print(
            "idle connection: {:.1f} KB of server memory each (resident {:.1f} MB before, {:.1f} MB idle); "
            "target 16 KB or less: {}\n",
            perConnection / 1024, static_cast<double>(*baseline) / 1e6, static_cast<double>(*idle) / 1e6,
            memoryMet ? "met" : "MISSED");
        met = met && memoryMet;
    } else {
        fmt::print("idle connection: not measured (give --server-pid with --url)\n");
    }
    return met ? 0 : 1;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    const auto options = bench::ParseOptions(argc, argv);
    // ParseOptions has already printed what was wrong, so only the status is left to return, the
    // same 2 that Run gives when it cannot begin.
    if (!options) {
        return 2;
    }
    return bench::Run(*options);
}
