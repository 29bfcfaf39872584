// The mass properties, heights and geometric differences of ABC's equipment,
// measured in a child on the sample project that prints one line a check.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/access/mass_computation.h"
#include "database/access/mass_properties.h"
#include "database/access/masprp/element_geometry_checks.h"
#include "database/access/masprp/mass_level.h"
#include "database/access/pline_values.h"
#include "database/access/section_lengths.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/shared_items.h"
#include "geometry/modeller/gm_object_registry.h"
#include "project_commands_fixture.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::string rounded(double value) { return std::to_string(std::llround(value)); }

int32_t objects() { return GM_ObjectRegistry::instance().size(); }

// MASSP at the element, with what it left of the library's objects and of
// the current element.
std::string measured(std::string_view name, int32_t mode) {
    const ElementRef reference = sample_element(name);
    go_to_reference(reference);
    const int32_t before = objects();
    float surface = 0.0F;
    float volume = 0.0F;
    std::array<float, 3> centre{};
    std::array<float, 9> inertia{};
    int32_t status = -1;
    MASSP(mode, surface, volume, centre, inertia, status);
    const bool kept = current_reference() == reference;
    return std::string(name) + " mode " + std::to_string(mode) + ": status " + std::to_string(status) +
           " volume " + rounded(volume) + " area " + rounded(surface) + " centre " + rounded(centre[0]) + " " +
           rounded(centre[1]) + " " + rounded(centre[2]) + (objects() == before ? "" : " LEAKED") +
           (kept ? "" : " MOVED");
}

// The moments of MASSP at the element, each rounded: the diagonal, then the
// values above it.
std::string moments(std::string_view name, int32_t mode) {
    go_to_reference(sample_element(name));
    float surface = 0.0F;
    float volume = 0.0F;
    std::array<float, 3> centre{};
    std::array<float, 9> inertia{};
    int32_t status = -1;
    MASSP(mode, surface, volume, centre, inertia, status);
    return std::string(name) + " mode " + std::to_string(mode) + ": status " + std::to_string(status) + " moments " +
           rounded(inertia[0]) + " " + rounded(inertia[4]) + " " + rounded(inertia[8]) + " products " +
           rounded(inertia[3]) + " " + rounded(inertia[6]) + " " + rounded(inertia[7]);
}

std::string height_at(std::string_view name) {
    const ElementRef reference = sample_element(name);
    go_to_reference(reference);
    const int32_t before = objects();
    float height = -1.0F;
    int32_t failed = -1;
    GEOHGT(height, failed);
    return std::string(name) + " height " + rounded(height) + " failed " + std::to_string(failed) +
           (objects() == before ? "" : " LEAKED") + (current_reference() == reference ? "" : " MOVED");
}

std::string difference_at(std::string_view name) {
    const ElementRef reference = sample_element(name);
    go_to_reference(sample_element("/ZONEG"));
    const int32_t before = objects();
    int32_t different = -1;
    int32_t failed = -1;
    GEODIF(reference, 0, different, failed);
    return std::string(name) + " different " + std::to_string(different) + " failed " + std::to_string(failed) +
           (objects() == before ? "" : " LEAKED") + (current_reference() == sample_element("/ZONEG") ? "" : " MOVED");
}

std::string query_text(void (*query)(), int32_t mode) {
    QUINI();
    QUMODE(mode);
    query();
    std::string text;
    for (const int32_t code : query_level_codes()) text += code == kQueryNewLine ? '|' : static_cast<char>(code);
    QUFIN();
    return text;
}

int mass_checks() {
    KRVPPG();
    CATPPG();
    // The items every build shares are made once and kept: made here, they
    // do not count against the first measurement.
    (void)ovx_shared_transform();
    check_output_line("--- checks");
    check_output_line(measured("/SADDLE1", 0));
    check_output_line(measured("/SHELL", 0));
    check_output_line(measured("/SHELL", 1));
    check_output_line(measured("/SHELL", 2));
    check_output_line(measured("/BORE", 0));
    check_output_line(measured("/VESSEL", 0));
    check_output_line(measured("/ZONEG", 0));

    // A new section's two ends coincide: it has no extent to measure.
    type_command_line("/FRAME1");
    type_command_line("NEW SCTN /FLAT1");
    check_output_line(measured("/FLAT1", 0));

    // A box drawn at levels 3 to 5 has mass at level 5 only.
    type_command_line("/SADDLE2");
    type_command_line("LEVE 3 5");
    MASLEV(6);
    check_output_line(measured("/SADDLE2", 0));
    MASLEV(5);
    check_output_line(measured("/SADDLE2", 0));
    MASLEV(0);

    float weight = -1.0F;
    massprop_weight(sample_element("/SADDLE1"), 0, weight);
    check_output_line("weight without material " + rounded(weight));
    std::array<float, 3> centre{};
    int32_t status = -1;
    massprop_centre(sample_element("/VESSEL"), 0, centre, status);
    check_output_line("centre of the equipment " + std::to_string(status));

    check_output_line(height_at("/SADDLE1"));
    check_output_line(height_at("/SHELL"));
    check_output_line(height_at("/VESSEL"));

    // No comparison session can be set yet: the walk goes below the
    // equipment to its first solid and fails at the switch.
    check_output_line(difference_at("/VESSEL"));
    check_output_line(difference_at("/SADDLE1"));

    // The failed height leaves no kernel error behind.
    go_to_reference(sample_element("/VESSEL"));
    float height = 0.0F;
    int32_t failed = 0;
    GEOHGT(height, failed);
    check_output_line("error word after a failure " + std::to_string(db_last_error()));

    // The beam has no solid of its own yet: its length is that of its ends.
    const ElementRef beam = sample_element("/BEAM1");
    go_to_reference(beam);
    const int32_t section = current_element_type();
    float length = -1.0F;
    status = -1;
    GATLEN(beam, section, ElementRef{}, length, status);
    check_output_line("beam along its joint " + rounded(length) + " status " + std::to_string(status));
    GATCTL(name_code("CUTL"), beam, section, length, status);
    check_output_line("beam cut " + rounded(length) + " status " + std::to_string(status));
    GATCTL(name_code("STLE"), beam, section, length, status);
    check_output_line("beam steel " + rounded(length) + " status " + std::to_string(status));

    // The beams hang 100 below their top p-line: the moments stay those of
    // the 100 x 200 profile about its own centre, along X and along Y.
    check_output_line(moments("/BEAM1", 0));
    check_output_line(moments("/BEAM1", 2));
    check_output_line(moments("/BEAM3", 0));

    // The beam's top p-line half way along, and its offset from the bottom
    // one, in the world's frame; a p-line the profile lacks.
    go_to_reference(beam);
    ElementRef world{};
    int32_t climbed = 0;
    CLIMB(name_code("WORL"), climbed);
    world = current_reference();
    std::array<int32_t, 9> words{};
    words[pline_words::kKey] = name_code("TOS");
    words[pline_words::kProportion] = std::bit_cast<int32_t>(0.5F);
    std::array<float, 3> point{};
    GATPLP(beam, section, std::span<const int32_t, 8>(words.data(), 8), world, 0, point, status);
    check_output_line("top half way " + rounded(point[0]) + " " + rounded(point[1]) + " " + rounded(point[2]) + " status " +
             std::to_string(status));
    words[pline_words::kAxisOrKey] = name_code("BOS");
    GATPLO(beam, section, words, world, 0, point, status);
    check_output_line("top from bottom " + rounded(point[0]) + " " + rounded(point[1]) + " " + rounded(point[2]) +
             " status " + std::to_string(status));
    words[pline_words::kKey] = name_code("NOPL");
    GATPLD(beam, section, words, world, 0, point, status);
    check_output_line("no such p-line " + std::to_string(status));
    words[pline_words::kKey] = name_code("TOS");
    GATPLP(beam, section, std::span<const int32_t, 8>(words.data(), 8), ElementRef{8193, 999999}, 0, point, status);
    check_output_line("no such frame " + std::to_string(status));
    db_clear_error();

    // No element type of the sample carries the six texts.
    std::array<int32_t, 1200> text{};
    int32_t text_length = -1;
    bool found = true;
    GATCTX(sample_element("/SADDLE2"), name_code("BOX"), text, text_length, found);
    check_output_line("no texts " + std::to_string(text_length) + " " + std::to_string(found));

    check_output_line("display [" + query_text(QPTMAS, 1) + "]");
    check_output_line("values [" + query_text(QPTMAS, 2) + "]");
    check_output_line("display [" + query_text(QPTMSP, 1) + "]");
    MASLEV(3);
    check_output_line("values [" + query_text(QPTMSP, 2) + "]");
    MASLEV(0);
    check_output_line("--- end");
    return 0;
}

class MassPropertiesOnAbc : public ProjectCommands {};

TEST_F(MassPropertiesOnAbc, MeasuresTheEquipmentAndLeavesNothingBehind) {
    const Outcome outcome = check_on_design(mass_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // A box of 120 x 800 x 1000 about its own origin.
              "/SADDLE1 mode 0: status 0 volume 96000000 area 2032000 centre 0 0 0\n"
              // The cylinder's prisms of 100 and 92 sides, the bore kept in
              // the net form, 16 sides in the coarse one: 2,354,644,482,
              // 948,304,828 and 2,296,100,594 as single-precision reals.
              "/SHELL mode 0: status 0 volume 2354644480 area 10992991 centre 0 0 0\n"
              "/SHELL mode 1: status 0 volume 948304832 area 19033320 centre 0 0 0\n"
              "/SHELL mode 2: status 0 volume 2296100608 area 10895069 centre 0 0 0\n"
              // The bore, a negative cylinder, measured as the solid it cuts.
              "/BORE mode 0: status 0 volume 1406339712 area 8040329 centre 0 0 0\n"
              "/VESSEL mode 0: status 220 volume 0 area 0 centre 0 0 0\n"
              "/ZONEG mode 0: status 220 volume 0 area 0 centre 0 0 0\n"
              "/FRAME1\n"
              "/FLAT1\n"
              "/FLAT1 mode 0: status 0 volume 0 area 0 centre 0 0 0\n"
              "/SADDLE2\n"
              "/SADDLE2 mode 0: status 220 volume 0 area 0 centre 0 0 0\n"
              "/SADDLE2 mode 0: status 0 volume 96000000 area 2032000 centre 0 0 0\n"
              "weight without material 0\n"
              "centre of the equipment 220\n"
              "/SADDLE1 height 1000 failed 0\n"
              "/SHELL height 3000 failed 0\n"
              "/VESSEL height 0 failed 1\n"
              "No comparison session is set\n"
              "/VESSEL different 0 failed 1\n"
              "No comparison session is set\n"
              "/SADDLE1 different 0 failed 1\n"
              "error word after a failure 0\n"
              "beam along its joint 4000 status 0\n"
              "beam cut 4000 status 0\n"
              // The steel length is the height of the beam's solid, which
              // now exists: the beam lies along X, so the height is its
              // 200 depth.
              "beam steel 200 status 0\n"
              // (100² + 200²) / 12 about the beam's own axis; (4000² + 200²) / 12
              // and (4000² + 100²) / 12 across it; 3000 long along Y for the
              // second beam.
              "/BEAM1 mode 0: status 0 moments 4167 1336667 1334167 products 0 0 0\n"
              "/BEAM1 mode 2: status 0 moments 4167 1336667 1334167 products 0 0 0\n"
              "/BEAM3 mode 0: status 0 moments 753333 4166 750834 products 0 0 0\n"
              "top half way 2000 0 3000 status 0\n"
              "top from bottom 0 0 200 status 0\n"
              "no such p-line 224\n"
              "no such frame 220\n"
              "no texts 0 0\n"
              "display [Representation level for mass properties is 0|]\n"
              "values [0|]\n"
              "display [REPRESENTATION MASS 0|]\n"
              "values [3|]\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
