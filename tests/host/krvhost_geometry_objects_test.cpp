// The geometry objects of the macro language through krvhost on a fresh
// sample project: the sample's geometry macro asks a line, an arc and a grid
// and draws a line and an arc as aids, the drawing answering the world copy
// of what it drew; in graphics mode the aids are found in the draw list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

class GeometryObjectsOnTheSample : public ErrorsOnTheSample {
protected:
    void SetUp() override {
        folder = project.run_in_folder("geometry");
        std::filesystem::copy_file(KRV_GEOMETRY_MACRO, std::filesystem::path(folder) / "geometry.mac");
    }
    std::string folder;
};

TEST_F(GeometryObjectsOnTheSample, TheMacroAsksAndDrawsAids) {
    // The answers hold "WRT /* " and so are read from the whole output, not
    // prompt by prompt.
    const HostRun run = run_on_design(project, "$M geometry.mac\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string expected =
         "<BOOLEAN> TRUE\n"
         "<POSITION> E 20000 N 0 U 0 WRT /* - Unset\n"
         "   ORIGIN <DBREF> =8193/0\n"
         "   UP <REAL> 0\n"
         "   EAST <REAL> 20000\n"
         "   NORTH <REAL> 0\n"
         "<LINE> LINE  START E 6000 N 0 U 0 WRT /*  END E 10000 N 0 U 0 WRT /* - Unset\n"
         "   STARTPOSITION <POSITION> E 6000 N 0 U 0 WRT /*\n"
         "   ENDPOSITION <POSITION> E 10000 N 0 U 0 WRT /*\n"
         "<LINE> LINE  START E 5000 N 0 U 0 WRT /*  END E 10000 N 0 U 0 WRT /* - Unset\n"
         "   STARTPOSITION <POSITION> E 5000 N 0 U 0 WRT /*\n"
         "   ENDPOSITION <POSITION> E 10000 N 0 U 0 WRT /*\n"
         "<REAL> 355\n"
         "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 355  ENDANGLE 360  RADIUS 5000  SENSE TRUE'\n"
         "<POSITION> E 3000 S 500 U 0 WRT /* - Unset\n"
         "   ORIGIN <DBREF> =8193/0\n"
         "   UP <REAL> 0\n"
         "   EAST <REAL> 3000\n"
         "   NORTH <REAL> -500\n"
         "<POSITION> E 1000 S 500 U 0 WRT /* - Unset\n"
         "   ORIGIN <DBREF> =8193/0\n"
         "   UP <REAL> 0\n"
         "   EAST <REAL> 1000\n"
         "   NORTH <REAL> -500\n"
         "<POSITION> E 1500 S 250 U 0 WRT /* - Unset\n"
         "   ORIGIN <DBREF> =8193/0\n"
         "   UP <REAL> 0\n"
         "   EAST <REAL> 1500\n"
         "   NORTH <REAL> -250\n"
         "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 355  RADIUS 5000  SENSE TRUE'\n";
    EXPECT_NE(run.out.find("* $M geometry.mac\n" + expected + "* "), std::string::npos) << run.out;
}

// The primitives of each aid segment under a group segment of the segment
// tree dump ("segment 20 0" for the line aids, "segment 23 0" for the arcs),
// each as its words from "data" on.
std::vector<std::vector<std::string>> aid_primitives(const std::string& tree, const std::string& group) {
    std::vector<std::vector<std::string>> segments;
    std::size_t group_indent = std::string::npos;
    for (const std::string& line : lines_of(tree)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        const bool is_segment = line.compare(indent, 8, "segment ") == 0;
        if (is_segment && group_indent != std::string::npos && indent <= group_indent) group_indent = std::string::npos;
        if (is_segment && line.compare(indent + 8, group.size() + 1, group + " ") == 0) {
            group_indent = indent;
        } else if (group_indent != std::string::npos && is_segment) {
            segments.emplace_back();
        } else if (group_indent != std::string::npos && !segments.empty() &&
                   line.compare(indent, 10, "primitive ") == 0) {
            const std::size_t data = line.find(" data ");
            segments.back().push_back(line.substr(data + 6, line.find(" box") - data - 6));
        }
    }
    return segments;
}

// In graphics mode the aids reach the draw list: the macro typed into the
// command window, then a 345-degree arc of radius 2000 drawn as aid 3, then
// the screen and its segment tree taken. A line primitive holds its two
// ends, an arc primitive its radius and its sweep in radians.
TEST_F(GeometryObjectsOnTheSample, DrawnAidsReachTheSegmentTree) {
    const std::filesystem::path snapshots = std::filesystem::path(folder) / "snapshots";
    std::filesystem::create_directories(snapshots);
    std::string events;
    // The macro's variables are its own, so the second arc is made afresh.
    for (const char* command :
         {"$M geometry.mac", "!o = E 0 N 0 U 0", "!axes = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0).ORIENTATION",
          "!axes.ALPHA = 0", "!axes.BETA = 0", "!axes.GAMMA = 0", "!b = OBJECT ARC(!o, !axes, 0, 345, 2000, TRUE)",
          "!drawnb = !b.DRAW(3, 0, 0)"}) {
        events += "type !!VOSKSYS.VOSKCOM '" + std::string(command) + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    }
    events += "snapshot aids\n";
    const HostRun run = project.run({"--graphics", "--events", project.file_with("geometry.events", events),
                                     "--snapshots", snapshots.string(), "--project", "ABC", "--user", "SYSTEM",
                                     "--password-file", project.file_with("password", SampleProject::password() + "\n"),
                                     "--mdb", "/DESIGN"},
                                    "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every line of the script found its widget";
    const std::string tree = read_whole_file(snapshots / "aids-segments.txt");
    using Segments = std::vector<std::vector<std::string>>;
    EXPECT_EQ(aid_primitives(tree, "20 0"), (Segments{{"0 0 0 10000 0 0"}})) << tree;
    // The 355-degree arc as two halves of 177.5 degrees, the 345-degree one whole.
    EXPECT_EQ(aid_primitives(tree, "23 0"), (Segments{{"5000 3.09796", "5000 3.09796"}, {"2000 6.02139"}})) << tree;
}

}  // namespace
}  // namespace krv::testing
