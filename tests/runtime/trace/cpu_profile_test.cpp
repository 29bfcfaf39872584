// The CPU profile: the routine table, the report's figures and layout, and
// call counts gathered through the real entry and exit hooks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "runtime/trace/cpu_report.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/routine_table.h"
#include "runtime/trace/tracer.h"
#include "trace_fixture.h"

namespace krv {
namespace {

using Lines = std::vector<std::string>;
using CpuProfileTest = testing::TraceTest;

// std::getline drops the newline, so a text that ends in one gives no empty last line, while empty
// lines inside the report are kept.
Lines split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The report line of a routine (its name padded to 38), "" when there is none.
std::string report_line(const std::string& report, std::string name) {
    // The padding makes the comparison cover the whole name column, so "prof/ROUTINE" cannot match
    // a longer name that merely starts with it. A name over 38 characters would be cut here.
    name.resize(38, ' ');
    for (const std::string& line : split(report)) {
        if (line.compare(0, name.size(), name) == 0) return line;
    }
    return {};
}

// The size test must come first: with a longer end, the unsigned subtraction would wrap round and
// compare would throw std::out_of_range.
bool ends_with(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(RoutineTable, BucketHashOfNames) {
    EXPECT_EQ(routine_name_hash(""), 0U);
    EXPECT_EQ(routine_name_hash("AB"), 2145U);       // 2 -> 67 -> 2144 | 65
    // 0xFFFFFFFE is -2 in 32 bits: the sign of the byte has spread through the upper bits of the
    // hash.
    EXPECT_EQ(routine_name_hash("\xFF"), 0xFFFFFFFEU);  // a byte above 127 counts as negative
}

TEST(RoutineTable, RecordsAcrossPoolBlocksAreFoundSortedAndReused) {
    RoutineTable table;
    std::vector<std::string> names;
    // The names go in from R449 down to R0, so insertion order cannot pass for sorted order below.
    for (int i = 0; i < 450; ++i) names.push_back("dir/R" + std::to_string(449 - i));
    for (const std::string& name : names) table.find_or_add(name).calls += 1;
    table.find_or_add("dir/R7").calls += 1;
    ASSERT_NE(table.find("dir/R7"), nullptr);
    EXPECT_EQ(table.find("dir/R7")->calls, 2);
    // "dir/R" is the beginning of all the stored names but was never added itself; a lookup that
    // compared prefixes would find it.
    EXPECT_EQ(table.find("dir/R"), nullptr);

    const std::vector<const RoutineRecord*> sorted = table.sorted();
    ASSERT_EQ(sorted.size(), names.size());
    // The order is that of strings, not of numbers: "dir/R10" comes before "dir/R2". The strict
    // comparison also rules out a name listed twice.
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LT(sorted[i - 1]->name, sorted[i]->name);

    table.clear();
    EXPECT_EQ(table.find("dir/R7"), nullptr);
    EXPECT_TRUE(table.sorted().empty());
    // This name had two calls before the clear, so counts or times left over in a reused record
    // would show up here.
    RoutineRecord& again = table.find_or_add("dir/R7");  // a cleared record from the pool
    EXPECT_EQ(again.calls, 0);
    EXPECT_EQ(again.inclusive_cpu, 0.0);
}

// The profile holds inclusive CPU time, time in callees, calls, direct callee calls and callee
// calls at all depths. Self time is 1.5 - 0.5 = 1.0. The adjusted time is 1.5 - 0.02 - 0.024 =
// 1.456, and the adjusted self time is 1.5 - 0.02 - 0.004 - 0.5 = 0.976.
TEST(CpuReport, FiguresAreAdjustedByTheFudgeFactorsAndNeverNegative) {
    const RoutineProfile busy{"alpha/ONE", 1.5, 0.5, 2, 2, 2};
    const CpuFigures f = cpu_figures(busy, 0.01, 0.002);
    EXPECT_DOUBLE_EQ(f.cpu, 1.5);
    EXPECT_DOUBLE_EQ(f.self, 1.0);
    EXPECT_DOUBLE_EQ(f.adjusted, 1.5 - 2 * 0.01 - 0.012 * 2);
    EXPECT_DOUBLE_EQ(f.adjusted_self, 1.5 - 2 * 0.01 - 2 * 0.002 - 0.5);

    // All three derived figures fall below zero before the cut: self is 0.001 - 0.003 = -0.002,
    // adjusted is 0.001 - 0.01 - 0.012 = -0.021 and adjusted self is -0.014. The raw CPU time is
    // left as measured.
    const RoutineProfile tiny{"beta/TWO", 0.001, 0.003, 1, 1, 1};
    const CpuFigures g = cpu_figures(tiny, 0.01, 0.002);
    EXPECT_DOUBLE_EQ(g.cpu, 0.001);
    EXPECT_EQ(g.self, 0.0);
    EXPECT_EQ(g.adjusted, 0.0);
    EXPECT_EQ(g.adjusted_self, 0.0);
}

TEST(CpuReport, TextLayout) {
    CpuReport report;
    // The second routine takes 0.001 and its adjustment is 0.01, so its adjusted columns print
    // 0.000 and add nothing to the totals. The Totals line has two counts where a routine has
    // three: calls 2 + 1 = 3 and direct callee calls 2 + 0 = 2.
    report.routines = {{"alpha/ONE", 1.5, 0.5, 2, 2, 2}, {"beta/TWO", 0.001, 0.0, 1, 0, 0}};
    report.fudge_factor_1 = 0.01;
    report.fudge_factor_2 = 0.002;
    report.total_cpu = 2.26;
    report.elapsed = 3.04;
    const std::string pad38(38, ' ');
    EXPECT_EQ(cpu_report_text(report),
              "\n" + pad38 + "C.P.U.          Adjusted CPU    Calls\n"
              "\n"
              "alpha/ONE" + std::string(29, ' ') + "1.500 / 1.000 ! 1.456 / 0.976 ! 2 / 2 / 2\n"
              "beta/TWO" + std::string(30, ' ') + "0.001 / 0.001 ! 0.000 / 0.000 ! 1 / 0 / 0\n"
              "Totals" + std::string(32, ' ') + "1.501 / 1.001 ! 1.456 / 0.976 ! 3 / 2\n"
              "\n"
              "Total CPU = 2.3 Elapsed Time = 3.0\n"
              "Fudge Factor 1 = 0.0100000 Fudge Factor 2 = 0.0020000\n");
}

// Each call of the routine calls the child once.
void profiled_calls() {
    for (int i = 0; i < 2; ++i) {
        MTRENT("prof/ROUTINE", 3);
        MTRENT("prof/CHILD", 3);
        MTREXT(3);
        MTREXT(3);
    }
}

TEST_F(CpuProfileTest, ARoutineCalledTwiceWithOneChildEachTime) {
    MTRSFL(kTraceExitLinesFlag, 1);
    // TraceCPU returns the state before the call: false here, and true when profiling is switched
    // off below.
    EXPECT_FALSE(MTR_Entry::TraceCPU(true));
    profiled_calls();
    EXPECT_TRUE(MTR_Entry::TraceCPU(false));

    const std::string report = MTR_Entry::GetCPU();
    EXPECT_TRUE(ends_with(report_line(report, "prof/ROUTINE"), " ! 2 / 2 / 2")) << report;
    EXPECT_TRUE(ends_with(report_line(report, "prof/CHILD"), " ! 2 / 0 / 0")) << report;
    // Two calls each of the routine and the child make 4. The 2 is the routine's callee calls, as
    // the child has none.
    EXPECT_TRUE(ends_with(report_line(report, "Totals"), " ! 4 / 2")) << report;
    EXPECT_EQ(report_line(report, "Testing"), "");  // the calibration is not in the profile
    EXPECT_NE(report.find("\nFudge Factor 1 = "), std::string::npos);
    // The flag for exit lines is set, yet even the exits leave no line while profiling is on.
    EXPECT_EQ(lines(), Lines{});  // profiling writes no lines
    EXPECT_EQ(MTR_Entry::GetTB(), " Last called routine prof/ROUTINE");

    // Switched off, the profile stays for the report; switched on, it starts afresh.
    MTRENT("prof/LATER", 3);
    MTREXT(3);
    const std::string after = MTR_Entry::GetCPU();
    // The whole line is compared, times included, so any further measuring after the switch-off
    // would be noticed.
    EXPECT_EQ(report_line(after, "prof/ROUTINE"), report_line(report, "prof/ROUTINE"));
    EXPECT_EQ(report_line(after, "prof/LATER"), "");
    MTR_Entry::TraceCPU(true);
    MTR_Entry::TraceCPU(false);
    EXPECT_EQ(report_line(MTR_Entry::GetCPU(), "prof/ROUTINE"), "");
    EXPECT_EQ(lines(), (Lines{".prof/LATER", ".Exit prof/LATER"}));
}

TEST_F(CpuProfileTest, RoutinesActiveWhenProfilingStartsAreCountedFromThen) {
    MTRENT("prof/OUTER", 3);
    MTRENT("prof/BEFORE", 3);
    MTREXT(3);  // before profiling: not counted
    MTR_Entry::TraceCPU(true);
    profiled_calls();
    {
        MTRSFL(kGeneralCommandsFlag, 1);
        MTR_Entry entry("prof/OBJECT");  // the object layer's path
    }
    MTREXT(3);
    MTR_Entry::TraceCPU(false);
    const std::string report = MTR_Entry::GetCPU();
    // One call of its own, which was already active at the start; three direct callees
    // (prof/ROUTINE twice, prof/OBJECT once); five at all depths, with the two calls of
    // prof/CHILD.
    EXPECT_TRUE(ends_with(report_line(report, "prof/OUTER"), " ! 1 / 3 / 5")) << report;
    EXPECT_TRUE(ends_with(report_line(report, "prof/OBJECT"), " ! 1 / 0 / 0")) << report;
    EXPECT_EQ(report_line(report, "prof/BEFORE"), "");
}

}  // namespace
}  // namespace krv
