/*
 * Gives each test a headless runtime and a log in which its actions leave their traces in order.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/headless/headless.hpp"

namespace platform {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class PlatformTest : public testing::Test {
protected:
    explicit PlatformTest(const HeadlessOptions& options = {}) : headless(options) {}

    /// An action that writes in the log.
    Action note(const std::string& entry) {
        // The entry is copied but the fixture is not, so the action must not outlive the test.
        return [this, entry] { log.push_back(entry); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    Headless headless;
    Runtime& runtime = headless.runtime();
    Handle root = runtime.display.root();
};

}  // namespace platform
