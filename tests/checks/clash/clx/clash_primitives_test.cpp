// The check on true geometry over the sample's zone of boxes: the clash,
// the touch and the clearance found from the boxes' shapes, with clashes
// only and with an approval; and the ring of representations, which hands
// back what it built until it is released. The checks run in a child.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/maplist/change_list.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_prim/primitive_tests.h"
#include "geometry/backend/element_boxes.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "database/kernel/interface/current_element_calls.h"
#include "clash_child_checks.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using ClashPrimitives = ProjectCommands;

std::string items_text(const std::array<int32_t, 3>& items) {
    std::string text;
    for (const int32_t item : items) text += item == 0 ? " none" : " item";
    return text;
}

int zone_is_checked_on_shapes() {
    DCXINI();
    silence_report();
    line("--- checks");
    type_command_line("CLASH /ZONEC");
    found_after("CLASH CHECK");
    found_after("CLASH CLEARANCE 50 CHECK");
    found_after("CLASH OPTION CLASHES ONLY CHECK");
    type_command_line("CLASH OPTION DEFAULTS");
    std::array<int32_t, 3> first{};
    std::array<int32_t, 3> again{};
    std::array<int32_t, 3> after{};
    CLPRIM(sample_element("/BC1"), false, false, first);
    CLPRIM(sample_element("/BC1"), false, false, again);
    line("BC1:" + items_text(first) + (first == again ? ", the same again" : ", built again"));
    // Handed out again it is the newest entry; another element's items and
    // /BC1's with insulation are entries of their own.
    std::array<int32_t, 3> other{};
    std::array<int32_t, 3> insulated{};
    CLPRIM(sample_element("/BC2"), false, false, other);
    CLPRIM(sample_element("/BC1"), false, true, insulated);
    CLPRIM(sample_element("/BC1"), false, false, again);
    line(std::string("BC1 after BC2: ") + (first == again ? "the same" : "built again") +
         (other[0] != first[0] && insulated[0] != first[0] ? ", the others apart" : ", mixed"));
    CLCLCA();
    CLPRIM(sample_element("/BC1"), false, true, after);
    line("BC1 with insulation after release:" + items_text(after));
    // A soft box has only a soft representation.
    for (const char* typed : {"/ZONEC", "NEW EQUI /EQSOFT", "POS E 90000 N 0 U 0",
                              "NEW BOX /BSOFT XLEN 100 YLEN 100 ZLEN 100", "OBST 1"}) {
        type_command_line(typed);
    }
    CLPRIM(sample_element("/BSOFT"), false, false, after);
    line("soft box:" + items_text(after));
    CLCLCA();
    line("--- end");
    return 0;
}

TEST_F(ClashPrimitives, TheZoneIsCheckedOnTheShapesOfItsElements) {
    const Outcome outcome = check_on_design(zone_is_checked_on_shapes);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // /BC1 into /BC2 by 100 mm, /BC5 into /BC4 by 1 mm, /BC6 30 mm
              // clear of /BC5.
              "CLASH CHECK: /BC1-/BC2 1 /BC4-/BC5 11\n"
              "CLASH CLEARANCE 50 CHECK: /BC1-/BC2 1 /BC4-/BC5 11 /BC5-/BC6 21\n"
              "CLASH OPTION CLASHES ONLY CHECK: /BC1-/BC2 1\n"
              "BC1: item none none, the same again\n"
              "BC1 after BC2: the same, the others apart\n"
              "BC1 with insulation after release: item item none\n"
              "/ZONEC\n"
              "/EQSOFT\n"
              "/BSOFT\n"
              "soft box: none none item\n"
              "--- end\n")
        << outcome.err;
}

// The hard representation of each element must stand where the element is:
// where its box is, also under a turned zone, and a panel's loop in the
// panel's frame. The sample's generic section and panel are made hard
// first.
std::string limits_text(int32_t item) {
    constexpr std::array<float, 12> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    if (item == 0) return " no item";
    std::array<float, 3> low{};
    std::array<float, 3> high{};
    GMQLIM(item, kIdentity, low, high);
    std::string text;
    for (std::size_t k = 0; k < 3; ++k) text += " " + real(low[k]) + ".." + real(high[k]);
    return text;
}

int representations_stand_where_the_elements_are() {
    DCXINI();
    MPCNIT();
    for (const char* typed : {"/KNEE", "OBST 2", "/DECK", "OBST 2"}) type_command_line(typed);
    for (const char* name : {"/BC1", "/BOXA", "/PUMPA-MOTOR", "/CASING"}) {
        std::array<int32_t, 3> items{};
        CLPRIM(sample_element(name), false, false, items);
        std::array<float, 6> box{};
        int32_t status = 0;
        BOXALL(sample_element(name), box, status);
        std::string boxed;
        for (std::size_t k = 0; k < 3; ++k) boxed += " " + real(box[k]) + ".." + real(box[k + 3]);
        const std::string limits = limits_text(items[0]);
        line(std::string(name) + (status == 0 && limits == boxed ? " at its box" : limits + " box" + boxed));
    }
    for (const char* name : {"/KNEE", "/DECK", "/DECK-L"}) {
        std::array<int32_t, 3> items{};
        CLPRIM(sample_element(name), false, false, items);
        line(std::string(name) + limits_text(items[0]));
    }
    CLCLCA();
    return 0;
}

TEST_F(ClashPrimitives, RepresentationsStandWhereTheElementsAre) {
    const Outcome outcome = check_on_design(representations_stand_where_the_elements_are);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "/KNEE\n/DECK\n"
              "/BC1 at its box\n/BOXA at its box\n/PUMPA-MOTOR at its box\n/CASING at its box\n"
              // The spine runs 1000 along X and Y from the section's
              // position (0 2000 0).
              "/KNEE 0..1000 2000..3000 0..0\n"
              // The loop of 4000 by 1000 and 10 high from the panel's
              // position (0 -500 3000), also when asked for the loop.
              "/DECK 0..4000 -500..500 3000..3010\n"
              "/DECK-L 0..4000 -500..500 3000..3010\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
