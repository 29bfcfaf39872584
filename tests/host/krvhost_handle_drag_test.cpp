// A handle drag through krvhost --graphics on the sample, as a user makes
// it: /PUMP clicked in the view of the sample's edit menu form, modify mode
// switched on from its Edit menu, the X arrow of the handle pressed and
// dragged 137 mm along it, then the step undone and done again from the
// menu. Every pixel of the script follows from the view the script sets
// (its direction, through point and radius, which Q VOLUME reports back);
// the positions are asked in the command window and the handle is read
// from the segment tree each stage leaves.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host_run.h"
#include "view_ids.h"

namespace krv::testing {
namespace {

using Point = std::array<double, 3>;
using Pixel = std::pair<int32_t, int32_t>;

// The view the script sets: parallel, looking north and 60 degrees down
// through a point, with a radius; its canvas is 400 pixels square.
constexpr double kElevation = 60.0 * std::numbers::pi / 180.0;
constexpr Point kThrough{5100, 4000, 321};
constexpr double kRadius = 200;
constexpr int32_t kCanvas = 400;
// /PUMP's origin in the world, where its handle stands.
constexpr Point kPump{5000, 4000, 0};

// The canvas shows twice the radius across its smaller side.
double pixels_per_mm() { return kCanvas / (2.0 * kRadius); }

// The pixel a model point falls in: x to the east, y down the screen, whose
// up is north tilted towards the sky by the elevation.
Pixel pixel_of(const Point& p) {
    const double east = p[0] - kThrough[0];
    const double up = (p[1] - kThrough[1]) * std::sin(kElevation) + (p[2] - kThrough[2]) * std::cos(kElevation);
    return {static_cast<int32_t>(std::floor(kCanvas / 2.0 + east * pixels_per_mm())),
            static_cast<int32_t>(std::floor(kCanvas / 2.0 - up * pixels_per_mm()))};
}

// The handle's size: the model length of 200 pixels, as the view's
// modelSizeOfPixels gives it to the model editor's frame.
double handle_size() { return 200.0 / pixels_per_mm(); }

std::string typed(const std::string& command) {
    return "type !!VOSKSYS.VOSKCOM '" + command + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
}

std::string pointer(const std::string& verb, const Pixel& at, const std::string& tail = "") {
    return verb + " !!EDITMENU.V " + std::to_string(at.first) + " " + std::to_string(at.second) + tail + "\n";
}

// The origin of the handle under the handles' parent (28, 0): the
// translation of its geometry segment (s, 3000); "none" without one.
std::string handle_origin(const std::string& segments) {
    bool in_handles = false;
    for (const std::string& line : lines_of(segments)) {
        if (line.starts_with("  segment ")) in_handles = line.starts_with("  segment 28 0 ");
        if (!in_handles) continue;
        std::istringstream words(line);
        std::string word;
        int32_t first = 0;
        int32_t second = 0;
        if (!(words >> word >> first >> second) || word != "segment" || second != 3000) continue;
        const std::size_t matrix = line.find(" matrix ");
        if (matrix == std::string::npos) return "no matrix";
        std::istringstream numbers(line.substr(matrix + 8));
        std::vector<std::string> values;
        for (std::string value; numbers >> value;) values.push_back(value);
        if (values.size() != 16) return "no matrix";
        return values[12] + " " + values[13] + " " + values[14];
    }
    return "none";
}

// The handle part whose line runs from the origin along X for the handle's
// length: the X arrow's, in the segment tree.
std::array<int32_t, 2> x_arrow_part(const std::string& segments, const std::string& length) {
    std::array<int32_t, 2> part{};
    for (const std::string& line : lines_of(segments)) {
        std::istringstream words(line);
        std::string word;
        if (words >> word && word == "segment") {
            words >> part[0] >> part[1];
        } else if (word == "primitive" && has(line, " data 0 0 0 " + length + " 0 0 ")) {
            return part;
        }
    }
    return {};
}

// The sensitivity of the Edit menu's Undo, Redo and Delete in a widget dump.
std::string edit_items(const std::string& dump) {
    std::string items;
    for (const char* item : {"UNDO", "REDO", "DELS"}) {
        for (const std::string& line : lines_of(dump)) {
            const std::size_t sensitive = line.find(" sensitive=");
            if (!has(line, std::string("Item \"!!EDITMENU.EDIT.") + item + "\"") || sensitive == std::string::npos) {
                continue;
            }
            items += std::string(items.empty() ? "" : " ") + item + "=" + line.substr(sensitive + 11, 1);
        }
    }
    return items;
}

// The command window's lines that begin with the text, unquoted.
std::vector<std::string> shown_lines_starting(const std::string& dump, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines_of(dump)) {
        if (line.starts_with("    line \"" + start) && line.ends_with("\"")) found.push_back(line.substr(10, line.size() - 11));
    }
    return found;
}

TEST(KrvhostHandleDrag, DraggingTheXArrowMovesThePumpByTheIncrementAsOneStepThatTheMenuUndoesAndRedoes) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string folder = project.run_in_folder("edit_menu");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "edit_menu.zekfrm",
                               std::filesystem::path(folder) / "edit_menu.zekfrm");
    const std::filesystem::path snapshots = project.dir().path() / "snapshots";
    std::filesystem::create_directories(snapshots);

    // A point of the casing's face towards the eye (the cylinder of 600
    // stands from 1000 to 2000 over /PUMP's origin), and on the X arrow a
    // fifth of its length out, clear of the planes' corners at a third.
    const Pixel casing = pixel_of({kPump[0], kPump[1] - 300, 1100});
    const Point on_arrow{kPump[0] + handle_size() / 5, kPump[1], kPump[2]};
    const Pixel press = pixel_of(on_arrow);
    const Pixel released = pixel_of({on_arrow[0] + 137, on_arrow[1], on_arrow[2]});
    ASSERT_EQ(press.second, released.second) << "the arrow runs across the screen";
    ASSERT_LT(released.first, kCanvas - 15) << "short of the edge where the view pans";

    std::string script;
    for (const char* command : {"$M edit_menu.zekfrm", "SHOW !!EDITMENU", "EDIT !!EDITMENU.V",
                                "LIMITS E 4000 N 3000 U -500 WRT /* TO E 6000 N 5000 U 2500 WRT /*", "LOOK N 60 D",
                                "THROUGH E 5100 N 4000 U 321 WRT /*", "RADIUS 200", "Q VOLUME", "EXIT", "ADD /PUMP",
                                "/PUMP", "Q POS WRT /*", "!st = object STATE()"}) {
        script += typed(command);
    }
    // Shaded (F8), so that the casing's face takes the click.
    script += "key !!EDITMENU.V 119\n";
    script += pointer("press", casing, " LEFT") + pointer("release", casing, " CLICK");
    script += "select !!EDITMENU.BAR.EDIT\nselect !!EDITMENU.EDIT.MOED\n" + typed("q var !st.modifymode()");
    script += "snapshot modify\n";
    // Pointer steps of 10 pixels, as a hand drags.
    script += pointer("press", press, " LEFT");
    for (int32_t x = press.first + 5; x < released.first; x += 10) script += pointer("move", {x, press.second});
    script += pointer("move", released) + pointer("release", released);
    // The click made the casing the current element: /PUMP is named again
    // before each question.
    const std::string position = typed("/PUMP") + typed("Q POS WRT /*");
    script += position + "snapshot dragged\n";
    script += "select !!EDITMENU.BAR.EDIT\nselect !!EDITMENU.EDIT.UNDO\n" + position + "snapshot undone\n";
    script += "select !!EDITMENU.BAR.EDIT\nselect !!EDITMENU.EDIT.REDO\n" + position + "snapshot redone\n";

    const HostRun run = project.run({"--graphics", "--events", project.file_with("drag.events", script), "--snapshots",
                                     snapshots.string(), "--project", "ABC", "--user", "SYSTEM", "--password-file",
                                     project.file_with("password", SampleProject::password() + "\n"), "--mdb",
                                     "/DESIGN"},
                                    "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every line of the script found its widget, and no alert came up";
    const std::string last = read_whole_file(snapshots / "redone.dump");
    // The view is the one the pixels were figured for.
    const std::size_t canvas = last.find("  Canvas \"!!EDITMENU.V\" ");
    ASSERT_NE(canvas, std::string::npos) << last;
    EXPECT_TRUE(has(last.substr(canvas, last.find('\n', canvas) - canvas), " w=400 h=400 ")) << last;
    EXPECT_EQ(shown_lines_starting(last, "Direction "), std::vector<std::string>{"Direction N 60 D"});
    EXPECT_EQ(shown_lines_starting(last, "Radius "), std::vector<std::string>{"Radius 200mm"});
    EXPECT_EQ(shown_lines_starting(last, "Through "), std::vector<std::string>{"Through E 5100mm N 4000mm U 321mm"});

    // Modify mode on: the model editor's handle stands at /PUMP's origin,
    // and the pixel pressed shows its X arrow.
    const std::string modify_segments = read_whole_file(snapshots / "modify-segments.txt");
    EXPECT_EQ(shown_lines_starting(read_whole_file(snapshots / "modify.dump"), "<BOOLEAN>"),
              std::vector<std::string>{"<BOOLEAN> TRUE"});
    EXPECT_EQ(handle_origin(modify_segments), "5000 4000 0") << modify_segments;
    const std::array<int32_t, 2> arrow = x_arrow_part(modify_segments, std::to_string(std::lround(handle_size())));
    EXPECT_GT(arrow[1], 3000) << "a part of the handle's geometry (s, 3000 + k)\n" << modify_segments;
    const std::optional<IdBuffer> ids = read_ids(snapshots / "modify-view1.ids");
    ASSERT_TRUE(ids);
    ASSERT_EQ(ids->width, kCanvas);
    ASSERT_EQ(ids->height, kCanvas);
    EXPECT_EQ(ids->segment(press.first, press.second), arrow);

    // 137 mm rounded to the increment of 50 is 150; undone the pump and its
    // handle are back and the pump is still selected (Delete stays
    // sensitive); done again they move once more.
    EXPECT_EQ(shown_lines_starting(last, "POS "),
              (std::vector<std::string>{"POS E 5000mm N 4000mm U 0mm", "POS E 5150mm N 4000mm U 0mm",
                                        "POS E 5000mm N 4000mm U 0mm", "POS E 5150mm N 4000mm U 0mm"}))
        << last;
    EXPECT_EQ(handle_origin(read_whole_file(snapshots / "dragged-segments.txt")), "5150 4000 0");
    EXPECT_EQ(handle_origin(read_whole_file(snapshots / "undone-segments.txt")), "5000 4000 0");
    EXPECT_EQ(handle_origin(read_whole_file(snapshots / "redone-segments.txt")), "5150 4000 0");
    EXPECT_EQ(edit_items(read_whole_file(snapshots / "modify.dump")), "UNDO=0 REDO=0 DELS=1");
    EXPECT_EQ(edit_items(read_whole_file(snapshots / "dragged.dump")), "UNDO=1 REDO=0 DELS=1");
    EXPECT_EQ(edit_items(read_whole_file(snapshots / "undone.dump")), "UNDO=0 REDO=1 DELS=1");
    EXPECT_EQ(edit_items(last), "UNDO=1 REDO=0 DELS=1");
}

}  // namespace
}  // namespace krv::testing
