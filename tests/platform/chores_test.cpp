/*
 * Checks that posted jobs run one after another in the order given, on another thread by default
 * and on the caller's own with atOnce. The plain vector that the jobs fill is read only after
 * finish() or the destructor, so it needs no lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/chores.hpp"

namespace platform {
namespace {

TEST(Chores, DoesItsJobsInTurnOnAThreadOfItsOwnAndFinishesThemBeforeItGoes) {
    std::vector<int> done;
    std::atomic<bool> elsewhere = true;
    const std::thread::id caller = std::this_thread::get_id();
    {
        Chores chores;
        for (int job = 0; job < 50; ++job)
            chores.post([&, job] {
                // Holds up the first job so that the others queue behind it and finish() has
                // something to wait for.
                if (job == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                elsewhere = elsewhere && std::this_thread::get_id() != caller;
                done.push_back(job);
            });
        chores.finish();
        EXPECT_EQ(done.size(), 50U);
        // No finish() follows, so the destructor must see these through.
        for (int job = 50; job < 100; ++job) chores.post([&, job] { done.push_back(job); });
    }
    ASSERT_EQ(done.size(), 100U) << "what was still waiting is done before the chores go";
    for (int job = 0; job < 100; ++job) EXPECT_EQ(done[job], job);
    EXPECT_TRUE(elsewhere);
}

TEST(Chores, AtOnceDoesEachJobAsItIsGiven) {
    Chores chores(Chores::Where::atOnce);
    std::thread::id where;
    chores.post([&] { where = std::this_thread::get_id(); });
    EXPECT_EQ(where, std::this_thread::get_id());
}

}  // namespace
}  // namespace platform
