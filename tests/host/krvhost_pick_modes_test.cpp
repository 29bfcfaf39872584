// The pick input modes through krvhost --graphics on the sample, as a user
// picks in a form's view: the form !!PICKS with a view and a mode of each
// kind, whose view callback lists the mode's DATA array. The view looks
// down on /PUMP from a set eye, so that each pixel the script presses
// follows from the view; each pick presses, drags and releases there with
// one mode current.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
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
constexpr double kPickElevation = 60.0 * std::numbers::pi / 180.0;
constexpr Point kPickThrough{5100, 4000, 321};
constexpr double kPickRadius = 2000;
constexpr int32_t kPickCanvas = 400;
constexpr Point kPickPump{5000, 4000, 0};

Pixel pick_pixel_of(const Point& p) {
    const double scale = kPickCanvas / (2.0 * kPickRadius);
    const double east = p[0] - kPickThrough[0];
    const double up = (p[1] - kPickThrough[1]) * std::sin(kPickElevation) + (p[2] - kPickThrough[2]) * std::cos(kPickElevation);
    return {static_cast<int32_t>(std::floor(kPickCanvas / 2.0 + east * scale)),
            static_cast<int32_t>(std::floor(kPickCanvas / 2.0 - up * scale))};
}

std::string quoted(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out;
}

std::string pick_typed(const std::string& command) {
    return "type !!VOSKSYS.VOSKCOM '" + quoted(command) + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
}

std::string pick_pointer(const std::string& verb, const Pixel& at, const std::string& tail = "") {
    return verb + " !!PICKS.V " + std::to_string(at.first) + " " + std::to_string(at.second) + tail + "\n";
}

// The command window's lines from the first that begins with the text on.
std::vector<std::string> shown_lines(const std::string& dump) {
    std::vector<std::string> found;
    for (const std::string& line : lines_of(dump)) {
        if (line.starts_with("    line \"") && line.ends_with("\"")) found.push_back(line.substr(10, line.size() - 11));
    }
    return found;
}

// A pick with a mode made current: a press, a drag over the same pixel and
// the release, then a line that marks the end.
struct ModePick {
    std::string mode;
    Pixel at;
};

std::string pick_lines(const ModePick& pick) {
    std::string script = pick_typed("!v = !!PICKS.V") + pick_typed("!v.SETINMODE('" + pick.mode + "')");
    script += pick_pointer("press", pick.at, " LEFT") + pick_pointer("move", pick.at) + pick_pointer("release", pick.at);
    return script + pick_typed("$P -- " + pick.mode + " done");
}

// The window's lines from the first pick on, less the typed commands, the
// detail mode's slots left at their defaults and the members of a POSITION
// that its line shows.
std::string picked_lines(const std::vector<std::string>& lines) {
    std::string out;
    bool started = false;
    for (const std::string& line : lines) {
        if (line.starts_with("$P -- ")) {
            started = true;
            continue;
        }
        if (!started && !line.starts_with("<ARRAY>")) continue;
        started = true;
        const bool detail_slot = line.starts_with("   [1") && line.size() > 5 && line[5] != ']' &&
                                 (line.ends_with("<STRING> ' '") || line.ends_with("<REAL> 0"));
        const bool member = line.starts_with("   ORIGIN ") || line.starts_with("   EAST ") ||
                            line.starts_with("   NORTH ") || line.starts_with("   UP ");
        if (line.starts_with("!v") || line.starts_with("q var ") || line.empty() || detail_slot || member ||
            line == "no prompt") {
            continue;
        }
        out += line + "\n";
    }
    return out;
}

class KrvhostPickModes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(project_.built()) << project_.build_errors();
        folder_ = project_.run_in_folder("picks");
        std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_FORMS_DIR) / "picks.zekfrm",
                                   std::filesystem::path(folder_) / "picks.zekfrm");
        snapshots_ = project_.dir().path() / "snapshots";
        std::filesystem::create_directories(snapshots_);
    }
    // The script's view set up, the mode made current, then the pointer
    // lines; the command window's lines at the end.
    std::vector<std::string> run_with(const std::string& pointer_lines, const std::string& alerts = "") {
        std::string script;
        for (const char* command :
             {"$M picks.zekfrm", "SHOW !!PICKS", "EDIT !!PICKS.V",
              "LIMITS E 4000 N 3000 U -500 WRT /* TO E 6000 N 5000 U 2500 WRT /*", "LOOK N 60 D",
              "THROUGH E 5100 N 4000 U 321 WRT /*", "RADIUS 2000", "EXIT", "ADD /PUMP"}) {
            script += pick_typed(command);
        }
        script += "key !!PICKS.V 119\n" + pointer_lines + "snapshot end\n";
        const HostRun run = project_.run({"--graphics", "--events", project_.file_with("picks.events", script),
                                          "--snapshots", snapshots_.string(), "--project", "ABC", "--user", "SYSTEM",
                                          "--password-file",
                                          project_.file_with("password", SampleProject::password() + "\n"), "--mdb",
                                          "/DESIGN"},
                                         "");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, alerts);
        return shown_lines(read_whole_file(snapshots_ / "end.dump"));
    }
    SampleProject project_;
    std::string folder_;
    std::filesystem::path snapshots_;
};

TEST_F(KrvhostPickModes, EachModeAnswersItsPickInTheDataArrayOrRunsNoCallback) {
    // The casing's face towards the eye (the cylinder of 600 stands from
    // 1000 to 2000 over /PUMP's origin); an aid line across the view above
    // it, and a pixel where nothing is drawn.
    const Pixel casing = pick_pixel_of({kPickPump[0], kPickPump[1] - 300, 1100});
    const Pixel aid = pick_pixel_of({kPickPump[0] + 50, kPickPump[1] - 300, 2300});
    const Pixel nothing{200, 5};
    std::string picks = pick_typed("AID LINE NUMBER 7 E 4900 N 3700 U 2300 TO E 5200 N 3700 U 2300");
    for (const ModePick& pick : std::vector<ModePick>{
             {"pick", casing},
             {"navigate", casing},
             {"any", aid},
             {"any", casing},
             {"point", casing},
             {"line", casing},
             {"pick", nothing},
             {"detail", casing},
         }) {
        picks += pick_lines(pick);
    }
    // The detail's points, in the world as no frame was chosen.
    for (const char* slot : {"13][1", "15][1", "15][2", "17][1", "17][4"}) {
        picks += pick_typed(std::string("q var !!PICKS.V.detail.data[") + slot + "]");
    }
    const std::vector<std::string> lines = run_with(picks);
    // The casing is an element of its own; the aid is the module's line of
    // number 7; no p-point of the casing is under the cursor; the 3D line
    // has no element; nothing under the cursor runs no callback; the detail
    // is the casing's vertex nearest the cursor with the edge and facet.
    const std::string casing_data =
        "<ARRAY>\n"
        "   [1]  <STRING> 'ELEMENT'\n"
        "   [2]  <STRING> ' '\n"
        "   [3]  <DBREF> =8193/77\n"
        "   [4]  <REAL> 0\n"
        "   [5]  <STRING> ' '\n"
        "   [6]  <STRING> ' '\n"
        "   [7]  <POSITION> E 5005 N 3700.49 U 1109.76 WRT /*\n"
        "   [8]  <DIRECTION> N 60 D WRT /*\n";
    EXPECT_EQ(picked_lines(lines), casing_data + "-- pick done\n" + casing_data + "-- navigate done\n" +
                                       "<ARRAY>\n"
                                       "   [1]  <STRING> 'KORVALAID'\n"
                                       "   [2]  <STRING> ' '\n"
                                       "   [4]  <REAL> 7\n"
                                       "   [5]  <STRING> ' '\n"
                                       "   [6]  <STRING> 'LINE'\n"
                                       "   [7]  <POSITION> E 5055 N 3879.33 U 2000 WRT /*\n"
                                       "   [8]  <DIRECTION> N 60 D WRT /*\n"
                                       "-- any done\n" +
                                       casing_data + "-- any done\n-- point done\n" +
                                       "<ARRAY>\n"
                                       "   [1]  <STRING> '3D_LINE'\n"
                                       "   [2]  <STRING> ' '\n"
                                       "   [4]  <REAL> 0\n"
                                       "   [5]  <STRING> ' '\n"
                                       "   [6]  <STRING> ' '\n"
                                       "   [7]  <POSITION> E 5005 N 3700.49 U 1109.76 WRT /*\n"
                                       "   [8]  <DIRECTION> N 60 D WRT /*\n"
                                       "-- line done\n-- pick done\n" + casing_data +
                                       "   [10]  <STRING> 'GEOM'\n"
                                       "   [11]  <STRING> 'VERTEX'\n"
                                       "   [12]  <REAL> 1\n"
                                       "   [13]  <ARRAY> 1 Elements\n"
                                       "   [14]  <REAL> 1\n"
                                       "   [15]  <ARRAY> 2 Elements\n"
                                       "   [16]  <REAL> 1\n"
                                       "   [17]  <ARRAY> 4 Elements\n"
                                       "-- detail done\n"
                                       // The casing's front line from its foot to its top, and
                                       // the corners of the facet it bounds.
                                       "<POSITION> E 5000 N 3700 U 1000 WRT /*\n"
                                       "<POSITION> E 5000 N 3700 U 2000 WRT /*\n"
                                       "<POSITION> E 5000 N 3700 U 1000 WRT /*\n"
                                       "<POSITION> E 5000 N 3700 U 1000 WRT /*\n"
                                       "<POSITION> E 5000 N 3700 U 2000 WRT /*\n");
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// PICK waits while the user picks in the view: the element under the
// cursor and the pick line come back in the array; a press on nothing
// rings the bell and waits on, and when the events run out the wait ends
// as a cancel does.
TEST_F(KrvhostPickModes, ThePickCommandAnswersTheElementAndThePickLineOrIsCancelled) {
    const Pixel casing = pick_pixel_of({kPickPump[0], kPickPump[1] - 300, 1100});
    const Pixel nothing{200, 5};
    std::string script = pick_typed("$P -- picks") + pick_typed("PICK ELEMENT !r");
    script += pick_pointer("press", casing, " LEFT") + pick_pointer("release", casing) + pick_typed("q var !r");
    script += pick_typed("PICK !s") + pick_pointer("press", nothing, " LEFT") + pick_pointer("release", nothing);
    const std::vector<std::string> lines =
        run_with(script, "kandor alert Error: (61,528)  No value can be taken from the cursor now\n");
    EXPECT_EQ(picked_lines(lines),
              "-- picks\n"
              "PICK ELEMENT !r\n"
              "<ARRAY>\n"
              "   [1]  <STRING> '=8193/77'\n"
              "   [2]  <STRING> 'N 60 D THROUGH E 5005 N 3700.49 U 1109.76'\n"
              "PICK !s\n"
              "Pick an element\n");
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// A mode's line gives it a callback of its own, qualifiers and the frame of
// its details; a line the mode cannot take is refused and makes no mode.
TEST_F(KrvhostPickModes, AModeLineGivesItsOwnCallbackQualifiersAndFrameOrIsRefused) {
    const Pixel casing = pick_pixel_of({kPickPump[0], kPickPump[1] - 300, 1100});
    std::string script;
    for (const char* command : {
             "EDIT !!PICKS.V",
             "INMODE .own 'KRV_PICK' CALLBACK '$P -- own callback'",
             "INMODE .cyli 'KRV_PICK' QUALIFIER ELEMENT 'TYPE EQ ''CYLI''' CALLBACK '$P -- cylinder taken'",
             "INMODE .equi 'KRV_PICK' QUALIFIER ELEMENT 'TYPE EQ ''EQUI''' CALLBACK '$P -- equipment taken'",
             "INMODE .noframe 'KRV_PICK_DETAIL'",
             "INMODE .badframe 'KRV_PICK_DETAIL' WRT /NOSUCH",
             "INMODE .framedpick 'KRV_PICK' WRT /ZONEG",
             "INMODE .unclosed 'KRV_PICK' QUALIFIER ELEMENT '(TYPE EQ ''EQUI'''",
             "INMODE .uncompiled 'KRV_PICK' QUALIFIER TUBE 'TYPE EQ EQ ''EQUI'''",
             "EXIT",
         }) {
        script += pick_typed(command);
    }
    script += pick_typed("$P -- modes");
    for (const char* mode : {"own", "cyli", "equi", "framed"}) script += pick_lines({mode, casing});
    script += pick_typed("q var !!PICKS.V.framed.data[13][1]");
    script += pick_typed("$P -- refused modes");
    for (const char* mode : {"noframe", "badframe", "framedpick", "unclosed", "uncompiled"}) {
        script += pick_typed(std::string("!v.SETINMODE('") + mode + "')");
    }
    std::string alerts;
    for (const char* refused : {" The  input  mode NOFRAME could not be created",
                                "The input mode  BADFRAME  could not be created",
                                "The input mode FRAMEDPICK could not be created",
                                "The input mode  UNCLOSED  could not be created",
                                "The input mode UNCOMPILED could not be created"}) {
        alerts += std::string("kandor alert Error: (61,598) ") + refused + "\n";
    }
    for (const char* unknown : {"noframe is not one of the words this method takes",
                                " badframe  is  not  one  of the words this method takes",
                                "framedpick is not  one  of  the words this method takes",
                                " unclosed  is  not  one  of the words this method takes",
                                "uncompiled is not  one  of  the words this method takes"}) {
        alerts += std::string("kandor alert Error: (61,620) ") + unknown + "\n";
    }
    const std::vector<std::string> lines = run_with(script, alerts);
    // The mode's own callback runs in place of the view's; the casing (a
    // cylinder) passes the one qualifier and not the other; the framed
    // detail's vertex is given in /ZONEG's frame (the zone is unmoved, so
    // the figures are the world's); the refused modes were never made.
    const std::string picked = picked_lines(lines);
    EXPECT_EQ(picked.substr(0, picked.find("<ARRAY>")),
              "-- modes\n-- own callback\n-- own done\n-- cylinder taken\n-- cyli done\n-- equi done\n");
    const std::size_t framed = picked.find("-- framed done\n");
    ASSERT_NE(framed, std::string::npos) << picked;
    EXPECT_EQ(picked.substr(framed),
              "-- framed done\n"
              "<POSITION> E 5000 N 3700 U 1000 WRT /ZONEG\n"
              "-- refused modes\n"
              "(61,620)  noframe is not one of the words this method takes\n"
              " In line 38 of Command/Form Input\n"
              "(61,620)  badframe is not one of the words this method takes\n"
              " In line 39 of Command/Form Input\n"
              "(61,620)  framedpick is not one of the words this method takes\n"
              " In line 40 of Command/Form Input\n"
              "(61,620)  unclosed is not one of the words this method takes\n"
              " In line 41 of Command/Form Input\n"
              "(61,620)  uncompiled is not one of the words this method takes\n"
              " In line 42 of Command/Form Input\n");
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// A tube is picked as tubing of the branch whose head it leaves (the
// reference's first word negated, as its segment is named); navigating
// from it climbs to the branch, /P100/B1 (=8193/79).
TEST_F(KrvhostPickModes, ATubeIsPickedAsTubingAndNavigatesToItsBranch) {
    const Pixel tube = pick_pixel_of({5000, 2000, 2600});
    std::string script;
    for (const char* command : {"EDIT !!PICKS.V", "LIMITS E 4000 N 1000 U -500 WRT /* TO E 6000 N 5000 U 3500 WRT /*",
                                "THROUGH E 5100 N 4000 U 321 WRT /*", "RADIUS 2000", "EXIT", "ADD /P100"}) {
        script += pick_typed(command);
    }
    for (const char* mode : {"pick", "navigate"}) script += pick_lines({mode, tube});
    const std::string tail = "   [4]  <REAL> 0\n"
                             "   [5]  <STRING> ' '\n"
                             "   [6]  <STRING> ' '\n"
                             "   [7]  <POSITION> E 5005 N 1943.34 U 2713.24 WRT /*\n"
                             "   [8]  <DIRECTION> N 60 D WRT /*\n";
    EXPECT_EQ(picked_lines(run_with(script)), "<ARRAY>\n"
                                              "   [1]  <STRING> 'TUBING'\n"
                                              "   [2]  <STRING> 'HEAD'\n"
                                              "   [3]  <DBREF> =-8193/79\n" +
                                                  tail + "-- pick done\n<ARRAY>\n"
                                                  "   [1]  <STRING> 'ELEMENT'\n"
                                                  "   [2]  <STRING> ' '\n"
                                                  "   [3]  <DBREF> =8193/79\n" +
                                                  tail + "-- navigate done\n");
}

// PICK's variable must be one it can make an array of: a form may not be
// deleted, so the command is abandoned with the form as it was.
TEST_F(KrvhostPickModes, ThePickCommandRefusesAVariableItCannotMakeAnArray) {
    const std::string script = pick_typed("PICK !!PICKS") + pick_typed("$P -- after") + pick_typed("q var !!PICKS.V");
    const std::vector<std::string> lines =
        run_with(script, "kandor alert Error: (46,42)  Variable  !!PICKS  may  not  be deleted\n");
    const std::string picked = picked_lines(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "(46,42)   Variable !!PICKS may not be deleted"), lines.end());
    EXPECT_TRUE(picked.starts_with("-- after\n") && picked.find("[G3D]") != std::string::npos) << picked;
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// The view on /VESSEL: the same direction, through the shell's middle.
constexpr Point kShellThrough{5000, 2000, 1500};

Pixel shell_pixel_of(const Point& p) {
    return pick_pixel_of({p[0] - kShellThrough[0] + kPickThrough[0], p[1] - kShellThrough[1] + kPickThrough[1],
                          p[2] - kShellThrough[2] + kPickThrough[2]});
}

std::string shell_view() {
    std::string script;
    for (const char* command : {"EDIT !!PICKS.V", "LIMITS E 4000 N 0 U 0 WRT /* TO E 6000 N 4000 U 3000 WRT /*",
                                "THROUGH E 5000 N 2000 U 1500 WRT /*", "RADIUS 2000", "EXIT", "ADD /VESSEL"}) {
        script += pick_typed(command);
    }
    return script;
}

// PICK PPOINT: the press shows the shell's p-points, the drag over p-point
// 2 (the centre of its south face, at N 500) makes it the candidate, and
// the release answers it.
TEST_F(KrvhostPickModes, ThePickCommandAnswersAPpointUnderTheCursor) {
    const Pixel point = shell_pixel_of({5000, 500, 1500});
    std::string script = shell_view() + pick_typed("$P -- picks") + pick_typed("PICK PPOINT !p");
    script += pick_pointer("press", point, " LEFT") + pick_pointer("move", point) + pick_pointer("release", point);
    script += pick_typed("q var !p");
    EXPECT_EQ(picked_lines(run_with(script)),
              "-- picks\n"
              "PICK PPOINT !p\n"
              "<ARRAY>\n"
              "   [1]  <STRING> 'P-point 2 of =8193/71'\n"
              "   [2]  <STRING> 'N 60 D THROUGH E 5005 N 500 U 1528.08'\n"
              "Pick a p-point\n");
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// PICK PLINE WITH: the view looks along /BEAM1's top, so that its TOS
// p-line runs through the view's centre; only the p-lines the expression
// passes are offered there.
TEST_F(KrvhostPickModes, ThePickCommandOffersOnlyThePlinesItsExpressionPasses) {
    const Pixel top{kPickCanvas / 2, kPickCanvas / 2};
    std::string script;
    for (const char* command : {"EDIT !!PICKS.V", "LIMITS E 0 N -500 U 2000 WRT /* TO E 4000 N 500 U 3500 WRT /*",
                                "THROUGH E 2000 N 0 U 3000 WRT /*", "RADIUS 500", "EXIT", "ADD /BEAM1"}) {
        script += pick_typed(command);
    }
    const auto pick = [&](const std::string& key) {
        return pick_typed("PICK PLINE WITH (PKEY EQ '" + key + "') !l") + pick_pointer("press", top, " LEFT") +
               pick_pointer("move", top) + pick_pointer("release", top);
    };
    // Asked for BOS, the release over TOS finishes nothing: the events run
    // out with the wait open, which cancels it.
    script += pick_typed("$P -- picks") + pick("TOS") + pick_typed("q var !l") + pick("BOS");
    const std::vector<std::string> lines =
        run_with(script, "kandor alert Error: (61,528)  No value can be taken from the cursor now\n");
    EXPECT_EQ(picked_lines(lines), "-- picks\n"
                                   "PICK PLINE WITH (PKEY EQ 'TOS') !l\n"
                                   "<ARRAY>\n"
                                   "   [1]  <STRING> 'P-line TOS of =8193/83'\n"
                                   "   [2]  <STRING> 'N 60 D THROUGH E 2001.25 N 1.08 U 3000.63'\n"
                                   "PICK PLINE WITH (PKEY EQ 'BOS') !l\n"
                                   "Pick a p-line (PLIN)\n");
}

}  // namespace
}  // namespace krv::testing
