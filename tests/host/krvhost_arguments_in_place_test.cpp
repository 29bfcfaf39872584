// A geometry method that only reads its arguments reads a plain value in
// world co-ordinates in place of its copy, moving the token and serial
// counters as the copy would, and the world's reference is found once while
// its database is unchanged: the same sessions through krvhost with both and
// with every copy made and the world looked up at every call
// (ZEKARGUMENTSINPLACE=OFF, ZEKKEPTWORLD=OFF) print the same, pass for
// pass, and dump the same variables with the same tokens; with the engine's
// trace on as without it, with the kept lines read afresh and with the
// method-call lines run by their records rather than compiled
// (ZEKCOMPILEDCALLS=OFF), and with every method's own DBREF and ARRAY made
// (ZEKFRAMESINPLACE=OFF). Arguments in a zone's frame are still copied and
// re-expressed, and a call that fails at pass 5 fails there every way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

// Passes 1 to 8 of DISTANCE, OFFSET, MIDPOINT, ANGLE and NEAR on positions of
// the world and of a zone moved from the origin, and ANGLE of directions; the direction made a zero
// vector at pass 5 (OFFSET fails and its error is handled), then a text at
// pass 7 (no OFFSET fits it); new variables made between the calls take the
// tokens after the copies'.
const std::string kGeometryMacro =
    "!p = E 0 N 0 U 0\n!q = E 3 N 4 U 0\n!dir = E\n!up = N\n!r = E 100 N 0 U 0 WRT /AZ\n!n = 0\n"
    "DO !i FROM 1 TO 8\n"
    "!d = !p.DISTANCE(!q)\n"
    "!q = !q.OFFSET(!dir, 1)\nHANDLE ANY\n$P failed at $!i\nENDHANDLE\n"
    "!g = !dir.ANGLE(!up)\nHANDLE ANY\n$P angle failed at $!i\nENDHANDLE\n"
    "!m = !p.MIDPOINT(!r)\n!s = !q.DISTANCE(!r)\n!a = !p.ANGLE(!q, !r)\n!b = !p.NEAR(!q, !i)\n"
    "!t$!i = !n\n"
    "$P pass $!i $!d $!s $!a $!b $!g\nQ VAR !m\nQ VAR !q\n"
    "IF (!i EQ 4) THEN\n!dir.EAST = 0\nENDIF\n"
    "IF (!i EQ 6) THEN\n!dir.DELETE()\n!dir = 'east'\nENDIF\n"
    "ENDDO\nQ VAR !q\nDUMP VARIABLES\n";

const std::string kZoneModel = "NEW SITE /AS\nNEW ZONE /AZ\nPOS E 1000 N 2000 U 0\nORI Y IS N\n";

enum class Arguments { in_place, copied, copied_lines_read, in_place_lines_read, calls_by_records, frames_made };

struct GeometrySession {
    HostRun run;
    std::string dump;  // the file "vars" the DUMP VARIABLES wrote
};

GeometrySession run_geometry(Arguments arguments, const std::string& trace) {
    SampleProject project(SampleModel::empty);
    EXPECT_TRUE(project.built()) << project.build_errors();
    if (arguments == Arguments::copied || arguments == Arguments::copied_lines_read) {
        project.add_environment("ZEKARGUMENTSINPLACE", "OFF");
        project.add_environment("ZEKKEPTWORLD", "OFF");
    }
    if (arguments == Arguments::copied_lines_read || arguments == Arguments::in_place_lines_read) {
        project.add_environment("ZEKKEPTLINES", "OFF");
    }
    if (arguments == Arguments::calls_by_records) project.add_environment("ZEKCOMPILEDCALLS", "OFF");
    if (arguments == Arguments::frames_made) project.add_environment("ZEKFRAMESINPLACE", "OFF");
    if (!trace.empty()) project.add_environment("MUVO_TRACE", trace);
    const std::string folder = project.run_in_folder("geometry");
    std::ofstream(std::filesystem::path(folder) / "geo.mac") << kGeometryMacro;
    GeometrySession session;
    session.run = run_on_design(project, kZoneModel + "$M geo.mac\n");
    session.run.out = without_clock_readings(session.run.out);
    session.run.err = without_clock_readings(session.run.err);
    std::ifstream dump(std::filesystem::path(folder) / "vars");
    session.dump.assign(std::istreambuf_iterator<char>(dump), std::istreambuf_iterator<char>());
    return session;
}

void expect_same(const GeometrySession& one, const GeometrySession& other) {
    EXPECT_EQ(one.run.out, other.run.out);
    EXPECT_EQ(one.run.err, other.run.err);
    EXPECT_EQ(one.dump, other.dump);
}

TEST(ArgumentsInPlace, GeometryMethodsLeaveTheSameOutputAndTokens) {
    const GeometrySession in_place = run_geometry(Arguments::in_place, "");
    EXPECT_EQ(in_place.run.status, 0) << in_place.run.err;
    expect_same(in_place, run_geometry(Arguments::copied, ""));
    expect_same(in_place, run_geometry(Arguments::in_place_lines_read, ""));
    expect_same(in_place, run_geometry(Arguments::copied_lines_read, ""));
    // The call lines run compiled from their fourth pass, OFFSET's taken
    // back at pass 5 where it fails, against their records at every pass.
    expect_same(in_place, run_geometry(Arguments::calls_by_records, ""));
    // Every method's DBREF and ARRAY made, the world copied into the
    // results' ORIGIN from the DBREF.
    expect_same(in_place, run_geometry(Arguments::frames_made, ""));
    const std::string& out = in_place.run.out;
    EXPECT_TRUE(has(out, "pass 1 5 ")) << out;
    EXPECT_EQ(count_of(out, "\nfailed at "), 4U) << out;
    EXPECT_EQ(count_of(out, "angle failed at "), 4U) << out;
    EXPECT_TRUE(has(out, "(2,891)   A direction of zero length is not allowed\nfailed at 5\n")) << out;
    EXPECT_TRUE(has(out, "failed at 7\n")) << out;
    EXPECT_TRUE(has(out, "pass 8 ")) << out;
    // The dump gives every variable's token, the locals made between the
    // calls among them: they took the tokens after the copies not made.
    EXPECT_TRUE(has(in_place.dump, "LN         REAL")) << in_place.dump.substr(0, 3000);
}

TEST(ArgumentsInPlace, TheEngineTraceShowsEveryCopy) {
    const GeometrySession in_place = run_geometry(Arguments::in_place, "10 1 28 3");
    EXPECT_EQ(in_place.run.status, 0) << in_place.run.err;
    expect_same(in_place, run_geometry(Arguments::copied, "10 1 28 3"));
    expect_same(in_place, run_geometry(Arguments::frames_made, "10 1 28 3"));
    EXPECT_TRUE(has(in_place.run.out, "cloneTypeAndValue")) << in_place.run.out.substr(0, 3000);
}

}  // namespace
}  // namespace krv::testing
