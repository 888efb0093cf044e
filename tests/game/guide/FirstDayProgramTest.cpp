#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/TempFolder.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// The game's own program with these arguments, its standard output into `out`; its exit status.
int runGame(std::vector<std::string> args, const std::filesystem::path& out) {
    std::vector<char*> argv{const_cast<char*>(PAW_GAME_PROGRAM)};
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0) ::_exit(126);
        ::dup2(file, STDOUT_FILENO);
        ::close(file);
        ::execv(PAW_GAME_PROGRAM, argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The headless runner plays the day's script file from an empty data folder, as a player would try
// it from the command line, and ends in the home with the tutorial gone and its buttons free.
TEST(FirstDayProgram, TheHeadlessRunnerPlaysTheWholeFirstDayFromTheScriptFile) {
    TempFolder temp;
    const auto dump = temp / "dump.json";
    const int code =
        runGame({"--headless", "--data-dir", (temp / "data").string(), "--script",
                 firstDayScriptFile().string(), "--seconds", std::to_string(firstDayEnds), "--seed", "1",
                 "--clock", std::string(firstDayClock), "--dump-state", "--log-level", "off"},
                dump);
    ASSERT_EQ(code, 0);
    std::ifstream in(dump);
    const auto state = nlohmann::ordered_json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << "the dump is JSON";
    EXPECT_EQ(state["scene"], "MainActivity");
    EXPECT_EQ(findInDump(state["objects"], "tutorialFab(Clone)"), nullptr) << "the tutorial is gone";
    expectTheHomeButtonsFree(state["objects"]);
}

} // namespace
} // namespace paw::test
