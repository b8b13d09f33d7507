#pragma once
// One load run against the relay: tables of four connections each, every table making one move at a
// time at a steady rate, every move checked on every seat for loss, order and delivery time.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include <boost/asio/io_context.hpp>

#include "BenchConnections.h"
#include "Latencies.h"

namespace bench {

struct TableLoadPlan {
    std::string name;
    std::size_t tables = 1;
    double movesPerSecond = 1;  // per table
    std::chrono::seconds duration{10};
    std::string appId;
    std::string runTag;  // keeps the ids of one run apart from those of earlier runs on the same relay
    // Called once every connection has joined its table and stood idle for a moment.
    std::function<void(std::size_t connections)> whenIdle;
};

struct TableLoadResult {
    std::size_t connections = 0;
    std::size_t ready = 0;
    std::size_t movesSent = 0;
    std::size_t expected = 0;
    std::size_t received = 0;
    std::size_t lost = 0;
    std::size_t outOfOrder = 0;
    std::size_t failures = 0;
    std::string firstFailure;
    Latencies latencies;
    bool finished = false;
};

// Runs the plan on `io` until it is done or `limit` has passed.
TableLoadResult RunTableLoad(boost::asio::io_context& io, const BenchTarget& target,
                             const TableLoadPlan& plan, std::chrono::seconds limit);

}  // namespace bench
