#pragma once

#include "app/App.hpp"

#include <nlohmann/json.hpp>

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

// The dumps a run printed, one after another.
inline std::vector<nlohmann::ordered_json> dumpsIn(const std::string& out) {
    std::vector<nlohmann::ordered_json> dumps;
    std::istringstream in(out);
    while (in >> std::ws && in.peek() != std::char_traits<char>::eof()) {
        nlohmann::ordered_json dump;
        in >> dump;
        dumps.push_back(std::move(dump));
    }
    return dumps;
}

} // namespace paw::test
