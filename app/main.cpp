/*
 * Passes the arguments after the program's name to runApp and returns its exit code.
 */
#include "app/App.hpp"

#include <iostream>

int main(int argc, char** argv) {
    return paw::app::runApp(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
