// The modelling family's reals, positions and orientations read through the
// typed getters on the sample project ABC opened as the host opens it: the
// transforms and coordinates of the turned pump's motor, the slopes of a
// turned box's p-point directions, and answers fixed by the rows. Each check
// prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;
constexpr Ref kNoWrt{0, 0};

void put_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// To 1e-4, with no negative zero.
std::string rounded(float value) {
    const double r = std::round(static_cast<double>(value) * 10000.0) / 10000.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", r + 0.0);
    return text;
}

std::string listed(std::span<const float> values) {
    std::string text = "(";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i == 0 ? "" : " ") + rounded(values[i]);
    return text + ")";
}

Ref element(std::string_view name) {
    Ref reference{};
    MDENCO(name, reference);
    return reference;
}

int32_t type_of(const Ref& reference) {
    DGOTO(reference);
    int32_t type = 0;
    DGETI(kDbSettingHardType, type);
    db_clear_error();
    return type;
}

// A real attribute through GATREA: its status and values.
std::string reals(std::string_view name, int32_t attribute, int32_t qualifier, const Ref& wrt) {
    const Ref at = element(name);
    std::array<float, 200> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATREA(at, type_of(at), attribute, 0, 0, qualifier, wrt, 0, values, count, status);
    return std::to_string(status) + " " + listed(std::span<const float>(values).first(static_cast<std::size_t>(
                                                  std::clamp(count, 0, 200))));
}

std::string three(std::string_view name, int32_t attribute, int32_t qualifier, const Ref& wrt, bool orientation) {
    const Ref at = element(name);
    std::array<float, 3> value{-1.0F, -1.0F, -1.0F};
    int32_t status = -1;
    if (orientation) {
        GATORI(at, type_of(at), attribute, qualifier, wrt, 0, value, status);
    } else {
        GATPOS(at, type_of(at), attribute, qualifier, wrt, 0, value, status);
    }
    return std::to_string(status) + " " + listed(value);
}

void show_transforms() {
    put_line("--- transforms");
    const Ref world = element("/*");
    put_line("WTRANS " + reals("/PUMPA-MOTOR", name_code("WTRANS"), 0, kNoWrt));
    put_line("TRANS " + reals("/PUMPA-MOTOR", name_code("TRANS"), 0, kNoWrt));
    put_line("TRANS wrt /PUMPA " + reals("/PUMPA-MOTOR", name_code("TRANS"), 0, element("/PUMPA")));
    put_line("WORI " + three("/PUMPA-MOTOR", name_code("WORI"), 0, kNoWrt, true));
    put_line("ORI wrt /* " + three("/PUMPA-MOTOR", name_code("ORI"), 0, world, true));
    put_line("ORIE wrt /* " + reals("/PUMPA-MOTOR", name_code("ORIE"), 0, world));
    put_line("E of WORPOS " + reals("/PUMPA-MOTOR", name_code("E"), name_code("WORPOS"), kNoWrt));
    put_line("E of P2 wrt /* " + reals("/PUMPA-MOTOR", name_code("E"), 2, world));
    put_line("S of P2 wrt /* " + reals("/PUMPA-MOTOR", name_code("S"), 2, world));
    put_line("D wrt /PUMPA " + reals("/PUMPA-MOTOR", name_code("D"), 0, element("/PUMPA")));
    // Neither a p-point nor a position attribute; a p-point the box lacks,
    // its position zeroed.
    put_line("E 531442 " + reals("/BOXA", name_code("E"), 531442, kNoWrt));
    put_line("PPOS 9 " + three("/BOXA", name_code("PPOS"), 9, kNoWrt, false));
    // The world's own position is its frame's origin, read without the
    // database.
    const Ref world_element = element("/*");
    std::array<float, 3> origin{-1.0F, -1.0F, -1.0F};
    bool found = false;
    int32_t status = -1;
    DGOTO(world_element);
    GATPPO(world_element, name_code("WORL"), name_code("POS"), 0, kNoWrt, 0, origin, found, status);
    put_line("POS of /* " + std::to_string(status) + " " + listed(origin));
}

// An EQUI at the origin of /Z1 holding a box of the orientation.
Ref fixture_box(std::span<const float, 3> angles) {
    DGOTO(element("/Z1"));
    if (db_create_element(kDbDirectionFromEnd, name_code("EQUI")) != 1) return {};
    if (db_create_element(kDbDirectionFromEnd, name_code("BOX")) != 1) return {};
    db_put_real_array(name_code("ORI"), angles, 3);
    const std::array<float, 3> sizes{100.0F, 200.0F, 300.0F};
    db_put_real(name_code("XLEN"), sizes[0]);
    db_put_real(name_code("YLEN"), sizes[1]);
    db_put_real(name_code("ZLEN"), sizes[2]);
    Ref box{};
    DGETF(kDbSettingReference, box);
    db_clear_error();
    return box;
}

std::string slope(const Ref& box, int32_t number, const Ref& wrt) {
    std::array<float, 200> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATREA(box, name_code("BOX"), name_code("PGRD"), 0, 0, number, wrt, 0, values, count, status);
    return std::to_string(status) + " " + rounded(values[0]);
}

void show_slopes() {
    put_line("--- slopes");
    const Ref turned = fixture_box(std::array<float, 3>{0.0F, 26.565051F, 53.130102F});
    const Ref world = element("/*");
    for (const int32_t number : {3, 6, 1, 4, 2}) {
        put_line("P" + std::to_string(number) + " " + slope(turned, number, kNoWrt) + " wrt /* " +
                 slope(turned, number, world));
    }
    const Ref plain = fixture_box(std::array<float, 3>{0.0F, 0.0F, 0.0F});
    put_line("unturned P3 " + slope(plain, 3, kNoWrt) + " P6 " + slope(plain, 6, kNoWrt));
}

std::string integers(std::string_view name, int32_t attribute, int32_t qualifier) {
    const Ref at = element(name);
    std::array<int32_t, 1500> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATINT(at, type_of(at), attribute, 0, 0, qualifier, values, count, status);
    std::string text = std::to_string(status) + " (";
    for (int32_t i = 0; i < std::clamp(count, 0, 1500); ++i) {
        text += (i == 0 ? "" : " ") + std::to_string(values[static_cast<std::size_t>(i)]);
    }
    return text + ")";
}

std::string logical(std::string_view name, int32_t attribute, int32_t qualifier) {
    const Ref at = element(name);
    int32_t value = 1;
    int32_t status = -1;
    GATLGQ(at, type_of(at), attribute, qualifier, value, status);
    return std::to_string(status) + " " + std::to_string(value);
}

std::string words(std::string_view name, int32_t attribute, int32_t qualifier) {
    const Ref at = element(name);
    std::array<int32_t, 1000> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATWRH(at, type_of(at), attribute, 0, 0, qualifier, values, count, status);
    std::string text = std::to_string(status) + " (";
    for (int32_t i = 0; i < std::clamp(count, 0, 1000); ++i) {
        const int32_t w = values[static_cast<std::size_t>(i)];
        text += (i == 0 ? "" : " ") +
                (w == name_code("BWD") ? std::string("BWD") : w == name_code("SCTO") ? std::string("SCTO")
                                                                                       : std::to_string(w));
    }
    return text + ")";
}

void show_fixed_answers() {
    put_line("--- fixed answers");
    put_line("PPLS " + integers("/EL1", name_code("PPLS"), 0));
    put_line("NPPL " + integers("/EL1", name_code("NPPL"), 0));
    put_line("HASPP 0 " + logical("/EL1", name_code("HASPP"), 0));
    put_line("HASPP 2 " + logical("/EL1", name_code("HASPP"), 2));
    put_line("HASPP 9 " + logical("/EL1", name_code("HASPP"), 9));
    // The catalogue component holds no height: the chain ends at once.
    put_line("CHHEI 5 " + reals("/EL1", name_code("CHHEI"), 5, kNoWrt));
    put_line("MAPRA " + integers("/EL1", name_code("MAPRA"), 0));
    put_line("GMTYPS " + words("/EL1", name_code("GMTYPS"), 0));
    put_line("CPCON " + words("/EL1", name_code("CPCON"), 1));
    put_line("PPCO " + words("/EL1", name_code("PPCO"), 2));
    put_line("GMNUM " + integers("/EL1", name_code("GMNUM"), 2));
    // The elbow over the nozzle arrives on a vertical pipe: the top and the
    // bottom of its outside are the arrive p-point itself.
    const Ref world = element("/*");
    put_line("APOS " + three("/P100/EL1", name_code("APOS"), 0, world, false));
    put_line("ATOP " + three("/P100/EL1", name_code("ATOP"), 0, world, false));
    put_line("ABOP " + three("/P100/EL1", name_code("ABOP"), 0, world, false));
    put_line("LTOP " + three("/P100/EL1", name_code("LTOP"), 0, world, false));
    // No tracing specification: the halving code answers 0.
    put_line("TTHK " + reals("/EL1", name_code("TTHK"), 0, kNoWrt));
    put_line("TPARA " + reals("/EL1", name_code("TPARA"), 0, kNoWrt));
}

int modelling_checks() {
    // As the module's start-up registers them.
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    show_transforms();
    show_slopes();
    show_fixed_answers();
    put_line("--- end");
    return 0;
}

class ModellingValuesOnAbc : public ProjectCommands {};

TEST_F(ModellingValuesOnAbc, TransformsSlopesAndFixedAnswers) {
    const Outcome outcome = check_on_design(modelling_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "--- transforms\n"
              "WTRANS 0 (0 0 -1 0 -1 0 -1 0 0 9700 6000 600)\n"
              "TRANS 0 (0 0 -1 0 1 0 1 0 0 300 0 100)\n"
              // The pump is the motor's owner: the same transform.
              "TRANS wrt /PUMPA 0 (0 0 -1 0 1 0 1 0 0 300 0 100)\n"
              "WORI 0 (0 90 -180)\n"
              "ORI wrt /* 0 (0 90 -180)\n"
              "ORIE wrt /* 0 (0 90 -180)\n"
              "E of WORPOS 0 (9700)\n"
              "E of P2 wrt /* 0 (9800)\n"
              "S of P2 wrt /* 0 (-6000)\n"
              "D wrt /PUMPA 0 (-100)\n"
              "E 531442 201 ()\n"
              "PPOS 9 201 (0 0 0)\n"
              "POS of /* 0 (0 0 0)\n"
              "--- slopes\n"
              // P3 along (3, 4, 10): rise 10 over run 5, the same in the world.
              "P3 0 2 wrt /* 0 2\n"
              "P6 0 -2 wrt /* 0 -2\n"
              "P1 0 -0.5 wrt /* 0 -0.5\n"
              "P4 0 0.5 wrt /* 0 0.5\n"
              "P2 0 0 wrt /* 0 0\n"
              "unturned P3 0 1000000 P6 0 -1000000\n"
              "--- fixed answers\n"
              // The elbow's catalogue p-points, and whether it has some.
              "PPLS 0 (1 2)\n"
              "NPPL 0 (2)\n"
              "HASPP 0 0 -1\n"
              "HASPP 2 0 -1\n"
              "HASPP 9 201 1\n"
              "CHHEI 5 237 ()\n"
              // The elbow's map entry as the sample's build filed it: its
              // catalogue box about the origin, no geometry flags (its
              // catalogue primitives carry no obstruction level), and the key
              // of a level-0 box on Z whose minimum is negative.
              "MAPRA 0 (-302 -302 -302 508 508 302 0 1399999698 3 0 99999698)\n"
              // The elbow's geometry, the connection of its catalogue
              // p-point 1 and of p-point 2, the number of the member of kind 2.
              "GMTYPS 0 (SCTO)\n"
              "CPCON 0 (BWD)\n"
              "PPCO 0 (BWD)\n"
              "GMNUM 0 (2)\n"
              "APOS 0 (5000 2000 2847.6001)\n"
              "ATOP 0 (5000 2000 2847.6001)\n"
              "ABOP 0 (5000 2000 2847.6001)\n"
              // Leaving level: half the outside diameter 114.3 above.
              "LTOP 0 (5152.3999 2000 3057.1499)\n"
              "TTHK 0 (0)\n"
              "TPARA 201 ()\n"
              "--- end\n")
        << outcome.err;
}

// Stored reals as the words a word attribute holds: NaN, the infinities and
// anything a word cannot hold give 0, as the whole part of a negative does.
TEST(ModellingWords, StoredRealsBecomeWholeWordsOrZero) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const std::array<std::pair<float, int32_t>, 9> cases{{{12.9F, 12},
                                                          {-3.0F, 0},
                                                          {3.0e9F, 0},
                                                          {kNaN, 0},
                                                          {kInfinity, 0},
                                                          {-kInfinity, 0},
                                                          {2147483520.0F, 2147483520},
                                                          {2147483648.0F, 0},
                                                          {0.0F, 0}}};
    for (const auto& [stored, word] : cases) {
        EXPECT_EQ(modelling_rows::whole_word(stored), word) << stored;
    }
}

}  // namespace
}  // namespace krv::testing
