// The memory-area usage report and the crash test of the manager.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "system/memory/kestro_output_fixture.h"
#include "system/memory/usage_report.h"

namespace krv::testing {
namespace {

// Compares the lines of the memory usage report with expected text and runs the manager's crash
// test. SetUp registers a collector on the debug stream, SYSUSE writes its report there, and the
// tests read it from debug.lines. The two arguments of SYSUSE choose the report: 0, 0 for all
// areas, an area with 0 or 1 for its elements without or with details, and -1 with a handle for
// one element. Byte figures come from HUSAGE, so the expected text does not depend on fixed sizes.
class UsageReportTest : public KestroOutputTest {
protected:
    void SetUp() override {
        KestroOutputTest::SetUp();
        collect(kDebugStream, debug);
    }

    // ", U used A admin G for ugrowth H for agrowth" for the figures of an area.
    static std::string figures(const KestroUsage& u) {
        return ", " + std::to_string(u.bytes_used) + " used " + std::to_string(u.bytes_admin) + " admin " +
               std::to_string(u.bytes_user_growth) + " for ugrowth " + std::to_string(u.bytes_admin_growth) +
               " for agrowth";
    }
    static KestroUsage usage(int32_t of_area) {
        KestroUsage u;
        HUSAGE(of_area, u);
        return u;
    }
    static std::string number(int32_t n) { return std::to_string(n); }

    RegisteredCollector debug;
};

TEST_F(UsageReportTest, AllAreasWithTheirFiguresAndTotals) {
    const int32_t plain = area();
    const int32_t tree = area("TREE");
    HTAGAR(tree, "forms");
    element(plain, 10, 2);
    element(plain, 1, 1);
    // Making and deleting an element leaves a dead one behind, which calls for the longer "live
    // and dead" wording.
    HDLTEL(element(plain));
    const KestroUsage p = usage(plain);
    const KestroUsage t = usage(tree);
    // The two expected wordings depend on these counts, so the test stops here if they do not
    // hold.
    ASSERT_GT(p.dead_elements, 0);
    ASSERT_EQ(t.dead_elements, 0);

    SYSUSE(0, 0);
    ASSERT_EQ(debug.lines.size(), 8U);
    EXPECT_EQ(debug.lines[0], "Kestro Areas (bytes):");
    EXPECT_TRUE(debug.lines[1].starts_with("Area 1 Query Area      , ")) << debug.lines[1];
    // Skips the heading and the two lines of area 1, which exists besides the two areas made here,
    // and leaves out the total line.
    const std::vector<std::string> ours(debug.lines.begin() + 3, debug.lines.begin() + 7);
    const std::vector<std::string> expected = {
        "Area " + number(plain) + " Tag not defined" + figures(p),
        "          2 live and " + number(p.dead_elements) + " dead elements",
        "Area " + number(tree) + " forms           " + figures(t),
        "          0 elements",
    };
    EXPECT_EQ(ours, expected);
    EXPECT_TRUE(debug.lines[7].starts_with("Total of active 3 areas, ")) << debug.lines[7];
    expect_no_report();
}

TEST_F(UsageReportTest, OneAreaListsItsTreesIndented) {
    const int32_t a = area("TREE");
    const int32_t owner = element(a, 2);
    const int32_t first = element(a, 0, 3);
    const int32_t second = element(a);
    const int32_t root = element(a);
    HPUTS1(first, 3, std::string(120, 'z'), 120);
    HINSEL(first, owner, 6);
    HINSEL(second, owner, 6);
    const KestroUsage u = usage(a);
    SYSUSE(a, 0);
    SYSUSE(a + 1, 0);
    // Trees are listed from their roots, with one blank of indent per level and members from last
    // to first, so second comes before first. An unknown area gets a line of text and no error
    // report.
    const std::vector<std::string> expected = {
        "Kestro Area " + number(a) + " (bytes):",
        "Area " + number(a) + " Tag not defined" + figures(u),
        "Max I/R items 2, Max number of Strings 3, Max chars in any String 120",
        "4 live and " + number(u.dead_elements) + " dead elements:",
        number(owner) + ", 2 I/R items 0 Strings",
        " " + number(second) + ", 0 I/R items 0 Strings",
        " " + number(first) + ", 0 I/R items 3 Strings",
        number(root) + ", 0 I/R items 0 Strings",
        "Area " + number(a + 1) + " not valid",
    };
    EXPECT_EQ(debug.lines, expected);
    expect_no_report();
}

TEST_F(UsageReportTest, ElementDetailTable) {
    const int32_t e = element(area(), 2, 3);
    HPUTIA(e, 1, std::vector<int32_t>{-7, 1065353216}, 2);
    HPUTS1(e, 1, "hi", 2);
    std::string long_text;
    // The letters repeat from a to z, so a piece cut at the wrong place shows in the comparison.
    for (int i = 0; i < 120; ++i) long_text += static_cast<char>('a' + i % 26);
    long_text[2] = '\x7f';
    HPUTS1(e, 3, long_text, 120);
    const std::string& shown = long_text;
    SYSUSE(-1, e);
    // The next handle after e has not been given out, so it must be shown as not valid.
    SYSUSE(-1, e + 128);
    SYSUSE(-1, 0);  // nothing
    // A row pairs word n with string n, and the side that runs out first is left blank: row 3 has
    // 31 blanks where the numbers would be. The 120 characters are shown as 40, then 70 on a
    // continued line, and the two dots stand for the last 10.
    const std::vector<std::string> expected = {
        "Kestro Element " + number(e) + ":",
        "2 I/R items, 3 Strings",
        "I/R:  as integers      as reals  Strlen String",
        "   1           -7           NaN       2 hi",  // -7 has the bits of a NaN
        "   2   1065353216        1.0000       0",
        "Contains char 127 at position 3",
        "   3" + std::string(31, ' ') + " 120 " + shown.substr(0, 40),
        "(cont'd)" + long_text.substr(40, 70) + "..",
        "Element " + number(e + 128) + " not valid",
    };
    EXPECT_EQ(debug.lines, expected);
    expect_no_report();
}

TEST_F(UsageReportTest, AreaListingWithDetailsIndentsTheRows) {
    const int32_t a = area("TREE");
    const int32_t owner = element(a);
    const int32_t member = element(a, 1);
    HPUTI1(member, 1, 3);
    HINSEL(member, owner, 5);
    SYSUSE(a, 1);
    ASSERT_GE(debug.lines.size(), 5U);
    // The last five lines are the element rows; the area summary before them is left out.
    const std::vector<std::string> rows(debug.lines.end() - 5, debug.lines.end());
    // The owner has neither words nor strings, so its table is a heading alone. The member's
    // heading and row are indented like the member itself. The integer 3, read as a real, is so
    // tiny that it prints as 0.0000.
    const std::vector<std::string> expected = {
        number(owner) + ", 0 I/R items 0 Strings",
        "I/R:  as integers      as reals  Strlen String",
        " " + number(member) + ", 1 I/R items 0 Strings",
        " I/R:  as integers      as reals  Strlen String",
        "    1            3        0.0000    ",
    };
    EXPECT_EQ(rows, expected);
    expect_no_report();
}

class CrashTest : public KestroTest {};

// Every element a drawn handle can name holds -42 as its first word, so the
// crash test ends, after reports of the handles that named nothing (none at
// all when the first draw happens to name an element).
TEST_F(CrashTest, ReturnsOnlyOnMinus42) {
    const int32_t a = area();
    // The crash test draws its own handles, so the elements made here must lie in the area with
    // this number.
    ASSERT_EQ(a, 1);
    // Position 0 of a new, empty element appends, so -42 becomes its first word.
    for (int i = 0; i < 8; ++i) HPUTI1(element(a), 0, -42);
    KILKST();
    // The number of reports depends on the draws and may be zero, so only their kind is checked.
    for (const KestroReport& report : kestro_reports()) {
        EXPECT_EQ(report.routine, kestro_routine::HGETI1);
        EXPECT_EQ(report.error, kestro_error::ELM);
    }
    kestro_reports().clear();
}

TEST_F(CrashTest, EndsTheProgramThroughTheHandler) {
    const int status = run_in_child([] {
        // Replaces the recording handler inside the child, so that a failed read ends that process
        // instead of being noted.
        HINIT(kestro_default_handler);
        KILKST();
        return 0;
    });
    // The child helper returns 1000 plus the signal number for a process ended by a signal, which
    // keeps it apart from the 0 returned above.
    EXPECT_EQ(status, 1000 + SIGABRT);
}

}  // namespace
}  // namespace krv::testing
