#pragma once
// Driving a spades-driver through a list of commands, as a test's steps: each must be answered with
// success, and the first that isn't stops the list, named with its answer and the driver's log.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/DriverProcess.h"

namespace testsupport {

inline ::testing::AssertionResult Steps(DriverProcess& driver, const std::vector<std::string>& commands) {
    for (const std::string& command : commands) {
        const auto answer = driver.Send(command);
        if (!answer || !answer->value("ok", false)) {
            return ::testing::AssertionFailure()
                   << "'" << command << "' answered " << (answer ? answer->dump() : "nothing") << "\n"
                   << driver.ErrorOutput();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
