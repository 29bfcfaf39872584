// krvhost --graphics: the module on the headless toolkit, driven by an event
// script read whole before the module starts, with snapshots of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/host_options.h"
#include "host_run.h"
#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"

namespace krv::testing {
namespace {

constexpr gdi::Colour kTurquoise = 64 | 224 << 8 | 208 << 16;

class KrvhostGraphics : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    HostRun run_script(const std::string& script, bool snapshots = true) {
        return run_events(project.file_with("session.events", script), snapshots);
    }

    HostRun run_events(const std::string& events, bool snapshots = true) {
        std::vector<std::string> arguments{"--graphics", "--events", events};
        if (snapshots) {
            std::filesystem::create_directories(snapshots_);
            arguments.insert(arguments.end(), {"--snapshots", snapshots_.string()});
        }
        arguments.insert(arguments.end(), {"--project", "ABC", "--user", "SYSTEM", "--password-file",
                                           project.file_with("password", SampleProject::password() + "\n"), "--mdb",
                                           "/DESIGN"});
        return project.run(arguments, "");
    }

    SampleProject project;
    std::filesystem::path snapshots_ = project.dir().path() / "snapshots";
};

TEST_F(KrvhostGraphics, AMalformedScriptIsRefusedBeforeTheModuleStarts) {
    const HostRun run = run_script("snapshot first\njump !!VOSKSYS\nsnapshot second\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "events line 2: unknown event \"jump\"\n");
    EXPECT_EQ(run.out, "") << "the module did not start";
    EXPECT_TRUE(std::filesystem::is_empty(snapshots_)) << "nothing of the script ran";
    const HostRun without = run_script("snapshot first\n", false);
    EXPECT_EQ(without.status, 2);
    EXPECT_EQ(without.err, "events line 1: snapshot without a snapshot directory\n");
}

TEST_F(KrvhostGraphics, TheScriptRunsOnTheSystemFormAndTheHostEndsWhenItIsUsedUp) {
    const HostRun run = run_script("# the screen after the start\nsnapshot start\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string dump = read_whole_file(snapshots_ / "start.dump");
    EXPECT_TRUE(has(dump, "Panel \"!!VOSKSYS\"")) << dump;
    EXPECT_TRUE(has(dump, "mapped=1 sensitive=1 text=\"SOLTIRA MUVO KORVAL\"")) << dump;
    gdi::Raster picture;
    ASSERT_TRUE(kandor::kandor_read_png((snapshots_ / "start-VOSKSYS.png").string(), picture));
    EXPECT_EQ(picture.pixel(picture.width / 2, picture.height / 2), kTurquoise);
}

// The session of the sample: SHOW typed into the command window, the demo
// form's fields typed into and OK pressed, then /E1 and Q NAME typed.
TEST_F(KrvhostGraphics, TheDemoSessionLeavesTheGoldenScreen) {
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    const HostRun run = run_events(KRV_DEMO_EVENTS);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every line of the script found its widget";
    const Transcript expected = read_transcript(KRV_DEMO_DUMP);
    ASSERT_EQ(expected.problem, "");
    expect_transcript(read_whole_file(snapshots_ / "demo.dump"), expected);
    gdi::Raster picture;
    ASSERT_TRUE(kandor::kandor_read_png((snapshots_ / "demo-VOSKSYS.png").string(), picture));
    EXPECT_EQ(picture.pixel(2, picture.height / 2), kTurquoise) << "the system form's background";
    EXPECT_FALSE(std::filesystem::exists(snapshots_ / "demo-DEMO.png")) << "the demo form is off the screen";
}

// The sample form's menus: File opened before each field is chosen, the
// units switched, the toggle clicked and the paragraph's popup called up.
TEST_F(KrvhostGraphics, TheMenusSessionRunsEachFieldInTurnAndShowsThePopupAtTheClick) {
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    const HostRun run = run_events(KRV_MENUS_EVENTS);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every line of the script found its widget";
    const std::string dump = read_whole_file(snapshots_ / "menus.dump");
    std::vector<std::string> said;
    for (const std::string& line : lines_of(dump)) {
        if (line.starts_with("    line ")) said.push_back(line.substr(9));
    }
    const auto at = [&](const std::string& text) {
        return std::find(said.begin(), said.end(), "\"" + text + "\"") - said.begin();
    };
    const auto count = static_cast<std::ptrdiff_t>(said.size());
    EXPECT_LT(at("new"), at("Shaded")) << dump;
    EXPECT_LT(at("Shaded"), count) << dump;
    EXPECT_EQ(std::count(said.begin(), said.end(), "\"Shaded\""), 2) << "switched on, then off";
    EXPECT_LT(at("units"), count) << dump;
    EXPECT_LT(at("shade"), count) << dump;
    EXPECT_TRUE(has(dump, "Panel \"!!CHILD\"")) << "More... shows the child form";
    // The popup's corner lies at the click, its one field below it.
    EXPECT_TRUE(has(dump, "Popup \"!!MENUS.POPUPBASE\" client=")) << dump;
    const std::size_t popup = dump.find("Popup \"!!MENUS.POPUPBASE\"");
    ASSERT_NE(popup, std::string::npos);
    EXPECT_TRUE(dump.substr(popup, dump.find('\n', popup) - popup).find(" x=220 y=40 ") != std::string::npos) << dump;
    EXPECT_TRUE(has(dump, "MenuItem \"!!MENUS.POP.PICK\"")) << dump;
    // The bar's row: each title in its cell of the 8 x 16 font, 8 pixels in
    // and padded by 16, "File" then "Help".
    gdi::Raster picture;
    ASSERT_TRUE(kandor::kandor_read_png((snapshots_ / "menus-MENUS.png").string(), picture));
    const auto inked = [&](int32_t x0, int32_t characters) {
        int32_t dark = 0;
        for (int32_t y = 1; y < 16; ++y) {
            for (int32_t x = x0; x < x0 + characters * 8; ++x) dark += picture.pixel(x, y) == 0 ? 1 : 0;
        }
        return dark;
    };
    EXPECT_GT(inked(16, 4), 20) << "File";
    EXPECT_GT(inked(64, 4), 20) << "Help";
    EXPECT_EQ(inked(100, 4), 0) << "nothing after the last title";
}

// The sample's edit menu form: its fields are bound by the tags of their
// callback texts when their menu first opens. Nothing is selected and no
// step is on the undo stack, so Undo, Redo and Delete are greyed; the view
// is parallel, so Walk is greyed too, and Restore 1 waits for Save 1 in
// the form's view. The field without a tag keeps its own callback.
TEST_F(KrvhostGraphics, TheEditMenuFieldsGreyAndRunByTheTagsOfTheirCallbackTexts) {
    const std::string folder = project.run_in_folder("edit_menu");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "edit_menu.zekfrm",
                               std::filesystem::path(folder) / "edit_menu.zekfrm");
    std::string script;
    for (const char* command : {"$M edit_menu.zekfrm", "SHOW !!EDITMENU"}) {
        script += "type !!VOSKSYS.VOSKCOM '" + std::string(command) + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    }
    script += "select !!EDITMENU.BAR.EDIT\nselect !!EDITMENU.BAR.SETTINGS\nselect !!EDITMENU.BAR.VIEW\n"
              "snapshot fresh\n"
              "select !!EDITMENU.VIEW.SAV1\nselect !!EDITMENU.BAR.VIEW\nselect !!EDITMENU.VIEW.SAY\n"
              "select !!EDITMENU.BAR.VIEW\nsnapshot saved\n";
    const HostRun run = run_script(script);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every line of the script found its widget";
    // The sensitivity of each field's item, by the field's name.
    const auto states = [&](const std::string& snapshot) {
        std::string text;
        for (const std::string& line : lines_of(read_whole_file(snapshots_ / (snapshot + ".dump")))) {
            const std::size_t name = line.find("Item \"!!EDITMENU.");
            const std::size_t sensitive = line.find(" sensitive=");
            if (name == std::string::npos || sensitive == std::string::npos) continue;
            const std::size_t start = name + 17;
            text += line.substr(start, line.find('"', start) - start) + "=" + line.substr(sensitive + 11, 1) + " ";
        }
        return text;
    };
    const std::string fresh = "EDIT.MOED=1 EDIT.UNDO=0 EDIT.REDO=0 EDIT.DELS=0 SETTINGS.HCOR=1 SETTINGS.HCBL=1 "
                              "SETTINGS.WHWM=1 VIEW.ROTE=1 VIEW.WALK=0 VIEW.SAV1=1 VIEW.REV1=";
    EXPECT_EQ(states("fresh"), fresh + "0 VIEW.PERS=1 VIEW.SAY=1 ");
    EXPECT_EQ(states("saved"), fresh + "1 VIEW.PERS=1 VIEW.SAY=1 ");
    EXPECT_TRUE(has(read_whole_file(snapshots_ / "saved.dump"), "line \"said\"")) << "the untagged field's own callback";
}

// The members form shown and a name typed into it, then its macro reads and
// sets the form's members and fills its list from a query: each answer shows
// in the command window.
TEST_F(KrvhostGraphics, TheMembersMacroReadsAndSetsTheFormsMembers) {
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    const std::string folder = project.run_in_folder("members");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "members.mac",
                               std::filesystem::path(folder) / "members.mac");
    const HostRun run = run_events(KRV_MEMBERS_EVENTS);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every line of the script found its widget";
    const std::string dump = read_whole_file(snapshots_ / "members.dump");
    std::vector<std::string> shown;
    for (const std::string& line : lines_of(dump)) {
        if (line.starts_with("    line \"<")) shown.push_back(line.substr(9));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"\"<STRING> 'abc'\"", "\"<BOOLEAN> FALSE\"", "\"<BOOLEAN> TRUE\"",
                                               "\"<REAL> 600\"", "\"<ARRAY>\"", "\"<STRING> 'second item'\"",
                                               "\"<STRING> 'Pick an element'\"", "\"<STRING> 'abc'\"",
                                               "\"<STRING> 'Members'\""}))
        << dump;
}

// A rectangle of the widget dump, in the pixels of the window.
struct DumpRect {
    int32_t x = 0, y = 0, w = 0, h = 0;
    bool overlaps(const DumpRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// A widget of a dump: its name, its rectangle, and its tag's and box's
// when the tag stands apart; the window's own corner counts as 0, 0.
struct DumpedWidget {
    std::string name;
    std::size_t depth = 0;
    DumpRect rect;
    std::optional<DumpRect> tag;
    DumpRect box;
    std::vector<std::size_t> ancestors;  // indices, the window first
};

std::vector<DumpedWidget> dumped_widgets(const std::string& dump, const std::string& window) {
    const auto word = [](const std::string& line, const std::string& key) -> std::optional<std::string> {
        const std::size_t at = line.find(" " + key + "=");
        if (at == std::string::npos) return std::nullopt;
        const std::size_t start = at + key.size() + 2;
        return line.substr(start, line.find(' ', start) - start);
    };
    const auto rect_of = [](const std::string& text, int32_t dx, int32_t dy) {
        DumpRect r;
        std::istringstream in(text);
        char comma = 0;
        in >> r.x >> comma >> r.y >> comma >> r.w >> comma >> r.h;
        r.x += dx;
        r.y += dy;
        return r;
    };
    std::vector<DumpedWidget> widgets;
    std::vector<std::size_t> path;  // the widget at each depth
    bool inside = false;
    for (const std::string& line : lines_of(dump)) {
        const std::size_t depth = line.find_first_not_of(' ') / 2;
        if (depth == 0) inside = has(line, " \"" + window + "\" ");
        if (!inside || !word(line, "x")) continue;
        DumpedWidget w;
        w.name = line.substr(line.find('"') + 1, line.find('"', line.find('"') + 1) - line.find('"') - 1);
        w.depth = depth;
        path.resize(depth);
        w.ancestors = path;
        // Offsets inside the window: the window's own corner left out.
        int32_t dx = 0, dy = 0;
        for (const std::size_t up : path) {
            if (widgets[up].depth == 0) continue;
            dx = widgets[up].rect.x;
            dy = widgets[up].rect.y;
        }
        w.rect = depth == 0 ? DumpRect{0, 0, std::stoi(*word(line, "w")), std::stoi(*word(line, "h"))}
                            : DumpRect{std::stoi(*word(line, "x")) + dx, std::stoi(*word(line, "y")) + dy,
                                       std::stoi(*word(line, "w")), std::stoi(*word(line, "h"))};
        w.box = w.rect;
        if (const auto tag = word(line, "tag")) {
            w.tag = rect_of(*tag, dx, dy);
            w.box = rect_of(*word(line, "box"), dx, dy);
        }
        path.push_back(widgets.size());
        widgets.push_back(std::move(w));
    }
    return widgets;
}

// Every tag of a form stands apart from its box, beside or above it as the
// form's layout made room for it, and clear of every other gadget of the
// form; a frame's gadgets lie in its box, below its tag: in the sample's
// forms, and in one of every kind whose tag stands apart.
TEST_F(KrvhostGraphics, NoTagLiesUnderItsFieldOrAnotherGadget) {
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    const std::string folder = project.run_in_folder("tags");
    std::ofstream(std::filesystem::path(folder) / "tags.zekfrm")
        << "SETUP FORM !!TAGS DIALOG\nTITLE 'Tags'\nFRAME .box 'Values'\nTEXT .name 'Name' WIDTH 10 IS STRING\n"
           "OPTION .kind 'Kind' WIDTH 6\nEXIT\nLIST .items 'Items' WIDTH 12 HEIGHT 3\n"
           "TEXTPANE .notes 'Notes' WIDTH 20 HEIGHT 2\nRGROUP .size 'Size' HORIZONTAL ADD TAG 'Small' ADD TAG 'Large'\n"
           "TEXT .count 'Count' WIDTH 4 IS REAL\nEXIT\n";
    std::string script;
    for (const char* command : {"SHOW !!demo", "SHOW !!MENUS", "SHOW !!MEMBERS", "$M tags.zekfrm", "SHOW !!TAGS"}) {
        script += "type !!VOSKSYS.VOSKCOM '" + std::string(command) + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    }
    const HostRun run = run_script(script + "snapshot forms\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string dump = read_whole_file(snapshots_ / "forms.dump");
    std::size_t tags = 0;
    for (const char* form : {"!!DEMO", "!!MENUS", "!!MEMBERS", "!!TAGS"}) {
        const std::vector<DumpedWidget> widgets = dumped_widgets(dump, form);
        ASSERT_FALSE(widgets.empty()) << form << "\n" << dump;
        for (const DumpedWidget& w : widgets) {
            if (!w.tag) continue;
            ++tags;
            EXPECT_FALSE(w.tag->overlaps(w.box)) << w.name << " under its box";
            for (std::size_t i = 0; i < widgets.size(); ++i) {
                const DumpedWidget& other = widgets[i];
                if (&other == &w || std::find(w.ancestors.begin(), w.ancestors.end(), i) != w.ancestors.end()) continue;
                EXPECT_FALSE(w.tag->overlaps(other.rect)) << w.name << "'s tag under " << other.name;
            }
        }
    }
    EXPECT_GE(tags, 14U) << "every tag that stands apart was found\n" << dump;
}

// Each line entered in the command window shows there before what it answers;
// Enter on an empty line runs and shows nothing.
TEST_F(KrvhostGraphics, ACommandEnteredInTheCommandWindowIsEchoedAboveItsAnswer) {
    const HostRun run = run_script(
        "type !!VOSKSYS.VOSKCOM 'Q NAME'\nkey !!VOSKSYS.VOSKCOM 13\nkey !!VOSKSYS.VOSKCOM 13\n"
        "type !!VOSKSYS.VOSKCOM 'NOSUCHWORD'\nkey !!VOSKSYS.VOSKCOM 13\n"
        "type !!VOSKSYS.VOSKCOM '/E1'\nkey !!VOSKSYS.VOSKCOM 13\ntype !!VOSKSYS.VOSKCOM 'Q NAME'\n"
        "key !!VOSKSYS.VOSKCOM 13\nsnapshot echo\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> shown;
    for (const std::string& line : lines_of(read_whole_file(snapshots_ / "echo.dump"))) {
        // Where the error happened is another matter than its order.
        if (line.starts_with("    line ") && !line.starts_with("    line \" In line")) shown.push_back(line.substr(9));
    }
    ASSERT_GE(shown.size(), 3U);
    shown.erase(shown.begin(), shown.begin() + 3);  // the banner, its copyright and a blank line
    EXPECT_EQ(shown, (std::vector<std::string>{"\"Q NAME\"", "\"\"", "\"NAME /*\"", "\"NOSUCHWORD\"",
                                               "\"(47,15)   Command not recognised here\"", "\"^^NOSUCHWORD\"",
                                               "\"/E1\"", "\"Q NAME\"", "\"\"", "\"NAME /E1\""}));
}

// The command window shows the line being typed after the prompt, and
// scrolls through the lines it keeps: Page Up a page back, the wheel three
// lines a step, and typing there brings its end back in sight.
TEST_F(KrvhostGraphics, TheCommandWindowShowsTheTypedLineAndScrollsThroughItsLines) {
    const std::string on = "type !!VOSKSYS.VOSKCOM 'Q ATT'\nkey !!VOSKSYS.VOSKCOM 13\n";
    const std::string wheel = "wheel !!VOSKSYS.VOSKCOM DOWN\n";
    const HostRun run = run_script(on + on + "snapshot end\ntype !!VOSKSYS.VOSKCOM 'Q'\nsnapshot typed\n" +
                                   "set !!VOSKSYS.VOSKCOM ''\nkey !!VOSKSYS.VOSKCOM 33\nsnapshot back\n" +
                                   wheel + wheel + wheel + wheel + wheel + wheel + "snapshot wheeled\n" +
                                   "key !!VOSKSYS.VOSKCOM 33\n" +
                                   "type !!VOSKSYS.VOSKCOM 'Q'\nset !!VOSKSYS.VOSKCOM ''\nsnapshot again\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, gdi::Raster> shown;
    for (const char* snapshot : {"end", "typed", "back", "wheeled", "again"}) {
        ASSERT_TRUE(kandor::kandor_read_png((snapshots_ / (std::string(snapshot) + "-VOSKSYS.png")).string(),
                                            shown[snapshot]))
            << snapshot;
    }
    EXPECT_TRUE(has(read_whole_file(snapshots_ / "typed.dump"), "    input \"Q\"\n"));
    // The input line is the window's last row: only it changes as Q is typed.
    const gdi::Raster& end = shown["end"];
    const auto rows_differ = [&](const gdi::Raster& a, const gdi::Raster& b, int32_t from, int32_t to) {
        for (int32_t y = from; y < to; ++y) {
            for (int32_t x = 0; x < a.width; ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) return true;
            }
        }
        return false;
    };
    const int32_t input_top = end.height - 4 - 4 - 16;
    EXPECT_TRUE(rows_differ(end, shown["typed"], input_top, end.height)) << "the typed Q shows";
    EXPECT_FALSE(rows_differ(end, shown["typed"], 0, input_top - 2)) << "the lines above stay";
    EXPECT_TRUE(rows_differ(end, shown["back"], 0, input_top - 2)) << "Page Up showed earlier lines";
    EXPECT_TRUE(shown["wheeled"] == end) << "six steps of the wheel towards the user came back a page";
    EXPECT_TRUE(shown["again"] == end) << "typing brought the end back";
}

// A click that picks an element in a view makes it the current element, and
// the command window says so as Q NAME typed there answers: the vessel's
// shell, whose segment the click hit (the vessel itself is selected).
TEST_F(KrvhostGraphics, APickInAViewAnswersAsQNameWould) {
    const std::string folder = project.run_in_folder("pick");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "navigate.zekfrm",
                               std::filesystem::path(folder) / "navigate.zekfrm");
    std::string script;
    for (const char* command : {"$M navigate.zekfrm", "SHOW !!NAV",
                                "AUTOLIMITS E 4000 N 500 U 0 WRT /* TO E 6000 N 3500 U 2000 WRT /*", "ADD /VESSEL",
                                "EDIT !!NAV.V", "LOOK ISO", "EXIT"}) {
        script += "type !!VOSKSYS.VOSKCOM '" + std::string(command) + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    }
    const HostRun run = run_script(script +
                                   "move !!NAV.V 200 150\npress !!NAV.V 200 150 LEFT\nrelease !!NAV.V 200 150 CLICK\n"
                                   "type !!VOSKSYS.VOSKCOM 'Q NAME'\nkey !!VOSKSYS.VOSKCOM 13\nsnapshot picked\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string dump = read_whole_file(snapshots_ / "picked.dump");
    EXPECT_TRUE(has(dump, "    line \"EXIT\"\n    line \"\"\n    line \"NAME /SHELL\"\n    line \"Q NAME\"\n"
                          "    line \"\"\n    line \"NAME /SHELL\"\n"))
        << dump;
}

// ADD typed into the command window builds the element's segments in the
// graphics library's tree; a refused ADD is reported as every macro-language
// error is: its text and call stack in the command window, and the text again
// in the Error alert.
TEST_F(KrvhostGraphics, AddDrawsTheVesselAndARefusedAddAlertsItsMessage) {
    const HostRun run = run_script(
        "snapshot before\n"
        "type !!VOSKSYS.VOSKCOM 'ADD /VESSEL'\nkey !!VOSKSYS.VOSKCOM 13\nsnapshot added\n"
        "type !!VOSKSYS.VOSKCOM 'ADD ALL'\nkey !!VOSKSYS.VOSKCOM 13\nsnapshot refused\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // /VESSEL at (5000, 2000, 0) turned a quarter, its shell's cylinder inside.
    const std::string vessel = "kind 300 attributes 1=194 matrix 0 1 0 0 -1 0 0 0 0 0 1 0 5000 2000 0 1\n";
    const std::string shell = "primitive 2 identifier 100 42 aux - data 500 3000 box 4500 500 1000 5500 3500 2000\n";
    const std::string before = read_whole_file(snapshots_ / "before-segments.txt");
    EXPECT_FALSE(has(before, vessel)) << before;
    const std::string added = read_whole_file(snapshots_ / "added-segments.txt");
    const std::size_t at = added.find(vessel);
    ASSERT_NE(at, std::string::npos) << added;
    EXPECT_NE(added.find(shell, at), std::string::npos) << added;
    EXPECT_EQ(read_whole_file(snapshots_ / "refused-segments.txt"), added) << "the refused ADD added nothing";

    const std::string text = "(2,556)   ALL must be given with a WITH expression, a volume or FOR";
    const std::string dump = read_whole_file(snapshots_ / "refused.dump");
    std::vector<std::string> window;
    // The alert's lines are filled to its width: its words, one space apart.
    std::string alert;
    bool in_alert = false;
    for (const std::string& line : lines_of(dump)) {
        if (!line.starts_with(" ")) in_alert = line.starts_with("Alert \"ealert\"");
        if (line.starts_with("    line ")) window.push_back(line.substr(9));
        if (in_alert && line.starts_with("  line \"")) {
            std::istringstream words(line.substr(8, line.size() - 9));
            for (std::string word; words >> word;) alert += (alert.empty() ? "" : " ") + word;
        }
    }
    ASSERT_GE(window.size(), 4U) << dump;
    EXPECT_EQ(std::vector<std::string>(window.end() - 4, window.end()),
              (std::vector<std::string>{"\"ADD ALL\"", "\"" + text + "\"", "\" In line 5 of Command/Form Input\"",
                                        "\"ADD ALL\""}))
        << dump;
    EXPECT_EQ(alert, "(2,556) ALL must be given with a WITH expression, a volume or FOR") << dump;
}

// The module's own view navigated by pointer lines: a middle drag turns the
// camera and a wheel step zooms it, each changing the view's picture; motion
// off the canvas (clamped) and a rest pass without a complaint.
TEST_F(KrvhostGraphics, AMiddleDragAndTheWheelOnTheModulesViewChangeItsPicture) {
    std::string script;
    for (const char* command : {"SETUP FORM !!NAV", "VIEW .V VOLUME SIZE 50 26 SHADED", "EXIT", "EXIT", "SHOW !!NAV",
                                "AUTOLIMITS E 3000 N 0 U -1000 WRT /* TO E 7000 N 4000 U 3000 WRT /*", "ADD /VESSEL",
                                "EDIT !!NAV.V", "LOOK ISO", "EXIT"}) {
        script += std::string("type !!VOSKSYS.VOSKCOM '") + command + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    }
    script += "snapshot before\n"
              "press !!NAV.V 100 100 MIDDLE\nmove !!NAV.V 102 100\nmove !!NAV.V 160 100\nrelease !!NAV.V 160 100\n"
              "snapshot turned\n"
              "move !!NAV.V 5000 5000\nrest !!NAV.V 100 100\nwheel !!NAV.V DOWN\nsnapshot zoomed\n";
    const HostRun run = run_script(script);
    EXPECT_EQ(run.status, 0) << run.err;
    gdi::Raster before, turned, zoomed;
    ASSERT_TRUE(kandor::kandor_read_png((snapshots_ / "before-view1.png").string(), before)) << run.err;
    ASSERT_TRUE(kandor::kandor_read_png((snapshots_ / "turned-view1.png").string(), turned));
    ASSERT_TRUE(kandor::kandor_read_png((snapshots_ / "zoomed-view1.png").string(), zoomed));
    const auto drawn = [](const gdi::Raster& r) {
        int n = 0;
        for (std::size_t i = 0; i + 2 < r.rgb.size(); i += 3) n += r.rgb[i] + r.rgb[i + 1] + r.rgb[i + 2] != 0 ? 1 : 0;
        return n;
    };
    EXPECT_GT(drawn(before), 0) << "the vessel is in the view";
    EXPECT_NE(turned.rgb, before.rgb) << "the drag turned the view";
    EXPECT_NE(zoomed.rgb, turned.rgb) << "the wheel zoomed it";
    EXPECT_FALSE(has(run.err, "events line")) << run.err;
}

// The sample's navigation form on limits whose half diagonal is 2061.5528,
// looked at isometrically, navigated by pointer lines with Q VOLUME after
// each step: a rotate drag below and beyond 4 pixels, a rotate drag that
// keeps its first axis, F2 and a zoom drag 200 pixels up, and one wheel
// step that zooms once.
TEST_F(KrvhostGraphics, NavigatingTheModulesViewByPointerLinesMovesItsCamera) {
    const std::string folder = project.run_in_folder("navigate");
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "navigate.zekfrm",
                               std::filesystem::path(folder) / "navigate.zekfrm");
    const auto typed = [](std::string_view command) {
        return "type !!VOSKSYS.VOSKCOM '" + std::string(command) + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    };
    std::string script;
    for (const char* command : {"$M navigate.zekfrm", "SHOW !!NAV",
                                "AUTOLIMITS E -1000 N -1500 U 0 WRT /* TO E 1000 N 1500 U 2000 WRT /*", "ADD /VESSEL",
                                "EDIT !!NAV.V", "LOOK ISO", "EXIT"}) {
        script += typed(command);
    }
    const std::string query = typed("EDIT !!NAV.V") + typed("Q VOLUME") + typed("EXIT");
    script += query;
    script += "press !!NAV.V 200 200 MIDDLE\nmove !!NAV.V 202 200\n" + query + "move !!NAV.V 240 200\n" + query +
              "release !!NAV.V 240 200\n";
    script += "press !!NAV.V 100 100 MIDDLE\nmove !!NAV.V 130 105\nmove !!NAV.V 130 165\nrelease !!NAV.V 130 165\n" + query;
    script += "key !!NAV.V 113\npress !!NAV.V 200 300 MIDDLE\nmove !!NAV.V 200 100\nrelease !!NAV.V 200 100\n" + query;
    script += "wheel !!NAV.V DOWN\n" + query;
    script += "snapshot navigated\n";
    const HostRun run = run_script(script);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every line of the script found its widget";
    const std::string dump = read_whole_file(snapshots_ / "navigated.dump");
    std::vector<std::string> answers;
    for (const std::string& line : lines_of(dump)) {
        for (const char* answer : {"Direction ", "Radius ", "Through "}) {
            if (line.starts_with(std::string("    line \"") + answer)) answers.push_back(line.substr(10, line.size() - 11));
        }
    }
    const std::string at_start = "Direction E 45 S 35.264 D|Radius 2062mm|Through E 0mm N 0mm U 1000mm";
    // One line per query: direction, radius and through point.
    std::string steps;
    for (const std::string& answer : answers) {
        if (!answer.starts_with("Direction")) steps += "|";
        steps += answer;
        if (answer.starts_with("Through")) steps += "\n";
    }
    EXPECT_EQ(steps, at_start + "\n" + at_start + "\n" +
                         "Direction S 27 E 35.264 D|Radius 2062mm|Through E 0mm N 0mm U 1000mm\n"
                         "Direction S 13.5 E 35.264 D|Radius 2062mm|Through E 0mm N 0mm U 1000mm\n"
                         "Direction S 13.5 E 35.264 D|Radius 1031mm|Through E 0mm N 0mm U 1000mm\n"
                         "Direction S 13.5 E 35.264 D|Radius 1546mm|Through E 0mm N 0mm U 1000mm\n")
        << dump;
}

// Without a script graphics mode opens windows: where none can open, krvhost
// says why in one line before the module starts; a script needs no display.
TEST_F(KrvhostGraphics, WithoutADisplayOnlyAScriptedSessionRuns) {
    project.drop_environment("DISPLAY");
    project.drop_environment("WAYLAND_DISPLAY");
    const std::vector<std::string> windows = {"--graphics", "--project", "ABC"};
    const HostRun run = project.run(windows, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string(KRV_WINDOW_BACKEND ? krvhost::kNoDisplay : krvhost::kNoWindowBackend) + "\n");
    EXPECT_EQ(run.out, "") << "the module did not start";
    const HostRun scripted = run_script("snapshot start\n");
    EXPECT_EQ(scripted.status, 0) << scripted.err;
    EXPECT_TRUE(std::filesystem::exists(snapshots_ / "start-VOSKSYS.png"));
    project.run_krvhost_as(KRV_KRVHOST_WITHOUT_WINDOW);
    const HostRun without = project.run(windows, "");
    EXPECT_EQ(without.status, 2);
    EXPECT_EQ(without.err, std::string(krvhost::kNoWindowBackend) + "\n");
    EXPECT_EQ(without.out, "") << "the module did not start";
}

TEST_F(KrvhostGraphics, GraphicsOptionsComeWithGraphics) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--events", "x"}, std::vector<std::string>{"--snapshots", "x"},
          std::vector<std::string>{"--graphics", "--graphics"}}) {
        const HostRun run = project.run(arguments, "");
        EXPECT_EQ(run.status, 2) << arguments.front();
        EXPECT_TRUE(run.err.starts_with("usage: krvhost")) << run.err;
    }
    const HostRun missing = project.run({"--graphics", "--events", (project.dir().path() / "none").string()}, "");
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(has(missing.err, "krvhost: the event script ")) << missing.err;
    const HostRun folder = project.run({"--graphics", "--snapshots", (project.dir().path() / "none").string()}, "");
    EXPECT_EQ(folder.status, 2);
    EXPECT_TRUE(has(folder.err, "is not a folder")) << folder.err;
}

}  // namespace
}  // namespace krv::testing
