// The comparison view on a copy of ABC whose sheet names a picture file
// that the check writes first: its segments tagged with /T1, /V10 and /R1
// and a layers container with layers 1 and 3. The picture is loaded once,
// objects take the bundles of their states, the current item survives a
// revert and an update, layers hide, and picks answer the object's
// reference; the sheet drawn headless shows each object in its state's
// colour. The commands load the sheet, a comparison colours it and the
// query lists its layers. The font identifiers of a picture are checked
// in-process.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/cvlib/font_names.h"
#include "checks/compare/qcomp/comparison_query.h"
#include "graphics/drawlist/krv_devic/module_colours.h"
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/kernel_text_routines.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "module/font_setup.h"
#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/os/environment.h"
#include "comparison_module_start.h"
#include "project_commands_fixture.h"
#include "schematic_items.h"
#include "query_answer.h"
#include "system/files/file_utilities.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace comparison_view_checks {

constexpr int32_t kSheetPicture = 77;

void view_line(const std::string& line) { check_output_line(line); }

int32_t tagged_segment(std::string_view position, std::array<int32_t, 4> slots, float y) {
    int32_t segment = 0;
    GDFSEG(position, segment);
    GSTSGU(segment, "INSERT", 1, 4, slots);
    GDFPGP(1);
    GSTPRN("LINEAR", 5126);
    const std::array<float, 4> line{10, y, 90, y};
    GOPPLN(1, line);
    return segment;
}

std::array<int32_t, 4> object_slots(std::string_view name) {
    const std::array<int32_t, 2> r = schematic_item(name);
    return {view_kind::kDrawing, r[0], r[1], view_state::kUncompared};
}

// The sheet's picture: the layers container first, then the three objects
// at y = 20, 50 and 80.
void write_sheet_picture() {
    // The picture uses the sample's font 1, as a drawing program's does.
    int32_t font = 0;
    const std::string font_name = "/%MUVOEXE%/f0100400001.gfb";
    std::vector<int32_t> counted{static_cast<int32_t>(font_name.size())};
    for (const char c : font_name) counted.push_back(static_cast<unsigned char>(c));
    GETFIL(font, counted);
    if (font == 0 || !GADTXF(font, "NAMFONT 1,IDFONT 100400001")) view_line("no font");
    GDFPIC(kSheetPicture, {0, 0, 100, 100});
    GSTPIC(kSheetPicture);
    GSTTXA("FONT 1,UP");
    const int32_t container = tagged_segment("DFIRST", {view_kind::kLayers, 0, 0, 5}, 95);
    tagged_segment("DF", {view_kind::kLayers + 1, 0, 0, 5}, 96);
    tagged_segment("NEXT", {view_kind::kLayers + 3, 0, 0, 5}, 97);
    GSTCPA({container, 0, 0});
    tagged_segment("NEXT", object_slots("/T1"), 20);
    tagged_segment("NEXT", object_slots("/V10"), 50);
    tagged_segment("NEXT", object_slots("/R1"), 80);
    int32_t file = 0;
    if (!FHFIND("/%KRV_CMDS_DIR%/sheet.pic", "NEW,MODIFY", "DB,BL 32", file)) view_line("no picture file " + FLSTXT());
    const std::array<int32_t, 1> pictures{kSheetPicture};
    if (!GSVPI0(file, "SHEET-1", 1, pictures)) view_line("picture not saved");
    FHLOSE(file, "KEEP");
    GDLPIC(kSheetPicture);
}

int32_t slot_of(int32_t segment, int32_t slot) {
    std::array<int32_t, 1> value{};
    int32_t status = 0;
    GKQPEL(segment, slot, 1, value, status);
    return value[0];
}

int32_t segment_of(int32_t picture, std::string_view name) {
    int32_t segment = 0;
    bool found = false;
    CVRFPK(picture, schematic_item(name), segment, found);
    return found ? segment : 0;
}

// Each object's state and its line's bundle.
std::string states(int32_t picture) {
    std::string text;
    for (const std::string_view name : {"/T1", "/V10", "/R1"}) {
        const int32_t segment = segment_of(picture, name);
        std::array<char, 6> kind{};
        std::array<int32_t, 2> words{};
        GQUPRA({segment, 1, 1}, kind, words);
        text += std::string(text.empty() ? "" : " ") + std::string(name) + "=" +
                std::to_string(slot_of(segment, view_slot::kState)) + "/" + std::to_string(words[0]);
    }
    return text;
}

int32_t picture_count() {
    std::array<int32_t, 1> numbers{};
    int32_t total = 0;
    GQUPIL(1, 1, numbers, total);
    return total;
}

std::string pick(int32_t picture, float x, float y) {
    std::array<int32_t, 2> reference{};
    PickElement item{};
    int32_t found = -1;
    int32_t kind = -1;
    CV2DPK(picture, std::array{x, y}, 1, reference, item, found, kind);
    if (found == 0) return "nothing";
    for (const std::string_view name : {"/T1", "/V10", "/R1"}) {
        if (reference == schematic_item(name)) return std::string(name) + " kind " + std::to_string(kind);
    }
    return "another";
}

// The picture shown in a view of a 400 x 300 canvas on a workstation with
// the module's colours and the view's bundles, written to a PNG and read
// back.
class ShownPicture {
public:
    explicit ShownPicture(int32_t picture) {
        DECLMD();
        kandor::kandor_create_canvas(400, 300, canvas_);
        int32_t slot = 0;
        if (!GSTWKS(0, "", slot)) view_line("no workstation");
        CVBUND(slot);
        GSTVEW(canvas_, picture, {0, 0, 100, 100}, view_);
    }
    ~ShownPicture() {
        GFIWKS("");
        kandor::kandor_destroy_canvas(canvas_);
    }
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;

    // The colour of each object's line where it crosses the canvas's middle
    // column, named by the module colour it shows: the objects lie from the
    // bottom up, /T1, /V10 and /R1.
    std::string colours() const {
        std::array<float, 4> window{0, 0, 100, 100};
        GCHVEW(view_, 3, window);
        GUPVEW(view_, 0);
        const std::string path = os::get_environment("KRV_CMDS_DIR").value_or(".") + "/view.png";
        gdi::Raster png;
        if (!kandor::kandor_write_png(canvas_, path) || !kandor::kandor_read_png(path, png)) return "no png";
        std::vector<gdi::Colour> lines;
        gdi::Colour previous = 0;
        for (int32_t y = png.height - 1; y >= 0; --y) {
            const gdi::Colour c = png.pixel(png.width / 2, y);
            if (c != 0 && previous == 0) lines.push_back(c);
            previous = c;
        }
        std::string text;
        for (std::size_t i = 0; i < 3; ++i) {
            text += std::string(i == 0 ? "" : " ") + std::string(std::array{"/T1", "/V10", "/R1"}[i]) + "=" +
                    (i < lines.size() ? module_colour_of(lines[i]) : "none");
        }
        return text;
    }

private:
    // The module entry of that value among those the view's states use.
    static std::string module_colour_of(gdi::Colour value) {
        for (const int32_t entry : {185, 187, 188, 189, 190}) {
            float red = 0;
            float green = 0;
            float blue = 0;
            kandor::CT_get_actual_rgb(entry, red, green, blue);
            const auto byte = [](float f) { return static_cast<gdi::Colour>(std::lround(f * 255.0F)); };
            if (value == (byte(red) | byte(green) << 8 | byte(blue) << 16)) return std::to_string(entry);
        }
        return "another";
    }

    int32_t canvas_ = 0;
    int32_t view_ = 0;
};

void view_kernel_errors(std::span<const char> /*names*/, int32_t /*width*/, int32_t /*index*/, int32_t count,
                       std::span<const int32_t> pairs) {
    for (int32_t e = 0; e < count; ++e) view_line("kernel error " + std::to_string(pairs[static_cast<std::size_t>(2 * e)]));
}

int view_checks() {
    view_line("--- checks");
    // A module in terminal mode leaves the kernel closed.
    if (kernel_state().committed_state == kKernelClosed) GOPEN("", view_kernel_errors);
    const std::array<int32_t, 2> sheet = sample_element("/SHEET-1");
    CVINIT();
    int32_t picture = -1;
    std::array<float, 4> extent{};
    int32_t status = -1;
    CVGTPC(sheet, picture, extent, status);
    view_line("before the file " + std::to_string(status) + " " + std::to_string(picture));
    CVGTPC(schematic_item("/T1"), picture, extent, status);
    view_line("no picture reference " + std::to_string(status));
    write_sheet_picture();
    CVGTPC(sheet, picture, extent, status);
    int32_t again = -1;
    CVGTPC(sheet, again, extent, status);
    view_line("loaded " + std::to_string(status) + (picture > 0 && again == picture ? " once" : " twice") + ", extent " +
        std::to_string(static_cast<int>(extent[2])) + " x " + std::to_string(static_cast<int>(extent[3])) +
        ", font files kept " + std::to_string(project_fonts().open_files.size()));

    CVUPDT(schematic_item("/V10"), view_state::kUnmatched);
    CVUPDT(schematic_item("/T1"), view_state::kUnmatchedConnector);
    CVUPDT(schematic_item("/R1"), view_state::kUnmatchedConnector);
    view_line("updated " + states(picture));
    {
        const ShownPicture shown(picture);
        view_line("drawn " + shown.colours());
        CVCURR(schematic_item("/T1"));
        view_line("current " + states(picture));
        view_line("drawn " + shown.colours());
    }
    CVRVRT();
    view_line("reverted " + states(picture));
    CVUPDT(schematic_item("/T1"), view_state::kMismatched);
    view_line("current updated " + states(picture));
    GSTPIC(picture);
    CVUCU1();
    view_line("unmarked " + states(picture));

    CVSUND(picture, 3, false);
    CVSUND(picture, 2, false);
    int32_t container = 0;
    GQUREL("PICTURE", picture, "DFIRST", container);
    int32_t first = 0;
    GQUREL("SEGMENT", container, "DFIRST", first);
    int32_t second = 0;
    GQUREL("SEGMENT", first, "NEXT", second);
    view_line(std::string("layers ") + (GQUSGA(first, "VIS, SEG") ? "1 shown" : "1 hidden") +
        (GQUSGA(second, "VIS, SEG") ? ", 3 shown" : ", 3 hidden"));
    view_line("layers listed [" + answered(1, [&] { QCVUND(picture); }) + "]");
    // A picture of no layers container lists nothing, not even the heading.
    GDFPIC(kSheetPicture + 1, {0, 0, 10, 10});
    GSTPIC(kSheetPicture + 1);
    tagged_segment("DFIRST", object_slots("/T1"), 5);
    view_line("no layers [" + answered(1, [] { QCVUND(kSheetPicture + 1); }) + "]");
    GDLPIC(kSheetPicture + 1);

    view_line("picks " + pick(picture, 50, 50) + ", " + pick(picture, 30, 81) + ", " + pick(picture, 50, 35));
    CVEXIT();
    view_line(std::string("after the exit ") + (picture_attributes(picture) == 0 ? "deleted" : "kept"));

    // Without the fonts folder the loaded picture goes again.
    CVINIT();
    const std::string folder = os::get_environment("MUVOEXE").value_or("");
    os::unset_environment("MUVOEXE");
    const int32_t before = picture_count();
    CVGTPC(sheet, picture, extent, status);
    view_line("no fonts folder " + std::to_string(status) + ", pictures " +
              (picture_count() == before ? "as before" : "left behind"));
    os::set_environment("MUVOEXE", folder);
    CVEXIT();
    view_line("--- end");
    return 0;
}

// The commands and the query on the sheet: its picture loaded, then a whole
// comparison that updates the view once at its end (update mode 3), a
// layer hidden and the layers listed.
int commanded_view_checks() {
    start_comparison_in_module();
    CMSENA(true);
    if (kernel_state().committed_state == kKernelClosed) GOPEN("", view_kernel_errors);
    write_sheet_picture();
    // The model's two planted faults stop a whole comparison before it starts.
    for (const std::string_view line : {"/P3", "DELETE PIPE", "/SITEDC", "DELETE SITE",
                                        "COMPARE REFERENCE TEAM/SCHEM", "COMPARE PICTURE /SHEET-1",
                                        "COMPARE RESULTS NOUPDATE"}) {
        type_command_line(line);
    }
    check_output_line("--- checks");
    const std::array<int32_t, 2> sheet = sample_element("/SHEET-1");
    int32_t picture = 0;
    std::array<float, 4> extent{};
    int32_t status = -1;
    CVGTPC(sheet, picture, extent, status);
    logged_to_report("all.txt", [] { type_command_line("COMPARE ALL"); });
    view_line("compared " + states(picture));
    {
        const ShownPicture shown(picture);
        view_line("drawn " + shown.colours());
    }
    type_command_line("COMPARE LAYER 3 OFF");
    type_command_line("Q COMPARE LAYERS /SHEET-1");
    check_output_line("--- end");
    return 0;
}

class ComparisonView : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc004.txt", [](const std::string& text) {
                                std::string edited = text;
                                const std::string from = "PICF \"\"  PICN 0";
                                edited.replace(edited.find(from), from.size(),
                                               "PICF \"/%KRV_CMDS_DIR%/sheet.pic\"  PICN 77");
                                return edited;
                            }}});
    }
};

TEST_F(ComparisonView, SheetPicturesShowTheStatesOfTheirObjects) {
    const Outcome outcome = check_on_design(view_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "before the file 5 0\n"
              "no picture reference 4\n"
              "loaded 0 once, extent 100 x 100, font files kept 1\n"
              // State 1 draws with bundles 34 to 54, state 2 with 33 to 53.
              "updated /T1=2/33 /V10=1/34 /R1=2/33\n"
              // Drawn in the module's colours of those states: 188 orange
              // for an unmatched connector, 187 red for unmatched, and the
              // current item in 185.
              "drawn /T1=188 /V10=187 /R1=188\n"
              "current /T1=6/35 /V10=1/34 /R1=2/33\n"
              "drawn /T1=185 /V10=187 /R1=188\n"
              // The revert leaves the current item marked.
              "reverted /T1=6/35 /V10=5/5126 /R1=5/5126\n"
              "current updated /T1=6/35 /V10=5/5126 /R1=5/5126\n"
              "unmarked /T1=3/32 /V10=5/5126 /R1=5/5126\n"
              "layers 1 shown, 3 hidden\n"
              "layers listed [Layers: |1 visible |3 invisible |]\n"
              "no layers []\n"
              "picks /V10 kind 1, /R1 kind 1, nothing\n"
              "after the exit deleted\n"
              "SYSTEM ERROR - Can not find Fonts directory\n"
              "no fonts folder 1, pictures as before\n"
              "--- end\n")
        << outcome.err;
}

TEST(ComparisonViewFonts, IdentifiersNameOnlyFilesOfTheFontsFolder) {
    EXPECT_EQ(comparison_font_file("NAMFONT  1,IDFONT  100400001,HEXP   1.00,SKEW  0.00"),
              "/%MUVOEXE%/f0100400001.gfb");
    EXPECT_EQ(comparison_font_file("idfont ab_c-9"), "/%MUVOEXE%/fab_c-9.gfb");
    for (const std::string_view bad : {"NAMFONT  1,IDFONT /../x", "NAMFONT 1", "IDFONT  a/b", "IDFONT  %MUVO%", "IDFONT "}) {
        EXPECT_FALSE(comparison_font_file(bad).has_value()) << bad;
    }
}

}  // namespace comparison_view_checks
}  // namespace krv::testing

namespace krv::testing {
namespace comparison_view_checks {

TEST_F(ComparisonView, ACommandedComparisonColoursTheLoadedSheetAndItsLayersHide) {
    const Outcome outcome = check_on_design(commanded_view_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // /V10 is unmatched; /T1 and /R1 have an unmatched connector.
              "compared /T1=2/33 /V10=1/34 /R1=2/33\n"
              "drawn /T1=188 /V10=187 /R1=188\n"
              "Layers: \n1 visible \n3 invisible \n"
              "--- end\n")
        << outcome.err;
}

}  // namespace comparison_view_checks
}  // namespace krv::testing
