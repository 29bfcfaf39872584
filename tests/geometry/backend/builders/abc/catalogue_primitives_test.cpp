// The catalogue primitives of ABC's components built by CRCATI, on the sample
// project opened as the host opens it: the elbow /P100/EL1, the nozzle /N1,
// and the test components of tests/geometry/backend/data/primitives (a box,
// a cone and a cylinder with their negatives, a dish of no height, a tube, a
// sphere, a box intersection, two centre lines, a rectangular section),
// whose lines are appended to ABC's own. Each check prints a line of the
// item's kind, its parameters and its placement; the test compares them with the
// figures worked out by hand from the catalogue's dimensions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/appended_sample.h"
#include "geometry/backend/builders/piping_context.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "project_commands_fixture.h"
#include "support/child_lines.h"
#include "support/temp_dir.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

bool take_all(std::span<int32_t, 2>, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, std::span<int32_t, 2>,
              int32_t&, int32_t&, int32_t& label) {
    label = 0;
    return true;
}

// The first primitive of the element's positive (or negative) set, built.
void show(std::string_view name, const std::array<int32_t, 2>& reference, bool negative) {
    DGOTO(reference);
    int32_t status = -1;
    (negative ? GONVGM : GOGEOM)(0, status);
    std::string line(name);
    if (negative) line += " negative";
    if (status != 0) {
        put_line(line + " set " + std::to_string(status));
        db_clear_error();
        return;
    }
    bool first = true;
    int32_t type = 0;
    GTPRIM(type, first, status);
    std::array<float, 12> t{};
    t.fill(99.0F);
    int32_t id = -1;
    CRCATI(t, id);
    int32_t kind = 0;
    std::vector<double> values;
    gm_QueryItem(id, kind, values);
    // A curve is shown by its pieces.
    for (int32_t i = 1; kind == 10 && i <= gm_QueryNumberOfMembers(id); ++i) {
        int32_t piece = 0;
        gm_QueryItem(gm_QueryMember(id, static_cast<uint32_t>(i)), piece, values);
        line += " [" + std::to_string(piece) + "]";
    }
    line += ": " + std::to_string(kind);
    for (const double v : values) line += " " + rounded(v);
    line += " at (" + rounded(t[9]) + " " + rounded(t[10]) + " " + rounded(t[11]) + ") z (" + rounded(t[6]) + " " +
            rounded(t[7]) + " " + rounded(t[8]) + ")";
    if (db_last_error() != 0) line += " error " + std::to_string(db_last_error());
    put_line(line);
}

// The first primitive of the element's set built as a section piece of
// length 100 along Z from the origin, between a start plane x + z = -50
// and the square end plane z = 50.
void show_section(std::string_view name, const std::array<int32_t, 2>& reference) {
    DGOTO(reference);
    int32_t status = -1;
    GOGEOM(0, status);
    bool first = true;
    int32_t type = 0;
    GTPRIM(type, first, status);
    const float tilt = std::sqrt(0.5F);
    const std::array<float, 3> start_point{0, 0, -50};
    const std::array<float, 3> start_normal{tilt, 0, tilt};
    const std::array<float, 3> end_point{0, 0, 50};
    const std::array<float, 3> end_normal{0, 0, -1};
    std::array<float, 12> t{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    float length = 100;
    int32_t id = -1;
    CRC2DI(name_code("SCTN"), t, length, start_point, start_normal, end_point, end_normal, id);
    int32_t kind = 0;
    std::vector<double> values;
    gm_QueryItem(id, kind, values);
    std::string line = std::string(name) + " section: " + std::to_string(kind);
    for (const double v : values) line += " " + rounded(v);
    line += " length " + rounded(length) + " at (" + rounded(t[9]) + " " + rounded(t[10]) + " " + rounded(t[11]) + ")";
    if (db_last_error() != 0) line += " error " + std::to_string(db_last_error());
    put_line(line);
}

int catalogue_checks() {
    KRVPPG();
    CATPPG();
    ovx_push_geometry_callback(take_all);
    put_line("--- checks");
    // The names are looked up first, from the design database.
    const std::vector<std::pair<std::string_view, bool>> checks{{"/P100/EL1", false}, {"/N1", false},
                                                                {"/C-BOX", false},    {"/C-CONE", false},
                                                                {"/C-CONE", true},    {"/C-DISH", false},
                                                                {"/C-TUBE", false},   {"/C-SPHE", false},
                                                                {"/C-SCYL", false},   {"/C-SCYL", true},
                                                                {"/C-BOXI", false}};
    std::vector<std::array<int32_t, 2>> references;
    for (const auto& [name, negative] : checks) {
        references.emplace_back();
        MDENCO(name, references.back());
    }
    for (std::size_t i = 0; i < checks.size(); ++i) show(checks[i].first, references[i], checks[i].second);
    // A centre line takes its points from the piping element being built.
    for (const std::string_view name : {"/C-LINE", "/C-LINE2"}) {
        std::array<int32_t, 2> reference{};
        MDENCO(name, reference);
        ovx_piping_context() = {reference, name_code("NOZZ")};
        show(name, reference, false);
    }
    std::array<int32_t, 2> section{};
    MDENCO("/C-SREC", section);
    show_section("/C-SREC", section);
    put_line("--- end");
    return 0;
}

// ABC with the test components' lines appended to its own files.
class CatalogueOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        sample_data = append_to_sample(data_, KRV_SAMPLE_DATA_DIR,
                                       std::filesystem::path(KRV_BACKEND_DATA_DIR) / "primitives");
        ProjectCommands::SetUp();
    }

    TempDir data_;
};

TEST_F(CatalogueOnAbc, EachPrimitiveIsBuiltFromItsSizesInItsPlace) {
    const Outcome outcome = check_on_design(catalogue_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              // Kind, the library's parameters, the shift and the third axis.
              // The elbow's torus: bend radius, half the tube's diameter and
              // the angle, centred on the crossing of its end axes.
              "/P100/EL1: 22 152.4 57.15 90 0 at (152.4 152.4 0) z (0 0 1)\n"
              // The nozzle: half of 114.3, from 0 to 200 along +Z.
              "/N1: 29 57.15 200 at (0 0 100) z (0 0 1)\n"
              "/C-BOX: 30 100 200 300 at (10 0 -5) z (0 0 1)\n"
              // A cone is a snout of top 0 (top first); its negative reaches
              // 0.01 further.
              "/C-CONE: 28 0 40 50 0 0 at (0 0 25) z (0 0 1)\n"
              "/C-CONE negative: 28 0 20 50.01 0 0 at (0 0 25) z (0 0 1)\n"
              // No height: a disc 1 thick, its axis turned over.
              "/C-DISH: 29 40 1 at (0 0 0) z (0 0 -1)\n"
              // A tube piece is a unit cylinder along Y, stretched by its user.
              "/C-TUBE: 29 57.15 1 at (0 0 0) z (0 1 0)\n"
              "/C-SPHE: 25 50 at (0 0 20) z (0 0 1)\n"
              // Along +X from the origin, centred half way; the negative 0.01
              // longer.
              "/C-SCYL: 29 25 100 at (50 0 0) z (1 0 0)\n"
              "/C-SCYL negative: 29 15 100.01 at (50 0 0) z (1 0 0)\n"
              // The box of a box intersection is 1 deep along its axis.
              "/C-BOXI: 30 10 1 20 at (0 0 0) z (1 0 0)\n"
              // Centre lines through the nozzle's p-points 1 (50 along -X)
              // and 2 (50 along +Y): a curve about p-point 3 (the origin) of
              // weight chord / legs, and a plain straight.
              "/C-LINE [40]: 10 -50 0 0 0 50 0 0 0 0 0.707 at (0 0 0) z (0 0 1)\n"
              "/C-LINE2 [39]: 10 -50 0 0 0 50 0 at (0 0 0) z (0 0 1)\n"
              // The rectangle 100 x 50, centred on T: its far corner line
              // meets the start plane 50 before the solid's start, so it is
              // 150 long and centred 25 back, the same size all along.
              "/C-SREC section: 27 100 50 100 50 150 0 0 length 150 at (0 0 -25)\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
