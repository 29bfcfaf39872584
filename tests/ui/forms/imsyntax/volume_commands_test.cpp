// 3D and comparison views of a form's body and of EDIT run through the
// module on a headless workstation: the kinds made and checked, the default
// limits a new view takes, automatic limits, the clip box applied to a view
// and the entries each view keeps for it, and Q VOLUME.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "graphics/drawlist/highlight/clip_box.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "graphics/drawlist/korvalfm/view_limits.h"
#include "platform/pelvane/pelvane.h"
#include "support/query_appends.h"
#include "system/memory/memory_areas.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/imvquery/view_queries.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

using Limits = std::array<float, 6>;
// Three low and high pairs, one for each axis. This is the box a view gets from an AUTOLIMITS
// command while no default limits are stored.
constexpr Limits kUnitLimits{0.0F, 1000.0F, 0.0F, 1000.0F, 0.0F, 1000.0F};

// Each test starts with no default limits stored and with a clip element of its own behind the
// shared clip box record. Both are process-wide state, so TearDown puts them back for the tests
// that follow.
class VolumeCommands : public GraphicsModeForms {
protected:
    void SetUp() override {
        GraphicsModeForms::SetUp();
        // The element is made in the forms record's main area, so the base fixture has to be set
        // up first. The shared record must point at it before CLPINI runs.
        HCRTEL(forms_record().main_area, clip_word::kWords, 0, clip_record_);
        ASSERT_NE(clip_record_, 0);
        clip_box_record().element = clip_record_;
        CLPINI();
        PUTLIM(false, Limits{});
        // Drops what the set-up itself wrote, so that printed() gives only the test's own request
        // lines.
        requests.lines.clear();
    }
    void TearDown() override {
        pelvane::VRG_set_dump_file("");
        // Cleared before the element is deleted, so the shared record is not left naming an
        // element that is gone.
        clip_box_record().element = 0;
        HDLTEL(clip_record_);
        PUTLIM(false, Limits{});
        GraphicsModeForms::TearDown();
    }

    // The form of that name with one view .v of the kind's words; the view.
    int32_t view_on(std::string_view form, std::string_view kind, std::string_view extra = "") {
        // The first EXIT ends the view's body and the second the form's. The extra words go on the
        // SETUP line and so describe the form, as RESIZABLE does. The check is an EXPECT because
        // an ASSERT cannot be used in a function that returns a value, so a failure here still
        // goes on to the lookup.
        EXPECT_EQ(lines("SETUP FORM !!" + std::string(form) + " DIALOG " + std::string(extra) + "\nVIEW .v " +
                        std::string(kind) + "\nEXIT\nEXIT"),
                  "")
            << kind;
        // The gadget is looked up in capitals, as the grammar turns .v into V.
        return VFGNAM(form_named(form), "V");
    }
    // The request lines written since the last call, but empty ones.
    std::string printed() {
        std::string text;
        for (const std::string& line : requests.lines) {
            if (!line.empty()) text += line + "\n";
        }
        // Emptied on each call, so a second query's answer cannot be matched by lines left from
        // the first.
        requests.lines.clear();
        return text;
    }
    // The nine numbers are the three side lengths, the three rotation angles in degrees and the
    // three coordinates of the centre. They go straight into the element; the tests then give a
    // CLIP ON command to apply the box to a view.
    void set_clip_box(const std::array<float, 9>& box) { HPUTRA(clip_record_, clip_word::kSides, box, 9); }
    // Counts the entries kept for views, which is not the number of views being clipped: a view
    // whose clip mode alone was changed has an entry too.
    int32_t entries() const { return HGETI1(clip_record_, clip_word::kViewCount); }
    static Limits limits_of(int32_t view) {
        Limits limits{};
        V3XLIM(view, limits);
        return limits;
    }
    static bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

    // Owned by the fixture, which makes it in SetUp and deletes it in TearDown.
    int32_t clip_record_ = 0;
};

// VOLUME, VOLUME FORMS and COMPARE make three different gadget types, GM3D, G3D and G2D. Code that
// looks for a 3D view by its type therefore has two of them to consider.
TEST_F(VolumeCommands, EachKindIsMadeWithItsWords) {
    const int32_t volume = view_on("A", "VOLUME SIZE 50 26 SHADED BACKGROUND 206");
    ASSERT_NE(volume, 0);
    EXPECT_EQ(HQTYPE(volume), forms_kind::GM3D);
    EXPECT_EQ(FQMBTY(volume), 0);
    ContentsPair contents{};
    FSVWGT(volume, contents);
    EXPECT_EQ(contents, (ContentsPair{0, 1000}));
    float width = 0.0F;
    float height = 0.0F;
    FQUGDS(volume, width, height);
    EXPECT_EQ(width, 50.0F);
    EXPECT_EQ(height, 26.0F);
    EXPECT_EQ(V3XGRM(volume), kShaded);
    int32_t colour = 0;
    EXPECT_EQ(FQVBGC(volume, colour), 206);
    EXPECT_EQ(lines("SHOW !!A"), "");
    EXPECT_NE(FQUMPD(volume), 0) << "the view is on the screen with its form";

    const int32_t forms_view = view_on("B", "VOLUME FORMS WIRELINE BORDERS OFF");
    ASSERT_NE(forms_view, 0);
    EXPECT_EQ(HQTYPE(forms_view), forms_kind::G3D);
    EXPECT_EQ(V3XGRM(forms_view), kWireline);
    EXPECT_EQ(V3XBRD(forms_view), 0);

    const int32_t compare = view_on("C", "COMPARE SIZE 30 10 BACKGROUND 3");
    ASSERT_NE(compare, 0);
    EXPECT_EQ(HQTYPE(compare), forms_kind::G2D);
    EXPECT_EQ(FQMBTY(compare), 3);
    EXPECT_EQ(FQVBGC(compare, colour), 3);
}

TEST_F(VolumeCommands, ANewViewTakesTheDefaultLimitsOnlyOnceTheyAreSet) {
    // Made before any defaults are stored, so the later comparison can show that PUTLIM leaves an
    // existing view as it was.
    const int32_t before = view_on("A", "VOLUME");
    const Limits defaults = limits_of(before);
    const Limits stored{-1000.0F, 1000.0F, -1000.0F, 1000.0F, -500.0F, 2500.0F};
    PUTLIM(true, stored);
    EXPECT_EQ(limits_of(before), defaults) << "the defaults reach views made from now on only";
    EXPECT_EQ(limits_of(view_on("B", "VOLUME")), stored);
    bool set = false;
    Limits read{};
    QLIM(set, read);
    EXPECT_TRUE(set);
    EXPECT_EQ(read, stored);

    // Automatic limits on or off set the view's limits: the defaults once
    // stored, else the unit box.
    PUTLIM(false, Limits{});
    // With the defaults cleared again, AUTOLIMITS ON falls back to the unit box. The same view
    // later takes the stored box from AUTOLIMITS OFF, which shows that OFF writes limits as well
    // as clearing the flag.
    const int32_t view = view_on("C", "VOLUME AUTOLIMITS ON");
    EXPECT_EQ(V3XAUT(view), 1);
    EXPECT_EQ(limits_of(view), kUnitLimits);
    PUTLIM(true, stored);
    EXPECT_EQ(lines("EDIT !!C.v\nVOLUME AUTOLIMITS OFF\nEXIT"), "");
    EXPECT_EQ(V3XAUT(view), 0);
    EXPECT_EQ(limits_of(view), stored);
}

TEST_F(VolumeCommands, LimitsNeedAViewAndABoxItTakes) {
    // FVOLU is called directly here, with no current gadget. Step 9 is the one the grammar runs
    // for AUTOLIMITS ON.
    forms_command_record().current_gadget = 0;
    int32_t step = 9;
    FVOLU(step);
    EXPECT_TRUE(has(reported_lines(), "(61,226)"));

    // The view starts with automatic limits off, so a refused ON that had still set the flag would
    // show up in the last check.
    const int32_t view = view_on("A", "VOLUME AUTOLIMITS OFF");
    const Limits kept = limits_of(view);
    // This box has no extent on any axis: X runs from 500 to 500, and Y and Z from 0 to 0.
    PUTLIM(true, Limits{500.0F, 500.0F, 0.0F, 0.0F, 0.0F, 0.0F});
    EXPECT_TRUE(has(lines("EDIT !!A.v\nVOLUME AUTOLIMITS ON\nEXIT"), "(61,208)"));
    EXPECT_EQ(limits_of(view), kept) << "a refused box changes nothing";
    EXPECT_EQ(V3XAUT(view), 0) << "nor the automatic-limits flag";
}

TEST_F(VolumeCommands, EditChecksTheKindOfTheGadget) {
    view_on("A", "VOLUME");
    view_on("B", "VOLUME FORMS");
    view_on("C", "COMPARE");
    view_on("P", "PLOT");
    // The kind named after EDIT must match the one the view was made with. The two 3D kinds do not
    // stand in for each other: VOLUME is refused on a view made with FORMS, and VOLUME FORMS on
    // one made without. The plot view shows that a gadget of another sort is refused as well.
    const struct {
        const char* line;
        bool refused;
    } cases[] = {
        {"EDIT !!A.v\nVOLUME BORDERS OFF", false}, {"EDIT !!A.v\nVOLUME FORMS", true},
        {"EDIT !!A.v\nCOMPARE", true},             {"EDIT !!B.v\nVOLUME FORMS SHADED", false},
        {"EDIT !!B.v\nVOLUME", true},              {"EDIT !!C.v\nCOMPARE HIGHLIGHT 4", false},
        {"EDIT !!C.v\nVOLUME", true},              {"EDIT !!P.v\nCOMPARE", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(has(lines(c.line), "(61,562)"), c.refused) << c.line;
        // The lines above leave the EDIT open whether the kind was refused or not, and it has to
        // be closed before the next case opens its own.
        lines("EXIT");
    }
    // The first case turned the borders off and the next two were refused on the same view, so its
    // setting must still stand.
    EXPECT_EQ(V3XBRD(VFGNAM(form_named("A"), "V")), 0);
}

TEST_F(VolumeCommands, ResizingNeedsAResizableForm) {
    const int32_t fixed = view_on("F", "VOLUME SIZE 20 10");
    const int32_t free = view_on("R", "VOLUME SIZE 20 10", "RESIZABLE");
    // SIZE is accepted when a view is made on either form; only the later change depends on
    // RESIZABLE. The refused change leaves the width at 20.
    EXPECT_TRUE(has(lines("EDIT !!F.v\nVOLUME SIZE 40 20\nEXIT"), "(61,601)"));
    EXPECT_EQ(lines("EDIT !!R.v\nVOLUME SIZE 40 20\nEXIT"), "");
    float width = 0.0F;
    float height = 0.0F;
    FQUGDS(fixed, width, height);
    EXPECT_EQ(width, 20.0F);
    FQUGDS(free, width, height);
    EXPECT_EQ(width, 40.0F);
    EXPECT_EQ(height, 20.0F);
}

TEST_F(VolumeCommands, ClipOnDefinesTheSixPlanesOfTheBoxAndMarksTheView) {
    const int32_t view = view_on("A", "VOLUME");
    // Sides of 2000, 1000 and 500 about the centre (100, 200, 300) give half sides of 1000, 500
    // and 250. The X planes therefore stand at 100 - 1000 = -900 and 100 + 1000 = 1100, the Y
    // planes at -300 and 700, and the Z planes at 50 and 550. Each normal points into the box, so
    // the plane at -900 has (1, 0, 0).
    set_clip_box({2000.0F, 1000.0F, 500.0F, 0.0F, 0.0F, 0.0F, 100.0F, 200.0F, 300.0F});
    TempDir dir;
    const std::string log = (dir.path() / "calls.log").string();
    // The call log is on only while the command runs, and is ended before the file is read.
    pelvane::VRG_set_dump_file(log);
    EXPECT_EQ(lines("EDIT !!A.v\nVOLUME CLIP ON\nEXIT"), "");
    pelvane::VRG_set_dump_file("");
    std::ifstream in(log);
    std::stringstream calls;
    calls << in.rdbuf();
    const std::string text = calls.str();
    // The logged calls name the view by this number and not by the gadget's handle.
    const int32_t number = FQG3VW(view);
    const std::string v = std::to_string(number);
    for (const std::string& plane : {
             "GLVMCP " + v + " 1 -900 200 300 1 0 0", "GLVMCP " + v + " 2 1100 200 300 -1 0 0",
             "GLVMCP " + v + " 3 100 -300 300 0 1 0", "GLVMCP " + v + " 4 100 700 300 0 -1 0",
             "GLVMCP " + v + " 5 100 200 50 0 0 1", "GLVMCP " + v + " 6 100 200 550 0 0 -1",
         }) {
        EXPECT_TRUE(has(text, plane)) << plane << " in\n" << text;
    }
    for (int32_t plane = 1; plane <= 6; ++plane) {
        EXPECT_TRUE(has(text, "GLVMCA " + v + " 1 " + std::to_string(plane))) << plane;
    }
    ViewClip clip;
    // Only ON was asked for, so mode 2 and colour 0 are what a new entry starts with.
    ASSERT_TRUE(find_view_clip(view, clip));
    EXPECT_EQ(clip.on, 1);
    EXPECT_EQ(clip.mode, 2);
    EXPECT_EQ(clip.colour, 0);
    EXPECT_EQ(entries(), 1);
}

TEST_F(VolumeCommands, ARotatedBoxTurnsItsPlanes) {
    // A turn of 90 degrees about Z takes (x, y) to (-y, x). The first plane's point (-1000, 0)
    // becomes (0, -1000) and its normal (1, 0) becomes (0, 1); the third plane's point (0, -500)
    // becomes (500, 0) and its normal (0, 1) becomes (-1, 0). The array counts from 0, where the
    // logged plane numbers count from 1.
    set_clip_box({2000.0F, 1000.0F, 500.0F, 0.0F, 0.0F, 90.0F, 0.0F, 0.0F, 0.0F});
    const std::array<ClipPlane, 6> planes = clip_box_planes();
    // Turned about Z by 90 degrees the box's X runs north.
    EXPECT_NEAR(planes[0].point[1], -1000.0F, 1e-3F);
    EXPECT_NEAR(planes[0].normal[1], 1.0F, 1e-6F);
    EXPECT_NEAR(planes[2].point[0], 500.0F, 1e-3F);
    EXPECT_NEAR(planes[2].normal[0], -1.0F, 1e-6F);
}

TEST_F(VolumeCommands, AShortSideIsRefusedByItsName) {
    const int32_t view = view_on("A", "VOLUME");
    for (const auto& [box, side] : {
             // Only the three sides are given; the other six numbers are zero, so the box is
             // unrotated and centred on the origin. A side of 0.01 is refused just as one of 0 is,
             // and the message names the side at fault.
             std::pair{std::array<float, 9>{0.01F, 1000.0F, 500.0F}, "XLEN"},
             std::pair{std::array<float, 9>{1000.0F, 1000.0F, 0.0F}, "ZLEN"},
         }) {
        set_clip_box(box);
        const std::string errors = lines("EDIT !!A.v\nVOLUME CLIP ON\nEXIT");
        EXPECT_TRUE(has(errors, "(61,600)")) << errors;
        EXPECT_TRUE(has(errors, side)) << errors;
    }
    ViewClip clip;
    EXPECT_FALSE(find_view_clip(view, clip)) << "a refused clip adds no entry";
}

TEST_F(VolumeCommands, SettingsOfViewsWithoutAnEntry) {
    // All three settings equal the defaults, so there is nothing to keep and no entry is made.
    const int32_t view = view_on("A", "VOLUME CLIP OFF CLIP MODE 2 CLIP COLOUR OFF");
    ViewClip clip;
    EXPECT_FALSE(find_view_clip(view, clip)) << "switching off what was never on adds no entry";
    EXPECT_EQ(entries(), 0);
    // Mode 3 differs from the default, so the view gets an entry although its clip stays off.
    // Going back to mode 2 below changes that entry and does not add a second.
    EXPECT_EQ(lines("EDIT !!A.v\nVOLUME CLIP MODE 3\nEXIT"), "");
    ASSERT_TRUE(find_view_clip(view, clip));
    EXPECT_EQ(clip.mode, 3);
    EXPECT_EQ(clip.on, 0);
    EXPECT_EQ(lines("EDIT !!A.v\nVOLUME CLIP COLOUR 5 CLIP MODE 2\nEXIT"), "");
    ASSERT_TRUE(find_view_clip(view, clip));
    EXPECT_EQ(clip.mode, 2);
    EXPECT_EQ(clip.colour, 5);
    EXPECT_EQ(entries(), 1);
    EXPECT_TRUE(has(lines("EDIT !!A.v\nVOLUME CLIP MODE 4\nEXIT"), "(61,618)"));
    EXPECT_EQ(lines("EDIT !!A.v\nVOLUME CLIP HINT OFF\nEXIT"), "");
    // The hint is a word of the clip element itself and not part of a view's entry.
    EXPECT_EQ(HGETI1(clip_record_, clip_word::kViewFlag), 0);
}

TEST_F(VolumeCommands, ADeletedViewsEntryPassesToTheNextViewReset) {
    // A failed ASSERT in here leaves only the lambda, so the test itself carries on.
    const auto expect_defaults = [](int32_t view, int32_t mode) {
        ViewClip clip;
        ASSERT_TRUE(find_view_clip(view, clip));
        EXPECT_EQ(clip.on, 0);
        EXPECT_EQ(clip.mode, mode);
        EXPECT_EQ(clip.colour, 0);
    };
    set_clip_box({1000.0F, 1000.0F, 1000.0F});
    // A view made on a deleted view's handle starts from the defaults.
    const int32_t first = view_on("A", "VOLUME CLIP ON CLIP MODE 3 CLIP COLOUR 5");
    EXPECT_EQ(lines("KILL !!A"), "");
    const int32_t again = view_on("B", "VOLUME");
    // Whether the handle is used again is up to the store, so the check applies only when it is.
    if (again == first) expect_defaults(again, 2);
    // A new view takes a deleted view's entry in place of a new one.
    view_on("C", "VOLUME CLIP ON CLIP COLOUR 6");
    const int32_t other = view_on("D", "VOLUME");
    // Read while C is alive, so it includes C's entry. Mode 3 then needs an entry for D, and an
    // equal count afterwards shows that D took C's. The defaults check makes sure C's ON and
    // colour 6 did not come along with it.
    const int32_t count = entries();
    EXPECT_EQ(lines("KILL !!C"), "");
    EXPECT_EQ(lines("EDIT !!D.v\nVOLUME CLIP MODE 3\nEXIT"), "");
    EXPECT_EQ(entries(), count);
    expect_defaults(other, 3);
}

TEST_F(VolumeCommands, QueryOfAViewsSettings) {
    view_on("A", "VOLUME SIZE 50 26 SHADED BACKGROUND 206 HIGHLIGHT 4");
    EXPECT_EQ(lines("EDIT !!A.v\nQ VOLUME\nEXIT"), "");
    const std::string answer = printed();
    // No default limits are stored, so the view reports the unit box, and the through point is the
    // middle of it.
    for (const char* line : {"Width 50\n", "Height 26\n", "Shaded ON\n", "Limits\nFrom E 0mm N 0mm U 0mm\nTo E 1000mm",
                             "Background 206\n", "Highlight 4\n", "Through E 500mm N 500mm U 500mm\n", "Clip hint on\n", "Clip mode 2\n", "Clip colour off\n", "Clip off\n"}) {
        EXPECT_TRUE(has(answer, line)) << line << " in\n" << answer;
    }
    EXPECT_EQ(lines("EDIT !!A.v\nVOLUME CLIP COLOUR 7 CLIP MODE 3\nQ VOLUME\nEXIT"), "");
    const std::string clipped = printed();
    EXPECT_TRUE(has(clipped, "Clip mode 3\n")) << clipped;
    EXPECT_TRUE(has(clipped, "Clip colour 7\n")) << clipped;

    // Taken into variables, the values stand alone.
    const int32_t view = VFGNAM(form_named("A"), "V");
    // An argument of 2 gives the value alone and 0 puts the label before it. Borders were never
    // mentioned for this view, so OFF is how a new volume view starts.
    EXPECT_EQ(appended([view] { VQUGDW(view, 2); }), "50|");
    EXPECT_EQ(appended([view] { VQUBRD(view, 2); }), "OFF|");
    EXPECT_EQ(appended([view] { VQUBRD(view, 0); }), "Borders OFF|");

    view_on("P", "PLOT");
    EXPECT_TRUE(has(lines("EDIT !!P.v\nQ VOLUME\nEXIT"), "(62,327)"));
    // The EXIT has closed the edit. The grammar still accepts the line at the root, so this
    // refusal comes from the query's own steps.
    EXPECT_TRUE(has(lines("Q VOLUME"), "(62,327)")) << "no current gadget";
}

}  // namespace
}  // namespace krv::testing
