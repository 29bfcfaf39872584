// Quick pipe routing through krvhost --graphics on the sample, as a user
// routes a leg: the sample's event script looks straight down on /P300,
// clicks the head tube of /P300/B1 (a branch without members or tail),
// switches modify mode on, drags the start handle's X arrow 1500 mm east and
// its Y arrow 500 mm north, then undoes both steps from the Edit menu. The
// pixels the script uses are checked against the ID buffers of the stages,
// the members are asked in the command window (its golden copy) and the
// handle is read from the segment tree each stage leaves.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host_run.h"
#include "view_ids.h"

namespace krv::testing {
namespace {

using Pixel = std::pair<int32_t, int32_t>;
using Name = std::array<int32_t, 2>;

// The view the script sets: looking down through E 12750 N 0 U 1000 with a
// radius of 2000 on a canvas of 400 pixels, 10 mm a pixel.
constexpr double kThroughEast = 12750;
constexpr double kThroughNorth = 0;
constexpr double kPixelsPerMm = 400.0 / (2.0 * 2000.0);

Pixel plan_pixel(double east, double north) {
    return {static_cast<int32_t>(std::floor(200.0 + (east - kThroughEast) * kPixelsPerMm)),
            static_cast<int32_t>(std::floor(200.0 - (north - kThroughNorth) * kPixelsPerMm))};
}

// The lines of the command window in a widget dump, unquoted.
std::string quick_routing_window(const std::string& dump) {
    std::string window;
    bool in_window = false;
    for (const std::string& line : lines_of(dump)) {
        if (!line.starts_with("    ")) in_window = line.starts_with("  TTY \"!!VOSKSYS.VOSKCOM\"");
        if (in_window && line.starts_with("    line \"") && line.ends_with("\"")) {
            window += line.substr(10, line.size() - 11) + "\n";
        }
    }
    return window;
}

// The quick-routing handles under the handles' parent (28, 0): each handle's
// geometry segment (k, 3000) as "k: x y z" of its translation, one a line.
std::string quick_routing_handles(const std::string& segments) {
    std::string handles;
    bool in_handles = false;
    for (const std::string& line : lines_of(segments)) {
        if (line.starts_with("  segment ")) in_handles = line.starts_with("  segment 28 0 ");
        if (!in_handles) continue;
        std::istringstream words(line);
        std::string word;
        Name name{};
        if (!(words >> word >> name[0] >> name[1]) || word != "segment" || name[1] != 3000) continue;
        const std::size_t matrix = line.find(" matrix ");
        std::vector<std::string> values;
        if (matrix != std::string::npos) {
            std::istringstream numbers(line.substr(matrix + 8));
            for (std::string value; numbers >> value;) values.push_back(value);
        }
        handles += std::to_string(name[0]) + ": " +
                   (values.size() == 16 ? values[12] + " " + values[13] + " " + values[14] : "no matrix") + "\n";
    }
    return handles;
}

bool has_segment(const std::string& segments, const Name& name) {
    const std::string wanted = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " ";
    for (const std::string& line : lines_of(segments)) {
        if (line.find_first_not_of(' ') != std::string::npos && line.substr(line.find_first_not_of(' ')).starts_with(wanted)) {
            return true;
        }
    }
    return false;
}

TEST(KrvhostQuickRouting, DraggingTheStartHandleExtendsAndTurnsTheLegInStepsThatTheMenuUndoes) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string folder = project.run_in_folder("quick_routing");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "edit_menu.zekfrm",
                               std::filesystem::path(folder) / "edit_menu.zekfrm");
    const std::filesystem::path snapshots = project.dir().path() / "snapshots";
    std::filesystem::create_directories(snapshots);
    const HostRun run = project.run({"--graphics", "--events", KRV_QUICK_ROUTING_EVENTS, "--snapshots",
                                     snapshots.string(), "--project", "ABC", "--user", "SYSTEM", "--password-file",
                                     project.file_with("password", SampleProject::password() + "\n"), "--mdb",
                                     "/DESIGN"},
                                    "");
    ASSERT_EQ(run.status, 0) << run.err;
    // Every line of the script found its widget; the only alert is the
    // sample catalogue's warning of the command window.
    EXPECT_EQ(run.err, "kandor alert Error: (42,53)  The  answer  for  PBOR  was not needed by the selection\n");
    const Transcript expected = read_transcript(KRV_QUICK_ROUTING_WINDOW);
    ASSERT_EQ(expected.problem, "");
    expect_transcript(quick_routing_window(read_whole_file(snapshots / "empty.dump")), expected);

    // The click falls on the dashed head tube east of the head, which no
    // handle covers yet: its segment is the negated branch's.
    const std::optional<IdBuffer> shown = read_ids(snapshots / "shown-view1.ids");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width, 400);
    ASSERT_EQ(shown->height, 400);
    const Pixel click = plan_pixel(12125, 0);
    ASSERT_EQ(click, (Pixel{137, 200})) << "the script's click";
    const Name tube = shown->segment(click.first, click.second);
    EXPECT_LT(tube[0], 0) << "a tube's segment";
    EXPECT_TRUE(has_segment(read_whole_file(snapshots / "shown-segments.txt"), {-tube[0], tube[1]}))
        << "the tube hangs from its branch's segment";

    // Quick routing: one handle, the start handle on the head (the tail is
    // unset). The pixels pressed show its X arrow (k, 3000 + 6, the XAxis
    // move mode's part) past the stub, and then, on the blob, its Y arrow.
    const std::string modify = read_whole_file(snapshots / "modify-segments.txt");
    const std::string start = quick_routing_handles(modify);
    ASSERT_EQ(start.substr(start.find(':')), ": 12000 0 1000\n") << modify;
    const int32_t handle = std::stoi(start);
    EXPECT_TRUE(has_segment(modify, {handle, 3006})) << modify;
    const std::optional<IdBuffer> before_drag = read_ids(snapshots / "modify-view1.ids");
    ASSERT_TRUE(before_drag);
    const Pixel press = plan_pixel(12455, 0);
    ASSERT_EQ(press, (Pixel{170, 200})) << "the script's first press";
    EXPECT_EQ(before_drag->segment(press.first, press.second), (Name{handle, 3006}));
    EXPECT_EQ(plan_pixel(12455 + 1500, 0), (Pixel{320, 200})) << "the script's first release";

    const std::optional<IdBuffer> extended = read_ids(snapshots / "extended-view1.ids");
    ASSERT_TRUE(extended);
    const Pixel turn = plan_pixel(13500, 295);
    ASSERT_EQ(turn, (Pixel{275, 170})) << "the script's second press";
    EXPECT_EQ(extended->segment(turn.first, turn.second), (Name{handle, 3007}));
    EXPECT_EQ(plan_pixel(13500, 295 + 500), (Pixel{275, 120})) << "the script's second release";

    // The handle follows the leg's free end; each undo step gives the
    // database back and makes the handle again on the end the step began
    // from.
    const auto handles_at = [&](const char* stage) {
        return quick_routing_handles(read_whole_file(snapshots / (std::string(stage) + "-segments.txt")));
    };
    const std::string number = std::to_string(handle);
    EXPECT_EQ(handles_at("extended"), number + ": 13500 0 1000\n");
    EXPECT_EQ(handles_at("turned"), number + ": 13500 500 1000\n");
    EXPECT_EQ(handles_at("undone"), number + ": 13500 0 1000\n");
    EXPECT_EQ(handles_at("empty"), number + ": 12000 0 1000\n");
}

}  // namespace
}  // namespace krv::testing
