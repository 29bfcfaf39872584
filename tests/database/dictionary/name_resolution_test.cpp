// Typed names resolved on the attribute data file that the build compiles:
// case, abbreviations, long names, one-letter names, and no file at all.
#include <gtest/gtest.h>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_tables.h"
#include "dictionary_fixture.h"
#include "support/child_process.h"
#include "system/text/name_codes.h"
#include "tests/database/dictionary/dictionary_resets.h"

namespace krv::testing {
namespace {

// Opens the compiled file before each test. A failed assertion here keeps the test body from
// running, so the name tables below are not compared against a dictionary that did not open.
class NameResolution : public DictionaryTest {
protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        ASSERT_EQ(open_dictionary(KRV_ATTLIB_FILE), 0);
    }
};

TEST_F(NameResolution, AttributeNames) {
    struct Case {
        const char* typed;
        int32_t code;  // 0: not found
        int32_t type;
    };
    // A long name may be shortened, but what is typed must match to its end: POSITI gives POS,
    // while POSITX gives nothing. The answer is the code of the attribute itself and not of the
    // typed word, so X and EAST both come back as E.
    const Case cases[] = {
        {"pos", name_code("POS"), 8},      {"Pos", name_code("POS"), 8},      {"POSITION", name_code("POS"), 8},
        {"POSITI", name_code("POS"), 8},   {"POSITX", 0, 0},                  {"X", name_code("E"), 2},
        {"EAST", name_code("E"), 2},       {"north", name_code("N"), 2},      {"ORIENT", name_code("ORI"), 9},
        {"OR", 0, 0},                      {"", 0, 0},                        {"A1", 0, 0},
        {"P.S", 0, 0},                     {"NAMTYP", name_code("NAMTYP"), 4}, {"TEXIST", name_code("TEXIST"), 3},
    };
    for (const Case& c : cases) {
        const std::vector<int32_t> text = word_text(c.typed);
        // The starting values differ from every expected answer, which proves that a name not
        // found sets both code and type to 0.
        int32_t code = -1;
        int32_t type = -1;
        bool found = false;
        ATASYN(text, static_cast<int32_t>(text.size()), code, type, found);
        EXPECT_EQ(found, c.code != 0) << c.typed;
        EXPECT_EQ(code, c.code) << c.typed;
        EXPECT_EQ(type, c.type) << c.typed;
    }
    // A length beyond the typed text is held to it.
    const std::vector<int32_t> text = word_text("POSITION");
    int32_t code = 0;
    int32_t type = 0;
    bool found = false;
    // Only the words P, O and S are handed over although the length says 99, so the match must
    // come from those three.
    ATASYN(std::span<const int32_t>(text).first(3), 99, code, type, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(code, name_code("POS"));
}

TEST_F(NameResolution, ElementTypeNames) {
    struct Case {
        const char* typed;
        int32_t code;
    };
    // Element types resolve to codes of at most four letters, so WORLD gives WORL. A single E is
    // not enough to pick a type, and a letter beyond the full name, as in EQUIPMENTS, spoils the
    // match.
    const Case cases[] = {
        {"EQUIP", name_code("EQUI")}, {"EQUIPMENT", name_code("EQUI")}, {"equipment", name_code("EQUI")},
        {"SITE", name_code("SITE")},  {"WORLD", name_code("WORL")},     {"SUBEQUIPMENT", name_code("SUBE")},
        {"E", 0},                     {"EQUIPMENTS", 0},                {"TUBI", name_code("TUBI")},
    };
    for (const Case& c : cases) {
        const std::vector<int32_t> text = word_text(c.typed);
        int32_t code = -1;
        bool found = false;
        ATNSYN(text, static_cast<int32_t>(text.size()), code, found);
        EXPECT_EQ(found, c.code != 0) << c.typed;
        EXPECT_EQ(code, c.code) << c.typed;
    }
}

TEST_F(NameResolution, PackingAndNameTexts) {
    int32_t prefix = 0;
    const std::vector<int32_t> pipe = word_text("pipe");
    ATPACK(pipe, 4, prefix);
    // Unlike a name code, this number has the first letter in the highest place and no 531441
    // added. The letters p, i, p, e count as 16, 9, 16, 5 whatever their case, and the last factor
    // 27 leaves a blank fifth place: 8692002.
    EXPECT_EQ(prefix, (((16 * 27 + 9) * 27 + 16) * 27 + 5) * 27);
    // The words hold the number of texts, then each text as its length followed by its characters.
    // The first six words end right after the length 8, before any letter of POSITION.
    const std::vector<int32_t> texts = {2, 3, 'P', 'O', 'S', 8, 'P', 'O', 'S', 'I', 'T', 'I', 'O', 'N'};
    bool found = false;
    ATRDSX(texts, {}, 0, found);
    EXPECT_TRUE(found) << "an empty name begins every text";
    const std::vector<int32_t> positi = word_text("positi");
    ATRDSX(texts, positi, 6, found);
    EXPECT_TRUE(found);
    ATRDSX(std::span<const int32_t>(texts).first(6), positi, 6, found);
    EXPECT_FALSE(found) << "a text cut short by the end of its words is not read past it";
}

// Before any file is opened both resolvers show message 66 and find nothing.
using NameResolutionWithoutFile = DictionaryTest;

TEST_F(NameResolutionWithoutFile, BothShowMessage66) {
    // The reset and the calls run in a child process, so the emptied tables do not reach the other
    // tests of this process.
    const int status = run_in_child([] {
        reset_attlib_tables();
        const std::vector<int32_t> text = word_text("SITE");
        int32_t code = -1;
        int32_t type = -1;
        bool found = true;
        ATASYN(text, 4, code, type, found);
        FAIL_CHILD_IF(found || code != 0, 1);
        // Set to true again so that the second resolver has to clear it itself.
        found = true;
        ATNSYN(text, 4, code, found);
        FAIL_CHILD_IF(found || code != 0, 2);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace krv::testing
