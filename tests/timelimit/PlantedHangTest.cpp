#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Stands for a test stuck in a join or an accept: only its time limit ends it.
TEST(PlantedHang, SleepsPastItsTimeLimit) {
    if (!std::getenv("PAW_PLANT_HANG")) GTEST_SKIP() << "planted only for the time limit's own check";
    std::this_thread::sleep_for(std::chrono::minutes(10));
    FAIL() << "the time limit never ended the planted hang";
}

} // namespace
