#pragma once
// The game table as the driver reports it: every hand so far with its dealer, bids, books, the books each
// partnership took and its totals, both scores, whose turn it is, this device's seat, and online each
// seat's state. Seats are counted
// as the master counts them, so that the devices of one table give the same report.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace driver {

// The report of the running table; none when no game screen is open.
std::optional<nlohmann::ordered_json> ReportTable();

// Sets both partnerships' scores, the partnership of the master's seat (seat 0 alone) first; false when
// no game screen is open.
bool SetTableScores(int first, int second);

}  // namespace driver
