#pragma once

#include "tests/cloud/CloudClients.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {

// Players of one store, run on each backend.
class CloudConformance : public ::testing::TestWithParam<CloudBackend> {
protected:
    TempFolder folder{"cloud-conformance"};
    CloudClients clients{folder / "store", GetParam()};

    platform::CoreCloud& player(const std::string& name) { return clients.open(folder / name); }
};

} // namespace paw::test
