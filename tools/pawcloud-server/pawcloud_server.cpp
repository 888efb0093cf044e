// The cloud as a network service: pawcloud-server SETTINGS.json (see ServerSettings).
#include "cloud/server/CloudServer.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pawcloud-server SETTINGS.json\n";
        return 1;
    }
    // Standard output carries only the port.
    spdlog::set_default_logger(spdlog::stderr_color_mt("pawcloud-server"));
    std::string why;
    auto settings = paw::cloud::ServerSettings::load(argv[1], why);
    if (!settings) {
        spdlog::error("pawcloud-server: {}", why);
        return 1;
    }
    // A client gone mid-answer is a failed write, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Every thread leaves the stop signals to the one that waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    paw::cloud::CloudServer server(std::move(*settings));
    if (!server.start()) return 1;
    std::thread([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    }).detach();
    // The port on the first line of standard output, for scripts that asked for any port.
    std::cout << server.port() << std::endl;
    server.run();
    return 0;
}
