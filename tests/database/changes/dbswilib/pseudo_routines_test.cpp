// The pseudo-attribute routine table: registration and fetch by slot and
// database type, their statuses, and no access outside the table.
#include <gtest/gtest.h>

#include <cstdint>

#include "database/changes/dbswilib/pseudo_routines.h"
#include "tests/database/changes/dbswilib/dbswilib_resets.h"

namespace krv {
namespace {

// Registers plug values with STDPLU, fetches them back with GTDPLU and checks the status of each
// call. The fixture empties the table around each test, because its entries would otherwise
// outlive the test that made them. The two routines here add different amounts to their argument,
// so calling a fetched value tells which of them was stored. Where a fetch must leave its output
// alone, the output starts as the marker {7, 8}.
int32_t first_routine(int32_t value) { return value + 1; }
int32_t second_routine(int32_t value) { return value + 2; }

// The table is process-wide: each test starts with it as the process does.
class PseudoRoutines : public ::testing::Test {
protected:
    // Clearing on both sides keeps out entries registered earlier in the process and keeps this
    // test's entries from whatever runs next.
    void SetUp() override { testing::reset_pseudo_routine_table(); }
    void TearDown() override { testing::reset_pseudo_routine_table(); }
};

TEST_F(PseudoRoutines, AFetchBeforeAnyRegistrationFindsNothing) {
    PlugValue routine{7, 8};
    int32_t status = -1;
    GTDPLU(kPseudoRealSlot, 1, routine, status);
    EXPECT_EQ(status, kPseudoEmpty);
    // The refusal test below gets kPseudoSlotOutOfRange for this same fetch, because registration
    // calls come before it there, even though they were refused.
    GTDPLU(11, 1, routine, status);
    EXPECT_EQ(status, kPseudoEmpty) << "nothing registered: the range is not looked at";
    EXPECT_EQ(routine, (PlugValue{7, 8}));
}

TEST_F(PseudoRoutines, RefusesSlotsAndTypesOutsideTheTableAndStoresNothing) {
    struct Case {
        const char* what;
        int32_t slot;
        int32_t type;
        int32_t status;
    };
    const Case cases[] = {
        {"slot 0", 0, 1, kPseudoSlotOutOfRange},
        {"slot 11", 11, 1, kPseudoSlotOutOfRange},
        {"slot -5 with type 99: the slot is checked first", -5, 99, kPseudoSlotOutOfRange},
        {"type 0", 1, 0, kPseudoTypeOutOfRange},
        {"type 14", 10, 14, kPseudoTypeOutOfRange},
        {"type at the integer limit", 4, INT32_MAX, kPseudoTypeOutOfRange},
        {"slot at the integer limit", INT32_MIN, 1, kPseudoSlotOutOfRange},
    };
    const PlugValue routine = plug_value(&first_routine);
    for (const Case& c : cases) {
        int32_t status = -1;
        STDPLU(c.slot, c.type, routine, status);
        EXPECT_EQ(status, c.status) << "register " << c.what;
        PlugValue fetched{7, 8};
        // The fetch must repeat the status of the refused registration, and the marker shows that
        // it wrote nothing to its output.
        GTDPLU(c.slot, c.type, fetched, status);
        EXPECT_EQ(status, c.status) << "fetch " << c.what;
        EXPECT_EQ(fetched, (PlugValue{7, 8})) << "fetch " << c.what;
    }
    // Slot 11 of type 1 does not spill into slot 1 of type 2, nor the other way.
    for (int32_t type = 1; type <= kPseudoDatabaseTypeCount; ++type) {
        for (int32_t slot = 1; slot <= kPseudoSlotCount; ++slot) {
            PlugValue fetched{};
            int32_t status = -1;
            GTDPLU(slot, type, fetched, status);
            EXPECT_EQ(status, kPseudoEmpty) << "slot " << slot << " type " << type;
        }
    }
}

TEST_F(PseudoRoutines, KeepsOneRoutinePerSlotAndTypeAndTheLaterOfTwo) {
    int32_t status = -1;
    // The two registrations share slot and type, so the second overwrites the first and says so in
    // its status.
    STDPLU(kPseudoIntegerSlot, 12, plug_value(&first_routine), status);
    EXPECT_EQ(status, 0);
    STDPLU(kPseudoIntegerSlot, 12, plug_value(&second_routine), status);
    EXPECT_EQ(status, kPseudoReplaced);
    STDPLU(kPseudoOrientationSlot, kPseudoDatabaseTypeCount, plug_value(&first_routine), status);
    EXPECT_EQ(status, 0);

    PlugValue fetched{};
    GTDPLU(kPseudoIntegerSlot, 12, fetched, status);
    ASSERT_EQ(status, 0);
    // second_routine gives 10 + 2 = 12; a result of 11 would mean the first registration had
    // survived.
    EXPECT_EQ(plug_routine<int32_t(int32_t)>(fetched)(10), 12);
    GTDPLU(kPseudoOrientationSlot, kPseudoDatabaseTypeCount, fetched, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(plug_routine<int32_t(int32_t)>(fetched)(10), 11);

    // Neighbouring entries stay empty.
    for (const auto& [slot, type] : {std::pair{kPseudoWordSlot, 12}, std::pair{kPseudoIntegerSlot, 11},
                                     std::pair{kPseudoIntegerSlot, kPseudoDatabaseTypeCount},
                                     std::pair{kPseudoIdentifierSlot, kPseudoDatabaseTypeCount}}) {
        GTDPLU(slot, type, fetched, status);
        EXPECT_EQ(status, kPseudoEmpty) << "slot " << slot << " type " << type;
    }
}

TEST_F(PseudoRoutines, AnEntryWithOneWordSetCountsAsARoutine) {
    int32_t status = -1;
    // Only the second word is nonzero, so an emptiness check that looked at the first word alone
    // would take this entry for an empty one.
    STDPLU(kPseudoTextSlot, 3, PlugValue{0, 5}, status);
    EXPECT_EQ(status, 0);
    PlugValue fetched{};
    GTDPLU(kPseudoTextSlot, 3, fetched, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(fetched, (PlugValue{0, 5}));

    // Clearing it by registering an empty value: replaced, and then empty.
    STDPLU(kPseudoTextSlot, 3, PlugValue{0, 0}, status);
    // The status speaks of what the entry held before the call: {0, 5} was there, so storing an
    // empty value still counts as a replacement.
    EXPECT_EQ(status, kPseudoReplaced);
    GTDPLU(kPseudoTextSlot, 3, fetched, status);
    EXPECT_EQ(status, kPseudoEmpty);
    // The variable held {0, 5} from the fetch before, so the zeros show that a fetch of an emptied
    // entry writes its output, unlike a fetch from a table with no registration yet.
    EXPECT_EQ(fetched, (PlugValue{0, 0}));
}

}  // namespace
}  // namespace krv
