// The typed getters as they stand: stored values within the caller's room,
// the element's place among its owner's members, and their statuses.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "database/access/typed_getters.h"
#include "reads_fixture.h"
#include "runtime/messages/mr_message.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

class TypedGetters : public ReadsDatabase {
protected:
    // The name-code insert 1 of the routine layer's message.
    static int32_t routine_insert() {
        MR_Message copy;
        copy.CopyFromRoutineLayer(0, 0);
        return copy.Hash(1).Value();
    }
};

TEST_F(TypedGetters, AGetterWritesWithinItsRoomAndAnswersTheWholeCount) {
    // Filled with -1 so that a write beyond the two words offered would be visible.
    std::array<int32_t, 4> room{-1, -1, -1, -1};
    int32_t count = 0;
    int32_t status = -1;
    // NUMS holds 7, -8, 9. Two values fit, yet the count is 3, which lets a caller notice that its
    // room was too small.
    GATINT(e1, 0, name_code("NUMS"), 0, 0, 0, std::span<int32_t>(room).first(2), count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(room, (std::array<int32_t, 4>{7, -8, -1, -1}));

    std::array<char, 5> text{};
    int32_t length = 0;
    // "feed pump" has nine characters. Five are copied, with no terminator, and the length still
    // reports 9.
    GATSTR(e1, 0, name_code("DESC"), 0, text, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 9);
    EXPECT_EQ(std::string(text.begin(), text.end()), "feed ");

    // An index range: from 1, clipped to the values held.
    GATINT(e1, 0, name_code("NUMS"), 2, 7, 0, room, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(room[0], -8);
    EXPECT_EQ(room[1], 9);
}

TEST_F(TypedGetters, Statuses) {
    std::array<int32_t, 8> room{};
    int32_t count = 0;
    int32_t status = 0;
    const Ref null{0, 0};
    struct Case {
        const char* what;
        Ref element;
        int32_t attribute;
        int32_t first;
        int32_t last;
        int32_t expected;
    };
    // The statuses fall into three groups: 163 for an index range that makes no sense, 202 for an
    // element that cannot be reached, and 201 for an attribute that gives no such value on this
    // element. First and last both 0 ask for the whole array.
    const std::vector<Case> cases = {
        {"negative first index", e1, name_code("NUMS"), -1, 0, 163},
        {"last below first", e1, name_code("NUMS"), 3, 2, 163},
        {"null element", null, name_code("NUMS"), 0, 0, 202},
        {"dangling reference", Ref{e1[0], 9999}, name_code("NUMS"), 0, 0, 202},
        {"attribute the type lacks", s1, name_code("NUMS"), 0, 0, 201},
        {"attribute of another kind", e1, name_code("LENG"), 0, 0, 201},
        {"computed by nothing", e1, name_code("COLOUR"), 0, 0, 201},
        {"no owner to count in", world, name_code("SEQU"), 0, 0, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GATINT(c.element, 0, c.attribute, c.first, c.last, 0, room, count, status);
        EXPECT_EQ(status, c.expected);
        // With status 201 the message names the attribute asked for, as its name code in insert 1.
        if (c.expected == 201) {
            EXPECT_EQ(routine_insert(), c.attribute);
        }
    }
    // An array of no values: 223 for every reader.
    ASSERT_EQ(db_go_to_element(e2), 1);
    // The count of 0 is what stores an empty array; the one-word buffer is merely a valid
    // argument.
    ASSERT_EQ(db_put_int_array(name_code("NUMS"), std::array<int32_t, 1>{}, 0), 1) << db_last_error();
    GATINT(e2, 0, name_code("NUMS"), 0, 0, 0, room, count, status);
    EXPECT_EQ(status, 223);
    EXPECT_EQ(count, 0);
    int32_t one = 0;
    // Asked for a single value of the same empty array, GATINQ answers 206 where GATINT answered
    // 223.
    GATINQ(e2, 0, name_code("NUMS"), 0, one, status);
    EXPECT_EQ(status, 206);
    // A single value where the dictionary gives one.
    GATINQ(e1, 0, name_code("NUMB"), 0, one, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(one, 42);
}

TEST_F(TypedGetters, PositionsComeInTheStoredFrameOnly) {
    std::array<float, 3> value{};
    int32_t status = -1;
    // A null reference as the frame gives the position as stored, so the floats can be compared
    // exactly.
    GATPOS(e1, 0, name_code("POS"), 0, Ref{0, 0}, 0, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, kPosition);
    // Naming the element itself as the frame is accepted too and also returns the stored angles.
    GATORI(e1, 0, name_code("ORI"), 0, e1, 0, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, kAngles);
    // Any conversion would be needed for the owner's frame, and the getter answers 201 instead of
    // returning the stored values under a wrong label.
    GATPOS(e1, 0, name_code("POS"), 0, s1, 0, value, status);
    EXPECT_EQ(status, 201);
}

TEST_F(TypedGetters, IdentifiedElementsCarryTheirTypes) {
    int32_t handle = 0;
    int32_t count = 0;
    int32_t status = -1;
    // LINKS stores bare reference pairs; the getter adds each target's type code and puts three
    // words per reference in a memory area. The caller receives the handle and has to delete the
    // area.
    GATIDR(e1, 0, name_code("LINKS"), 0, handle, count, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(count, 2);
    std::array<int32_t, 6> entries{};
    // Two references of three words each make the six words read.
    HGETIA(handle, 1, entries, 6);
    EXPECT_EQ(entries, (std::array<int32_t, 6>{e2[0], e2[1], name_code("EQUI"), e3[0], e3[1], name_code("EQUI")}));
    HDLTEL(handle);
}

}  // namespace
}  // namespace krv::testing
