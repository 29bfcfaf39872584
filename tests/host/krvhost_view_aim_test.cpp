// Views aimed and bounded by command on the sample project, typed into the
// command window of krvhost --graphics: limits from corners given relative
// to the world, from the automatic limits and from elements, the eye put at
// an element, the direction given, and what Q VOLUME then reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

class KrvhostViewAim : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    // The lines typed into the command window one by one, then a snapshot;
    // what the command window shows.
    std::string shown_after(const std::vector<std::string>& typed) {
        std::string script;
        for (const std::string& line : typed) {
            script += "type !!VOSKSYS.VOSKCOM '" + line + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
        }
        script += "snapshot aim\n";
        const std::filesystem::path snapshots = project.dir().path() / "snapshots";
        std::filesystem::create_directories(snapshots);
        const HostRun run =
            project.run({"--graphics", "--events", project.file_with("aim.events", script), "--snapshots",
                         snapshots.string(), "--project", "ABC", "--user", "SYSTEM", "--password-file",
                         project.file_with("password", SampleProject::password() + "\n"), "--mdb", "/DESIGN"},
                        "");
        EXPECT_EQ(run.status, 0) << run.err;
        // The command window's lines, unquoted.
        std::string shown;
        for (const std::string& line : lines_of(read_whole_file(snapshots / "aim.dump"))) {
            if (line.starts_with("    line \"") && !line.starts_with("    line \" In line") && line.ends_with("\"")) {
                shown += line.substr(10, line.size() - 11) + "\n";
            }
        }
        return shown;
    }

    SampleProject project;
};

// Each piece found in the text after the one before it.
void expect_in_order(const std::string& text, const std::vector<std::string>& pieces) {
    std::size_t at = 0;
    for (const std::string& piece : pieces) {
        const std::size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "\"" << piece << "\" after " << at << " in\n" << text;
        at = found + piece.size();
    }
}

// The box (-1000, 1000, -1000, 1000, -500, 2500) has the half diagonal
// 2061.55 and the eye four of them from its centre (0, 0, 1000); the goal
// looks at it isometrically.
TEST_F(KrvhostViewAim, AutomaticLimitsReachTheViewsThatTakeThemAndTheViewsMadeLater) {
    const std::string shown = shown_after({
        "SETUP FORM !!AIM",
        "VIEW .A VOLUME SIZE 20 10",
        "EXIT",
        "VIEW .F VOLUME SIZE 20 10 AUTOLIMITS OFF",
        "EXIT",
        "EXIT",
        "SHOW !!AIM",
        "AUTOLIMITS E -1000 N -1000 U -500 WRT /* TO E 1000 N 1000 U 2500 WRT /*",
        "AUTOLIMITS U 0 TO U 0.5",
        "SETUP FORM !!LATE",
        "VIEW .V VOLUME",
        "EXIT",
        "EXIT",
        "EDIT !!AIM.A",
        "LOOK ISO",
        "Q VOLUME",
        "EXIT",
        "EDIT !!AIM.F",
        "Q VOLUME",
        "EXIT",
        "EDIT !!LATE.V",
        "Q VOLUME",
        "EXIT",
    });
    const std::string box = "From W 1000mm S 1000mm D 500mm\nTo E 1000mm N 1000mm U 2500mm\n";
    expect_in_order(shown, {
                               "EDIT !!AIM.A\nLOOK ISO\nQ VOLUME\n",
                               box,
                               "Direction E 45 S 35.264 D\n",
                               "Radius 2062mm\n",
                               "Range 8246mm\n",
                               "Through E 0mm N 0mm U 1000mm\n",
                               "EDIT !!AIM.F\nQ VOLUME\n",
                               "From E 0mm N 0mm U 0mm\nTo E 1000mm N 1000mm U 1000mm\nAutolimits OFF\n",
                               "EDIT !!LATE.V\nQ VOLUME\n",
                               box,
                           });
    // A box too small is refused by the views and not kept for later ones.
    EXPECT_TRUE(has(shown, "AUTOLIMITS U 0 TO U 0.5\n(61,208)")) << shown;
    const std::regex refusal(R"(\n\(\d+,\d+\))");
    EXPECT_EQ(std::distance(std::sregex_iterator(shown.begin(), shown.end(), refusal), std::sregex_iterator()), 1)
        << "the one refusal in\n"
        << shown;
}

// /PUMP stands at (5000, 4000, 0) and /VESSEL at (5000, 2000, 0) in the
// world. The box (0, 2000, 0, 4000, 0, 1000) has the half diagonal 2291.29.
TEST_F(KrvhostViewAim, CornersEyeDirectionAndElementsAimTheView) {
    const std::string pumps20 =
        "LIMITS /PUMP /PUMP /PUMP /PUMP /PUMP /PUMP /PUMP /PUMP /PUMP /PUMP /PUMP /PUMP /PUMP "
        "/PUMP /PUMP /PUMP /PUMP /PUMP /PUMP /PUMP";
    const std::string shown = shown_after({
        "SETUP FORM !!AIM",
        "VIEW .A VOLUME SIZE 20 10",
        "EXIT",
        "EXIT",
        "SHOW !!AIM",
        "EDIT !!AIM.A",
        "LIMITS E 0 N 0 U 0 WRT /* TO E 2000 N 4000 U 1000 WRT /*",
        "LOOK E",
        "FROM /PUMP",
        "Q VOLUME",
        "TOWARDS E 5000 N 5000 U 0 WRT /*",
        "THROUGH /VESSEL",
        "RADIUS 0",
        "RANGE -5",
        "Q VOLUME",
        pumps20 + " /PUMP",
        pumps20,
        "LIMITS /PUMP /NOSUCH",
        "LIMITS /E1",
        "THROUGH /NOSUCH",
        "LIMITS E 0 N 0 U 0 WRT /* TO E 0.5 N 0.5 U 0.5 WRT /*",
        "Q VOLUME",
        "EXIT",
    });
    const std::string box = "From E 0mm N 0mm U 0mm\nTo E 2000mm N 4000mm U 1000mm\n";
    expect_in_order(shown, {
                               "FROM /PUMP\nQ VOLUME\n",
                               box,
                               "Direction E\n",
                               "Radius 2291mm\n",
                               "Eye E 5000mm N 4000mm U 0mm\n",
                               "Range 9165mm\n",
                               "Through E 14165mm N 4000mm U 0mm\n",
                               // Refused values leave the view as it was.
                               "RADIUS 0\n(61,580)",
                               "RANGE -5\n(61,581)",
                               "Q VOLUME\n",
                               "Direction N\n",
                               "Radius 2291mm\n",
                               "Eye E 5000mm S 7165mm U 0mm\n",
                               "Range 9165mm\n",
                               "Through E 5000mm N 2000mm U 0mm\n",
                               // A 21st element is refused, twenty go on to the box; an element
                               // that is not there is refused by its name, a box too small by
                               // the view.
                               pumps20 + " /PUMP\n(61,201)",
                               pumps20 + "\n",
                               "LIMITS /PUMP /NOSUCH\n(2,109)",
                               // /E1 holds nothing to box.
                               "LIMITS /E1\n(42,79)",
                               "THROUGH /NOSUCH\n(2,109)",
                               "LIMITS E 0 N 0 U 0 WRT /* TO E 0.5 N 0.5 U 0.5 WRT /*\n(61,208)",
                               // The twenty give /PUMP's box, and the view looks through its centre.
                               "Q VOLUME\n",
                               "From E 4700mm N 3700mm U 1000mm\nTo E 5300mm N 4300mm U 2000mm\n",
                               "Through E 5000mm N 4000mm U 1500mm\n",
                           });
    EXPECT_EQ(count_of(shown, "(61,201)"), 1U) << shown;
}

}  // namespace
}  // namespace krv::testing
