#include "TableLoad.h"

#include <cmath>
#include <vector>

#include <boost/asio/steady_timer.hpp>
#include <fmt/format.h>

#include "common/Overloaded.h"
#include "protocol/RelayEvent.h"
#include "protocol/RelayRequest.h"

namespace bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using namespace protocol;

namespace {

constexpr std::size_t kSeats = 4;
// Connections in the middle of their handshake at any one time, so as not to overflow the listen queue.
constexpr std::size_t kOpeningAtOnce = 256;
constexpr auto kIdleFor = 2s;
constexpr auto kDrainFor = 2s;
constexpr auto kTick = 1ms;
// Frames read while the sockets stay busy are handed on in batches of at most this many, so that the
// work on one batch holds up the reading of later frames only briefly.
constexpr std::size_t kMostWaiting = 32;

std::int64_t Nanoseconds(Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

class TableLoadRun {
public:
    TableLoadRun(boost::asio::io_context& io, const BenchTarget& target, const TableLoadPlan& plan,
                 std::chrono::seconds limit)
        : io(io),
          plan(plan),
          limit(limit),
          count(plan.tables * kSeats),
          movesPerTable(static_cast<std::size_t>(std::llround(plan.movesPerSecond * plan.duration.count()))),
          connections(io, target, count,
                      {[this](std::size_t i) { Opened(i); },
                       [this](std::size_t i, std::string_view text, Clock::time_point arrived) {
                           Received(i, text, arrived);
                       },
                       [this](std::size_t i, std::string why) { Failed(i, std::move(why)); }}),
          nextExpected(count, 0),
          sentAt(plan.tables * movesPerTable),
          timer(io),
          deadline(io) {
        result.connections = count;
    }

    TableLoadResult Run() {
        deadline.expires_after(limit);
        deadline.async_wait([this](const boost::system::error_code& error) {
            if (!error) {
                Finish(false);
            }
        });
        OpenMore();
        io.restart();
        // Polled rather than waited on, so that this side's own wake-ups do not count as the relay's delay.
        // Frames are read as soon as they come and looked at once the sockets are quiet: the seats are
        // devices of their own, and one seat's frame must not wait for the work on another's.
        while (!io.stopped()) {
            if (io.poll() == 0 || connections.Waiting() >= kMostWaiting) {
                connections.HandOver();
            }
        }
        return std::move(result);
    }

private:
    std::string User(std::size_t i) const { return fmt::format("bench-{}-{}-{}", plan.runTag, plan.name, i); }
    std::string Channel(std::size_t table) const {
        return fmt::format("bench-{}-{}-table-{}", plan.runTag, plan.name, table);
    }

    void OpenMore() {
        while (nextToOpen < count && opening < kOpeningAtOnce) {
            ++opening;
            connections.Open(nextToOpen++);
        }
    }

    void Opened(std::size_t i) {
        connections.Send(
            i,
            WriteRelayRequest(RelayConnect{
                plan.appId, "1.1.0", User(i), fmt::format("secret-{}-of-bench-device", User(i)), "EU", {}}));
    }

    void Failed(std::size_t i, std::string why) {
        if (done) {
            return;
        }
        ++result.failures;
        if (result.firstFailure.empty()) {
            result.firstFailure = fmt::format("connection {}: {}", i, why);
        }
        if (!moving) {
            Finish(false);
        }
    }

    void Received(std::size_t i, std::string_view text, Clock::time_point arrived) {
        const auto event = ReadRelayEvent(text);
        if (!event) {
            Failed(i, "unreadable frame: " + event.Error().text);
            return;
        }
        std::visit(common::Overloaded{
                       [&](const RelayConnected&) {
                           connections.Send(i, WriteRelayRequest(RelaySubscribe{Channel(i / kSeats), 4}));
                       },
                       [&](const RelaySubscribed& e) {
                           if (!e.ok) {
                               Failed(i, "refused a seat: " + e.reason);
                           } else {
                               Seated();
                           }
                       },
                       [&](const RelayChannelMessage& e) { Moved(i, e.message, arrived); },
                       [&](const RelayProbe&) { connections.Send(i, WriteRelayRequest(RelayProbeAnswer{})); },
                       [&](const RelayError& e) {
                           Failed(i, fmt::format("error {}: {}", RelayErrorName(e.code), e.text));
                       },
                       [](const auto&) {},
                   },
                   *event);
    }

    void Seated() {
        --opening;
        ++result.ready;
        OpenMore();
        if (result.ready == count) {
            timer.expires_after(kIdleFor);
            timer.async_wait([this](const boost::system::error_code& error) {
                if (!error) {
                    if (plan.whenIdle) {
                        plan.whenIdle(count);
                    }
                    StartMoves();
                }
            });
        }
    }

    void StartMoves() {
        moving = true;
        start = Clock::now();
        Tick();
    }

    // Moves are spread evenly: move k of table t is due at (k + t / tables) / rate seconds from the start.
    void Tick() {
        const std::size_t total = movesPerTable * plan.tables;
        const double perSecond = plan.movesPerSecond * static_cast<double>(plan.tables);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        while (result.movesSent < total && static_cast<double>(result.movesSent) <= elapsed * perSecond) {
            const std::size_t table = result.movesSent % plan.tables;
            const std::size_t move = result.movesSent / plan.tables;
            // A move as the game sends it; "at" is when it was made, and keeps the frame at its size.
            const nlohmann::ordered_json envelope{
                {"T", "G"},
                {"W", "E"},
                {"D", {{"k", move}, {"at", Nanoseconds(Clock::now())}}},
            };
            std::string frame = WriteRelayRequest(RelayPublish{Channel(table), envelope});
            // The delay counts from the moment the publisher hands its frame to the socket; making the frame
            // is the publisher's work.
            sentAt[table * movesPerTable + move] = Clock::now();
            connections.Send(table * kSeats + move % kSeats, std::move(frame));
            ++result.movesSent;
        }
        timer.expires_after(result.movesSent < total ? kTick : kDrainFor);
        timer.async_wait([this](const boost::system::error_code& error) {
            if (!error) {
                if (result.movesSent < movesPerTable * plan.tables) {
                    Tick();
                } else {
                    Finish(true);
                }
            }
        });
    }

    // A move counts as delivered when its frame was read: the work on the seats' frames on this one thread
    // is the load generator's, not the relay's.
    void Moved(std::size_t i, const nlohmann::ordered_json& envelope, Clock::time_point arrived) {
        const auto& data = envelope.value("D", nlohmann::ordered_json::object());
        const std::int64_t move = data.value("k", std::int64_t{-1});
        if (move < 0 || static_cast<std::size_t>(move) >= movesPerTable) {
            Failed(i, fmt::format("a move numbered {}, never sent", move));
            return;
        }
        ++result.received;
        const Clock::time_point sent = sentAt[i / kSeats * movesPerTable + static_cast<std::size_t>(move)];
        result.latencies.Add(std::chrono::duration<double, std::milli>(arrived - sent).count());
        if (move < nextExpected[i]) {
            ++result.outOfOrder;
            return;
        }
        result.lost += static_cast<std::size_t>(move - nextExpected[i]);
        nextExpected[i] = move + 1;
    }

    void Finish(bool finished) {
        if (done) {
            return;
        }
        done = true;
        result.finished = finished;
        result.expected = movesPerTable * kSeats * plan.tables;
        if (finished) {
            for (const std::int64_t next : nextExpected) {
                result.lost += movesPerTable - static_cast<std::size_t>(next);
            }
        }
        timer.cancel();
        deadline.cancel();
        connections.CloseAll();
    }

    boost::asio::io_context& io;
    const TableLoadPlan& plan;
    std::chrono::seconds limit;
    std::size_t count;
    std::size_t movesPerTable;
    TableLoadResult result;
    BenchConnections connections;
    std::vector<std::int64_t> nextExpected;
    // When each move of each table was handed to the publisher's socket, by table and move.
    std::vector<Clock::time_point> sentAt;
    boost::asio::steady_timer timer;
    boost::asio::steady_timer deadline;
    Clock::time_point start;
    std::size_t nextToOpen = 0;
    std::size_t opening = 0;
    bool moving = false;
    bool done = false;
};

}  // namespace

TableLoadResult RunTableLoad(boost::asio::io_context& io, const BenchTarget& target,
                             const TableLoadPlan& plan, std::chrono::seconds limit) {
    TableLoadRun run(io, target, plan, limit);
    return run.Run();
}

}  // namespace bench
