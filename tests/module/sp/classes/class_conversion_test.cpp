// Class tests that a token passes by conversion: words taken as element types
// and attributes through a dictionary, the star class, and the attribute
// classes that include one another; and the class names of listings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dictionary_fixture.h"
#include "module/sp/command_fixture.h"
#include "module/sp/scanner.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"
#include "tests/database/dictionary/dictionary_resets.h"

namespace krv::testing {
namespace {

bool converts(int32_t wanted, int32_t token_class, std::string_view text) {
    const std::vector<int32_t> words = word_text(text);
    return CICLAS(wanted, token_class, words);
}

// A dictionary of its own: an element type and a schema attribute that
// commands may not name, beside ones they may.
constexpr std::string_view kFixtureSource = R"(
property attribute SIZE integer default 1
property attribute TYPE integer
property attribute NAME text
property attribute QSET logical default true
property noun VISI logical default true
property noun NAME text
attribute NAME
    type text
    size 120
attribute QUIET
    type integer
    set QSET=false
attribute SPOT
    type position
attribute COUNT
    type integer
noun HIDDEN
    set VISI=false
noun SHOWN
)";

TEST(ClassConversion, WithoutALookupAttributeClassesIncludeOneAnother) {
    const struct {
        int32_t wanted;
        int32_t token_class;
        std::string_view text;
        bool converts;
    } cases[] = {
        {30, 31, "", true},   {30, 39, "", true},   {30, 41, "", false}, {40, 31, "", true},
        {40, 49, "", true},   {40, 50, "", false},  {41, 31, "", true},  {49, 39, "", true},
        {42, 31, "", false},  {31, 41, "", false},  {30, 28, "", true},  {35, 28, "", true},
        {40, 28, "", true},   {45, 28, "", true},   {31, 28, "", false}, {13, 4, "*ABC", true},
        {13, 4, "/A*", false}, {29, 3, "12", false}, {4, 13, "*", false}, {2, 29, "ZONE", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(converts(c.wanted, c.token_class, c.text), c.converts) << c.wanted << " from " << c.token_class;
}

class DictionaryClasses : public DictionaryTest {};

TEST_F(DictionaryClasses, TheBuildsDictionaryNamesElementTypesAndAttributes) {
    ASSERT_EQ(open_dictionary(KRV_ATTLIB_FILE), 0);
    EXPECT_TRUE(converts(kClassElementType, kClassWord, "ZONE"));
    EXPECT_EQ(TKTYPE(), 640493);
    EXPECT_TRUE(converts(kClassElementType, kClassWord, "zone")) << "typed in lower case";
    EXPECT_FALSE(converts(kClassElementType, kClassWord, "NOSUCH"));
    EXPECT_EQ(TKTYPE(), 640493) << "a failed conversion leaves the buffer";

    struct Case {
        int32_t wanted;
        std::string_view word;
        int32_t code;  // 0: no conversion
    };
    const Case cases[] = {
        {30, "POS", name_code("POS")}, {38, "position", name_code("POS")}, {48, "POS", name_code("POS")},
        {37, "POS", 0},                {40, "ORI", name_code("ORI")},      {39, "ORIENT", name_code("ORI")},
        {32, "EAST", name_code("E")},  {31, "EAST", 0},                    {30, "NOSUCH", 0},
    };
    for (const Case& c : cases) {
        TKSATT(0);
        EXPECT_EQ(converts(c.wanted, kClassWord, c.word), c.code != 0) << c.wanted << " " << c.word;
        if (c.code != 0) {
            EXPECT_EQ(TKATTR(), c.code) << c.word;
        }
    }
}

TEST_F(DictionaryClasses, CommandsNameOnlyWhatTheDictionaryAllowsUnlessTraceFlag8IsSet) {
    const std::string file = compile_dictionary(dir.path().string(), kFixtureSource);
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(open_dictionary(file), 0);

    EXPECT_TRUE(converts(kClassElementType, kClassWord, "SHOWN"));
    EXPECT_FALSE(converts(kClassElementType, kClassWord, "HIDDEN"));
    EXPECT_FALSE(converts(31, kClassWord, "QUIET")) << "schema classes need the property";
    EXPECT_FALSE(converts(30, kClassWord, "QUIET"));
    EXPECT_TRUE(converts(41, kClassWord, "QUIET")) << "classes from 40 take every attribute";
    EXPECT_TRUE(converts(40, kClassWord, "QUIET"));
    EXPECT_TRUE(converts(31, kClassWord, "COUNT"));
    EXPECT_TRUE(converts(38, kClassWord, "SPOT"));
    EXPECT_FALSE(converts(31, kClassWord, "SPOT")) << "another value kind";

    MTRSFL(8, 1);
    EXPECT_TRUE(converts(kClassElementType, kClassWord, "HIDDEN"));
    EXPECT_EQ(TKTYPE(), name_code("HIDDEN"));
    EXPECT_TRUE(converts(31, kClassWord, "QUIET"));
    EXPECT_EQ(TKATTR(), name_code("QUIET"));
    MTRSFL(8, 0);
}

// A class-29 test of the graph interpreter over a word: the token item
// carries the element type.
class ElementTypeCommand : public CommandPathTest {
protected:
    void SetUp() override {
        CommandPathTest::SetUp();
        reset_attlib_tables();
        ASSERT_EQ(open_dictionary(KRV_ATTLIB_FILE), 0);
        using W = GraphWords;
        words.graph("ROOT", 1);
        words.label("start");
        words.node(W::call("TYPE"), {}, W::jump("start"));
        words.end_of_alternatives();
        words.graph("TYPE", 2);
        words.node(W::token_class(kClassElementType), {1}, W::jump("end"));
        words.end_of_alternatives();
        words.label("end");
        words.node(W::token_class(kClassNewline), {}, W::back());
        words.end_of_alternatives();
        install(words.tables());
    }
    GraphWords words;
};

TEST_F(ElementTypeCommand, AWordPassesAsAnElementType) {
    const ParsedLine parsed = parse("zone");
    const std::vector<int32_t> item{-kClassElementType, 1, 640493};
    EXPECT_NE(std::search(parsed.delivered.begin(), parsed.delivered.end(), item.begin(), item.end()),
              parsed.delivered.end());
    EXPECT_EQ(errors(), "");

    EXPECT_TRUE(parse("NOSUCH").delivered.empty());
    EXPECT_NE(errors().find("Command not recognised"), std::string::npos);
}

TEST(ClassNames, NamesForListings) {
    const struct {
        int32_t token_class;
        std::string_view name;
    } cases[] = {
        {1, "Newline"}, {3, "Sdigit (space{+/-}digits)"}, {12, "|"}, {16, "\""}, {27, "Time_(digits:digits)"},
        {36, "any word attribute"}, {46, "any word attribute"}, {73, "Xfract ({+/-}digits/digits)"},
        {0, ""}, {50, ""}, {77, ""}, {8000, ""}, {10000, ""},
    };
    for (const auto& c : cases) {
        std::array<int32_t, 40> name{};
        int32_t length = -1;
        CICLNM(c.token_class, name, length);
        EXPECT_EQ(text_of(name, length), c.name) << c.token_class;
    }
    std::array<int32_t, 4> short_name{};
    int32_t length = 0;
    CICLNM(5, short_name, length);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(text_of(short_name, length), "Refe");
}

}  // namespace
}  // namespace krv::testing
