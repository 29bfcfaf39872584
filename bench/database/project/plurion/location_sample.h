#pragma once
// The two location folders of the multi-location sample, built once for a
// benchmark run by the real mkproject in a folder of the run's own, and the
// child processes the benchmarks start.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench_locations {

namespace fs = std::filesystem;

inline pid_t start(const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

inline int finish(pid_t child, bool stop) {
    if (stop) ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Locations {
    fs::path root;
    bool built = false;
    // The folders under a name of the run's own, told apart by tag.
    explicit Locations(const std::string& tag = "") {
        root = fs::temp_directory_path() / ("krv_locations" + tag + std::to_string(::getpid()));
        fs::create_directories(root / "work");
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        ::setenv("MUVOWK", (root / "work").c_str(), 1);
        built = finish(start({KRV_MKPROJECT, "--locations", KRV_SAMPLE_DATA_DIR, (root / "out").string()}), false) == 0;
    }
    ~Locations() { fs::remove_all(root); }
    fs::path aaa() const { return root / "out" / "ABC-A"; }
};

inline Locations& locations() {
    static Locations built;
    return built;
}

}  // namespace bench_locations
