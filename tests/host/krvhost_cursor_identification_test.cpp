// Identification by cursor through krvhost --graphics on the sample: a
// command line with a cursor marker ("ID @", "AT @") waits for the user's
// pick in the form !!PICKS's view, and runs again with the picked value's
// text in the marker's place. The view looks down on /PUMP from a set eye,
// so that each pixel the script presses follows from the view.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using Pixel = std::pair<int32_t, int32_t>;

std::string typed(const std::string& command) {
    std::string quoted;
    for (const char c : command) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return "type !!VOSKSYS.VOSKCOM '" + quoted + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
}

// The user's pick at the pixel of the view.
std::string click(const Pixel& at) {
    return "pick !!PICKS.V " + std::to_string(at.first) + " " + std::to_string(at.second) + "\n";
}

// The command window's lines, typed commands and all.
std::vector<std::string> shown_lines(const std::string& dump) {
    std::vector<std::string> found;
    for (const std::string& line : lines_of(dump)) {
        if (line.starts_with("    line \"") && line.ends_with("\"")) found.push_back(line.substr(10, line.size() - 11));
    }
    return found;
}

// The lines after the marker line "-- from" up to "-- to".
std::vector<std::string> between(const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines) {
        if (line == "-- " + to || line == "$P -- " + to) break;
        if (in) out.push_back(line);
        if (line == "-- " + from) in = true;
    }
    return out;
}

class KrvhostCursorIdentification : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(project_.built()) << project_.build_errors();
        folder_ = project_.run_in_folder("cursor");
        std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "picks.zekfrm",
                                   std::filesystem::path(folder_) / "picks.zekfrm");
        snapshots_ = project_.dir().path() / "snapshots";
        std::filesystem::create_directories(snapshots_);
    }
    // The view set up to look down through the point with the radius, then
    // the lines; the command window's lines at the end (and the run).
    std::vector<std::string> run_with(const std::vector<std::string>& view_commands, const std::string& lines,
                                      HostRun& run) {
        std::string script;
        for (const char* command : {"$M picks.zekfrm", "SHOW !!PICKS", "EDIT !!PICKS.V"}) {
            script += typed(command);
        }
        for (const std::string& command : view_commands) script += typed(command);
        // Shaded (F8), so that the casing's face takes the pick.
        script += typed("EXIT") + typed("ADD /PUMP") + "key !!PICKS.V 119\n";
        script += lines + "snapshot end\n";
        run = project_.run({"--graphics", "--events", project_.file_with("cursor.events", script), "--snapshots",
                            snapshots_.string(), "--project", "ABC", "--user", "SYSTEM", "--password-file",
                            project_.file_with("password", SampleProject::password() + "\n"), "--mdb", "/DESIGN"},
                           "");
        return shown_lines(read_whole_file(snapshots_ / "end.dump"));
    }
    SampleProject project_;
    std::string folder_;
    std::filesystem::path snapshots_;
};

const std::vector<std::string> kPumpView{"LIMITS E 4000 N 3000 U -500 WRT /* TO E 6000 N 5000 U 2500 WRT /*",
                                         "LOOK N 60 D", "THROUGH E 5100 N 4000 U 321 WRT /*", "RADIUS 2000"};
// The middle of the pump's casing in that view (north 60 down through
// E 5100 N 4000 U 321 on a 400-pixel canvas, radius 2000).
constexpr Pixel kCasing{190, 150};

// ID @ and a pick on the casing: the line runs again as the picked element's
// name, /CASING, which becomes current.
TEST_F(KrvhostCursorIdentification, AnElementPickedForIdBecomesTheCurrentElement) {
    HostRun run;
    const std::vector<std::string> lines =
        run_with(kPumpView,
                 typed("/ZONEG") + typed("ID @") + click(kCasing) + typed("$P -- from") + typed("Q REF") +
                     typed("$P -- to"),
                 run);
    EXPECT_EQ(run.status, 0) << run.err;
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    EXPECT_EQ(between(lines, "from", "to"), (std::vector<std::string>{"Q REF", "", "REF /CASING"})) << all << run.err;
}

// AT @ with inches as the distance unit: the pick at E 254 (the view looks
// down on that point, ten pixels a millimetre, the grid at 1 mm) comes back
// as E 10, which moves the pump to E 254 mm.
TEST_F(KrvhostCursorIdentification, APositionPickedInInchesIsWrittenInInches) {
    HostRun run;
    const std::vector<std::string> lines =
        run_with({"LIMITS E 0 N -250 U -250 WRT /* TO E 500 N 250 U 250 WRT /*", "LOOK D", "THROUGH E 254 N 0 U 0 WRT /*", "RADIUS 20"},
                 typed("GRID 1") + typed("/PUMP") + typed("UNITS DISTANCE INCH") + typed("AT @") + click({200, 200}) +
                     typed("UNITS MM") + typed("$P -- from") + typed("Q POS WRT /*") + typed("$P -- to"),
                 run);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> answer = between(lines, "from", "to");
    ASSERT_EQ(answer.size(), 3U) << run.err;
    EXPECT_EQ(answer[2], "POS E 254mm N 0mm U 0mm");
}

// The script ends while ID @ waits (a click on the background before is no
// pick): the wait ends with no value and krvhost ends well, with no error
// box left waiting for an answer nobody can give.
TEST_F(KrvhostCursorIdentification, WithoutAPickTheWaitEndsWithTheEvents) {
    HostRun run;
    const std::vector<std::string> lines = run_with(kPumpView, typed("/ZONEG") + typed("ID @") + click({200, 5}), run);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Pick an element") << "the snapshot was taken while the pick was waited for";
}

}  // namespace
}  // namespace krv::testing
