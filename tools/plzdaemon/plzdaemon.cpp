// plzdaemon: the multi-location daemon of one location of a project on this
// machine.
//
//     plzdaemon --location <ID> --folder <project folder>
//
// Takes the requests that the drivers of other locations hand into
// <folder>/plurion/in, in name order, carries out the parent's half of each
// on the folder's own databases and answers it; rewrites
// <folder>/plurion/heartbeat while it runs. The environment gives MUVOEXE
// and MUVOWK as to the module. Ends at a termination or interrupt signal with
// 0; 1 when the project cannot be opened for the location (the reasons on the
// standard error); 2 for a wrong command line.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "daemon_loop.h"
#include "location_project.h"
#include "platform/os/environment.h"
#include "platform/os/signals.h"

namespace {

volatile std::sig_atomic_t stopping = 0;

void stop(int) { stopping = 1; }

}  // namespace

int main(int argc, char** argv) {
    std::string location;
    std::string folder;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option(argv[i]);
        if (option == "--location") location = argv[i + 1];
        if (option == "--folder") folder = argv[i + 1];
    }
    if (argc != 5 || location.size() != 3 || folder.empty()) {
        std::cerr << "usage: plzdaemon --location <ID> --folder <project folder>\n";
        return 2;
    }
    os::install_handler(os::termination_signal, stop);
    os::install_handler(os::interrupt_signal, stop);
    plzdaemon::LocationProject project;
    // The earlier recording in two saves, for the tests that compare it.
    project.set_records_in_steps(os::get_environment("KRV_PLZDAEMON_RECORDS_IN_STEPS").has_value());
    std::vector<std::string> errors;
    if (!project.open(folder, location, errors)) {
        for (const std::string& error : errors) std::cerr << "plzdaemon: " << error << '\n';
        return 1;
    }
    for (const std::string& note : project.notes()) std::cerr << "plzdaemon: " << note << '\n';
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(folder) / "plurion" / "in", failure);
    const auto carry_out = [&](const plurion::RequestRecord& request) { return project.carry_out(request); };
    plzdaemon::Heartbeat heartbeat(folder);
    project.set_keep_alive([&] { heartbeat.beat_when_due(); });
    auto pause = std::chrono::microseconds(100);
    while (stopping == 0) {
        heartbeat.beat_when_due();
        if (plzdaemon::serve_round(folder, project.identity(), carry_out, heartbeat) > 0) {
            pause = std::chrono::microseconds(100);
        } else {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(5000));
        }
    }
    std::filesystem::remove(std::filesystem::path(folder) / "plurion" / "heartbeat", failure);
    return 0;
}
