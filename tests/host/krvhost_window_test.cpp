// krvhost --graphics without a script shows its forms in windows: on a
// display of the test's own, an Xvfb server on a free display number that
// the test starts and ends, never the developer's display.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host_run.h"
#include "platform/kandor/kandor.h"

namespace krv::testing {
namespace {

// An Xvfb server that picks a free display itself (-displayfd) and ends
// with the object.
class XvfbDisplay {
public:
    XvfbDisplay() {
        std::array<int, 2> ends{-1, -1};
        if (::pipe(ends.data()) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (quiet >= 0) {
                ::dup2(quiet, 1);
                ::dup2(quiet, 2);
            }
            const std::string fd = std::to_string(ends[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        // The number comes once the server listens; a guard against a hang.
        pollfd ready{ends[0], POLLIN, 0};
        std::string number;
        char c = 0;
        while (::poll(&ready, 1, 30000) == 1 && ::read(ends[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        ::close(ends[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~XvfbDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Empty when no server started.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

bool have_program(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// What the command prints on the display, its standard error dropped.
std::string output_on(const std::string& display, const std::string& command) {
    std::string text;
    FILE* pipe = ::popen(("DISPLAY=" + display + " " + command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return text;
    std::array<char, 256> bytes{};
    std::size_t count = 0;
    while ((count = std::fread(bytes.data(), 1, bytes.size(), pipe)) > 0) text.append(bytes.data(), count);
    ::pclose(pipe);
    return text;
}

class KrvhostWindows : public ::testing::Test {
protected:
    void SetUp() override {
        if (!KRV_WINDOW_BACKEND) GTEST_SKIP() << "this build has no window back end";
        if (!have_program("Xvfb") || !have_program("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are not installed";
        ASSERT_TRUE(project.built()) << project.build_errors();
    }

    std::vector<std::string> login() const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file",
                project.file_with("password", SampleProject::password() + "\n"), "--mdb", "/DESIGN"};
    }

    SampleProject project;
};

TEST_F(KrvhostWindows, TheSystemFormOpensInAWindowOfItsTitleAndSize) {
    // The size the headless toolkit draws the form at.
    const std::filesystem::path snapshots = project.dir().path() / "snapshots";
    std::filesystem::create_directories(snapshots);
    std::vector<std::string> scripted = {"--graphics", "--events",
                                         project.file_with("start.events", "snapshot start\n"), "--snapshots",
                                         snapshots.string()};
    for (const std::string& argument : login()) scripted.push_back(argument);
    const HostRun headless = project.run(scripted, "");
    ASSERT_EQ(headless.status, 0) << headless.err;
    gdi::Raster form;
    ASSERT_TRUE(kandor::kandor_read_png((snapshots / "start-VOSKSYS.png").string(), form));

    const XvfbDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb started on no display";
    project.drop_environment("WAYLAND_DISPLAY");
    project.add_environment("DISPLAY", display.name());
    std::vector<std::string> arguments = {"--graphics"};
    for (const std::string& argument : login()) arguments.push_back(argument);
    PipedHost host(project, arguments);
    ASSERT_TRUE(host.started());
    // --sync waits for the window; timeout guards against a hang.
    const std::string found = output_on(display.name(), "timeout 60 xdotool search --sync --name '^SOLTIRA MUVO KORVAL$'");
    ASSERT_FALSE(found.empty()) << "no window of the form's title; krvhost said: " << host.err();
    const std::string window = found.substr(0, found.find('\n'));
    const std::string geometry = output_on(display.name(), "xdotool getwindowgeometry " + window);
    EXPECT_TRUE(has(geometry, "Geometry: " + std::to_string(form.width) + "x" + std::to_string(form.height)))
        << geometry;
    host.close_input();
    host.send(SIGTERM);
    EXPECT_TRUE(host.end(std::chrono::seconds(60)).has_value());
}

}  // namespace
}  // namespace krv::testing
