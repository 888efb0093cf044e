#pragma once

#include "app/App.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace paw::test {

// What a run of the game's command line printed and returned.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

inline Outcome run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = app::runApp(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace paw::test
