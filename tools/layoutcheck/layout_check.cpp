// Checks the screens of state dumps: `pawville --script S --dump-state | layout-check`, or
// `layout-check DUMP.json ...`. Prints one line per finding; exit 1 when there is one, 2 when a
// dump cannot be read.
#include "app/LayoutCheck.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {
int checkStream(std::istream& in, const std::string& source) {
    int code = 0;
    // A stream may hold several dumps one after another.
    while (in >> std::ws && in.peek() != std::char_traits<char>::eof()) {
        nlohmann::ordered_json dump;
        std::vector<paw::app::LayoutFinding> findings;
        try {
            in >> dump;
            findings = paw::app::LayoutCheck::check(dump);
        } catch (const nlohmann::json::exception& e) {
            std::cerr << "layout-check: " << source << " is not a state dump (" << e.what() << ")\n";
            return 2;
        }
        for (const auto& finding : findings) {
            std::cout << source << ": " << dump.value("scene", "") << ": "
                      << paw::app::LayoutCheck::describe(finding) << '\n';
            code = 1;
        }
    }
    return code;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return checkStream(std::cin, "stdin");
    int code = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::cerr << "layout-check: cannot open " << argv[i] << '\n';
            return 2;
        }
        code = std::max(code, checkStream(in, argv[i]));
    }
    return code;
}
