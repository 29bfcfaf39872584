// The drag's examination reads the p-points at both ends of every tube it
// tests, once for the tube and again for its duct frame; it keeps what the
// first read answered while it writes nothing. The same drags on ABC, each
// p-point evaluated afresh at every read and then answered from what was
// kept, must move the same elements to the same places and write the same
// messages: along a leg, sideways with a tee's branch going along, against a
// locked tail, and on an element that cannot be dragged.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "model/catalogue/pplib/ppoint_answer_memo.h"
#include "model/modelling/drag/drag_command.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

constexpr std::string_view kQueried[] = {"/P2-V1", "/P2-FL1", "/P2-G1", "/P2-G2", "/P2-FL2", "/P2-T1",
                                         "/P2-E1", "/P2-E2",  "/P2-E3", "/P2-V2"};

void type_and_show(std::string_view line) {
    check_output_line(std::string("> ") + std::string(line));
    type_command_line(line);
}

void positions() {
    for (const std::string_view name : kQueried) type_and_show("Q POS OF " + std::string(name) + " WRT /*");
    type_and_show("Q HPOS OF /P2/B1 WRT /*");
    type_and_show("Q TPOS OF /P2/B1 WRT /*");
    type_and_show("Q HPOS OF /P2/B2 WRT /*");
}

int drags() {
    // As the module's start-up does: the modelling family, through which the
    // tubes' catalogue reads find their components' parameters, and the draw
    // list's tube test.
    KRVPPG();
    implied_tube_test() = &LIMPOK;
    check_output_line("--- checks");
    for (const std::string_view line : {"/P2-V1", "DRAG BY E 100"}) type_and_show(line);
    positions();
    for (const std::string_view line : {"/P2/B1", "LHEA true", "LTAI true", "/P2-T1", "DRAG BY N 100"}) {
        type_and_show(line);
    }
    positions();
    for (const std::string_view line :
         {"/P2/B1", "LHEA false", "LOCK true", "/P2-E2", "DRAG BY N 100", "/P2/B1", "LOCK false", "/P2",
          "DRAG BY N 100", "/P2/B1", "LHEA true", "/P2-T1", "DRAG BY U 50"}) {
        type_and_show(line);
    }
    positions();
    return 0;
}

int drags_afresh() {
    ppoint_answers_keepable() = false;
    return drags();
}

int drags_kept() {
    ppoint_answers_keepable() = true;
    return drags();
}

class DragKeptPpoints : public ProjectCommands {};

TEST_F(DragKeptPpoints, KeptAnswersDragAsEvaluatingAfreshDid) {
    const Outcome afresh = check_on_design(drags_afresh);
    ASSERT_EQ(afresh.status, 0) << afresh.out << afresh.err;
    const Outcome kept = check_on_design(drags_kept);
    ASSERT_EQ(kept.status, 0) << kept.out << kept.err;
    const std::string moved = checks_of(afresh.out);
    EXPECT_EQ(moved, checks_of(kept.out));
    // The drags did what they are there for: the valve moved along its leg,
    // the tee's branch went with the sideways drag, the lock and the
    // undraggable pipe were refused.
    EXPECT_NE(moved.find("POS E 1037mm N 2000mm U 1000mm"), std::string::npos) << moved;
    EXPECT_NE(moved.find("HPOS E 500mm N 2100mm U 937mm"), std::string::npos) << moved;
    EXPECT_NE(moved.find("(61,153)"), std::string::npos) << moved;
    EXPECT_NE(moved.find("(61,150)"), std::string::npos) << moved;
    EXPECT_EQ(afresh.err, kept.err);
}

}  // namespace
}  // namespace krv::testing
