#pragma once

#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace paw::test {

// A whole game played in a window on SDL's software renderer, in a folder of its own: only with a
// display, and only in the optimised build.
class WindowGameRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
        if (kSanitizerBuild) GTEST_SKIP() << "a whole window run: played in the optimised build";
        useSoftwareRendering();
    }
    TempFolder temp;
};

} // namespace paw::test
