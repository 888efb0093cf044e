/*
 * Collects the language, model and system name once at construction and hands links and files to
 * the desktop's opener as a separate process. Both launch methods end in spawnOpener(), which does
 * not wait for the opener to finish. A failure to start it is logged and not reported to the
 * caller.
 */
#include "platform/device/DesktopDeviceInfo.hpp"

#include <spdlog/spdlog.h>

#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace paw::platform {

namespace {
std::string productName() {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string name;
    // If the file cannot be opened, the name stays empty and the fallback below applies.
    std::getline(file, name);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
        name.pop_back();
    return name.empty() ? "Desktop" : name;
}

std::string systemNameAndRelease() {
    utsname uts{};
    if (uname(&uts) != 0) return "Linux";
    return std::string(uts.sysname) + " " + uts.release;
}
} // namespace

DesktopDeviceInfo::DesktopDeviceInfo(bool offline)
    : language_(languageFromEnvironment(processEnv)),
      reachability_(offline ? InternetReachability::NotReachable : InternetReachability::ViaLocalArea),
      model_(productName()), system_(systemNameAndRelease()) {}

std::string DesktopDeviceInfo::languageFromEnvironment(const EnvLookup& getenv) {
    std::string_view locale;
    // The first variable that is set and not empty decides; an empty LC_ALL lets LC_MESSAGES have
    // its turn.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // "de_DE.UTF-8@euro": the language is what comes before the territory, codeset and modifier.
    std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    // Checked after the cut, so "C.UTF-8" also counts as "C" and gives "en".
    if (code.empty() || code == "C" || code == "POSIX") return "en";
    std::string out;
    for (char c : code)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> DesktopDeviceInfo::openerArguments(const std::string& target) {
    return {"xdg-open", target};
}

void DesktopDeviceInfo::launch(const std::string& url) {
    spawnOpener(url);
}

void DesktopDeviceInfo::launchFile(const std::filesystem::path& file) {
    spawnOpener(file.string());
}

void DesktopDeviceInfo::spawnOpener(const std::string& target) {
    // argv points into these strings, so they must outlive the spawn call.
    std::vector<std::string> args = openerArguments(target);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // The spawn call finds the end of the arguments by this null.
    argv.push_back(nullptr);

    // The opener's chatter stays off our stdout, which the headless run keeps for its state dump.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applies in the child process alone; our own stdout is unchanged.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Searches PATH for the opener. The error number is the return value rather than errno, which
    // is why rc goes to strerror.
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        spdlog::error("DesktopDeviceInfo.spawnOpener: could not start {}: {}", argv[0], std::strerror(rc));
        return;
    }
    // Reaped in the background so no zombie is left behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

} // namespace paw::platform
