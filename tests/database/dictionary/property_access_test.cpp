// The property reads of both families on a dictionary compiled from a small
// source: every status the reads give, the edge values of texts and arrays,
// synonyms and defaults.
#include <gtest/gtest.h>

#include <bit>

#include "database/dictionary/attlib.h"
#include "dictionary_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Each subject stands for one way to get a value: ALPHA has its own, BETA borrows from ALPHA,
// GAMMA's synonym DELTA has none to lend, and EMPTY has no list. NA, NB and NC repeat this for
// element types with an own, a borrowed and a default value. NODEF is declared without a default,
// so a read of it can fail.
constexpr std::string_view kSource = R"(
banner "two" "three" "four" "five"
word NONE
property attribute SIZE integer default 1
property attribute TYPE integer
property attribute SYNO word
property attribute NAME text
property attribute DESC text default "none"
property attribute FLAG logical default true
property attribute NODEF integer
property attribute LIST integer-array
property attribute TEXTS text-array
property attribute REALV real default 1.5
property attribute UNIT word default NONE
property noun SYNO word
property noun NAME text
property noun COUNT integer default 7
property noun NODEF integer

attribute ALPHA
    type integer
    set DESC="ABCDEFGH" LIST=(1 2 3 4 5) TEXTS=("AB" "CDEFG")
attribute BETA
    type real
    syno ALPHA
attribute GAMMA
    type integer
    syno DELTA
attribute DELTA
    type integer
attribute EMPTY
    type integer
noun NA
    set COUNT=3
noun NB
    syno NA
noun NC
)";

// Compiles the source into the test's own folder and opens the result. If either step fails, the
// test body does not run.
class PropertyAccess : public DictionaryTest {
protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        const std::string file = compile_dictionary(dir.path().string(), kSource);
        ASSERT_FALSE(file.empty());
        ASSERT_EQ(open_dictionary(file), 0);
    }
};

TEST_F(PropertyAccess, StatusesOfTheScalarReads) {
    struct Case {
        const char* what;
        bool attribute;
        int32_t subject;
        int32_t property;
        int32_t status;
        int32_t value;
    };
    // The value sought is the subject's own, then its synonym's, then the default: NB has no
    // COUNT, so it gives the 3 of NA and not the default 7. With neither value nor default the
    // status is 55. An attribute of 0 counts as not found with status 53, while a negative one is
    // refused with 62.
    const Case cases[] = {
        {"property below the name range", true, pack_name("ALPHA"), 5, 51, 0},
        {"property not declared", true, pack_name("ALPHA"), pack_name("NOPE"), 51, 0},
        {"text property read as integer", true, pack_name("ALPHA"), pack_name("DESC"), 52, 0},
        {"attribute not in the index", true, pack_name("NOSUCH"), pack_name("SIZE"), 53, 0},
        {"attribute 0", true, 0, pack_name("SIZE"), 53, 0},
        {"element type not in the index", false, pack_name("NOSUCH"), pack_name("COUNT"), 54, 0},
        {"no value through a synonym that lacks it too", true, pack_name("GAMMA"), pack_name("NODEF"), 55, 0},
        {"no value and no default", false, pack_name("NC"), pack_name("NODEF"), 55, 0},
        {"negative attribute", true, -1, pack_name("SIZE"), 62, 0},
        {"element type outside the name range", false, 5, pack_name("COUNT"), 63, 0},
        {"user-defined attribute the tables do not hold", true, kLastPlainNameCode + 1, pack_name("SIZE"), 53, 0},
        {"default", true, pack_name("DELTA"), pack_name("SIZE"), 0, 1},
        {"element type's own value", false, pack_name("NA"), pack_name("COUNT"), 0, 3},
        {"element type's value through its synonym", false, pack_name("NB"), pack_name("COUNT"), 0, 3},
        {"element type's default", false, pack_name("NC"), pack_name("COUNT"), 0, 7},
    };
    for (const Case& c : cases) {
        // Starting from -99 shows that a failed read sets the value to 0 and does not leave the
        // caller's old one.
        int32_t value = -99;
        int32_t status = -99;
        if (c.attribute) ATAINT(c.subject, c.property, value, status);
        else ATNINT(c.subject, c.property, value, status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
    }
}

TEST_F(PropertyAccess, TextsLogicalsRealsAndCodes) {
    int32_t value = 0;
    int32_t status = -1;
    ATAHAS(pack_name("ALPHA"), pack_name("DESC"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 8) << "a text property read as a code is its length word";

    std::array<int32_t, 8> text;
    text.fill(-5);
    int32_t length = 0;
    // The maximum of 4 cuts the eight letters, and the length returned is the number written, not
    // the full 8. The fifth word keeps its -5, so nothing is added after the text.
    ATATXT(pack_name("ALPHA"), pack_name("DESC"), text, 4, length, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(length, 4);
    EXPECT_EQ((std::vector<int32_t>(text.begin(), text.begin() + 5)), (std::vector<int32_t>{'A', 'B', 'C', 'D', -5}));

    // A maximum beyond the caller's array is held to the array.
    std::array<int32_t, 3> small{};
    ATATXT(pack_name("BETA"), pack_name("DESC"), small, 100, length, status);
    EXPECT_EQ(status, 0) << "the text comes through the synonym";
    EXPECT_EQ(length, 3);

    ATATXT(pack_name("DELTA"), pack_name("DESC"), text, 8, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 4) << "the text default";

    bool flag = false;
    ATALOG(pack_name("ALPHA"), pack_name("FLAG"), flag, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(flag);

    float real = 0;
    ATAREA(pack_name("ALPHA"), pack_name("REALV"), real, status);
    EXPECT_EQ(status, 0);
    // 1.5 has an exact binary form, so an equality test is sound here.
    EXPECT_EQ(real, 1.5f);
    // The same attribute gives 53 when an integer is read, so callers cannot expect one status for
    // it from both reads.
    ATAREA(kLastPlainNameCode + 1, pack_name("REALV"), real, status);
    EXPECT_EQ(status, 55) << "a real of a user-defined attribute";

    ATAHAS(pack_name("ALPHA"), pack_name("UNIT"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, pack_name("NONE"));
    // A failed code read does not return 0 as the integer read does, so a test for 0 would miss
    // the failure.
    ATAHAS(pack_name("NOSUCH"), pack_name("UNIT"), value, status);
    EXPECT_EQ(status, 53);
    EXPECT_EQ(value, 11272926) << "the code that says no value came back";
}

TEST_F(PropertyAccess, ArraysWithinTheirBounds) {
    std::array<int32_t, 4> values;
    values.fill(-5);
    int32_t count = -1;
    int32_t status = -1;
    // Reading starts at the third value and takes at most two. The count is what the list holds
    // from there on, 5 - 3 + 1 = 3, and not the two written, so a caller must hold it to its own
    // room before using the values.
    ATAAIN(pack_name("ALPHA"), pack_name("LIST"), 3, 2, values, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(values, (std::array<int32_t, 4>{3, 4, -5, -5}));

    ATAAIN(pack_name("ALPHA"), pack_name("LIST"), 6, 2, values, count, status);
    // The list has five values, so a start at 6 is out of bounds.
    EXPECT_EQ(status, 65);
    EXPECT_EQ(count, 0);
    ATAAIN(pack_name("ALPHA"), pack_name("LIST"), 0, 2, values, count, status);
    EXPECT_EQ(status, 65) << "a first value before the first";

    // A maximum beyond the caller's array is held to the array.
    std::array<int32_t, 2> two{};
    ATAAIN(pack_name("ALPHA"), pack_name("LIST"), 1, 50, two, count, status);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(two, (std::array<int32_t, 2>{1, 2}));

    ATAAIN(pack_name("EMPTY"), pack_name("LIST"), 1, 4, values, count, status);
    // An attribute without the list gives an empty one with status 0, where a scalar with no value
    // gives 55, and a start at 1 is accepted although there is no first value.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 0);

    ATAAIN(kLastPlainNameCode + 1, pack_name("LIST"), 1, 4, values, count, status);
    EXPECT_EQ(status, 0) << "arrays of user-defined attributes are not kept";
    EXPECT_EQ(count, 0);

    ATAAIN(pack_name("ALPHA"), pack_name("DESC"), 1, 4, values, count, status);
    EXPECT_EQ(status, 52);

    std::array<int32_t, 8> texts;
    texts.fill(-5);
    std::array<int32_t, 2> lengths{};
    // Each text gets a row of four words. AB is filled up with zeros, CDEFG is cut to CDEF, and
    // the lengths tell how much of each row is text.
    ATAATX(pack_name("ALPHA"), pack_name("TEXTS"), 1, 2, 4, texts, lengths, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(texts, (std::array<int32_t, 8>{'A', 'B', 0, 0, 'C', 'D', 'E', 'F'}));
    EXPECT_EQ(lengths, (std::array<int32_t, 2>{2, 4}));

    // Room for one text of the width: the second is counted, not written.
    std::array<int32_t, 5> room;
    room.fill(-5);
    ATAATX(pack_name("ALPHA"), pack_name("TEXTS"), 1, 2, 4, room, lengths, count, status);
    EXPECT_EQ(count, 2);
    // The second row would need words five to eight, but only the fifth exists. No part of a row
    // is written, and the -5 stays.
    EXPECT_EQ(room, (std::array<int32_t, 5>{'A', 'B', 0, 0, -5}));
}

TEST_F(PropertyAccess, SearchesFindFirstLastAndNothingBetween) {
    const std::array<int32_t, 5> table = {2, 4, 6, 8, 10};
    struct Case {
        int32_t key;
        int32_t position;
    };
    // Positions count from 1, which leaves 0 free to mean not found. The keys cover both ends, the
    // middle, a gap and values outside the table, and both searches must agree on each.
    for (const Case& c : {Case{2, 1}, Case{10, 5}, Case{6, 3}, Case{5, 0}, Case{1, 0}, Case{11, 0}}) {
        int32_t position = -1;
        ATCHOP(c.key, table, 5, position);
        EXPECT_EQ(position, c.position) << c.key;
        ATFIND(c.key, table, 5, position);
        EXPECT_EQ(position, c.position) << c.key;
    }
    int32_t position = -1;
    // With a count of 1 only the 2 is in reach, so the 4 right behind it must not be found.
    ATCHOP(4, table, 1, position);
    EXPECT_EQ(position, 0);
    ATCHOP(2, table, 1, position);
    EXPECT_EQ(position, 1);
    ATCHOP(2, table, 99, position);
    EXPECT_EQ(position, 1) << "a count beyond the table is held to it";

    const std::array<int32_t, 4> same = {7, 7, 7, 7};
    int32_t first = 0;
    int32_t last = 0;
    // The run of equal keys fills the table, so both of its ends lie on the table's bounds, and a
    // search that stopped at the first match it met would give a wrong range.
    ATCHP2(7, same, 4, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 4);
    ATCHP2(3, same, 4, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
}

}  // namespace
}  // namespace krv::testing
