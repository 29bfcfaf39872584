// krvhost --graphics without a script shows its forms in windows: on a
// display of the test's own, an Xvfb server on a free display number that
// the test starts and ends, never the developer's display.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <utility>
#include <string>
#include <vector>

#include "host_run.h"
#include "x11_close_request.h"
#include "platform/kandor/alert_drawing.h"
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
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp",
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

// The picture of an XWD dump (what xwd writes) of a 24- or 32-bit visual as
// an RGB raster; empty when the dump is of another form.
gdi::Raster xwd_picture(const std::string& dump) {
    const auto word = [&](std::size_t at) -> uint32_t {
        if (dump.size() < (at + 1) * 4) return 0;
        uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(dump[at * 4 + i]);
        return value;
    };
    const uint32_t header = word(0), width = word(4), height = word(5), lsb_first = word(7) == 0;
    const uint32_t bits = word(11), line = word(12), colours = word(19);
    const std::array<uint32_t, 3> masks = {word(14), word(15), word(16)};
    constexpr uint32_t kColourSize = 12;
    const std::size_t start = header + std::size_t{colours} * kColourSize;
    if (word(1) != 7 || bits != 32 || width == 0 || width > 4096 || height > 4096 ||
        dump.size() < start + std::size_t{line} * height) {
        return {};
    }
    gdi::Raster picture(static_cast<int32_t>(width), static_cast<int32_t>(height));
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const std::size_t at = start + std::size_t{y} * line + std::size_t{x} * 4;
            uint32_t pixel = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(dump[at + i]));
                pixel |= lsb_first ? byte << (8 * i) : byte << (8 * (3 - i));
            }
            for (std::size_t c = 0; c < 3; ++c) {
                const uint32_t shift = masks[c] == 0 ? 0 : static_cast<uint32_t>(__builtin_ctz(masks[c]));
                picture.rgb[(std::size_t{y} * width + x) * 3 + c] = static_cast<uint8_t>((pixel & masks[c]) >> shift);
            }
        }
    }
    return picture;
}

// The event-script lines that type the command into the system form's
// command window and press Enter (a quote inside the quoted text doubled).
std::string command_window_line(const std::string& command) {
    std::string quoted;
    for (const char c : command) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return "type !!VOSKSYS.VOSKCOM '" + quoted + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
}

std::string command_window_lines(const std::vector<std::string>& commands) {
    std::string script;
    for (const std::string& command : commands) script += command_window_line(command);
    return script;
}

// The form with the picture over it, its top left corner at the place.
gdi::Raster with_picture(gdi::Raster form, const gdi::Raster& picture, const std::pair<int32_t, int32_t>& at) {
    for (int32_t y = 0; y < picture.height && at.second + y < form.height; ++y) {
        for (int32_t x = 0; x < picture.width && at.first + x < form.width; ++x) {
            for (std::size_t c = 0; c < 3; ++c) {
                form.rgb[(static_cast<std::size_t>(at.second + y) * form.width + at.first + x) * 3 + c] =
                    picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3 + c];
            }
        }
    }
    return form;
}

std::size_t colours_in(const gdi::Raster& picture) {
    std::vector<gdi::Colour> seen;
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            if (std::find(seen.begin(), seen.end(), picture.pixel(x, y)) == seen.end()) seen.push_back(picture.pixel(x, y));
            if (seen.size() > 8) return seen.size();
        }
    }
    return seen.size();
}

class KrvhostWindows : public ::testing::Test {
protected:
    void SetUp() override {
        if (!KRV_WINDOW_BACKEND) GTEST_SKIP() << "this build has no window back end";
        if (!have_program("Xvfb") || !have_program("xdotool") || !have_program("xwd")) {
            GTEST_SKIP() << "Xvfb, xdotool and xwd are not installed";
        }
        ASSERT_TRUE(project.built()) << project.build_errors();
    }

    std::vector<std::string> login() const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file",
                project.file_with("password", SampleProject::password() + "\n"), "--mdb", "/DESIGN"};
    }

    // The form as the headless toolkit draws it after the events, and the
    // widget dump of that moment.
    gdi::Raster headless_form(const std::string& events, const std::string& form_name = "VOSKSYS",
                              std::string* dump = nullptr) {
        const std::filesystem::path snapshots = project.dir().path() / "snapshots";
        std::filesystem::create_directories(snapshots);
        std::vector<std::string> scripted = {"--graphics", "--events",
                                             project.file_with("headless.events", events + "snapshot form\n"),
                                             "--snapshots", snapshots.string()};
        for (const std::string& argument : login()) scripted.push_back(argument);
        const HostRun headless = project.run(scripted, "");
        EXPECT_EQ(headless.status, 0) << headless.err;
        gdi::Raster form;
        EXPECT_TRUE(kandor::kandor_read_png((snapshots / ("form-" + form_name + ".png")).string(), form));
        if (dump != nullptr) *dump = read_whole_file(snapshots / "form.dump");
        return form;
    }

    // A form's window at a snapshot of the headless run, as a screen shows
    // it: the form with the picture of its (first) view in the view's place.
    gdi::Raster form_with_view(const std::string& snapshot, const std::string& form,
                               const std::pair<int32_t, int32_t>& view) const {
        const std::filesystem::path snapshots = project.dir().path() / "snapshots";
        gdi::Raster drawn_form;
        gdi::Raster picture;
        EXPECT_TRUE(kandor::kandor_read_png((snapshots / (snapshot + "-" + form + ".png")).string(), drawn_form));
        EXPECT_TRUE(kandor::kandor_read_png((snapshots / (snapshot + "-view1.png")).string(), picture));
        return with_picture(drawn_form, picture, view);
    }

    // krvhost --graphics on the test's own display; the system form's window
    // once it shows, empty when none does.
    std::string start_on_display() {
        display.emplace();
        if (display->name().empty()) return {};
        project.drop_environment("WAYLAND_DISPLAY");
        project.add_environment("DISPLAY", display->name());
        std::vector<std::string> arguments = {"--graphics"};
        for (const std::string& argument : login()) arguments.push_back(argument);
        host.emplace(project, arguments);
        if (!host->started()) return {};
        // --sync waits for the window; timeout guards against a hang.
        const std::string window = window_by_name("^SOLTIRA MUVO KORVAL$", false);
        // At the top left, clear of the forms that the tests move below it.
        if (!window.empty()) on_display("xdotool windowmove --sync " + window + " 0 0");
        return window;
    }

    // The command typed on the window, and Enter. A form that a command
    // shows may take the keyboard focus: each line gives it back first.
    void type_line(const std::string& window, const std::string& command) const {
        on_display("timeout 60 xdotool windowfocus --sync " + window);
        type_here(command);
    }

    // The command typed and Enter, on whichever window has the keyboard.
    void type_here(const std::string& command) const {
        std::string quoted;
        for (const char c : command) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        on_display("xdotool type '" + quoted + "'");
        on_display("xdotool key Return");
    }

    // Whether the window has the keyboard within a few looks.
    bool has_keyboard(const std::string& window) const {
        for (int look = 0; look < 200; ++look) {
            if (on_display("xdotool getwindowfocus") == window + "\n") return true;
        }
        return false;
    }

    // A shown window of krvhost's other than the one, once there is one.
    // Without a window manager SDL gives a window it shows the keyboard
    // focus, a moment after it is visible (a long one on a loaded machine):
    // the window is taken once it has it, so that the focus moves no more
    // behind the test's back. The wait is by the clock, as window_by_name's:
    // a count of looks runs out early when each look is slow.
    std::string other_window(const std::string& window) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do {
            for (const std::string& found : lines_of(on_display("xdotool search --onlyvisible --classname krvhost"))) {
                if (found.empty() || found == window) continue;
                return with_keyboard(found, false);
            }
        } while (std::chrono::steady_clock::now() < until);
        return {};
    }

    // The window once it has the keyboard focus. On a loaded machine SDL may
    // hand it over later than the looks last: where the test does not ask
    // that the window take the focus itself, the user clicks it, which gives
    // it.
    std::string with_keyboard(const std::string& window, bool click_if_late) const {
        for (int again = 0; again < 2000; ++again) {
            if (on_display("xdotool getwindowfocus") == window + "\n") return window;
        }
        if (!click_if_late) return {};
        on_display("timeout 60 xdotool windowfocus --sync " + window);
        return has_keyboard(window) ? window : std::string();
    }

    // The shown window of the title once it has the keyboard focus (as
    // other_window), waiting for it rather than looking a few times: a form
    // that a macro builds may come up late on a loaded machine.
    std::string window_named(const std::string& title) const {
        const std::string window = window_by_name("^" + title + "$", true);
        return window.empty() ? std::string() : with_keyboard(window, true);
    }

    // Whether the window is off the screen within a few looks.
    bool gone(const std::string& window) const {
        for (int look = 0; look < 1000; ++look) {
            if (!has(on_display("xdotool search --onlyvisible --classname krvhost"), window)) return true;
        }
        return false;
    }

    std::string on_display(const std::string& command) const { return output_on(display->name(), command); }

    // The first window whose name matches, once one shows. xdotool's
    // search gives up with an X error when a window it lists goes away
    // before it reads it (SDL makes and drops windows as it starts): the
    // search is made again until a minute has passed.
    std::string window_by_name(const std::string& pattern, bool visible_only) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do {
            const std::string found = on_display("timeout 60 xdotool search --sync " +
                                                 std::string(visible_only ? "--onlyvisible " : "") + "--name '" +
                                                 pattern + "'");
            if (!found.empty()) return found.substr(0, found.find('\n'));
        } while (std::chrono::steady_clock::now() < until);
        return {};
    }

    // The window's pixels once they equal the picture, or the last ones read.
    // The window changes a moment after what made it change, a long one
    // when a loaded machine runs the host's drawing late: looks until half a
    // minute has passed, as a guard, not a delay.
    gdi::Raster shown_as(const std::string& window, const gdi::Raster& picture) const {
        gdi::Raster shown;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int look = 0; !(shown == picture) && (look < 200 || std::chrono::steady_clock::now() < until); ++look) {
            shown = xwd_picture(on_display("xwd -silent -id " + window));
        }
        return shown;
    }

    void TearDown() override {
        if (!host) return;
        host->close_input();
        host->send(SIGTERM);
        EXPECT_TRUE(host->end(std::chrono::seconds(60)).has_value());
    }

    SampleProject project;
    std::optional<XvfbDisplay> display;
    std::optional<PipedHost> host;
};

TEST_F(KrvhostWindows, TheSystemFormOpensInAWindowOfItsTitleWithTheHeadlessPixels) {
    const gdi::Raster form = headless_form("");
    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    const std::string geometry = on_display("xdotool getwindowgeometry " + window);
    EXPECT_TRUE(has(geometry, "Geometry: " + std::to_string(form.width) + "x" + std::to_string(form.height)))
        << geometry;
    const gdi::Raster shown = shown_as(window, form);
    EXPECT_EQ(shown.width, form.width);
    EXPECT_TRUE(shown == form) << "the window's pixels differ from the headless snapshot's";
}

// Keys typed on the window go into the command window's line, Backspace
// takes back a character, a key the toolkit does not know puts nothing in,
// and Enter (either of them) runs the line as the command line does: the window
// then shows what the same commands show in a scripted session.
TEST_F(KrvhostWindows, CommandsTypedOnTheWindowRunAsInTheCommandWindow) {
    const gdi::Raster form = headless_form(
        "type !!VOSKSYS.VOSKCOM '/E1'\nkey !!VOSKSYS.VOSKCOM 13\n"
        "type !!VOSKSYS.VOSKCOM 'Q NAME'\nkey !!VOSKSYS.VOSKCOM 13\n");
    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    on_display("timeout 60 xdotool windowfocus --sync " + window);
    on_display("xdotool type '/E1X'");
    on_display("xdotool key BackSpace F20 Return");
    on_display("xdotool type 'Q NAME'");
    on_display("xdotool key KP_Enter");
    const gdi::Raster shown = shown_as(window, form);
    EXPECT_TRUE(shown == form) << "the window's pixels differ from the headless snapshot's; krvhost said: "
                               << host->err();
}

// The wheel over the command window and Page Up on its line scroll it back
// through the lines it keeps, as the script's wheel and key lines do.
TEST_F(KrvhostWindows, TheWheelAndPageUpScrollTheCommandWindowBack) {
    const std::string commands = command_window_lines({"Q ATT", "/E1", "Q ATT"});
    const gdi::Raster form = headless_form(commands + "wheel !!VOSKSYS.VOSKCOM UP\nwheel !!VOSKSYS.VOSKCOM UP\n"
                                                      "key !!VOSKSYS.VOSKCOM 33\n");
    ASSERT_FALSE(headless_form(commands) == form) << "the script scrolled the window";
    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    for (const char* command : {"Q ATT", "/E1", "Q ATT"}) type_line(window, command);
    on_display("xdotool mousemove --window " + window + " 100 100 click 4 click 4");
    on_display("xdotool key Page_Up");
    EXPECT_TRUE(shown_as(window, form) == form) << "the window's pixels differ from the headless snapshot's; krvhost said: "
                                                << host->err();
}

// Control C copies the command line's text, typed just before, to the
// clipboard; Control V types it back after the line was emptied.
TEST_F(KrvhostWindows, CopyAndPasteOnTheCommandLineGoThroughTheClipboard) {
    const gdi::Raster form = headless_form(
        "type !!VOSKSYS.VOSKCOM '/E1'\nkey !!VOSKSYS.VOSKCOM 13\n"
        "type !!VOSKSYS.VOSKCOM 'Q NAME'\nkey !!VOSKSYS.VOSKCOM 13\n");
    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    on_display("timeout 60 xdotool windowfocus --sync " + window);
    on_display("xdotool type 'Q NAME'");
    on_display("xdotool key ctrl+c BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
    on_display("xdotool type '/E1'");
    on_display("xdotool key Return ctrl+v Return");
    const gdi::Raster shown = shown_as(window, form);
    EXPECT_TRUE(shown == form) << "the window's pixels differ from the headless snapshot's; krvhost said: "
                               << host->err();
}

// A resizable form's window resized by the user is the toolkit's resize:
// the form lays itself out anew as the scripted resize makes it.
TEST_F(KrvhostWindows, AResizedWindowShowsTheFormLaidOutAtItsNewSize) {
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    const gdi::Raster form = headless_form(
        "type !!VOSKSYS.VOSKCOM 'SHOW !!demo'\nkey !!VOSKSYS.VOSKCOM 13\nresize !!DEMO 420 260\n", "DEMO");
    ASSERT_EQ(form.width, 420);
    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    type_line(window, "SHOW !!demo");
    const std::string demo = other_window(window);
    ASSERT_FALSE(demo.empty()) << "no window of the form; krvhost said: " << host->err();
    on_display("xdotool windowmove --sync " + demo + " 0 400");
    on_display("xdotool windowsize " + demo + " 420 260");
    EXPECT_TRUE(shown_as(demo, form) == form) << "the form's pixels differ from the headless snapshot's";
}

// The widget's place in its window, from a widget dump (the first of the
// name, of the text when one is given); none when the dump has no such
// widget.
std::optional<std::pair<int32_t, int32_t>> dumped_place(const std::string& dump, const std::string& name,
                                                        const std::string& text = "") {
    const auto field = [](const std::string& line, const std::string& key) {
        const std::size_t at = line.find(" " + key + "=");
        if (at == std::string::npos) return std::string();
        const std::size_t start = at + key.size() + 2;
        return line.substr(start, line.find(' ', start) - start);
    };
    std::vector<std::pair<int32_t, int32_t>> offsets;  // by depth, the window's own left out
    for (const std::string& line : lines_of(dump)) {
        const std::size_t depth = line.find_first_not_of(' ') / 2;
        if (line.empty() || line[depth * 2] == '"' || field(line, "x").empty()) continue;
        offsets.resize(depth + 1);
        offsets[depth] = depth == 0 ? std::pair{0, 0} : std::pair{std::stoi(field(line, "x")), std::stoi(field(line, "y"))};
        if (!has(line, " \"" + name + "\" ") || (!text.empty() && !has(line, " text=\"" + text + "\""))) continue;
        std::pair<int32_t, int32_t> at{0, 0};
        for (const auto& [x, y] : offsets) at = {at.first + x, at.second + y};
        return at;
    }
    return std::nullopt;
}

// A middle drag and a wheel step on the module's view, done with the mouse
// on its window, turn and zoom the view as the same pointer lines of a
// script do: the view's answers in the command window show it.
TEST_F(KrvhostWindows, TheMouseOnAViewTurnsAndZoomsItAsScriptedPointerEventsDo) {
    const std::string folder = project.run_in_folder("navigate");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "navigate.zekfrm",
                               std::filesystem::path(folder) / "navigate.zekfrm");
    const std::vector<std::string> setup = {
        "$M navigate.zekfrm", "SHOW !!NAV", "AUTOLIMITS E 4000 N 500 U 0 WRT /* TO E 6000 N 3500 U 2000 WRT /*",
        "ADD /VESSEL",        "EDIT !!NAV.V", "LOOK ISO", "EXIT"};
    const std::vector<std::string> query = {"EDIT !!NAV.V", "Q VOLUME", "EXIT"};
    std::string dump;
    const gdi::Raster form = headless_form(command_window_lines(setup) +
                                               "move !!NAV.V 100 100\npress !!NAV.V 100 100 MIDDLE\n"
                                               "move !!NAV.V 130 105\nmove !!NAV.V 130 165\nrelease !!NAV.V 130 165\n"
                                               "move !!NAV.V 120 120\nwheel !!NAV.V DOWN\n" +
                                               command_window_lines(query),
                                           "VOSKSYS", &dump);
    gdi::Raster drawn_form;
    ASSERT_TRUE(kandor::kandor_read_png((project.dir().path() / "snapshots" / "form-NAV.png").string(), drawn_form));
    gdi::Raster picture;
    ASSERT_TRUE(kandor::kandor_read_png((project.dir().path() / "snapshots" / "form-view1.png").string(), picture));
    EXPECT_FALSE(has(dump, "Radius 2062mm")) << "the scripted wheel zoomed the view\n" << dump;
    EXPECT_FALSE(has(dump, "Direction E 45 S 35.264 D")) << "the scripted drag turned the view\n" << dump;
    const auto view = dumped_place(dump, "!!NAV.V");
    ASSERT_TRUE(view.has_value()) << dump;
    // A screen shows the form with the view's picture in its canvas, which
    // the snapshots keep apart; the picture shows the vessel, not only the
    // background.
    const gdi::Raster view_form = with_picture(drawn_form, picture, *view);
    ASSERT_GT(colours_in(picture), 1U);

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    // The form's window takes the focus as it opens: the typing goes on once
    // it is there.
    type_line(window, setup[0]);
    type_line(window, setup[1]);
    const std::string navigate = other_window(window);
    ASSERT_FALSE(navigate.empty()) << "no window of the form; krvhost said: " << host->err();
    // The user moves the form's window off the system form's.
    on_display("xdotool windowmove --sync " + navigate + " 0 400");
    for (std::size_t i = 2; i < setup.size(); ++i) type_line(window, setup[i]);
    const auto to = [&](int32_t x, int32_t y) {
        return "xdotool mousemove --window " + navigate + " " + std::to_string(view->first + x) + " " +
               std::to_string(view->second + y);
    };
    on_display(to(100, 100) + " mousedown 2");
    on_display(to(130, 105));
    on_display(to(130, 165) + " mouseup 2");
    on_display(to(120, 120) + " click 5");
    for (const std::string& command : query) type_line(window, command);
    const gdi::Raster shown = shown_as(window, form);
    EXPECT_TRUE(shown == form) << "the window's pixels differ from the headless snapshot's; krvhost said: "
                               << host->err();
    // The view shows what the segment library rendered of it after the turn
    // and the zoom, as the headless run's picture of the form does.
    EXPECT_TRUE(shown_as(navigate, view_form) == view_form) << "the view's pixels differ from the headless render";
    // The README's picture of a session in windows, when asked for: the
    // two windows as the test placed them, the screen's black between.
    if (const char* screenshot = std::getenv("KRV_WINDOW_SCREENSHOT"); screenshot != nullptr && *screenshot != 0) {
        gdi::Raster screen(std::max(shown.width, view_form.width), 400 + view_form.height);
        const auto put = [&](const gdi::Raster& picture, int32_t top) {
            for (int32_t y = 0; y < picture.height; ++y) {
                std::copy_n(picture.rgb.begin() + static_cast<std::ptrdiff_t>(y) * picture.width * 3, picture.width * 3,
                            screen.rgb.begin() + static_cast<std::ptrdiff_t>(top + y) * screen.width * 3);
            }
        };
        put(shown, 0);
        put(shown_as(navigate, view_form), 400);
        EXPECT_TRUE(kandor::kandor_write_raster_png(screen, screenshot));
    }
}

// Every move of a middle drag turns the view, before an alert and after it,
// and a left drag's fence goes when the button comes up: the command window
// answers Q VOLUME as a script of the same pointer lines makes it answer,
// and the view shows the headless render, no fence left on it. The drags
// are made on the form's window while the command window has the keyboard,
// as it has after each command typed.
TEST_F(KrvhostWindows, EveryMoveOfADragTurnsTheViewAndAFenceGoesWhenLetGo) {
    const std::string folder = project.run_in_folder("drags");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "navigate.zekfrm",
                               std::filesystem::path(folder) / "navigate.zekfrm");
    const std::vector<std::string> setup = {
        "$M navigate.zekfrm", "SHOW !!NAV", "AUTOLIMITS E 4000 N 500 U 0 WRT /* TO E 6000 N 3500 U 2000 WRT /*",
        "ADD /VESSEL",        "EDIT !!NAV.V", "LOOK ISO", "EXIT"};
    const std::vector<std::string> query = {"EDIT !!NAV.V", "Q VOLUME", "EXIT"};
    // A drag: the button, the points it goes down on, moves to and comes up
    // on, and the snapshot of the view after its first move.
    struct Drag {
        std::string button;
        std::vector<std::pair<int32_t, int32_t>> points;
        std::string first;
    };
    const Drag across{"MIDDLE", {{100, 100}, {110, 100}, {130, 100}, {150, 100}}, "across"};
    const Drag fence{"LEFT", {{20, 20}, {60, 22}, {200, 24}}, ""};
    const Drag down{"MIDDLE", {{150, 100}, {150, 110}, {150, 130}, {150, 150}}, "down"};
    const auto scripted = [](const Drag& drag) {
        const auto at = [](const std::pair<int32_t, int32_t>& p) {
            return std::to_string(p.first) + " " + std::to_string(p.second);
        };
        std::string lines = "move !!NAV.V " + at(drag.points.front()) + "\npress !!NAV.V " + at(drag.points.front()) +
                            " " + drag.button + "\n";
        for (std::size_t i = 1; i < drag.points.size(); ++i) {
            lines += "move !!NAV.V " + at(drag.points[i]) + "\n";
            if (i == 1 && !drag.first.empty()) lines += "snapshot " + drag.first + "\n";
        }
        return lines + "release !!NAV.V " + at(drag.points.back()) + "\n";
    };
    std::string dump;
    const gdi::Raster form = headless_form(command_window_lines(setup) + "snapshot ready\n" + scripted(across) +
                                               command_window_lines({"NXET", "Q NAME"}) + scripted(fence) +
                                               "snapshot fenced\n" +
                                               scripted(down) + command_window_lines(query),
                                           "VOSKSYS", &dump);
    // The drags turned the view by every move: 22.5 degrees each way.
    ASSERT_TRUE(has(dump, "Direction S 22.5 E 57.764 D")) << dump;
    const auto view = dumped_place(dump, "!!NAV.V");
    ASSERT_TRUE(view.has_value()) << dump;
    std::map<std::string, gdi::Raster> views;
    for (const char* snapshot : {"ready", "across", "fenced", "down", "form"}) {
        views[snapshot] = form_with_view(snapshot, "NAV", *view);
    }

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    type_line(window, setup[0]);
    type_line(window, setup[1]);
    const std::string navigate = other_window(window);
    ASSERT_FALSE(navigate.empty()) << "no window of the form; krvhost said: " << host->err();
    on_display("xdotool windowmove --sync " + navigate + " 0 400");
    for (std::size_t i = 2; i < setup.size(); ++i) type_line(window, setup[i]);
    // A drag begins once the session has done all before it, and goes on
    // once its first move has turned the view, as a user's does.
    const auto shows = [&](const std::string& snapshot) {
        return shown_as(navigate, views[snapshot]) == views[snapshot];
    };
    ASSERT_TRUE(shows("ready")) << "the view's pixels differ from the headless render";
    const auto drag_on_display = [&](const Drag& drag) {
        const std::string button = drag.button == "LEFT" ? "1" : "2";
        const auto to = [&](const std::pair<int32_t, int32_t>& p) {
            return "xdotool mousemove --window " + navigate + " " + std::to_string(view->first + p.first) + " " +
                   std::to_string(view->second + p.second);
        };
        // A hand's drag: the moves come a moment apart, after the press has
        // been taken in.
        on_display(to(drag.points.front()) + " mousedown " + button + " sleep 0.2");
        for (std::size_t i = 1; i < drag.points.size(); ++i) {
            on_display(to(drag.points[i]) + " sleep 0.05");
            if (i == 1 && !drag.first.empty()) {
                EXPECT_TRUE(shows(drag.first)) << "the first move turned the view";
            }
        }
        on_display("xdotool mouseup " + button);
    };
    drag_on_display(across);
    type_line(window, "NXET");
    const std::string alert = window_by_name("^Error$", true);
    ASSERT_FALSE(alert.empty()) << "no alert window; krvhost said: " << host->err();
    ASSERT_TRUE(has_keyboard(alert));
    on_display("xdotool key Return");
    ASSERT_TRUE(gone(alert));
    type_line(window, "Q NAME");
    drag_on_display(fence);
    EXPECT_TRUE(shows("fenced")) << "the fence's band is still on the view";
    drag_on_display(down);
    for (const std::string& command : query) type_line(window, command);
    EXPECT_TRUE(shown_as(window, form) == form) << "the window's pixels differ from the headless snapshot's; krvhost said: "
                                                << host->err();
    EXPECT_TRUE(shows("form")) << "the view's pixels differ from the headless render";
}

// A resizable form whose view is anchored on every side: the user's resize
// of its window lays the form out anew, and the view renders at its new
// size, as the scripted resize makes it.
TEST_F(KrvhostWindows, AViewInAResizedWindowRendersAtItsNewSize) {
    const std::string folder = project.run_in_folder("resize");
    std::ofstream(std::filesystem::path(folder) / "resizing.zekfrm")
        << "SETUP FORM !!NAVR DIALOG RESIZABLE\nTITLE 'Resizing'\nVIEW .V ANCHOR ALL VOLUME SIZE 30 12 SHADED\nEXIT\nEXIT\n";
    const std::vector<std::string> setup = {
        "$M resizing.zekfrm", "SHOW !!NAVR", "AUTOLIMITS E 4000 N 500 U 0 WRT /* TO E 6000 N 3500 U 2000 WRT /*",
        "ADD /VESSEL",        "EDIT !!NAVR.V", "LOOK ISO", "EXIT"};
    const std::string script = command_window_lines(setup);
    std::string dump;
    headless_form(script + "snapshot before\nresize !!NAVR 520 420\n", "NAVR", &dump);
    const std::filesystem::path snapshots = project.dir().path() / "snapshots";
    gdi::Raster drawn_form;
    gdi::Raster picture;
    gdi::Raster before;
    ASSERT_TRUE(kandor::kandor_read_png((snapshots / "form-NAVR.png").string(), drawn_form));
    ASSERT_TRUE(kandor::kandor_read_png((snapshots / "form-view1.png").string(), picture)) << dump;
    ASSERT_TRUE(kandor::kandor_read_png((snapshots / "before-view1.png").string(), before));
    ASSERT_EQ(drawn_form.width, 520);
    EXPECT_GT(picture.width, before.width) << "the view grew with its form";
    EXPECT_GT(picture.height, before.height) << "the view grew with its form";
    const auto view = dumped_place(dump, "!!NAVR.V");
    ASSERT_TRUE(view.has_value()) << dump;
    const gdi::Raster form = with_picture(drawn_form, picture, *view);

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    type_line(window, setup[0]);
    type_line(window, setup[1]);
    const std::string resizing = window_named("Resizing");
    ASSERT_FALSE(resizing.empty()) << "no window of the form; krvhost said: " << host->err();
    on_display("xdotool windowmove --sync " + resizing + " 0 400");
    for (std::size_t i = 2; i < setup.size(); ++i) type_line(window, setup[i]);
    on_display("xdotool windowsize " + resizing + " 520 420");
    EXPECT_TRUE(shown_as(resizing, form) == form) << "the view's pixels differ from the headless render at the new size";
}

// A click on a list's line selects it, a click on an option moves it on to
// its next item: the form shows what the scripted picks of the same lines
// make it show.
TEST_F(KrvhostWindows, ClicksPickListLinesAndOptionItems) {
    const std::string folder = project.run_in_folder("picks");
    std::ofstream(std::filesystem::path(folder) / "picks.zekfrm")
        << "SETUP FORM !!PICKS DIALOG\nTITLE 'Picks'\nLIST .items 'Items' WIDTH 20 HEIGHT 4\nOPTION .kind 'Kind' WIDTH 10\nEXIT\n";
    const std::vector<std::string> setup = {"$M picks.zekfrm",          "!a = ARRAY()",  "!a[1] = 'Pipe'",
                                            "!a[2] = 'Equipment'",      "!a[3] = 'Structure'",
                                            "!!PICKS.items.dtext = !a", "!!PICKS.kind.dtext = !a", "SHOW !!PICKS"};
    const std::string script = command_window_lines(setup);
    std::string dump;
    const gdi::Raster form = headless_form(script + "pick !!PICKS.items 2\npick !!PICKS.kind 2\n", "PICKS", &dump);
    const auto items = dumped_place(dump, "!!PICKS.ITEMS");
    const auto kind = dumped_place(dump, "!!PICKS.KIND");
    ASSERT_TRUE(items && kind) << dump;
    // The picks changed the form: the option shows its second item.
    ASSERT_FALSE(headless_form(script, "PICKS") == form);

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    for (const std::string& command : setup) type_line(window, command);
    const std::string picks = window_named("Picks");
    ASSERT_FALSE(picks.empty()) << "no window of the form; krvhost said: " << host->err();
    on_display("xdotool windowmove --sync " + picks + " 0 400");
    const auto click = [&](const std::pair<int32_t, int32_t>& at, int32_t down) {
        on_display("xdotool mousemove --window " + picks + " " + std::to_string(at.first + 8) + " " +
                   std::to_string(at.second + down) + " click 1");
    };
    // The second line: below the list's tag row, its 2-pixel inset and the
    // first line.
    click(*items, 16 + 2 + 16 + 8);
    click(*kind, 4);
    EXPECT_TRUE(shown_as(picks, form) == form) << "the form's pixels differ from the scripted picks'";
}

// An alert opens a modal window of its title; Enter, Escape or a click on
// its button answers it, and the session goes on: the command window then
// shows what a scripted session shows after the same commands. Nothing
// answers it behind the user's back (the headless toolkit's note of an
// unanswered alert on standard error never comes).
TEST_F(KrvhostWindows, AlertsOpenModalWindowsThatTheUserAnswers) {
    const std::vector<std::string> commands = {"ALERT ERROR 'Nozzle /N1 is not connected'",
                                               "ALERT ERROR 'Seen by Escape'", "ALERT CONFIRM 'Answered by a click'",
                                               "!x = !!ALERT.INPUT('Pipe name?', 'P1')", "/E1", "Q NAME",
                                               "Q VAR !x"};
    std::string script;
    for (const std::string& command : commands) {
        // The scripted session's answer to the confirm is the click's, NO.
        if (command.starts_with("ALERT CONFIRM")) script += "alert 2\n";
        if (command.starts_with("!x")) script += "alert 'P12'\n";
        script += command_window_line(command);
    }
    const gdi::Raster form = headless_form(script);

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    struct Case {
        std::string title;
        std::string message;
        std::string first;
        std::string second;
        std::vector<std::string> answer;  // what xdotool does, or "click" on the last button
        std::optional<std::string> typed;  // an input alert's text at first
    };
    const std::vector<Case> cases = {{"Error", "Nozzle /N1 is not connected", " OK ", "", {"key Return"}, std::nullopt},
                                     {"Error", "Seen by Escape", " OK ", "", {"key Escape"}, std::nullopt},
                                     {"Confirm", "Answered by a click", "YES", "NO", {"click"}, std::nullopt},
                                     // The text given is edited: P1, then 23 typed, the 3 rubbed out.
                                     {"Input", "Pipe name?", "OK", "CANCEL", {"type 23", "key BackSpace Return"}, "P1"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& one = cases[i];
        SCOPED_TRACE(one.title);
        type_line(window, commands[i]);
        const std::string alert = window_by_name("^" + one.title + "$", true);
        ASSERT_FALSE(alert.empty()) << "no alert window; krvhost said: " << host->err();
        kandor::AlertRecord record;
        record.title = one.title;
        record.message = one.message;
        record.first = one.first;
        record.second = one.second;
        const kandor::AlertPicture picture = kandor::draw_alert(record, one.typed ? &*one.typed : nullptr);
        EXPECT_TRUE(shown_as(alert, picture.raster) == picture.raster) << "the alert shows its message and buttons";
        // Typing into the main window meanwhile goes nowhere: the alert is
        // modal.
        on_display("timeout 60 xdotool windowfocus --sync " + window);
        on_display("xdotool type 'LOST'");
        on_display("timeout 60 xdotool windowfocus --sync " + alert);
        if (one.answer.front() == "click") {
            const kandor::WidgetRect ok = picture.buttons.back().rect;
            on_display("xdotool mousemove --window " + alert + " " + std::to_string(ok.x + 4) + " " +
                       std::to_string(ok.y + 4) + " click 1");
        } else {
            for (const std::string& step : one.answer) on_display("xdotool " + step);
        }
        EXPECT_TRUE(gone(alert)) << "the answer took the alert down";
    }
    for (std::size_t i = cases.size(); i < commands.size(); ++i) type_line(window, commands[i]);
    const gdi::Raster shown = shown_as(window, form);
    EXPECT_TRUE(shown == form) << "the window's pixels differ from the headless snapshot's; krvhost said: "
                               << host->err();
    EXPECT_FALSE(has(host->err(), "kandor alert")) << host->err();
}

// A typing error's alert takes nothing of the line typed on behind it, and
// gives the keyboard back to the command window when it is answered: the
// user types on without a window manager to give it back, and the command
// window shows what a scripted session shows after the same lines.
TEST_F(KrvhostWindows, AnAlertKeepsTheLineTypedAheadAndGivesTheKeyboardBack) {
    const std::vector<std::string> commands = {"NXET", "Q NAME", "/E1", "Q NAME"};
    const gdi::Raster form = headless_form(command_window_lines(commands));

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    on_display("timeout 60 xdotool windowfocus --sync " + window);
    // Q NAME follows at once, before the alert is up or into it.
    type_here(commands[0]);
    type_here(commands[1]);
    const std::string alert = window_by_name("^Error$", true);
    ASSERT_FALSE(alert.empty()) << "no alert window; krvhost said: " << host->err();
    ASSERT_TRUE(has_keyboard(alert));
    on_display("xdotool key Return");
    EXPECT_TRUE(gone(alert)) << "Enter answered the alert";
    EXPECT_TRUE(has_keyboard(window)) << "the command window has the keyboard again";
    type_here(commands[2]);
    type_here(commands[3]);
    EXPECT_TRUE(shown_as(window, form) == form) << "the window's pixels differ from the headless snapshot's; krvhost said: "
                                                << host->err();
}

// Typing on a form window without a field of its own goes to the command
// window's line, and a click on a window gives it the keyboard (there is no
// window manager to do it): the command window then shows what the same
// commands show in a scripted session.
TEST_F(KrvhostWindows, TypingOnAFormOfViewsGoesToTheCommandLineAndAClickTakesTheKeyboard) {
    const std::string folder = project.run_in_folder("typing");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "navigate.zekfrm",
                               std::filesystem::path(folder) / "navigate.zekfrm");
    const std::vector<std::string> commands = {"$M navigate.zekfrm", "SHOW !!NAV", "/E1", "Q NAME", "/E2", "Q NAME"};
    const gdi::Raster form = headless_form(command_window_lines(commands));

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    type_line(window, commands[0]);
    type_line(window, commands[1]);
    // The form's window takes the keyboard as it opens.
    const std::string navigate = other_window(window);
    ASSERT_FALSE(navigate.empty()) << "no window of the form; krvhost said: " << host->err();
    on_display("xdotool windowmove --sync " + navigate + " 0 400");
    type_here(commands[2]);
    type_here(commands[3]);
    on_display("xdotool mousemove --window " + window + " 20 20 click 1");
    EXPECT_TRUE(has_keyboard(window)) << "the click gave the command window the keyboard";
    type_here(commands[4]);
    type_here(commands[5]);
    EXPECT_TRUE(shown_as(window, form) == form) << "the window's pixels differ from the headless snapshot's; krvhost said: "
                                                << host->err();
}

// A form worked with the mouse: a click on a field gives it the typing, a
// click on OK presses it; the form and then the command window show what
// the sample's scripted session on the same form shows.
TEST_F(KrvhostWindows, ClicksOnAFormChooseItsFieldsAndPressItsButtons) {
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    std::string layout;
    const gdi::Raster filled = headless_form(
        "type !!VOSKSYS.VOSKCOM 'SHOW !!demo'\nkey !!VOSKSYS.VOSKCOM 13\n"
        "type !!demo.name 'first try'\ntype !!demo.length '12.5'\n",
        "DEMO", &layout);
    const auto name = dumped_place(layout, "!!DEMO.NAME");
    const auto length = dumped_place(layout, "!!DEMO.LENGTH");
    const auto ok = dumped_place(layout, "!!DEMO.OK");
    ASSERT_TRUE(name && length && ok) << layout;
    const gdi::Raster form = headless_form(read_whole_file(KRV_DEMO_EVENTS));

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    type_line(window, "SHOW !!demo");
    const std::string demo = other_window(window);
    ASSERT_FALSE(demo.empty()) << "no window of the form; krvhost said: " << host->err();
    on_display("xdotool windowmove --sync " + demo + " 0 400");
    on_display("timeout 60 xdotool windowfocus --sync " + demo);
    const auto click = [&](const std::pair<int32_t, int32_t>& at) {
        on_display("xdotool mousemove --window " + demo + " " + std::to_string(at.first + 2) + " " +
                   std::to_string(at.second + 2) + " click 1");
    };
    click(*name);
    on_display("xdotool type 'first try'");
    click(*length);
    on_display("xdotool type '12.5'");
    EXPECT_TRUE(shown_as(demo, filled) == filled) << "each text went into the field clicked";
    click(*ok);
    EXPECT_TRUE(gone(demo)) << "OK took the form down";
    type_line(window, "/E1");
    type_line(window, "Q NAME");
    const gdi::Raster shown = shown_as(window, form);
    EXPECT_TRUE(shown == form) << "the window's pixels differ from the headless snapshot's; krvhost said: "
                               << host->err();
}

// The README's recipe of the model in a window, typed as it stands there on
// a session started as scripts/sample-session.sh --graphics starts it (ZEKLIB
// at the sample's forms), without a window manager: the form it shows takes
// the keyboard and the typing goes on into the command window. The view
// shows the model; a click on the vessel, a middle drag across it and a
// wheel step then leave both windows as the same lines of a script do.
TEST_F(KrvhostWindows, TheReadmesRecipeShowsTheModelInAWindow) {
    // The recipe: the block of lines after the README's "See the model"
    // that the command window is given.
    std::vector<std::string> recipe;
    bool in_section = false;
    bool in_block = false;
    for (const std::string& line : lines_of(read_whole_file(KRV_README))) {
        if (line.starts_with("#")) in_section = line == "#### See the model";
        if (!in_section) continue;
        if (has(line, "each line followed by Enter:")) in_block = true;
        if (!in_block) continue;
        if (line.starts_with("    ")) {
            recipe.push_back(line.substr(4));
        } else if (!recipe.empty()) {
            break;
        }
    }
    ASSERT_GE(recipe.size(), 3U) << "the README gives the recipe";
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    const std::string mouse =
        "move !!MODEL.V 300 230\npress !!MODEL.V 300 230 LEFT\nrelease !!MODEL.V 300 230 CLICK\n"
        "move !!MODEL.V 300 400\npress !!MODEL.V 300 400 MIDDLE\nmove !!MODEL.V 320 400\nmove !!MODEL.V 340 400\n"
        "move !!MODEL.V 360 400\nrelease !!MODEL.V 360 400\nmove !!MODEL.V 300 300\nwheel !!MODEL.V UP\n";
    std::string dump;
    const gdi::Raster system =
        headless_form(command_window_lines(recipe) + "snapshot shown\n" + mouse, "VOSKSYS", &dump);
    EXPECT_TRUE(has(dump, "    line \"NAME /SHELL\"\n")) << dump;
    const auto view = dumped_place(dump, "!!MODEL.V");
    ASSERT_TRUE(view.has_value()) << dump;
    for (const char* snapshot : {"shown", "form"}) {
        gdi::Raster picture;
        EXPECT_TRUE(kandor::kandor_read_png(
            (project.dir().path() / "snapshots" / (std::string(snapshot) + "-view1.png")).string(), picture));
        EXPECT_GT(colours_in(picture), 4U) << snapshot << ": the view shows the model, not its background alone";
    }
    const gdi::Raster shown = form_with_view("shown", "MODEL", *view);
    const gdi::Raster turned = form_with_view("form", "MODEL", *view);

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    on_display("timeout 60 xdotool windowfocus --sync " + window);
    // The user types on once the form is up and has taken the keyboard: a
    // key typed in the very moment it takes it may be lost below krvhost,
    // between the X server and SDL (it never reaches the module's events).
    ASSERT_TRUE(recipe.front().starts_with("SHOW ")) << "the recipe shows the form first";
    type_here(recipe.front());
    // SDL hands a new window the keyboard a moment after it shows, a long
    // one on a loaded machine: the user waits for it or clicks the form.
    const std::string model = window_by_name("^Model$", true);
    ASSERT_FALSE(model.empty()) << "no window of the form; krvhost said: " << host->err();
    if (!has_keyboard(model)) on_display("timeout 60 xdotool windowfocus --sync " + model);
    for (std::size_t i = 1; i < recipe.size(); ++i) type_here(recipe[i]);
    on_display("xdotool windowmove --sync " + model + " 0 400");
    ASSERT_TRUE(shown_as(model, shown) == shown) << "the form's pixels differ from the scripted session's";
    const auto at = [&](int32_t x, int32_t y) {
        return "xdotool mousemove --window " + model + " " + std::to_string(view->first + x) + " " +
               std::to_string(view->second + y);
    };
    on_display(at(300, 230) + " click 1");
    on_display(at(300, 400) + " mousedown 2 sleep 0.2");
    for (const int32_t x : {320, 340, 360}) on_display(at(x, 400) + " sleep 0.05");
    on_display("xdotool mouseup 2");
    on_display(at(300, 300) + " click 4");
    EXPECT_TRUE(shown_as(model, turned) == turned) << "the form's pixels differ from the scripted session's";
    EXPECT_TRUE(shown_as(window, system) == system) << "the command window differs from the scripted session's";
}

// A click on a piping component in a view selects it, and Modify from the
// form's Edit menu then enters pipe component modification for it: the
// form's mode paragraph says so, the handle stands on the valve, and the
// command window has said what the click made current. The windows show
// what the same pointer lines and picks show in a scripted session.
TEST_F(KrvhostWindows, AClickOnAValveAndModifyEnterPipeComponentModification) {
    const std::string folder = project.run_in_folder("components");
    std::ofstream(std::filesystem::path(folder) / "pcm.zekfrm")
        << "SETUP FORM !!PCM\nTITLE 'Components'\nBAR\nADD 'Edit' MENU .edit\nEXIT\nMENU .edit\n"
           "ADD 'Modify' .moed TOGGLE 'E.MOED' COMMAND\nEXIT\nPARAGRAPH .mode TEXT 'none' WIDTH 30\n"
           "VIEW .V VOLUME SIZE 50 26\nEXIT\nEXIT\n!!PCM.V.prompt = !!PCM.mode\n";
    // Straight down on /P2's leg along E at N 2000, 5 mm a pixel: its valve
    // /P2-V1 at E 937 is 12 pixels west of the canvas's middle.
    const std::vector<std::string> setup = {"$M pcm.zekfrm",
                                            "SHOW !!PCM",
                                            "EDIT !!PCM.V",
                                            "LIMITS E -500 N 1000 U 0 WRT /* TO E 2500 N 3000 U 2000 WRT /*",
                                            "LOOK D",
                                            "THROUGH E 1000 N 2000 U 1000 WRT /*",
                                            "RADIUS 1000",
                                            "EXIT",
                                            "ADD /P2"};
    const std::pair<int32_t, int32_t> valve{188, 200};
    const std::string click = "press !!PCM.V 188 200 LEFT\nrelease !!PCM.V 188 200 CLICK\n";
    std::string layout;
    headless_form(command_window_lines(setup) + click + "select !!PCM.BAR.EDIT\n", "PCM", &layout);
    const auto edit = dumped_place(layout, "!!PCM.BAR.EDIT");
    const auto modify = dumped_place(layout, "!!PCM.EDIT.MOED");
    const auto view = dumped_place(layout, "!!PCM.V");
    ASSERT_TRUE(edit && modify && view) << layout;
    std::string dump;
    const gdi::Raster system = headless_form(command_window_lines(setup) + "snapshot shown\n" + click +
                                                 "select !!PCM.BAR.EDIT\nselect !!PCM.EDIT.MOED\n",
                                             "VOSKSYS", &dump);
    EXPECT_TRUE(has(dump, "    line \"Pipe component modification\"\n")) << dump;
    EXPECT_TRUE(has(dump, "    line \"NAME /P2-V1\"\n")) << dump;
    const gdi::Raster shown = form_with_view("shown", "PCM", *view);
    const gdi::Raster modified = form_with_view("form", "PCM", *view);

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    type_line(window, setup[0]);
    type_line(window, setup[1]);
    const std::string components = window_named("Components");
    ASSERT_FALSE(components.empty()) << "no window of the form; krvhost said: " << host->err();
    on_display("xdotool windowmove --sync " + components + " 0 400");
    for (std::size_t i = 2; i < setup.size(); ++i) type_line(window, setup[i]);
    ASSERT_TRUE(shown_as(components, shown) == shown) << "the view's pixels differ from the headless render";
    const auto click_at = [&](const std::pair<int32_t, int32_t>& at) {
        on_display("xdotool mousemove --window " + components + " " + std::to_string(at.first) + " " +
                   std::to_string(at.second) + " click 1");
    };
    click_at({view->first + valve.first, view->second + valve.second});
    click_at({edit->first + 2, edit->second + 2});
    click_at({modify->first + 2, modify->second + 2});
    EXPECT_TRUE(shown_as(components, modified) == modified) << "the form's pixels differ from the scripted session's";
    EXPECT_TRUE(shown_as(window, system) == system) << "the command window differs from the scripted session's";
}

// The main window's close button, with another form's window open, ends the
// session as FINISH ends it: the work kept as FINISH keeps it, the end logged
// once, the session slot given back and the work folder left empty.
TEST_F(KrvhostWindows, ClosingTheMainWindowEndsTheSessionAsFinishDoes) {
    if (!KRV_X11_CLIENT) GTEST_SKIP() << "this build has no X client library to close a window with";
    project.drop_environment("SYUNIQ");
    project.add_environment("MUVOLOGOPT", "EXPUNGE");
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    const HostRun finished = project.run(login(), "/S1\nNEW ZONE /ZFINISHED\nFINISH\n");
    ASSERT_EQ(finished.status, 0) << finished.out << finished.err;
    const std::string log = project.dir().file("muvo.log");
    std::filesystem::remove(log);

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    type_line(window, "/S1");
    type_line(window, "NEW ZONE /ZCLOSED");
    type_line(window, "SHOW !!demo");
    // The form's window is there once the commands before it have run.
    ASSERT_FALSE(other_window(window).empty()) << "no window of the form; krvhost said: " << host->err();
    ASSERT_TRUE(ask_window_to_close(display->name(), window));
    const std::optional<int> status = host->end(std::chrono::seconds(60));
    ASSERT_TRUE(status.has_value()) << "krvhost did not end; it said: " << host->err();
    EXPECT_EQ(*status, 0) << host->err();
    const std::string logged = read_whole_file(log);
    EXPECT_EQ(count_of(logged, "Entering MUVO"), 1u) << logged;
    EXPECT_EQ(count_of(logged, "Leaving MUVO"), 1u) << logged;
    EXPECT_EQ(count_of(logged, "Exiting : "), 0u) << logged;
    EXPECT_FALSE(has(host->err(), "Sanitizer") || has(host->err(), "runtime error")) << host->err();
    EXPECT_TRUE(std::filesystem::is_empty(project.dir().path() / "work"));

    std::filesystem::remove(log);
    const HostRun next = project.run(login(), "STATUS\n/ZFINISHED\nQ NAME\n/ZCLOSED\nQ NAME\n");
    EXPECT_EQ(next.status, 0) << next.out << next.err;
    EXPECT_FALSE(has(next.out, "dead self")) << next.out;
    EXPECT_FALSE(has(next.log, "Expunging")) << next.log;
    std::size_t from = 0;
    const std::string after_finish = answer_to(next, "/ZFINISHED", from);
    const std::string after_close = answer_to(next, "/ZCLOSED", from);
    EXPECT_EQ(after_close, std::regex_replace(after_finish, std::regex("ZFINISHED"), "ZCLOSED")) << next.out;
}

// The mouse on the sample's menus form: a click on File's title opens its
// pulldown and one on Shaded switches it on, a click on the units' second
// button picks it, the popup button on the paragraph calls up its popup and
// a click picks its entry. The form and the command window then show what
// the same picks in a script show.
TEST_F(KrvhostWindows, ClicksPickFromMenusRadioButtonsAndPopups) {
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    const std::string show = "type !!VOSKSYS.VOSKCOM 'SHOW !!MENUS'\nkey !!VOSKSYS.VOSKCOM 13\n";
    const std::string popup = "popup !!MENUS.HINT 222 42\n";
    std::string layout;
    headless_form(show + "select !!MENUS.BAR.FILE\n" + popup, "MENUS", &layout);
    const auto file = dumped_place(layout, "!!MENUS.BAR.FILE");
    const auto shaded = dumped_place(layout, "!!MENUS.FILE.SHADED");
    const auto inch = dumped_place(layout, "!!MENUS.UNITS", "INCH");
    const auto pick = dumped_place(layout, "!!MENUS.POP.PICK");
    ASSERT_TRUE(file && shaded && inch && pick) << layout;
    const gdi::Raster form = headless_form(show +
                                               "select !!MENUS.BAR.FILE\nselect !!MENUS.FILE.SHADED\n"
                                               "pick !!MENUS.UNITS 2\n" +
                                               popup + "select !!MENUS.POP.PICK\n",
                                           "MENUS");
    gdi::Raster system;
    ASSERT_TRUE(kandor::kandor_read_png((project.dir().path() / "snapshots" / "form-VOSKSYS.png").string(), system));

    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    type_line(window, "SHOW !!MENUS");
    const std::string menus = other_window(window);
    ASSERT_FALSE(menus.empty()) << "no window of the form; krvhost said: " << host->err();
    on_display("xdotool windowmove --sync " + menus + " 0 400");
    const auto at = [&](const std::pair<int32_t, int32_t>& place) {
        return "xdotool mousemove --window " + menus + " " + std::to_string(place.first + 2) + " " +
               std::to_string(place.second + 2);
    };
    on_display(at(*file) + " click 1");
    on_display(at(*shaded) + " click 1");
    on_display(at(*inch) + " click 1");
    on_display("xdotool mousemove --window " + menus + " 222 42 click 3");
    on_display(at(*pick) + " click 1");
    EXPECT_TRUE(shown_as(menus, form) == form) << "the form's pixels differ from the headless snapshot's";
    EXPECT_TRUE(shown_as(window, system) == system) << "the command window differs from the scripted session's";
}

// KRV_WINDOW_SCALE 2 shows each of the toolkit's pixels as a square of two,
// and a click lands on the toolkit's pixel under it: OK closes the form. A
// scale other than 1 to 4 is refused before the module starts.
TEST_F(KrvhostWindows, TheWindowScaleEnlargesThePixelsAndThePointsFollow) {
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    std::string layout;
    const gdi::Raster form =
        headless_form("type !!VOSKSYS.VOSKCOM 'SHOW !!demo'\nkey !!VOSKSYS.VOSKCOM 13\n", "DEMO", &layout);
    const auto ok = dumped_place(layout, "!!DEMO.OK");
    ASSERT_TRUE(ok) << layout;
    gdi::Raster large(form.width * 2, form.height * 2);
    for (int32_t y = 0; y < large.height; ++y) {
        for (int32_t x = 0; x < large.width; ++x) {
            const std::size_t from = (std::size_t{static_cast<uint32_t>(y / 2)} * form.width + x / 2) * 3;
            std::copy_n(form.rgb.begin() + static_cast<std::ptrdiff_t>(from), 3,
                        large.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * large.width + x) * 3);
        }
    }
    project.add_environment("KRV_WINDOW_SCALE", "2");
    const std::string window = start_on_display();
    ASSERT_FALSE(window.empty()) << "no window of the form's title; krvhost said: " << (host ? host->err() : "");
    type_line(window, "SHOW !!demo");
    const std::string demo = other_window(window);
    ASSERT_FALSE(demo.empty()) << "no window of the form; krvhost said: " << host->err();
    on_display("xdotool windowmove --sync " + demo + " 0 700");
    EXPECT_TRUE(shown_as(demo, large) == large) << "the form's pixels are not the headless ones doubled";
    on_display("xdotool mousemove --window " + demo + " " + std::to_string(2 * ok->first + 5) + " " +
               std::to_string(2 * ok->second + 5) + " click 1");
    EXPECT_TRUE(gone(demo)) << "the click pressed OK";

    project.add_environment("KRV_WINDOW_SCALE", "5");
    std::vector<std::string> arguments = {"--graphics"};
    for (const std::string& argument : login()) arguments.push_back(argument);
    const HostRun refused = project.run(arguments, "");
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(has(refused.err, "KRV_WINDOW_SCALE is \"5\": it is a whole number from 1 to 4")) << refused.err;
}

}  // namespace
}  // namespace krv::testing
