// The cloud store's administration tool: see kAdminUsage.
#include "cloud/AdminCommands.hpp"
#include "cloud/server/AdminClient.hpp"

#include <iostream>
#include <string>
#include <vector>

// Picks the target from the leading options and passes on the arguments after them; the called
// function's result is the exit code. Any other form, or an option without its value, prints the
// usage and exits with 1.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--cloud")
        return paw::cloud::runAdmin(args[1], {args.begin() + 2, args.end()}, std::cout, std::cerr);
    if (args.size() >= 4 && args[0] == "--server" && args[2] == "--key-file")
        return paw::cloud::runAdminOnServer(args[1], args[3], {args.begin() + 4, args.end()}, std::cout,
                                            std::cerr);
    std::cerr << paw::cloud::kAdminUsage;
    return 1;
}
