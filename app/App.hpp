#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace paw::app {

// The program: the arguments after its name in, the exit code out. 0 after a normal run, 1 when
// the asked-for mode is not available, 2 for a command line or a script that is wrong.
int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace paw::app
