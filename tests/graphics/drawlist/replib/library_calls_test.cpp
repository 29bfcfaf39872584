// The drawing primitives as the segment graphics library receives them in
// normal drawing: the GLDFPR lines of its call log for shapes in an open
// segment, a snout's angles in radians, and the segment left open.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "platform/pelvane/pelvane.h"
#include "support/temp_dir.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Matrix = std::array<float, 16>;

constexpr Matrix kShifted{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};

class PrimitivesInTheLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        pelvane::GLINIT(0, 0);
        pelvane::GLDFSG(pelvane::kChildSegment, {0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, {7, 1});
        pelvane::VRG_set_dump_file(dir_.file("VRGLOG.log"));
    }
    void TearDown() override {
        pelvane::VRG_set_dump_file("");
        pelvane::GLSTOP();
        representation_settings() = {};
    }
    // The lines of those routines logged since the last look.
    std::string logged(std::string_view routines = "GLDFPR") {
        std::ifstream log(dir_.file("VRGLOG.log"));
        std::string line;
        std::string text;
        for (int32_t n = 0; std::getline(log, line); ++n) {
            const std::string_view routine = std::string_view(line).substr(0, line.find(' '));
            if (n >= seen_ && routines.find(routine) != std::string_view::npos) text += line + "\n";
            seen_ = n + 1;
        }
        return text;
    }

private:
    testing::TempDir dir_;
    int32_t seen_ = 0;
};

TEST_F(PrimitivesInTheLibrary, ShapesReachTheOpenSegment) {
    Matrix matrix = kShifted;
    WDCYLI(true, matrix, 100, 300, true);
    std::array<float, kSnoutWords> snout{50, 25, 80, 0, 0, 90, 0, 0, 0};
    DRASNO(true, matrix, snout, false, true);
    Matrix segment = kShifted;
    WDBOX(false, segment, 1, 2, 3, false);
    EXPECT_EQ(logged(),
              "GLDFPR 52 100 0 50 300 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\n"
              "GLDFPR 7 100 0 50 25 80 0 0 1.5708 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\n"
              "GLDFPR 1 100 0 1 2 3 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n");
    EXPECT_FLOAT_EQ(snout[5], 1.5707963F);
    pelvane::SegmentName open{};
    ASSERT_TRUE(pelvane::GLGSEG(pelvane::kQueryOpen, open));
    EXPECT_EQ(open, (pelvane::SegmentName{7, 1}));
    pelvane::SegmentName identifier{};
    int32_t kind = 0;
    EXPECT_TRUE(pelvane::GLGPRI(2, identifier, kind));
    EXPECT_EQ(kind, 1);
}

// P-points carry their number as the identifier's first word; the number
// and a p-line's name become marker texts at the matrix's translation while
// their settings are on; a node cross takes its class's colour.
TEST_F(PrimitivesInTheLibrary, PointsTextsAndNodeColours) {
    RepresentationSettings& settings = representation_settings();
    Matrix matrix = kShifted;
    const std::array<float, 3> up{0, 0, 1};
    WDPPNT(matrix, 3, up);
    WDPPTX(matrix, 12);
    WDPLTX(0, matrix, name_code("TOS"));
    settings.ppoints_shown = true;
    settings.ppoint_numbers_shown = true;
    settings.pline_names_shown = true;
    WDPPNT(matrix, 3, up);
    WDPPTX(matrix, 12);
    WDPLTX(0, matrix, name_code("TOS"));
    DRAMRK(true, matrix, up, name_code("PNOD"), true);
    EXPECT_EQ(logged("GLDFPR GLMK GLSATT"),
              "GLDFPR 10 3 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\n"
              "GLDFPR 11 3 0 0 -10 0 0 10 0 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\n"
              "GLDFPR 11 3 0 10 0 0 -10 0 0 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\n"
              "GLDFPR 11 3 0 0 0 30 0 0 -10 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\n"
              "GLDFPR 7 100 0 0 5 10 0 0 0 0 0 0 0 1 0 0 -1 0 0 0 0 0 1 0 5 6 40 1\n"
              "GLMK 5 6 7 \"12\"\n"
              "GLMK 5 6 7 \"TOS  \"\n"
              "GLSATT 1 194\n"
              "GLDFPR 11 100 0 -10 0 1 10 0 1 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\n"
              "GLDFPR 11 100 0 0 -10 1 0 10 1 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\n"
              "GLDFPR 11 100 0 0 0 -9 0 0 11 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\n");
}

}  // namespace
}  // namespace krv
