// The small values of the network model and the engine's memory of passed
// checks.
#include <gtest/gtest.h>

#include "drawings/spool/engine/optional_number.h"
#include "drawings/spool/engine/spool_checked_drawings.h"
#include "drawings/spool/engine/spool_exceptions.h"

namespace {

TEST(OptionalNumber, OrdersByValueThenUnsetBeforeSetAndRefusesAnUnsetRead) {
    struct Case {
        OptionalNumber a, b;
        bool less, equal;
    };
    OptionalNumber empty;
    OptionalNumber five(5);
    // An empty number holds 0.
    const Case cases[] = {
        {empty, five, true, false},
        {five, empty, false, false},
        {OptionalNumber(4), five, true, false},
        {five, OptionalNumber(5), false, true},
        {empty, OptionalNumber(), false, true},
        {OptionalNumber(-1), empty, true, false},
    };
    // Each row is compared in one direction only, so the reverse of a pair needs its own row, as
    // empty and five have.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a < c.b, c.less) << c.a.isSet() << " " << c.b.isSet();
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.isSet() << " " << c.b.isSet();
    }
    EXPECT_EQ(five.value(), 5);
    // The 0 that takes part in the ordering is never handed out as a value.
    EXPECT_THROW((void)empty.value(), SPOOL_InternalError);
}

TEST(CheckedDrawings, AResetForgetsThePassedChecksButNotTheExtremities) {
    const DB_Ref drawing(8195, 2);
    checkedDrawings().insert(drawing);
    weldCheckedDrawings().insert(drawing);
    jointCheckedDrawings().insert(drawing);
    drawingExtremities()[drawing] = ExtremityRecord{DB_Ref(8193, 70), true};
    spoolForgetChecks();
    EXPECT_TRUE(checkedDrawings().empty());
    EXPECT_TRUE(weldCheckedDrawings().empty());
    EXPECT_TRUE(jointCheckedDrawings().empty());
    // Asserted before the indexing below, which on a map would add a default record for a missing
    // drawing.
    ASSERT_TRUE(drawingExtremities().contains(drawing));
    EXPECT_TRUE(drawingExtremities()[drawing].implied_tube);
    // The reset leaves this shared record behind, so the test removes it itself before later tests
    // in the process.
    drawingExtremities().clear();
}

}  // namespace
