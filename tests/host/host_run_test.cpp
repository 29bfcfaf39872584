// The test support's own readings of krvhost's output: the clock's readings
// made the same for every run, as the regular expressions they replaced
// found them, and the sample projects copied from one mkproject made alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(HostRunSupport, ClockReadingsGoWhereTheRegularExpressionsFoundThem) {
    const std::regex milliseconds(R"(\[[0-9]+msec\])");
    const std::regex banner_time(R"(\([0-9]{2} [A-Z][a-z]{2} [0-9]{4} : [0-9]{2}:[0-9]{2}\))");
    for (const std::string output : {
             "", "plain", "[12msec]", "a [0msec] b [123456msec]c", "[msec]", "[12 msec]", "[12msec", "[[3msec]]",
             "(03 Jan 2027 : 14:05)", "x (03 Jan 2027 : 14:05) y (31 Dec 1999 : 23:59)", "(3 Jan 2027 : 14:05)",
             "(03 jan 2027 : 14:05)", "(03 Jan 2027 : 14:05", "((03 Jan 2027 : 14:05))", "(03 JAN 2027 : 14:05)",
             "ENTRY [5msec] (01 Feb 2026 : 00:00)\n[7msec]", "([9msec])", "[(03 Jan 2027 : 14:05)]"}) {
        SCOPED_TRACE(output);
        const std::string expected =
            std::regex_replace(std::regex_replace(output, milliseconds, "[msec]"), banner_time, "(date : time)");
        EXPECT_EQ(without_clock_readings(output), expected);
    }
}

// Two projects of one kind are copies of one made by mkproject, each in a
// folder of its own: what one run writes the other does not see.
TEST(HostRunSupport, ProjectsOfOneKindAreFreshCopies) {
    SampleProject first;
    ASSERT_TRUE(first.built()) << first.build_errors();
    const HostRun saved = run_on_design(first, "/S1\nNEW ZONE /COPYCHECK\nSAVEWORK\nFINISH\n");
    ASSERT_EQ(saved.status, 0) << saved.out << saved.err;
    const HostRun kept = run_on_design(first, "/COPYCHECK\nQ NAME\nFINISH\n");
    EXPECT_TRUE(has(kept.out, "NAME /COPYCHECK")) << kept.out;
    SampleProject second;
    ASSERT_TRUE(second.built()) << second.build_errors();
    EXPECT_NE(first.dir().path(), second.dir().path());
    const HostRun asked = run_on_design(second, "/COPYCHECK\nFINISH\n");
    EXPECT_TRUE(has(asked.out, "(2,109)")) << asked.out;
    EXPECT_EQ(std::filesystem::status(second.dir().file("ABC") + "/abc000/abcsys").permissions() &
                  std::filesystem::perms::group_read,
              std::filesystem::perms::none);
}

}  // namespace
}  // namespace krv::testing
