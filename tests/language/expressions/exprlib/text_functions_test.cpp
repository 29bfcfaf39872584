// The text, variable and conversion functions of expressions, compiled from
// command text and evaluated: their values, the statuses they push and the
// names they put into messages.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/expression_text.h"
#include "language/expressions/text_functions.h"
#include "language/macro/macro_variables.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "system/text/charset/char_modes.h"
#include "system/memory/memory_areas.h"
#include "system/memory/reference_lists.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

struct TextValue {
    std::string text;
    int32_t status = -1;
};
struct RealValue {
    float value = 0.0f;
    int32_t status = -1;
};
struct LogicalValue {
    bool value = false;
    int32_t status = -1;
};

void set_string(std::string_view name, std::string_view value, int32_t kind = 1, int32_t index = 0) {
    ASSERT_EQ(set_macro_string(name, value, kind, index), 0) << name;
}

void delete_variable(std::string_view name) {
    std::vector<int32_t> descriptor = {1, 0, static_cast<int32_t>(name.size())};
    for (const char c : name) descriptor.push_back(static_cast<unsigned char>(c));
    int32_t status = 0;
    ZEKKNV(descriptor, status);
}

std::string message_text(int32_t number) {
    std::array<char, 120> text{};
    const int32_t n = MRMESS(2, number, text);
    std::string s(text.data(), static_cast<std::size_t>(std::max(n, 0)));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

class TextFunctionTable : public EvaluatedText {
protected:
    TextValue text(const std::string& source) {
        const Compiled c = compile(source);
        EXPECT_EQ(c.status, 0) << source << c.errors;
        std::array<int32_t, kTextPoolWords> words{};
        int32_t length = 0;
        TextValue v;
        EXEVTX(c.words, false, words, length, v.status);
        for (int32_t i = 0; i < length; ++i) v.text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
        return v;
    }
    RealValue real(const std::string& source) {
        const Compiled c = compile(source);
        EXPECT_EQ(c.status, 0) << source << c.errors;
        RealValue v;
        int32_t unit = 0;
        EXEVRE(c.words, false, v.value, unit, v.status);
        return v;
    }
    LogicalValue logical(const std::string& source) {
        const Compiled c = compile(source);
        EXPECT_EQ(c.status, 0) << source << c.errors;
        LogicalValue v;
        int32_t word = 0;
        EXEVLG(c.words, false, word, v.status);
        v.value = v.status == 0 && truth(word);
        return v;
    }
};

TEST_F(TextFunctionTable, TextResultsAndTheirStatuses) {
    struct Case {
        std::string source;
        std::string text;
        int32_t status;
    };
    const std::vector<Case> cases{
        {"(SUBS('ABCDEF', 3))", "CDEF", 0},
        {"(SUBS('ABCDEF', 0))", "ABCDEF", 0},
        {"(SUBS('ABCDEF', -2))", "ABCDE", 0},
        {"(SUBS('ABCDEF', 2, 3))", "BCD", 0},
        {"(SUBS('ABCDEF', 4, -2))", "CD", 0},
        {"(SUBS('ABCDEF', -1, 1))", "F", 0},
        {"(SUBS('ABCDEF', -2, -2))", "DE", 0},
        {"(SUBS('ABCDEF', 2, 0))", "", 0},
        {"(SUBS('ABCDEF', 5, 9))", "EF", 0},
        {"(DSUBS('ABCDEF', 2, 3))", "BCD", 0},
        {"(AFT('A.B.C', '.'))", "B.C", 0},
        {"(BEF('A.B.C', '.'))", "A", 0},
        {"(AFT('A.B.C', 'X'))", "", 0},
        {"(BEF('A.B.C', 'X'))", "A.B.C", 0},
        {"(AFT('A.B.C', ''))", "A.B.C", 0},
        {"(BEF('A.B.C', ''))", "", 0},
        {"(UPC('abz'))", "ABZ", 0},
        {"(LOWC('ABZ'))", "abz", 0},
        {"('AB' + 'CD')", "ABCD", 0},
        {"(TRIM('  A  B  '))", "A  B", 0},
        {"(TRIM('  A  B  ', 'M'))", " A B ", 0},
        {"(TRIM('  A  B  ', 'LM'))", "A B ", 0},
        {"(TRIM('  A  B  ', 'R'))", "  A  B", 0},
        {"(TRIM('xxAxx', 'L', 'x'))", "Axx", 0},
        {"(TRIM('xxAxx', 'L', ''))", "", 489},
        {"(REPLACE('abab', 'a', 'x'))", "xbxb", 0},
        {"(REPLACE('ababab', 'a', 'x', 2))", "abxbxb", 0},
        {"(REPLACE('ababab', 'a', 'x', 1, 1))", "xbabab", 0},
        {"(PART('one two three', -1))", "three", 0},
        {"(PART('one two three', 4))", "", 0},
        {"(PART('a,b,c', 2, ','))", "b", 0},
        {"(STR(2.5))", "2.5", 0},
        {"(STR(100))", "100", 0},
        {"(STR(123456))", "123456", 0},
        {"(STR(-1.5))", "-1.5", 0},
        {"(STR(1.5, 'D2'))", "1.50", 0},
        {"(STR(1.5, 'X2'))", "", 443},
        {"(STR(1.5, 'D7'))", "", 443},
        {"(STR(TRUE))", "TRUE ", 0},
        {"(STR(FALSE))", "FALSE ", 0},
        {"(UNHASH(HASH('box')))", "BOX", 0},
        {"(UNHASH(-1))", "", 493},
        {"(UNHASH(1062882))", "", 493},
        {"(DIST(69.375, TRUE, TRUE, TRUE, 16, FALSE))", "5'- 9 3/8\"  ", 0},
        {"(DIST(69.375, TRUE, FALSE, TRUE, 16, FALSE))", "5'09.3/8  ", 0},
        {"(DIST(9.5, FALSE, FALSE, TRUE, 2, FALSE))", "9.1/2", 0},
        {"(DIST(24, TRUE, FALSE, TRUE, 16, FALSE))", "2'00      ", 0},
        {"(DIST(-13.25, TRUE, FALSE, FALSE, 2, FALSE))", "-1'01.25", 0},
        {"(DIST(7.5, FALSE, TRUE, FALSE, 0, FALSE))", "8\"", 0},
        {"(DIST(POW(10, 9), TRUE, TRUE, TRUE, 16, FALSE))", "", 455},
        {"(DIST(1, TRUE, TRUE, TRUE, POW(10, 10), FALSE))", "", 460},
        {"(UNHASH(POW(2, 31)))", "", 493},
        {"(SUBS('ABCDEF', -2000000000, -2000000000))", "", 0},
        {"(SUBS('ABCDEF', 2000000000, 2000000000))", "", 0},
        {"(SUBS('ABCDEF', 2, 2000000000))", "BCDEF", 0},
        {"(SUBS('ABCDEF', POW(10, 10)))", "", 460},
    };
    for (const Case& c : cases) {
        const TextValue v = text(c.source);
        EXPECT_EQ(v.status, c.status) << c.source;
        EXPECT_EQ(v.text, c.text) << c.source;
    }
    // Joined texts of more than 1000 characters.
    set_string("!QUARTER", std::string(250, 'a'));
    set_string("!ONE", "b");
    const std::string thousand = "(VTEXT(!QUARTER) + VTEXT(!QUARTER) + VTEXT(!QUARTER) + VTEXT(!QUARTER)";
    EXPECT_EQ(text(thousand + ")").text, std::string(1000, 'a'));
    const TextValue over = text(thousand + " + VTEXT(!ONE))");
    EXPECT_EQ(over.status, 442);
    EXPECT_EQ(over.text, "");
    delete_variable("!QUARTER");
    delete_variable("!ONE");
}

TEST_F(TextFunctionTable, RealAndLogicalResults) {
    struct RealCase {
        std::string source;
        float value;
        int32_t status;
    };
    for (const RealCase& c : std::vector<RealCase>{{"(LEN('AB'))", 2, 0},
                                                   {"(LEN(''))", 0, 0},
                                                   {"(MAT('A.B.C', '.'))", 2, 0},
                                                   {"(MAT('A.B.C', 'X'))", 0, 0},
                                                   {"(MAT('A.B.C', ''))", 1, 0},
                                                   {"(DMAT('A.B.C', 'B'))", 3, 0},
                                                   {"(DLEN('ABC'))", 3, 0},
                                                   {"(OCCUR('abcabc', 'bc'))", 2, 0},
                                                   {"(OCCUR('abc', ''))", 0, 0},
                                                   {"(REAL('12.5'))", 12.5f, 0},
                                                   {"(REAL('12 m'))", 0, 441},
                                                   {"(HASH('ABCDE'))", 0, 492},
                                                   {"(HASH('BOX'))", static_cast<float>(name_code("BOX")), 0}}) {
        const RealValue v = real(c.source);
        EXPECT_EQ(v.status, c.status) << c.source;
        EXPECT_FLOAT_EQ(v.value, c.value) << c.source;
    }
    EXPECT_EQ(message_text(441), "12 m is not a number");
    struct LogicalCase {
        std::string source;
        bool value;
        int32_t status;
    };
    for (const LogicalCase& c : std::vector<LogicalCase>{{"(MATCHWILD('PIPE-100', 'PIPE*'))", true, 0},
                                                         {"(MATCHWILD('PIPE-100', 'P?PE*'))", true, 0},
                                                         {"(MATCHWILD('PIPE-100', 'PIPE'))", false, 0},
                                                         {"(MATCHWILD('PIPE-100', 'P?PE*', '?'))", false, 464},
                                                         {"(MATCHWILD('PIPE-100', 'P?PE#', '#'))", true, 0},
                                                         {"(MATCHWILD('PIPE-100', 'P?PE*', '**'))", false, 463},
                                                         {"(MATCHWILD('PIPE-100', 'P!PE#', '#', '!'))", true, 0},
                                                         {"(MATCHWILD('PIPE-100', 'P!PE#', '#', '#'))", false, 464},
                                                         {"(MATCHWILD('', '*'))", true, 0},
                                                         {"(MATCHWILD('', '?'))", false, 0},
                                                         {"(EMPTY(''))", true, 0},
                                                         {"(EMPTY(' '))", false, 0},
                                                         {"(AFTERD('10:00 1 Jan 2020', '09:00 1 Jan 2020'))", true, 0},
                                                         {"(AFTERD('09:00 1 Jan 2020', '10:00 1 Jan 2020'))", false, 0}}) {
        const LogicalValue v = logical(c.source);
        EXPECT_EQ(v.status, c.status) << c.source;
        EXPECT_EQ(v.value, c.value) << c.source;
    }
    const LogicalValue bad_date = logical("(AFTERD('soon', '09:00 1 Jan 2020'))");
    EXPECT_NE(bad_date.status, 0);
    EXPECT_FALSE(bad_date.value);
}

TEST_F(TextFunctionTable, MacroVariablesReadAsNumbersLogicalsAndTexts) {
    set_string("!WORDS", "ABC");
    set_string("!FLAG", "tr");
    set_string("!NOFLAG", "FALS");
    set_string("!TRUTH", "TRUTH");
    set_string("!ZERO", "0");
    set_string("!LIST", "1.5", 2, 1);
    set_string("!LIST", "wide one", 2, 2);
    set_string("!LIST", "x", 2, 3);
    const int32_t counter = ZEKCV("COUNTER", 7, "REAL", 4, false);
    ZEKSRV(counter, 3.0);

    EXPECT_FLOAT_EQ(real("(100 * !COUNTER)").value, 300.0f);
    const RealValue words = real("(VVAL(!WORDS))");
    EXPECT_EQ(words.status, 444);
    EXPECT_FLOAT_EQ(words.value, 0.0f);
    EXPECT_EQ(message_text(444), "The value of !WORDS is not a number");
    EXPECT_FLOAT_EQ(real("(!LIST[1] * 2)").value, 3.0f);
    EXPECT_EQ(real("(VVAL(!LIST[2]))").status, 444);
    EXPECT_EQ(message_text(444), "The value of !LIST[2] is not a number");
    EXPECT_EQ(real("(VVAL(!MISSING))").status, 427);
    EXPECT_EQ(real("(VVAL(!LIST[9]))").status, 427);
    EXPECT_EQ(real("(VVAL(!LIST[(POW(10, 10))]))").status, 460);

    EXPECT_EQ(text("(VTEXT(!WORDS))").text, "ABC");
    EXPECT_EQ(text("(VTEXT(!LIST[2]))").text, "wide one");
    EXPECT_EQ(text("(VTEXT(!MISSING))").status, 427);
    EXPECT_EQ(text("(VTEXT(!COUNTER))").text, "3");

    struct LogicalCase {
        std::string source;
        bool value;
        int32_t status;
    };
    for (const LogicalCase& c : std::vector<LogicalCase>{{"(VLOG(!FLAG))", true, 0},
                                                         {"(VLOG(!NOFLAG))", false, 0},
                                                         {"(VLOG(!TRUTH))", false, 445},
                                                         {"(VLOG(!ZERO))", false, 0},
                                                         {"(VLOG(!LIST[1]))", true, 0},
                                                         {"(VLOG(!MISSING))", false, 427},
                                                         {"(DEF(!WORDS))", true, 0},
                                                         {"(DEF(!LIST))", true, 0},
                                                         {"(DEF(!COUNTER))", true, 0},
                                                         {"(DEF(!MISSING))", false, 0},
                                                         {"(UNDEF(!MISSING))", true, 0},
                                                         {"(DEF(!LIST[2]))", true, 0},
                                                         {"(DEF(!LIST[7]))", false, 0},
                                                         {"(UNDEF(!LIST[7]))", true, 0},
                                                         {"(DEF(!LIST[(POW(10, 10))]))", false, 460}}) {
        const LogicalValue v = logical(c.source);
        EXPECT_EQ(v.status, c.status) << c.source;
        EXPECT_EQ(v.value, c.value) << c.source;
    }
    EXPECT_EQ(message_text(445), "The value of !TRUTH is not a logical");

    struct SizeCase {
        std::string source;
        float value;
        int32_t status;
    };
    for (const SizeCase& c : std::vector<SizeCase>{{"(ARRAYSIZE(!LIST))", 3, 0},
                                                   {"(ARRAYWIDTH(!LIST))", 8, 0},
                                                   {"(ARRAYWIDTH(!WORDS))", 0, 452},
                                                   {"(ARRAYSIZE(!MISSING))", 0, 475}}) {
        const RealValue v = real(c.source);
        EXPECT_EQ(v.status, c.status) << c.source;
        EXPECT_FLOAT_EQ(v.value, c.value) << c.source;
    }
    const RealValue not_array = real("(ARRAYSIZE(!WORDS))");
    EXPECT_EQ(not_array.status, 452);
    EXPECT_EQ(message_text(452), "!WORDS is not an array");
    // A double-byte character (held escaped) is two columns wide.
    const int32_t previous = USMBYT(2);
    set_string("!LIST", std::string("a&~") + char(0x81) + char(0x82) + " &b", 2, 4);
    EXPECT_FLOAT_EQ(real("(ARRAYWIDTH(!LIST))").value, 8.0f);
    set_string("!LIST", std::string("&~") + char(0x81) + char(0x82) + char(0x81) + char(0x83) + char(0x81) +
                            char(0x84) + char(0x81) + char(0x85) + char(0x81) + char(0x86) + " &",
               2, 4);
    EXPECT_FLOAT_EQ(real("(ARRAYWIDTH(!LIST))").value, 10.0f);
    USMBYT(previous);
    // A group that names an element is no array.
    int32_t count = 5;
    int32_t status = 0;
    const std::vector<int32_t> element{2, 1, 5, '!', 'L', 'I', 'S', 'T'};
    EXASIZ(element, count, status);
    EXPECT_EQ(status, 454);
    EXPECT_EQ(count, 0);

    ZEKDVT(counter);
    for (const char* name : {"!WORDS", "!FLAG", "!NOFLAG", "!TRUTH", "!ZERO", "!LIST"}) delete_variable(name);
}

TEST_F(TextFunctionTable, DistancesFollowTheDistanceUnit) {
    EXPECT_EQ(text("(DIST(25))").text, "25");
    int32_t unit = name_code("INCH");
    SDISUN(unit);
    EXPECT_EQ(text("(DIST(2.5))").text, "2.5");
    EXPECT_EQ(text("(DIST(1 FT))").text, "12");
    unit = name_code("FINC");
    SDISUN(unit);
    EXPECT_EQ(text("(DIST(69.375))").text, "5'9.3/8");
}

// IDOCCUR finds a reference in a list of references, and the list's element
// goes with the test whatever it answers.
TEST_F(TextFunctionTable, AReferenceIsLookedForInItsListAndTheListGoes) {
    PCRTAR();
    struct Case {
        std::array<int32_t, 2> sought;
        int32_t sought_status;
        bool found;
        int32_t status;
    };
    for (const Case& c : std::vector<Case>{{{7, 9}, 0, true, 0}, {{7, 8}, 0, false, 0}, {{7, 9}, 223, false, 223}}) {
        int32_t list = 0;
        PCRTEL(0, 0, list);
        ASSERT_NE(list, 0);
        bool added = false;
        REFADD(list, std::array<int32_t, 2>{3, 4}, 0, added);
        REFADD(list, std::array<int32_t, 2>{7, 9}, 0, added);
        push_reference_list(list, 2, 0);
        EXPUFE(c.sought, 0, c.sought_status);
        const std::array<int32_t, 3> stream{3, 1, 1325};
        int32_t status = -1;
        EXEVSK(stream, 0, status);
        ASSERT_EQ(status, 0);
        int32_t word = 0;
        int32_t value_status = -1;
        EXPOLE(word, value_status);
        EXPECT_EQ(truth(word), c.found);
        EXPECT_EQ(value_status, c.status);
        EXPECT_FALSE(HQEXST(list)) << "the list was deleted";
        EXINIE();
    }
}

// Positions, directions, orientations and logicals written as the query
// output writes them, the query buffer left as it was.
TEST_F(TextFunctionTable, ValuesWrittenAsTheQueryOutputWritesThem) {
    const auto written = [](int32_t opcode, const std::array<float, 3>& values, std::string_view format) {
        const std::array<int32_t, 3> flags{1, 1, 1};
        EXPUPE(values, flags, 0);
        std::vector<int32_t> words(format.begin(), format.end());
        if (!format.empty()) EXPUTE(words, static_cast<int32_t>(words.size()), 0);
        const std::array<int32_t, 3> stream{3, 1, opcode};
        int32_t status = -1;
        EXEVSK(stream, 0, status);
        TextValue v;
        std::array<int32_t, kTextPoolWords> text{};
        int32_t length = 0;
        EXPOTE(text, length, v.status);
        for (int32_t i = 0; i < length; ++i) v.text.push_back(static_cast<char>(text[static_cast<std::size_t>(i)]));
        EXINIE();
        return v;
    };
    int32_t before = 0;
    QULENG(before);
    struct Case {
        int32_t opcode;
        std::array<float, 3> values;
        std::string format;
        std::string text;
        int32_t status;
    };
    for (const Case& c : std::vector<Case>{{1411, {100, 200, 300}, "", "E 100mm N 200mm U 300mm", 0},
                                           {1412, {100.5f, 200, -300}, "d1", "E 100.5mm N 200mm D 300mm", 0},
                                           {1412, {100, 200, 300}, "X1", "", 443},
                                           {1413, {1, 0, 0}, "", "E", 0},
                                           {1414, {1, 1, 0}, "D2", "E 45 N", 0},
                                           {1415, {0, 0, 0}, "", "Y is N and Z is U", 0}}) {
        const TextValue v = written(c.opcode, c.values, c.format);
        EXPECT_EQ(v.status, c.status) << c.opcode;
        EXPECT_EQ(v.text, c.text) << c.opcode;
    }
    int32_t after = -1;
    QULENG(after);
    EXPECT_EQ(after, before);
}

TEST(FeetAndInches, WholeFeetInchesAndReducedFractions) {
    struct Case {
        float inches;
        int32_t denominator;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{69.375f, 16, "5'9.3/8"},
                                           {9.5f, 16, "9.1/2"},
                                           {24.0f, 16, "2'"},
                                           {0.01f, 16, "0"},
                                           {-13.25f, 16, "-1'1.1/4"},
                                           {11.999f, 16, "1'"},
                                           {3.0f, 0, "3"},
                                           {3e30f, 16, "*"}}) {
        std::array<char, 20> field{};
        const int32_t n = INTOFI(c.inches, c.denominator, field);
        EXPECT_EQ(std::string(field.data(), static_cast<std::size_t>(n)), c.text) << c.inches;
    }
    std::array<char, 3> small{};
    EXPECT_EQ(INTOFI(69.375f, 16, small), 3);
    EXPECT_EQ(std::string(small.data(), 3), "5'9");
}

TEST(FeetAndInchesText, NeverMoreThanFiftyCharacters) {
    std::array<int32_t, 80> text{};
    int32_t length = 0;
    EXDST6(99999999.0f, true, true, true, 1000000000, true, text, length);
    EXPECT_LE(length, 50);
    EXDST6(1.0f, false, false, false, 40, false, text, length);
    EXPECT_LE(length, 50);
    EXPECT_GT(length, 0);
}

}  // namespace
}  // namespace krv::testing
