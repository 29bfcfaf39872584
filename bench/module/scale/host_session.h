#pragma once
// A krvhost process driven through pipes, one step at a time: the step's
// lines are written, then a line that prints a marker, and its output is
// read until the marker's own line comes back, so that the time between is
// the step's. Its processor time and peak memory are read from /proc.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace krv::bench {

// Pointers to the texts, ended by a null one, for execve.
inline std::vector<char*> exec_words(std::vector<std::string>& texts) {
    std::vector<char*> words;
    for (std::string& text : texts) words.push_back(text.data());
    words.push_back(nullptr);
    return words;
}

class HostSession {
public:
    HostSession() = default;
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;
    ~HostSession() { end(); }

    // Starts the program in the folder with the environment; false when it
    // could not be started or printed no prompt within the limit.
    bool start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
               const std::string& folder, double limit_seconds) {
        int input[2];
        int output[2];
        if (::pipe(input) != 0) return false;
        if (::pipe(output) != 0) {
            ::close(input[0]);
            ::close(input[1]);
            return false;
        }
        std::vector<std::string> words = arguments;
        std::vector<std::string> variables = environment;
        const std::vector<char*> argv = exec_words(words);
        const std::vector<char*> envp = exec_words(variables);
        std::fflush(stdout);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            ::dup2(output[1], 2);
            ::close(input[0]);
            ::close(input[1]);
            ::close(output[0]);
            ::close(output[1]);
            if (::chdir(folder.c_str()) != 0) ::_exit(126);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        to_ = input[1];
        from_ = output[0];
        if (pid_ < 0) return false;
        std::string seen;
        return read_until("* ", limit_seconds, seen);
    }

    // Writes the lines and the marker line, and reads until the marker comes
    // back: false when it did not within the limit or the program ended.
    // The output read is left in output.
    bool step(std::string_view lines, double limit_seconds, std::string& output) {
        return send(std::string(lines) + "\n$P " + std::string(kMarker)) && wait_for(kMarker, limit_seconds, output);
    }

    // Writes the lines, ended by a new line.
    bool send(std::string_view lines) {
        std::string text(lines);
        if (!text.empty() && text.back() != '\n') text += '\n';
        return write_all(text);
    }

    // Reads until a line that is the text alone comes back.
    bool wait_for(std::string_view line, double limit_seconds, std::string& output) {
        output.clear();
        return read_until("\n" + std::string(line) + "\n", limit_seconds, output);
    }

    // The processor time the program has used, user and system.
    double cpu_seconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const std::size_t close = all.rfind(')');
        if (close == std::string::npos) return -1.0;
        std::istringstream fields(all.substr(close + 2));
        std::string field;
        long long user = 0;
        long long system = 0;
        // After the name: state is field 3; utime and stime are 14 and 15.
        for (int n = 3; n <= 15 && fields >> field; ++n) {
            if (n == 14) user = std::stoll(field);
            if (n == 15) system = std::stoll(field);
        }
        return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

    // The peak resident memory so far, in KiB (VmHWM).
    long peak_kib() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        }
        return -1;
    }

    // Sends FINISH and waits for the end; the exit status, or -1.
    int finish(double limit_seconds) {
        if (pid_ <= 0) return -1;
        write_all("FINISH\n");
        std::string rest;
        read_until("", limit_seconds, rest);
        return end();
    }

    // Ends the program (killed when it still runs) and answers its status.
    int end() {
        if (to_ >= 0) ::close(to_);
        to_ = -1;
        if (pid_ <= 0) return -1;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        if (from_ >= 0) ::close(from_);
        from_ = -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static constexpr std::string_view kMarker = "@@SCALE-STEP-DONE@@";

private:
    bool write_all(std::string_view text) {
        while (!text.empty()) {
            const ssize_t n = ::write(to_, text.data(), text.size());
            if (n <= 0) return false;
            text.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Reads into output until it holds the text (an empty text: until the
    // end of the output); false at the limit, or at the end before the text.
    bool read_until(const std::string& text, double limit_seconds, std::string& output) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit_seconds);
        char buffer[65536];
        std::size_t searched = 0;
        while (true) {
            if (!text.empty()) {
                const std::size_t from = searched > text.size() ? searched - text.size() : 0;
                if (output.find(text, from) != std::string::npos) return true;
                searched = output.size();
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd ready{from_, POLLIN, 0};
            const int polled = ::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
            if (polled < 0) return false;
            if (polled == 0) continue;
            const ssize_t n = ::read(from_, buffer, sizeof buffer);
            if (n <= 0) return text.empty();
            output.append(buffer, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
};

}  // namespace krv::bench
