// The equipment editor through krvhost --graphics on the sample, as a user
// edits /VESSEL: the sample's event script clicks the shell in the view of
// the edit menu form, enters the editor from the model editor's context
// menu, descends to the shell and climbs back through the editor's menu,
// clicks /PUMP outside the level, drags /SADDLE1 50 mm along the handle's X
// and undoes the move from the Edit menu. The pixels the script uses are
// checked against the ID buffers of the stages; the menus and the
// selection's highlight are read from the widget dumps and segment trees
// each stage leaves, the positions from the command window.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host_run.h"
#include "view_ids.h"

namespace krv::testing {
namespace {

using EePixel = std::pair<int32_t, int32_t>;
using EeName = std::array<int32_t, 2>;

// The view the script sets: looking west through N 2500 U 1000 with a
// radius of 2000 on a canvas of 400 pixels, 10 mm a pixel, north to the
// right.
constexpr double kEeThroughNorth = 2500;
constexpr double kEeThroughUp = 1000;
constexpr double kEePixelsPerMm = 400.0 / (2.0 * 2000.0);

EePixel ee_pixel(double north, double up) {
    return {static_cast<int32_t>(std::floor(200.0 + (north - kEeThroughNorth) * kEePixelsPerMm)),
            static_cast<int32_t>(std::floor(200.0 - (up - kEeThroughUp) * kEePixelsPerMm))};
}

// The command window's lines that begin with the text, unquoted.
std::vector<std::string> ee_window_lines(const std::string& dump, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines_of(dump)) {
        if (line.starts_with("    line \"" + start) && line.ends_with("\"")) {
            found.push_back(line.substr(10, line.size() - 11));
        }
    }
    return found;
}

// The references the script asked for, in its order: "<DBREF> =a/b ...".
std::vector<EeName> ee_references(const std::string& dump) {
    std::vector<EeName> names;
    for (const std::string& line : ee_window_lines(dump, "<DBREF> =")) {
        EeName name{};
        char slash = 0;
        std::istringstream words(line.substr(9));
        if (words >> name[0] >> slash >> name[1] && slash == '/') names.push_back(name);
    }
    return names;
}

// The manager popups opened at a pixel, in the order the dump lists them,
// each as its entries' texts ("-" a separator, "> " an entry of a pull
// right) joined by '|'. A popup keeps its entries after it is closed.
std::vector<std::string> ee_popups_at(const std::string& dump, const EePixel& at) {
    const std::string header =
        "Popup \"Popup\" client=0 x=" + std::to_string(at.first) + " y=" + std::to_string(at.second) + " ";
    std::vector<std::string> popups;
    bool inside = false;
    for (const std::string& line : lines_of(dump)) {
        if (!line.starts_with(" ")) {
            inside = line.starts_with(header);
            if (inside) popups.emplace_back();
            continue;
        }
        if (!inside) continue;
        const std::size_t text = line.rfind(" text=\"");
        const std::string kind = line.substr(line.find_first_not_of(' '), line.find(' ', line.find_first_not_of(' ')) -
                                                                               line.find_first_not_of(' '));
        std::string entry = kind == "Separator" ? "-" : line.substr(text + 7, line.size() - text - 8);
        if (line.starts_with("    ")) entry = "> " + entry;
        popups.back() += (popups.back().empty() ? "" : "|") + entry;
    }
    return popups;
}

// The model elements drawn with the selection's edges (attribute 4 on), by
// the names given for their segments.
std::string ee_highlighted(const std::string& segments, const std::map<EeName, std::string>& names) {
    std::string shown;
    for (const std::string& line : lines_of(segments)) {
        std::istringstream words(line);
        std::string word;
        EeName name{};
        if (!(words >> word >> name[0] >> name[1]) || word != "segment" || name[0] <= 0) continue;
        const std::size_t attributes = line.find(" attributes ");
        const std::size_t matrix = line.find(" matrix ");
        if (attributes == std::string::npos || matrix == std::string::npos) continue;
        if (!has(line.substr(attributes, matrix - attributes + 1), " 4=1 ")) continue;
        const auto found = names.find(name);
        shown += (shown.empty() ? "" : " ") +
                 (found != names.end() ? found->second
                                       : std::to_string(name[0]) + "/" + std::to_string(name[1]));
    }
    return "[" + shown + "]";
}

// The handle under the handles' parent (28, 0): its number and the origin
// of its geometry segment (k, 3000) as "x y z"; 0 and "none" without one.
std::pair<int32_t, std::string> ee_handle(const std::string& segments) {
    bool in_handles = false;
    for (const std::string& line : lines_of(segments)) {
        if (line.starts_with("  segment ")) in_handles = line.starts_with("  segment 28 0 ");
        if (!in_handles) continue;
        std::istringstream words(line);
        std::string word;
        EeName name{};
        if (!(words >> word >> name[0] >> name[1]) || word != "segment" || name[1] != 3000) continue;
        const std::size_t matrix = line.find(" matrix ");
        std::vector<std::string> values;
        if (matrix != std::string::npos) {
            std::istringstream numbers(line.substr(matrix + 8));
            for (std::string value; numbers >> value;) values.push_back(value);
        }
        return {name[0], values.size() == 16 ? values[12] + " " + values[13] + " " + values[14] : "no matrix"};
    }
    return {0, "none"};
}

// The sensitivity of the Edit menu's Undo and Redo.
std::string ee_undo_items(const std::string& dump) {
    std::string items;
    for (const char* item : {"UNDO", "REDO"}) {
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

TEST(KrvhostEquipmentEditor, LevelsPicksAndAMoveOfTheVesselsSaddleInTheEditor) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string folder = project.run_in_folder("equipment_editor");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "edit_menu.zekfrm",
                               std::filesystem::path(folder) / "edit_menu.zekfrm");
    const std::filesystem::path snapshots = project.dir().path() / "snapshots";
    std::filesystem::create_directories(snapshots);
    const HostRun run = project.run({"--graphics", "--events", KRV_EQUIPMENT_EDITOR_EVENTS, "--snapshots",
                                     snapshots.string(), "--project", "ABC", "--user", "SYSTEM", "--password-file",
                                     project.file_with("password", SampleProject::password() + "\n"), "--mdb",
                                     "/DESIGN"},
                                    "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every line of the script found its widget, and no alert came up";
    const auto dump = [&](const char* stage) { return read_whole_file(snapshots / (std::string(stage) + ".dump")); };
    const auto segments = [&](const char* stage) {
        return read_whole_file(snapshots / (std::string(stage) + "-segments.txt"));
    };
    const std::string last = dump("left");
    EXPECT_EQ(ee_window_lines(last, "Direction "), std::vector<std::string>{"Direction W"});
    EXPECT_EQ(ee_window_lines(last, "Through "), std::vector<std::string>{"Through E 5000mm N 2500mm U 1000mm"});
    EXPECT_EQ(ee_window_lines(last, "Radius "), std::vector<std::string>{"Radius 2000mm"});
    const std::vector<EeName> references = ee_references(last);
    ASSERT_EQ(references.size(), 4U) << last;
    const EeName vessel = references[0];
    const EeName shell = references[1];
    const EeName saddle = references[2];
    const std::map<EeName, std::string> names{
        {vessel, "/VESSEL"}, {shell, "/SHELL"}, {saddle, "/SADDLE1"}, {references[3], "/PUMP"}};

    // The script's pixels: the shell's side over its middle saddle-free
    // stretch, /PUMP's casing, /SADDLE1's leg, and the handle's X arrow.
    const EePixel on_shell = ee_pixel(3000, 1500);
    const EePixel on_pump = ee_pixel(4000, 1500);
    const EePixel on_saddle = ee_pixel(1000, 250);
    ASSERT_EQ(on_shell, (EePixel{250, 150}));
    ASSERT_EQ(on_pump, (EePixel{350, 150}));
    ASSERT_EQ(on_saddle, (EePixel{50, 275}));
    const std::optional<IdBuffer> shown = read_ids(snapshots / "shown-view1.ids");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width, 400);
    ASSERT_EQ(shown->height, 400);
    EXPECT_EQ(shown->segment(on_shell.first, on_shell.second), shell);
    EXPECT_EQ(shown->segment(on_saddle.first, on_saddle.second), saddle);
    const EeName pump_face = shown->segment(on_pump.first, on_pump.second);
    EXPECT_GT(pump_face[0], 0) << "the casing is drawn there";
    EXPECT_NE(pump_face, vessel);
    EXPECT_NE(pump_face, shell);

    // The model editor picks the equipment and offers its editor.
    EXPECT_EQ(ee_highlighted(segments("vessel"), names), "[/VESSEL]");
    const std::vector<std::string> vessel_menu = ee_popups_at(dump("entered"), on_shell);
    ASSERT_EQ(vessel_menu.size(), 1U) << dump("entered");
    EXPECT_EQ(vessel_menu[0], "Edit equipment|-|Deselect all|Deselect current|-|Hide|Remove from draw list|-");
    EXPECT_EQ(ee_highlighted(segments("entered"), names), "[]") << "the editor starts with nothing selected";

    // In the editor the shell is picked below /VESSEL: its menu offers to
    // edit it by its type and to leave, and no climb at the equipment.
    const std::vector<std::string> shell_menus = ee_popups_at(dump("descended"), on_shell);
    ASSERT_EQ(shell_menus.size(), 2U) << dump("descended");
    EXPECT_EQ(shell_menus[1],
              "Edit CYLI|Exit equipment editor|-|Select|> EQUI  /VESSEL|-|Deselect all|Deselect current|-|Hide|"
              "Remove from draw list|-");
    EXPECT_EQ(ee_highlighted(segments("descended"), names), "[]") << "221 leaves the new level unselected";

    // Below the shell /PUMP selects nothing; the popup button over it opens
    // the menu with the climb, and the climb selects the shell again.
    EXPECT_EQ(ee_highlighted(segments("pump"), names), "[]");
    EXPECT_EQ(ee_highlighted(segments("climbed"), names), "[/SHELL]");
    const std::vector<std::string> pump_menus = ee_popups_at(dump("climbed"), on_pump);
    ASSERT_EQ(pump_menus.size(), 1U) << dump("climbed");
    EXPECT_EQ(pump_menus[0], "Edit owner|Exit equipment editor|-|Deselect all|-|Hide|Remove from draw list|-");

    // The saddle's handle stands at its origin; the pixel pressed shows its
    // X arrow (k, 3000 + 6, the XAxis move mode's part), which the vessel's
    // turn points north.
    EXPECT_EQ(ee_highlighted(segments("saddle"), names), "[/SADDLE1]");
    const auto [handle, origin] = ee_handle(segments("saddle"));
    EXPECT_EQ(origin, "5000 1000 500");
    const EePixel press = ee_pixel(1400, 500);
    ASSERT_EQ(press, (EePixel{90, 250})) << "the script's press";
    ASSERT_EQ(ee_pixel(1450, 500), (EePixel{95, 250})) << "the script's release";
    const std::optional<IdBuffer> before_move = read_ids(snapshots / "saddle-view1.ids");
    ASSERT_TRUE(before_move);
    EXPECT_EQ(before_move->segment(press.first, press.second), (EeName{handle, 3006}));

    // 50 mm north in one step; its undo gives back the position and the
    // selection, and the editor stays at the equipment's level.
    EXPECT_EQ(ee_window_lines(last, "POS "),
              (std::vector<std::string>{"POS E 5000mm N 1050mm U 500mm", "POS E 5000mm N 1000mm U 500mm"}));
    EXPECT_EQ(ee_handle(segments("moved")).second, "5000 1050 500");
    EXPECT_EQ(ee_undo_items(dump("saddle")), "UNDO=0 REDO=0");
    EXPECT_EQ(ee_undo_items(dump("moved")), "UNDO=1 REDO=0");
    EXPECT_EQ(ee_undo_items(dump("undone")), "UNDO=0 REDO=1");
    EXPECT_EQ(ee_handle(segments("undone")).second, "5000 1000 500");
    EXPECT_EQ(ee_highlighted(segments("undone"), names), "[/SADDLE1]");
    const std::vector<std::string> saddle_menus = ee_popups_at(last, on_saddle);
    ASSERT_EQ(saddle_menus.size(), 1U) << last;
    EXPECT_EQ(saddle_menus[0],
              "Exit equipment editor|-|Select|> EQUI  /VESSEL|-|Deselect all|Deselect current|-|Hide|"
              "Remove from draw list|-");
}

}  // namespace
}  // namespace krv::testing
