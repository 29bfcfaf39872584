// Time from spawning krvhost (project, user and MDB options, on a sample
// project) until its first "* " prompt appears on its output, against
// spawning a trivial program the same way that prints "* " at once. The
// prompt is read through a pipe; then the input is closed and the program
// waited for, untimed. Each run of krvhost gets a fresh copy of the project
// (made untimed), as a login takes a session slot of the project. Goal:
// krvhost under 100 ms to the first prompt. Beside them, in the same run, the
// check of one password against its stored form alone, which the login
// makes once: a memory-hard hash whose cost is there by design.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "system/text/passwords.h"
#include "project_builder.h"

namespace {

std::string read_password() {
    std::ifstream file(KRV_SAMPLE_PASSWORD_FILE);
    std::string password;
    std::getline(file, password);
    return password;
}

// The sample project and a password file, made once for the run.
struct Prepared {
    BenchWorkspace folder{"krv-startup-bench-"};
    bool ready = false;

    Prepared() {
        const std::string password = read_password();
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        ::setenv("MUVOWK", folder.folder().c_str(), 1);
        ::setenv("MKPROJECT_PASSWORD", password.c_str(), 1);
        const mkproject::BuildResult built = mkproject::build_project(KRV_SAMPLE_DATA_DIR, folder.file("ABC"));
        ::unsetenv("MKPROJECT_PASSWORD");
        for (const std::string& error : built.errors) std::fprintf(stderr, "mkproject: %s\n", error.c_str());
        if (!built.built) return;
        {
            std::ofstream file(folder.file("password"));
            file << password << '\n';
        }
        ::chmod(folder.file("password").c_str(), 0600);
        ready = true;
    }

    // A fresh copy of the project for one run, and the environment naming it.
    std::vector<std::string> fresh_copy(int run) const {
        const std::string copy = folder.file("run" + std::to_string(run));
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy + "/work");
        std::filesystem::copy(folder.file("ABC"), copy + "/ABC", std::filesystem::copy_options::recursive);
        return {"MUVOEXE=" + std::string(KRV_SAMPLE_EXE_DIR), "MUVOWK=" + copy + "/work",
                "ABC000=" + copy + "/ABC/abc000", "ABCMAC=" + copy + "/ABC/abcmac", "PATH=/usr/bin:/bin"};
    }
};

Prepared& prepared() {
    static Prepared made;
    return made;
}

// Spawns the program with a pipe on its standard input and output, reads
// its output until "* " appears and answers the time that took; then ends
// the input and waits for the program. Negative when no prompt came.
double seconds_to_prompt(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) return -1.0;
    std::vector<std::string> words = arguments;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int null = ::open("/dev/null", O_WRONLY);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::dup2(null, 2);
        ::close(input[1]);
        ::close(output[0]);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    std::string seen;
    char buffer[4096];
    double elapsed = -1.0;
    while (true) {
        const ssize_t n = ::read(output[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find("* ") != std::string::npos) {
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    ::close(input[1]);
    while (::read(output[0], buffer, sizeof buffer) > 0) {
    }
    ::close(output[0]);
    ::close(null);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return elapsed;
}

void run(benchmark::State& state, const std::vector<std::string>& arguments) {
    Prepared& setup = prepared();
    if (!setup.ready) {
        state.SkipWithError("the sample project could not be built");
        return;
    }
    int runs = 0;
    for (auto _ : state) {
        const double seconds = seconds_to_prompt(arguments, setup.fresh_copy(++runs));
        if (seconds < 0.0) {
            state.SkipWithError("no prompt");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_KrvhostToFirstPrompt(benchmark::State& state) {
    run(state, {KRV_KRVHOST, "--project", "ABC", "--user", "SYSTEM", "--password-file",
                prepared().folder.file("password"), "--mdb", "/DESIGN"});
}

void BM_TrivialProgramToFirstPrompt(benchmark::State& state) { run(state, {"/usr/bin/printf", "* "}); }

void BM_PasswordCheck(benchmark::State& state) {
    const std::string password = read_password();
    std::string stored(krv::password_stored_length, ' ');
    if (!krv::PWCODE(krv::PasswordAction::store, password, stored)) {
        state.SkipWithError("the password could not be stored");
        return;
    }
    for (auto _ : state) {
        if (!krv::PWCODE(krv::PasswordAction::verify, password, stored)) {
            state.SkipWithError("the password did not match");
            return;
        }
    }
}

BENCHMARK(BM_KrvhostToFirstPrompt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TrivialProgramToFirstPrompt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
