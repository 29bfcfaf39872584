// The typed getters on a real database: every kind from its stored values,
// the index ranges, the size test, the single and array forms, words as
// texts, the frames of positions, and the statuses of bad requests; each
// call leaves the current element, its list position and the kernel error as
// they were.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "getters_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "test_families.h"

namespace krv::testing {
namespace {

// Starts each test with E2 current and its place recorded, so that getters asked about E1 have to
// leave E2 and come back. A test that moves the current element itself must return by the same
// steps before it calls expect_untouched.
class TypedGetters : public GettersDatabase {
protected:
    void SetUp() override {
        GettersDatabase::SetUp();
        register_test_families();
        // The caller's place: E2 reached from S1's list.
        ASSERT_EQ(db_go_to_element(s1), 1);
        // Going through S1's list rather than straight to E2 gives the place a list position,
        // which a getter could lose even while it restores the element.
        ASSERT_EQ(db_move_down(kDbDirectionFromStart, 2), 1) << db_last_error();
        place = kernel_place();
    }

    // Nothing of the caller's kernel state changed.
    void expect_untouched() const {
        EXPECT_EQ(kernel_place(), place);
        // Holds after refused requests too: a getter reports its failure in status and leaves no
        // kernel error.
        EXPECT_EQ(db_last_error(), 0);
    }

    static std::string text_of(std::span<const int32_t> words, int32_t length) {
        std::string text;
        // Texts come one character to a word; length must not exceed the words given, as it does
        // when a getter's room was too small.
        for (int32_t i = 0; i < length; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
        return text;
    }

    std::array<int32_t, 4> place{};
};

TEST_F(TypedGetters, EveryKindReadsItsStoredValues) {
    int32_t count = 0;
    int32_t status = -1;
    std::array<int32_t, 10> references{};
    // First and last both 0 ask for all the values. The room is ten words because five references
    // take two each.
    GATREF(e1, 0, name_code("FIVE"), 0, 0, 0, references, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 5);
    // The fifth reference lies in words 8 and 9, and build put E1 there.
    EXPECT_EQ(references[8], e1[0]);
    EXPECT_EQ(references[9], e1[1]);

    std::array<int32_t, 3> logicals{};
    GATLOG(e1, 0, name_code("FLAGS"), 0, 0, 0, logicals, count, status);
    EXPECT_EQ(status, 0);
    // True is answered as -1 although build stored 1: the flags 1, 0, 1 come back as -1, 0, -1.
    EXPECT_EQ(logicals, (std::array<int32_t, 3>{-1, 0, -1}));
    int32_t flag = 0;
    GATLG1(e1, 0, name_code("FLAG"), flag, status);
    EXPECT_EQ(flag, -1);

    std::array<float, 6> reals{};
    GATRAR(e1, 0, name_code("REALS"), reals, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reals, kReals);
    float rate = 0;
    GATRE1(e1, 0, name_code("RATE"), rate, status);
    // Compared exactly because 0.25 has an exact float form.
    EXPECT_EQ(rate, 0.25F);

    std::array<int32_t, 5> integers{};
    GATIAR(e1, 0, name_code("NUMS"), integers, count, status);
    EXPECT_EQ(integers, kNumbers);
    int32_t number = 0;
    GATIN1(e1, 0, name_code("NUMB"), number, status);
    EXPECT_EQ(number, 42);
    GATIN1(e1, 0, name_code("ALIAS"), number, status);  // answered by its synonym
    EXPECT_EQ(status, 0);
    EXPECT_EQ(number, 42);

    std::array<int32_t, 3> codes{};
    // The codes come back with their signs and the zero kept; only the text forms turn them into
    // words.
    GATWRH(e1, 0, name_code("KINDS"), 0, 0, 0, codes, count, status);
    EXPECT_EQ(codes, (std::array<int32_t, 3>{name_code("SITE"), -name_code("EQUI"), 0}));

    // A text of fifty characters, and a name held in the name table.
    std::array<int32_t, 100> text{};
    int32_t length = 0;
    GATTXT(e1, 0, name_code("DESC"), 0, text, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text_of(text, length), kFiftyCharacters);
    std::array<char, 60> bytes{};
    // The same text through the byte form: GATTXT fills one word for each character, GATSTR one
    // byte.
    GATSTR(e1, 0, name_code("DESC"), 0, bytes, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(bytes.data(), static_cast<std::size_t>(length)), kFiftyCharacters);
    GATSTR(e1, 0, name_code("NAME"), 0, bytes, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(bytes.data(), static_cast<std::size_t>(length)), "/E1");
    expect_untouched();
}

TEST_F(TypedGetters, IndexRangesSelectFromTheValuesHeld) {
    struct Case {
        int32_t first;
        int32_t last;
        int32_t status;
        int32_t count;
        int32_t first_value;  // the number stored first in the answer
    };
    // NUMS holds 7, -8, 9, 10, 11. For 2..10 the last index is cut to 5, leaving 5 - 2 + 1 = 4
    // values from -8 on. A first index past the fifth value is 223; a negative first index, or a
    // last one below the first, is 163. The exception is 0..0, which means all.
    const std::vector<Case> cases = {
        {0, 0, 0, 5, 7},    // all
        {2, 10, 0, 4, -8},  // stops at the last value
        {7, 10, 223, 0, 0}, // beyond the values
        {0, 2, 0, 2, 7},    // a first index of 0 reads from the first
        {3, 3, 0, 1, 9},
        {-1, 0, 163, 0, 0},
        {3, 2, 163, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << ".." << c.last);
        std::array<int32_t, 5> values{};
        // Starts at -1 so that the 0 expected of a refused range shows the getter wrote the count
        // itself.
        int32_t count = -1;
        int32_t status = -1;
        GATINT(e1, 0, name_code("NUMS"), c.first, c.last, 0, values, count, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(count, c.count);
        if (c.status == 0) {
            EXPECT_EQ(values[0], c.first_value);
        }
        expect_untouched();
    }
    // References count in pairs of words: 2 to 10 of five are the last four.
    std::array<int32_t, 8> references{};
    int32_t count = 0;
    int32_t status = -1;
    GATREF(e1, 0, name_code("FIVE"), 2, 10, 0, references, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 4);
    // E2, the first reference, is skipped as words 0 and 1; the other four fill the eight words
    // exactly.
    EXPECT_EQ(references, (std::array<int32_t, 8>{e3[0], e3[1], s1[0], s1[1], world[0], world[1], e1[0], e1[1]}));
}

TEST_F(TypedGetters, ARoomSmallerThanTheValuesGetsWhatFitsAndTheWholeCount) {
    std::array<int32_t, 3> room{-1, -1, -1};
    int32_t count = 0;
    int32_t status = -1;
    // The getter is shown two of the three words; the third keeps its -1 unless something is
    // written past the room.
    GATINT(e1, 0, name_code("NUMS"), 0, 0, 0, std::span<int32_t>(room).first(2), count, status);
    EXPECT_EQ(status, 0);
    // The count tells how many values are held, not how many were copied, so a caller has to limit
    // its own loop to its room.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(room, (std::array<int32_t, 3>{7, -8, -1}));
    std::array<char, 10> bytes{};
    int32_t length = 0;
    GATSTR(e1, 0, name_code("DESC"), 0, bytes, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 50);
    // Built from the whole array, since length is 50 and would run past these ten bytes. No
    // terminator is written: all ten hold text.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "A descript");
}

TEST_F(TypedGetters, FirstAndQualifiedFormsNeedOneValue) {
    std::array<int32_t, 2> reference{};
    int32_t status = -1;
    // TRIO holds three references. The first form takes E2, the leading one, without complaint;
    // the qualified form below refuses the same attribute with 206 because it wants exactly one.
    GATRF1(e1, 0, name_code("TRIO"), reference, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reference, e2);
    GATRFQ(e1, 0, name_code("TRIO"), 0, reference, status);
    EXPECT_EQ(status, 206);
    int32_t value = 0;
    GATINQ(e1, 0, name_code("NUMS"), 0, value, status);
    EXPECT_EQ(status, 206);
    EXPECT_EQ(name_insert(), name_code("NUMS"));
    // PURP holds a single value, so the qualified form accepts it, and the word keeps its minus
    // sign.
    GATWRQ(e1, 0, name_code("PURP"), 0, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, -name_code("PURP"));
    expect_untouched();
}

TEST_F(TypedGetters, TheOtherFormIsReadWhenTheKernelHoldsIt) {
    // The dictionary's SIZE and the kernel's form disagree: the reader falls
    // back on the other form, single or array.
    std::array<int32_t, 4> values{};
    int32_t count = 0;
    int32_t status = -1;
    // MISONE was written as a single integer and MISARR, asked for below, as an array of four;
    // each comes back with its true count, 1 and 4.
    GATINT(e1, 0, name_code("MISONE"), 0, 0, 0, values, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(values[0], 31);
    GATINT(e1, 0, name_code("MISARR"), 0, 0, 0, values, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(values, (std::array<int32_t, 4>{1, 2, 3, 4}));
    expect_untouched();
}

TEST_F(TypedGetters, IntegersKeptUnderTheNegatedCode) {
    ASSERT_EQ(db_go_to_element(e1), 1);
    // Written under the negative code but asked for below under the positive one. The four numbers
    // are answered as five, the last of them 0.
    ASSERT_EQ(db_put_int_array(-name_code("CODES"), std::array<int32_t, 4>{1, 2, 3, 4}, 4), 1) << db_last_error();
    // Writing needed E1 current; these two steps bring back the place SetUp recorded, without
    // which expect_untouched would fail.
    ASSERT_EQ(db_go_to_element(s1), 1);
    ASSERT_EQ(db_move_down(kDbDirectionFromStart, 2), 1);
    std::array<int32_t, 8> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATINT(e1, 0, name_code("CODES"), 0, 0, 0, values, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(values[4], 0);
    expect_untouched();
}

TEST_F(TypedGetters, AnIntegerTableAnswersItsFirstEntry) {
    ASSERT_EQ(db_go_to_element(e1), 1);
    // The answer is the 21 of the first array passed here, not the 5 of the second.
    ASSERT_EQ(db_put_int_table(name_code("ITAB"), 1, std::array<int32_t, 1>{21}, 1, std::array<int32_t, 1>{5}, 1), 1)
        << db_last_error();
    ASSERT_EQ(db_go_to_element(s1), 1);
    ASSERT_EQ(db_move_down(kDbDirectionFromStart, 2), 1);
    std::array<int32_t, 3> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATINT(e1, 0, name_code("ITAB"), 0, 0, 0, values, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(values[0], 21);
    // An empty table is refused with 223, the status an index beyond the values gets; it is not
    // answered with a count of 0.
    GATINT(e2, 0, name_code("ITAB"), 0, 0, 0, values, count, status);  // no entries
    EXPECT_EQ(status, 223);
    expect_untouched();
}

TEST_F(TypedGetters, WordsAsTexts) {
    struct Case {
        int32_t attribute;
        int32_t index;
        int32_t status;
        std::string text;
    };
    // Indexes count from 1 and 0 reads the first word. A negative word becomes "Rule for" and the
    // name, a zero word an empty text with status 0. Index 4 of three words is 226 here, where the
    // number getters say 223.
    const std::vector<Case> cases = {
        {name_code("PURP"), 1, 0, "Rule for PURP"},
        {name_code("KINDS"), 1, 0, "SITE"},
        {name_code("KINDS"), 2, 0, "Rule for EQUI"},
        {name_code("KINDS"), 3, 0, ""},
        {name_code("KINDS"), 4, 226, ""},
        {name_code("KINDS"), 0, 0, "SITE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::array<int32_t, 40> text{};
        int32_t length = -1;
        int32_t status = -1;
        GATWRT(e1, 0, c.attribute, c.index, 0, text, length, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(text_of(text, length), c.text);
        expect_untouched();
    }
    std::array<char, 20> bytes{};
    int32_t length = 0;
    int32_t status = -1;
    // The plain string getter takes a word attribute too and gives the same text as GATWRT.
    GATSTR(e1, 0, name_code("PURP"), 0, bytes, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(bytes.data(), static_cast<std::size_t>(length)), "Rule for PURP");
}

TEST_F(TypedGetters, BadRequestsAnswerTheirStatusesAndLeaveNothingBehind) {
    const Ref null{0, 0};
    struct Case {
        const char* what;
        Ref element;
        int32_t type;
        int32_t attribute;
        int32_t status;
    };
    // Each row changes one thing in a request that would otherwise succeed or fail differently:
    // NUMB on E1 answers 42 with type 0, so the 222 comes from the tube type alone, and RATE
    // exists but is a real, hence 206 and not 53.
    const std::vector<Case> cases = {
        {"null element", null, 0, name_code("NUMS"), 202},
        {"dangling reference", Ref{e1[0], 99999}, 0, name_code("NUMS"), 202},
        {"no such attribute", e1, 0, name_code("NOSUCH"), 53},
        {"definition kind 7", e1, 0, name_code("BADDEF"), 153},
        {"another kind", e1, 0, name_code("RATE"), 206},
        {"pseudo without database types", e1, 0, name_code("NOLIST"), 201},
        {"implied tube", e1, kImpliedTubeType, name_code("NUMB"), 222},
        {"user-defined attribute not on the type", e1, 0, name_code(":AB"), 204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<int32_t, 5> values{};
        int32_t count = 0;
        int32_t status = -1;
        GATINT(c.element, c.type, c.attribute, 0, 0, 0, values, count, status);
        EXPECT_EQ(status, c.status);
        // The insert names the attribute even when the element is what was wrong, as in the two
        // 202 rows.
        EXPECT_EQ(name_insert(), c.attribute);
        expect_untouched();
    }
    // An attribute valid on implied tubes passes the tube test.
    std::array<int32_t, 1> value{};
    int32_t count = 0;
    int32_t status = -1;
    GATINT(e1, kImpliedTubeType, name_code("TUBEOK"), 0, 0, 0, value, count, status);
    EXPECT_EQ(status, 0);
    // The same attribute gave 204 through the integer getter above; the word getter refuses it
    // with 156.
    GATWRH(e1, 0, name_code(":AB"), 0, 0, 0, value, count, status);
    EXPECT_EQ(status, 156);
    expect_untouched();
}

TEST_F(TypedGetters, TheCurrentElementGivesTheAnswersAnotherElementWould) {
    // Each request made of /E1 from /E2 and again with /E1 current, reached
    // from /S1's list: the same values, counts, statuses and inserts, and
    // the place as it was either way.
    struct Case {
        const char* what;
        int32_t attribute;
        bool real;
    };
    // RATE stands here twice: asked for as a real it has a value, asked for as an integer it is
    // refused, so both ways of reading are compared on a success and on a failure.
    const std::vector<Case> cases = {
        {"stored integers", name_code("NUMS"), false}, {"one integer", name_code("NUMB"), false},
        {"a synonym", name_code("ALIAS"), false},      {"stored reals", name_code("REALS"), true},
        {"one real", name_code("RATE"), true},         {"another kind", name_code("RATE"), false},
        {"no such attribute", name_code("NOSUCH"), true}, {"definition kind 7", name_code("BADDEF"), false},
        {"computed", name_code("NOLIST"), false},
    };
    struct Answer {
        std::array<int32_t, 6> integers{};
        std::array<float, 6> reals{};
        int32_t count = -1;
        int32_t status = -1;
        int32_t insert = 0;
        // Compares whole arrays, so the cells beyond the count have to agree as well as the
        // values.
        bool operator==(const Answer&) const = default;
    };
    const auto ask = [](const Case& c, Ref element) {
        Answer a;
        if (c.real) {
            GATREA(element, 0, c.attribute, 0, 0, 0, kGetterNoWrt, 0, a.reals, a.count, a.status);
        } else {
            GATINT(element, 0, c.attribute, 0, 0, 0, a.integers, a.count, a.status);
        }
        // Read only after a failure, since on success the message could still be that of an
        // earlier request.
        a.insert = a.status == 0 ? 0 : name_insert();
        return a;
    };
    ASSERT_EQ(db_go_to_element(s1), 1);
    // One step down S1's list reaches E1. The place is taken here because the one SetUp recorded
    // is E2's and does not serve this test.
    ASSERT_EQ(db_move_down(kDbDirectionFromStart, 1), 1) << db_last_error();
    const std::array<int32_t, 4> at_e1 = kernel_place();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With E2 current, the getter has to go to E1 and back for its answer.
        ASSERT_EQ(db_go_to_element(e2), 1);
        const Answer framed = ask(c, e1);
        // E1 is reached again through the list and not directly, so that the place can be compared
        // with at_e1.
        ASSERT_EQ(db_go_to_element(s1), 1);
        ASSERT_EQ(db_move_down(kDbDirectionFromStart, 1), 1);
        const Answer in_place = ask(c, e1);
        EXPECT_EQ(in_place, framed);
        EXPECT_EQ(kernel_place(), at_e1);
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(TypedGetters, PositionsDirectionsAndOrientationsInAFrame) {
    std::array<float, 3> value{};
    int32_t status = -1;
    // A null frame means the stored values as they are: S1's position is not added, or x would be
    // 1100.5 instead of 1000.5.
    GATPOS(e1, 0, name_code("POS"), 0, Ref{0, 0}, 0, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, kPosition);
    GATPOS(e1, 0, name_code("POS"), 0, s1, 0, value, status);  // the owner's frame is the stored one
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, kPosition);
    // Into a sibling's frame, and into that of no element at all.
    ASSERT_EQ(db_go_to_element(e2), 1);
    // The answer expected below is E1's position less this one: 1000.5 - 1000 = 0.5, -20.25 + 20 =
    // -0.25 and 3 - 0 = 3, all exact in a float.
    ASSERT_EQ(db_put_real_array(name_code("POS"), std::array<float, 3>{1000.0F, -20.0F, 0.0F}, 3), 1);
    ASSERT_EQ(db_go_to_element(s1), 1);
    ASSERT_EQ(db_move_down(kDbDirectionFromStart, 2), 1);
    GATPOS(e1, 0, name_code("POS"), 0, e2, 0, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, (std::array<float, 3>{0.5F, -0.25F, 3.0F}));
    // A frame element that does not exist has its own status, 231; a missing element asked about
    // is 202.
    GATPOS(e1, 0, name_code("POS"), 0, Ref{0x7ff0, 0x7ff1}, 0, value, status);
    EXPECT_EQ(status, 231);
    GATDR1(e1, 0, name_code("DIR"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, kDirection);
    GATOR1(e1, 0, name_code("ORI"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(value[2], 90.0F, 1e-3);
    GATPS1(e1, 0, name_code(":AB"), value, status);
    EXPECT_EQ(status, 201);
    // Checked before the steps below, which leave E3 and then E1 current.
    expect_untouched();

    // A position stored with one coordinate.
    ASSERT_EQ(db_go_to_element(e3), 1);
    ASSERT_EQ(db_put_real_array(name_code("POS"), std::array<float, 1>{5.0F}, 1), 1) << db_last_error();
    GATPS1(e3, 0, name_code("POS"), value, status);
    EXPECT_EQ(status, 0);
    // The two coordinates that were not stored are answered as 0.
    EXPECT_EQ(value, (std::array<float, 3>{5.0F, 0.0F, 0.0F}));

    // The current element's orientation matrix: a quarter turn about Z.
    ASSERT_EQ(db_go_to_element(e1), 1);
    std::array<float, 9> matrix{};
    GTDORI(name_code("ORI"), matrix, status);
    EXPECT_EQ(status, 0);
    // A turn of 90 degrees about Z takes the X axis to (0, 1, 0); the 1 is found in the second
    // cell.
    EXPECT_NEAR(matrix[1], 1.0F, 1e-5);
    GTDORI(name_code("NUMB"), matrix, status);
    EXPECT_EQ(status, 206);
    // A refusal overwrites the quarter turn left from the call before with the identity matrix.
    EXPECT_EQ(matrix, (std::array<float, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(current(), e1);
}

TEST_F(TypedGetters, TheBanner) {
    std::array<char, 80> text{};
    int32_t length = 0;
    GATBAN(text, length);
    EXPECT_EQ(length, 13);
    // One character more than the length is compared: the array began as zeros, so the blank in
    // the fourteenth cell shows that GATBAN writes a blank after the text.
    EXPECT_EQ(std::string(text.data(), 14), "GETATTLIB 1.0 ");
}

}  // namespace
}  // namespace krv::testing
