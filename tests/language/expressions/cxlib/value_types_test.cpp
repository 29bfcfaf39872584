// The plant value types as CXINI leaves them: members in order, the methods
// filed owner by owner, the types compared member by member, and CE.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "command_trace.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_actions.h"
#include "language/expressions/plant_value_methods.h"
#include "language/expressions/plant_value_services.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_data.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_method.h"
#include "language/values/expression_library.h"
#include "language/values/zizoz/value_operands.h"
#include "module/krvact/command_dispatch.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"

namespace krv::testing {
namespace {

// Writes the module and message numbers of an error value as one text, such as "2,754", so that a
// failed check shows both.
std::string shown_error(int32_t token) {
    int32_t module = 0;
    int32_t message = 0;
    ZEKQER(token, module, message);
    return std::to_string(module) + "," + std::to_string(message);
}

// The methods the engine holds for each owner.
std::map<std::string, int> methods_by_owner() {
    std::map<std::string, int> counts;
    // An owner's count starts at 0 when its first method is met. An owner without methods gets no
    // entry, which is why the binding test looks owners up with find.
    for (const auto& method : zek_engine_data().all_methods) ++counts[method->first_type_name];
    return counts;
}

// Starts the value types once for the suite and keeps the method counts from just before and just
// after. The engine's data lasts from test to test, so the counts are static too.
class ValueTypes : public CommandLineTest {
protected:
    static void SetUpTestSuite() { started_ = false; }
    void SetUp() override {
        CommandLineTest::SetUp();
        CISMOD(KRVSYN, KRVACT);
        // Only the first test sees CXINI add anything. Counting around a later start would give a
        // difference of 0 for every owner, so the first pair of counts is kept.
        if (!started_) {
            before_ = methods_by_owner();
            CXINI();
            after_ = methods_by_owner();
            started_ = true;
        }
    }
    std::string run(std::string_view text) {
        ZEKDO1(text, static_cast<int32_t>(text.size()));
        return reported_lines();
    }
    static std::string real_of(std::string_view name) {
        const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), false);
        double value = 0.0;
        if (token == 0 || !ZEKGRV(token, value)) return "none";
        char text[64];
        std::snprintf(text, sizeof text, "%.15g", value);
        return text;
    }
    void TearDown() override {
        // The length 1 given to ZEKGTK below holds only for one-letter names; a longer name added
        // here needs its own length.
        for (const std::string_view name : {"X", "B", "C", "P"}) {
            if (const int32_t token = ZEKGTK(name, 1, false)) ZEKDVT(token);
        }
        CommandLineTest::TearDown();
    }
    static inline bool started_ = false;
    static inline bool fixture_bound_ = false;
    static inline std::map<std::string, int> before_;
    static inline std::map<std::string, int> after_;
};

TEST_F(ValueTypes, EveryOwnerHasTheBindingsOfTheTable) {
    // The numbers are what CXINI adds for each owner, not what the owner holds in all. They sum to
    // 334: 52 for PROFILE and 282 for the others.
    const std::map<std::string, int> expected = {
        {"BORE", 16},       {"DBREF", 14},        {"DBATT", 2},          {"DBARRATT", 4},
        {"DBATTQUALINT", 3}, {"DBATTQUALWORD", 3}, {"DIRECTION", 17},    {"POSITION", 28},
        {"ARC", 39},        {"ORIENTATION", 12},  {"XYPOSITION", 4},     {"DESTRUCTASSIGNTEST", 5},
        {"PLANE", 16},      {"LINE", 35},         {"POINTVECTOR", 13},   {"LINEARGRID", 13},
        {"PLANTGRID", 16},  {"RADIALGRID", 13},   {"BOOLEAN", 1},        {"REAL", 8},
        {"STRING", 20},     {"PROFILE", 52},
    };
    int total = 0;
    for (const auto& [owner, count] : expected) {
        const auto was = before_.find(owner);
        const auto now = after_.find(owner);
        // An owner missing from either map counts as 0, so a type with no methods before the start
        // shows its full count and one with methods of its own shows just the increase.
        const int added = (now == after_.end() ? 0 : now->second) - (was == before_.end() ? 0 : was->second);
        EXPECT_EQ(added, count) << owner;
        total += added;
    }
    // The total covers the owners listed above and no others. A binding for an owner left out of
    // the list shows in the sizes of the two binding tables instead.
    EXPECT_EQ(total, 282 + 52);
    EXPECT_EQ(cx_method_bindings().size(), 282U);
    EXPECT_EQ(cx_profile_bindings().size(), 52U);
    // Owner by owner, in the table's order.
    std::vector<std::string> owners;
    for (const CxBinding& binding : cx_method_bindings()) {
        // Each run of bindings with the same owner gives one name. An owner whose bindings were
        // split by another's would appear twice and fail the comparison.
        if (owners.empty() || owners.back() != binding.owner) owners.emplace_back(binding.owner);
    }
    // PROFILE is absent because its bindings are in a table of their own.
    EXPECT_EQ(owners, (std::vector<std::string>{"BORE", "DBREF", "DBATT", "DBARRATT", "DBATTQUALINT",
                                                "DBATTQUALWORD", "DIRECTION", "POSITION", "ARC", "ORIENTATION",
                                                "XYPOSITION", "DESTRUCTASSIGNTEST", "PLANE", "LINE",
                                                "POINTVECTOR", "LINEARGRID", "PLANTGRID", "RADIALGRID", "BOOLEAN",
                                                "REAL", "STRING"}));
}

TEST_F(ValueTypes, TheTypesHoldTheirMembers) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> types = {
        {"BORE", {"SIZE"}},
        {"DBATT", {"REF", "HASH", "QUALIFIER", "INDEX"}},
        {"DBARRATT", {"REF", "HASH", "QUALIFIER", "INDEXBEG", "INDEXEND"}},
        {"DBATTQUALINT", {"REF", "HASH"}},
        {"DBATTQUALWORD", {"REF", "HASH"}},
        {"DIRECTION", {"EAST", "NORTH", "UP", "ORIGIN"}},
        {"POSITION", {"EAST", "NORTH", "UP", "ORIGIN"}},
        {"ORIENTATION", {"ALPHA", "BETA", "GAMMA", "ORIGIN"}},
        {"XYPOSITION", {"X", "Y"}},
        {"DESTRUCTASSIGNTEST", {"DCOUNT", "ACOUNT"}},
        {"PLANE", {"ORIENTATION", "POSITION"}},
        {"LINE", {"STARTPOSITION", "ENDPOSITION"}},
        {"POINTVECTOR", {"DIRECTION", "POSITION"}},
        {"ARC", {"ORIENTATION", "POSITION", "RADIUS", "STARTANGLE", "ENDANGLE", "SENSE"}},
        {"LINEARGRID", {"ORIENTATION", "POSITION", "XSPACING", "YSPACING"}},
        {"PLANTGRID", {"ORIENTATION", "POSITION", "XSPACINGS", "YSPACINGS"}},
        {"RADIALGRID", {"ORIENTATION", "POSITION", "RADII", "ANGLES"}},
        {"POINTER", {"TOP", "BOTTOM"}},
        {"PROFILE", {"ORIENTATION", "POSITION", "POINTER"}},
        {"FORMAT", {"COMPSEPARATOR", "DENOMINATOR", "DIMENSION", "DP", "ENU", "FRACTION", "FTLABEL",
                    "INCHSEPARATOR", "LABEL", "PADFRACTIONS", "UNITS", "ORIGINEXP", "ZEROS"}},
    };
    for (const auto& [type, members] : types) {
        // The blank name makes a value that belongs to no named variable, so the test deletes it
        // by its token at the end of the round.
        const int32_t token = ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false);
        ASSERT_NE(token, 0) << type;
        for (const std::string& member : members) EXPECT_NE(ZEKGSM(token, member), 0) << type << "." << member;
        // A name that no type has must give 0; without this the checks for a nonzero member token
        // would prove nothing.
        EXPECT_EQ(ZEKGSM(token, "NOSUCH"), 0) << type;
        ZEKDVT(token);
    }
}

// Bores compare member by member, within 1e-6; positions go through their
// EQ method, which needs an ORIGIN to compare in.
TEST_F(ValueTypes, BoresCompareByTheirMembersAndPositionsByTheirMethod) {
    const int32_t first = ZEKCV(" ", 1, "BORE", 4, false);
    const int32_t second = ZEKCV(" ", 1, "BORE", 4, false);
    ZEKSOR(first, "SIZE", 50.0);
    // The sizes differ by 0.0000005, half the tolerance, and count as equal; 50.01 below is off by
    // 0.01 and does not.
    ZEKSOR(second, "SIZE", 50.0000005);
    bool equal = false;
    int32_t error = 0;
    ASSERT_TRUE(NXTKEQ(first, second, equal, error));
    EXPECT_TRUE(equal);
    ZEKSOR(second, "SIZE", 50.01);
    ASSERT_TRUE(NXTKEQ(first, second, equal, error));
    EXPECT_FALSE(equal);
    const int32_t position = ZEKCV(" ", 1, "POSITION", 8, false);
    // Even a position compared with itself is refused while its ORIGIN is unset. The false result
    // means that no comparison was made, and the reason comes back in error, not in equal.
    EXPECT_FALSE(NXTKEQ(position, position, equal, error));
    EXPECT_EQ(shown_error(error), "2,754");
}

// What needs no command line: bores from numbers beyond single precision,
// blank texts, and the one line a text may give a conversion.
TEST_F(ValueTypes, ValuesBuiltWithoutACommandLine) {
    install_plant_value_services();
    const int32_t huge = ZEKCV(" ", 1, "REAL", 4, false);
    // 4e38 fits a double but is above the largest single precision number, about 3.4e38. The REAL
    // takes it, and the bore constructors are the ones to refuse it.
    ZEKSRV(huge, 4e38);
    const std::array<int32_t, 1> number{huge};
    int32_t count = 1;
    int32_t error = 0;
    // The constructors hand back the error as their result, so the returned token is what is read
    // here.
    EXPECT_EQ(shown_error(CXBORE(number, count, error)), "2,437");
    EXPECT_EQ(shown_error(CXBORN(number, count, error)), "2,437");
    // A new STRING that is never given a text serves as the blank argument.
    const int32_t blank = ZEKCV(" ", 1, "STRING", 6, false);
    const std::array<int32_t, 1> text{blank};
    for (const auto& [constructor, member] : {std::pair<CxMethod*, std::string_view>{CXBORE, "SIZE"}, {CXPOS, "EAST"}, {CXDIR, "UP"},
                                              {CXORI, "ALPHA"}, {CXDBRF, "REF1"}}) {
        double value = 0.0;
        // Whatever a constructor returns for a blank text, it must hold no number in the member
        // named beside it; a 0 there would pass for a real size or coordinate.
        EXPECT_FALSE(ZEKGOR(constructor(text, count, error), member, value)) << member;
    }
    EXPECT_EQ(cx_first_line("E 100\nNEW BOX"), "E 100");
    // The carriage return before the line feed is cut off with it.
    EXPECT_EQ(cx_first_line("E 100\r\nX"), "E 100");
    EXPECT_EQ(cx_first_line("N 5 $!X"), "N 5 $!X") << "a $ stays in the line";
}

// REAL's STRING method with a FORMAT is a fixture here: two decimals.
int32_t fixed_number(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    double value = 0.0;
    ZEKGRV(tokens[0], value);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    const int32_t result = ZEKCV(" ", 1, "STRING", 6, false);
    // The engine takes a text as one 32-bit code for each character, so the formatted number is
    // widened before it is stored.
    std::vector<int32_t> codes(text, text + std::strlen(text));
    ZEKSSV(result, codes, static_cast<int32_t>(codes.size()));
    return result;
}

// Gives the text of a STRING value, or the error numbers in angle brackets for a value without
// one, so that a refusal such as "<2,818>" cannot be taken for a text. The buffer has room for 300
// characters.
std::string text_of(int32_t token) {
    std::vector<int32_t> codes(300);
    int32_t count = 0;
    if (!ZEKGSV(token, codes, 300, count)) return "<" + shown_error(token) + ">";
    return std::string(codes.begin(), codes.begin() + count);
}

TEST_F(ValueTypes, TypedTextsTakeTheDimensionTheirGetterGives) {
    install_plant_value_services();
    struct Row {
        const char* text;
        const char* dimension;
        double real;
    };
    // Numbers in the distance and plain dimensions become REALs, a bore a BORE.
    for (const Row row : {Row{"12.5", "DIST", 12.5}, Row{"-3", "NONE", -3.0}, Row{"7", "UNKN", 7.0}}) {
        double value = 0.0;
        EXPECT_TRUE(ZEKGRV(cx_typed_text(row.text, pack_name(row.dimension)), value)) << row.text;
        // Exact comparison is right here, as 12.5, -3 and 7 have exact binary forms.
        EXPECT_EQ(value, row.real) << row.text;
    }
    double size = 0.0;
    EXPECT_TRUE(ZEKGOR(cx_typed_text("100", name_code("BORE")), "SIZE", size));
    EXPECT_EQ(size, 100.0);
    bool truth = false;
    // The blank after TRUE must not keep it from being read as a truth value.
    EXPECT_TRUE(ZEKGBV(cx_typed_text("TRUE ", name_code("LOGI")), truth));
    EXPECT_TRUE(truth);
    EXPECT_TRUE(ZEKGBV(cx_typed_text("FALSE", name_code("LOGI")), truth));
    EXPECT_FALSE(truth);
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    // The equals sign is part of a reference: "=8193/5" gives the pair 8193 and 5, while the same
    // text without the sign stays a text below.
    EXPECT_TRUE(cx_reference_of(cx_typed_text("=8193/5", name_code("REFC")), reference, type));
    EXPECT_EQ(reference, (std::array<int32_t, 2>{8193, 5}));
    // What does not convert stays the text it was.
    for (const auto& [text, dimension] : {std::pair{"12 mm", "DIST"}, {"MAYBE", "LOGI"}, {"8193/5", "REFC"},
                                          {"1.5", "NAMC"}, {"inf", "BORE"}}) {
        // Each of these is close to a value: a number with a unit behind it, a reference without
        // its sign, a number under a dimension that keeps texts, and "inf", which C's own number
        // readers accept but a bore must not.
        EXPECT_EQ(text_of(cx_typed_text(text, pack_name(dimension))), text) << text << " " << dimension;
    }
}

TEST_F(ValueTypes, FormattedTextsPutWordsSignsAndSeparatorsAroundTheNumbers) {
    install_plant_value_services();
    if (!fixture_bound_) {
        zek_define_method("STRING", "REAL", "FORMAT", fixed_number);
        fixture_bound_ = true;
    }
    const int32_t position = ZEKCV(" ", 1, "POSITION", 8, false);
    // The sign chooses the word and the number is written without it: -100 east comes out as W
    // 100.00. Zero keeps the positive word, N 0.00.
    ZEKSOR(position, "EAST", -100.0);
    ZEKSOR(position, "NORTH", 0.0);
    ZEKSOR(position, "UP", 2.5);
    const int32_t format = ZEKCV(" ", 1, "FORMAT", 6, false);
    int32_t count = 2;
    int32_t error = 0;
    const std::array<int32_t, 2> call{position, format};
    EXPECT_EQ(text_of(CXSTRF(call, count, error)), "") << "no ORIGIN, no text";
    // ZEKGSM gives the member itself and not a copy, so the numbers set through origin give the
    // position its ORIGIN.
    const int32_t origin = ZEKGSM(position, "ORIGIN");
    ZEKSOR(origin, "REF1", 0.0);
    ZEKSOR(origin, "REF2", 0.0);
    ZEKSOR(origin, "TYPE", 0.0);
    const std::string plain = text_of(CXSTRF(call, count, error));
    EXPECT_EQ(plain, "W 100.00 N 0.00 U 2.50 WRT =0/0");
    const std::array<int32_t, 1> separator{','};
    ZEKSOS(format, "COMPSEPARATOR", separator, 1);
    // The separator takes the place of the blank between components. The first 22 characters are
    // the three components, which leaves the WRT part out of the check.
    EXPECT_EQ(text_of(CXSTRF(call, count, error)).substr(0, 22), "W 100.00,N 0.00,U 2.50");
    const std::array<int32_t, 2> area{'L', '2'};
    ZEKSOS(format, "DIMENSION", area, 2);
    // With L2 as its DIMENSION the format no longer suits a position, and the answer is an error
    // value instead of a text.
    EXPECT_EQ(text_of(CXSTRF(call, count, error)), "<2,818>");
    std::array<int32_t, 64> held{};
    int32_t held_count = 0;
    EXPECT_TRUE(ZEKGOS(format, "DIMENSION", held, 64, held_count));
    // CXSTRF may settle a dimension for its own use, but the two characters set above must still
    // be in the caller's value after the call.
    EXPECT_EQ(held_count, 2) << "the caller's FORMAT stays as it was";
    const int32_t bore = ZEKCV(" ", 1, "BORE", 4, false);
    ZEKSOR(bore, "SIZE", 50.0);
    // The bore gets a new FORMAT, as the first one still carries the separator and the L2
    // dimension.
    const int32_t bore_format = ZEKCV(" ", 1, "FORMAT", 6, false);
    const std::array<int32_t, 4> inch{'I', 'N', 'C', 'H'};
    ZEKSOS(bore_format, "UNITS", inch, 4);
    const std::array<int32_t, 2> bore_call{bore, bore_format};
    // 50 mm pairs with 2 inches: the number is the nominal 50.8 mm.
    EXPECT_EQ(text_of(CXSTRF(bore_call, count, error)), "50.80");
}

TEST_F(ValueTypes, CeIsAnUnsetDbrefAndASecondStartKeepsEverything) {
    std::array<char, 64> type{};
    // The name is compared over its first five characters only, the length of DBREF, since the
    // rest of the field is padding.
    type.fill(' ');
    const int32_t token = ZEKGTO("CE", 2, true, type);
    ASSERT_NE(token, 0);
    EXPECT_EQ(std::string(type.data(), 5), "DBREF");
    const std::map<std::string, int> counts = methods_by_owner();
    // CXINI has already run for this suite, so this is a repeat. It must file no method twice and
    // must leave CE the same variable, with the same token.
    CXINI();
    EXPECT_EQ(methods_by_owner(), counts);
    EXPECT_EQ(ZEKGTO("CE", 2, true, type), token);
}

// Module notation's action abandons the command at a step it does not know;
// an index on a value that is no array handle is an ERROR value, not an
// abandoned command.
TEST_F(ValueTypes, ModuleNotationRefusesUnknownStepsAndIndexesOnlyArrayHandles) {
    // ZEKTER hands over the pending error and clears it. This first call drops one left from
    // earlier, so that the next shows only what the unknown step raised.
    ZEKTER();
    int32_t step = 11;
    CXCONS(step);
    EXPECT_EQ(shown_error(ZEKTER()), "2,160");
    // The operands go on the stack in the order they are written, the value first and then its
    // index, and the step leaves its result on the same stack.
    ZEKPSH("EXPRSN", ZEKCV(" ", 1, "DBATT", 5, false));
    ZEKPSH("EXPRSN", nx_new_real(2.0));
    step = 2;
    CXCONS(step);
    EXPECT_EQ(shown_error(ZEKPOP("EXPRSN")), "2,806");
    // The refused index travels as a value on the stack, so no error may be pending for the
    // command itself.
    EXPECT_EQ(ZEKTER(), 0);
}

}  // namespace
}  // namespace krv::testing
