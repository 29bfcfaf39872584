// The plate query on ABC's box /BOXA made a plate: its extents along and
// across its best outline edge and that edge's angle, the plate turned by
// its orientation, and an element with no geometry.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/access/mass_properties.h"
#include "geometry/backend/plate_size.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Rounds to three decimals before printing, and the added 0.0 turns a negative zero into a plain
// one. For example -0.0002 becomes -0.2, rounds to -0.0 and would print as "-0.000" without the
// addition; with it the text is "0.000".
std::string plate_figure(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", std::round(value * 1000.0) / 1000.0 + 0.0);
    return text;
}

// The outputs start at -1 so that a zero in the printed line can only have been written by QPLTSZ,
// as the three zeros expected for /SITEG are.
void show(std::string_view name) {
    const std::array<int32_t, 2> element = sample_element(name);
    std::array<float, 2> extents{-1.0F, -1.0F};
    float angle = -1.0F;
    int32_t status = -1;
    QPLTSZ(element, extents, angle, status);
    check_output_line(std::string(name) + " " + std::to_string(status) + " " + plate_figure(extents[0]) + " " +
                      plate_figure(extents[1]) + " " + plate_figure(angle));
}

// Leaves the element current. A refused put prints a line the expected text does not hold, so it
// fails the test instead of passing unseen.
void put_plate_reals(std::string_view name, std::string_view attribute, std::array<float, 3> values) {
    DGOTO(sample_element(name));
    db_clear_error();
    if (db_put_real_array(pack_name(attribute), values, 3) != 1) check_output_line("(put refused)");
    db_clear_error();
}

int plate_checks() {
    check_output_line("--- checks");
    put_plate_reals("/BOXA", "ORI", {0.0F, 0.0F, 0.0F});
    // Typing the name makes the lone "/BOXA" line in the expected text; show prints the name only
    // with figures after it.
    type_command_line("/BOXA XLEN 2000 YLEN 1000 ZLEN 10");
    show("/BOXA");
    put_plate_reals("/BOXA", "ORI", {0.0F, 0.0F, 30.0F});
    show("/BOXA");
    show("/SITEG");
    // Without geometry, the query itself leaves its outputs as they were.
    double length = -1.0;
    double width = -1.0;
    double angle = -1.0;
    // Unlike QPLTSZ, which zeroes its outputs for the same status 12, this call must leave all
    // three at -1.
    const int32_t status = queryPlateSize(sample_element("/SITEG"), length, width, angle);
    check_output_line("direct " + std::to_string(status) + " " + plate_figure(length) + " " + plate_figure(width) + " " +
                      plate_figure(angle));
    check_output_line("--- end");
    return 0;
}

class PlateSizeOnAbc : public ProjectCommands {};

TEST_F(PlateSizeOnAbc, BoxPlatesAndAnElementWithoutAPlateFace) {
    const Outcome outcome = check_on_design(plate_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The extents are XLEN and YLEN, while ZLEN 10 shows up nowhere. The third ORI value, 30,
    // comes back as the angle and leaves the extents unchanged.
    EXPECT_EQ(checks_of(outcome.out), "--- checks\n"
                                      "/BOXA\n"
                                      "/BOXA 0 2000.000 1000.000 0.000\n"
                                      "/BOXA 0 2000.000 1000.000 30.000\n"
                                      "/SITEG 12 0.000 0.000 0.000\n"
                                      "direct 12 -1.000 -1.000 -1.000\n"
                                      "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
