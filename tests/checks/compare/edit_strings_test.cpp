// Edit strings: compiled, run on values, written back canonically; every
// malformed form is refused with its reason, and a run that fails inside a
// group leaves the program as it was compiled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/compare/comparison_area.h"
#include "checks/compare/txlib/edit_strings.h"
#include "runtime/output/channels.h"
#include "runtime/output/streams_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace {

struct EditRun {
    int32_t status = 0;
    std::string result;
};

class EditStrings : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        TXINIT(CMSPAR());
    }
    void TearDown() override {
        for (int32_t p : programs_) HDLTEL(p);
        OutputTest::TearDown();
    }
    int32_t compile(std::string_view edit, int32_t& status) {
        int32_t program = -1;
        TXCOMP(edit, program, status);
        if (program > 0) programs_.push_back(program);
        return program;
    }
    static EditRun run(int32_t program, std::string_view value) {
        std::array<char, 130> out{};
        int32_t length = -1;
        EditRun r;
        TXEDVM(out, program, value, length, r.status);
        if (r.status == 0 || r.status == edit_status::kNoProgram) {
            r.result.assign(out.data(), static_cast<std::size_t>(length));
        }
        return r;
    }
    static std::string canonical(int32_t program, int32_t& status) {
        std::array<char, 130> out{};
        int32_t length = -1;
        TXQFIX(program, out, length, status);
        return std::string(out.data(), static_cast<std::size_t>(length));
    }

    std::vector<int32_t> programs_;
};

TEST_F(EditStrings, ProgramsRunAndReadBack) {
    const std::string long118(118, 'v');
    struct Case {
        std::string_view edit;
        std::string value;
        int32_t status;
        std::string result;
        std::string_view text;
    };
    const std::vector<Case> cases{
        {R"(z"-" d)", "PIPE-100", 0, "100", R"(z"-"d)"},
        {"*c -2d", "DN100MM", 0, "DN100", "*c-2d"},
        {R"(3< i"x" >)", "A", 0, "xxxA", R"(3<i"x">)"},
        {R"(s"ZZ" d)", "ABC", 0, "ABC", R"(s"ZZ"d)"},
        {R"(s"ZZ" r d)", "ABC", 0, "BC", R"(s"ZZ"rd)"},
        {"*d", "ABCDEFGHIJ", edit_status::kEmptyResult, "", "*d"},
        {R"(i"abc")", long118, edit_status::kTooLong, "", R"(i"abc")"},
        {"+2D  s |AB|  3 < c >", "XXABCABAB", 0, "ABCABAB", R"(2ds"AB"3<c>)"},
        // An argument holding a double quote is written back within bars.
        {R"(s |A"B| i"x")", R"(QA"B)", 0, R"(QxA"B)", R"(s|A"B|i"x")"},
        // Cursor moves stop at both ends of the text.
        {R"(-c i"<" *c c i">")", "ab", 0, "<ab>", R"(-ci"<"*cci">")"},
        // Backwards: a search, a deletion up to a text, an insertion that
        // keeps the cursor, and a deletion before the cursor.
        {R"(*c -s"-" -i"#" -2d)", "A-B-C", 0, "A#-C", R"(*c-s"-"-i"#"-2d)"},
        {R"(*c -z"-")", "AB-CDE", 0, "AB-", R"(*c-z"-")"},
        {R"(2z"/" d)", "a/b/c", 0, "c", R"(2z"/"d)"},
        // A failed search in a group ends it and skips up to the next restart.
        {R"(2< s"Q" i"x" > i"y" r i"z")", "A", 0, "zA", R"(2<s"Q"i"x">i"y"ri"z")"},
        {"", "same", edit_status::kNoProgram, "same", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit));
        int32_t status = -1;
        const int32_t program = compile(c.edit, status);
        EXPECT_EQ(status, c.edit.empty() ? edit_status::kNoProgram : 0);
        const EditRun r = run(program, c.value);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.result, c.result);
        const std::string text = canonical(program, status);
        EXPECT_EQ(text, c.text);
        if (program == 0) continue;
        // The canonical text compiles to a program that writes it again.
        const int32_t again = compile(text, status);
        EXPECT_EQ(canonical(again, status), c.text);
    }
}

TEST_F(EditStrings, MalformedStringsAreRefusedWithTheirReason) {
    const std::string nested7 = std::string(7, '<') + "c" + std::string(7, '>');
    const std::string nested8 = std::string(8, '<') + "c" + std::string(8, '>');
    const std::string long121 = "i\"" + std::string(121, 'a') + "\"";
    const std::string long120 = "i\"" + std::string(120, 'a') + "\"";
    const std::vector<std::pair<std::string, int32_t>> cases{
        {"s", 11},      {"s\"AB", 4},  {"s\"\"", 6}, {"+<c>", 14},     {">", 13},      {"2>", 7},
        {"2r", 12},     {"-r", 12},    {"q", 2},     {"+", 8},         {"d 3", 8},     {"c\"x\"", 8},
        {"s d", 11},    {"+2<c>", 14}, {"2<c>", 0},  {"<c", 13},       {"++d", 8},     {nested8, 10},
        {nested7, 0},   {long121, 5},  {long120, 0}, {"99999999999d", 15}, {" \t ", -101},
    };
    for (const auto& [edit, expected] : cases) {
        SCOPED_TRACE(edit);
        int32_t status = -1;
        const int32_t program = compile(edit, status);
        EXPECT_EQ(status, expected);
        EXPECT_EQ(program > 0, expected == 0);
    }
}

TEST_F(EditStrings, AFailedRunLeavesTheGroupCountersAsCompiled) {
    int32_t status = -1;
    const int32_t program = compile(R"(3< i"xxxxxxxxxx" >)", status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(run(program, std::string(100, 'v')).status, edit_status::kTooLong);
    const EditRun next = run(program, "A");
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.result, std::string(30, 'x') + "A");
    EXPECT_EQ(run(program, std::string(121, 'v')).status, edit_status::kTooLong);
}

TEST_F(EditStrings, EndlessGroupsStopAtTheStepLimit) {
    int32_t status = -1;
    const int32_t program = compile("999999<999999<c>>", status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(run(program, "A").status, edit_status::kTooManyActions);
    EXPECT_EQ(run(program, "A").status, edit_status::kTooManyActions);
}

TEST_F(EditStrings, RejectionsNameTheirReason) {
    RIO_StreamRegistry::create("S_TX");
    OCOPEN("TX");
    RegisteredCollector lines;
    collect("S_TX", lines);
    OCADDS("TX", "S_TX");
    OCPUSH();
    OCSEL("TX");
    TXMES(10);
    TXMES(77);
    OCPOP();
    OCDELE("TX");
    RIO_StreamRegistry::erase("S_TX");
    EXPECT_EQ(lines.lines, (std::vector<std::string>{
                               "** Attribute mapping and edit rejected because",
                               " there are too many levels of angled bracket nesting",
                               "** Attribute mapping and edit rejected because",
                               " of unknown reason",
                           }));
}

}  // namespace
}  // namespace krv::testing
