// The cloud store's administration tool: see kAdminUsage.
#include "cloud/AdminCommands.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2 || args[0] != "--cloud") {
        std::cerr << paw::cloud::kAdminUsage;
        return 1;
    }
    const std::string folder = args[1];
    args.erase(args.begin(), args.begin() + 2);
    return paw::cloud::runAdmin(folder, args, std::cout, std::cerr);
}
