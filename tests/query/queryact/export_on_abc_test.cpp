// EXPORT typed into the module's command entry on the sample project ABC,
// with the test driver (built beside these tests) found through MUVOEXE and
// its one line per call read back; the settings' query, the driver names that
// are refused, the naming modes, the list dump, each of the driver's
// operations failing in turn, and the text packing the driver may ask for.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/environment.h"
#include "project_commands_fixture.h"
#include "graphics/drawlist/draw_list_fixture.h"
#include "module/krvmain/export_drawing_plugs.h"
#include "query/export/export_settings.h"
#include "query/export_actions.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::string& driver_log() {
    static std::string path;
    return path;
}

std::string log_text() {
    std::ifstream in(driver_log());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the module's start-up gives the export, which the check's session
// does not run: the draw list's routines and the exclusion area.
void export_started() {
    start_draw_list();
    install_export_drawing();
    int32_t area = 0;
    HCRTAR(" ", area);
    set_export_exclude_area(area);
}

int export_checks() {
    check_output_line("--- checks");
    export_started();
    os::set_environment("MUVOEXE", KRV_EXPORT_DRIVER_DIR);
    os::set_environment("EXPDRI_LOG", driver_log());
    type_command_line("Q EXPORT HEADER");
    // A driver is named, never reached by a path.
    type_command_line("EXPORT DRIVER /../expdri");
    type_command_line("EXPORT FILE /out.txt");
    type_command_line("EXPORT TOLERANCE 0");
    type_command_line("EXPORT /SITEG");
    type_command_line("EXPORT EXCLUDE /SADDLE1");
    type_command_line("EXPORT FINISH");
    check_output_line("--- log");
    check_output_line(log_text());
    return 0;
}

int missing_driver_checks() {
    check_output_line("--- checks");
    export_started();
    os::set_environment("MUVOEXE", driver_log());
    type_command_line("EXPORT FINISH");
    type_command_line("Q EXPORT FILE");
    // Settings outside what the command takes leave the old ones.
    type_command_line("EXPORT NAMING 5");
    type_command_line("EXPORT ENCODING UTF8 REPRESENTATION SOLID");
    type_command_line("Q EXPORT ENCODING");
    type_command_line("Q EXPORT REPRESENTATION");
    type_command_line("EXPORT HEADER '" + std::string(122, 'h') + "'");
    type_command_line("Q EXPORT HEADER");
    return 0;
}

// One export of the branch /P2/B2 in each naming mode, through a driver
// named on the command line; the list dumped once.
int naming_checks() {
    check_output_line("--- checks");
    export_started();
    os::set_environment("MUVOEXE", KRV_EXPORT_DRIVER_DIR);
    os::set_environment("EXPDRI_LOG", driver_log());
    type_command_line("EXPORT DRIVER /expdri");
    for (int naming = 0; naming < 4; ++naming) {
        type_command_line("EXPORT NAMING " + std::to_string(naming));
        type_command_line("EXPORT FILE /out.txt");
        type_command_line("EXPORT /P2/B2");
        if (naming == 0) {
            check_output_line("--- dump");
            type_command_line("EXPORT DEBUG");
            check_output_line("--- dumped");
        }
        type_command_line("EXPORT FINISH");
    }
    check_output_line("--- unknown steps");
    int32_t step = 2;
    EDEBUG(step);
    // The message line goes out with the next command's output.
    type_command_line("Q EXPORT HEADER");
    check_output_line("--- log");
    check_output_line(log_text());
    return 0;
}

// The same export with one of the driver's operations failing each time:
// reported, or passed over when the driver says so, and the write goes on.
int driver_error_checks() {
    check_output_line("--- checks");
    export_started();
    os::set_environment("MUVOEXE", KRV_EXPORT_DRIVER_DIR);
    os::set_environment("EXPDRI_LOG", driver_log());
    for (const char* refused : {"declare", "open", "header", "group", "primitive"}) {
        for (const char* accepted : {"0", "1"}) {
            os::set_environment("EXPDRI_REFUSE", refused);
            os::set_environment("EXPDRI_ACCEPT", accepted);
            check_output_line(std::string("--- refused ") + refused + " accepted " + accepted);
            type_command_line("EXPORT FILE /out.txt");
            type_command_line("EXPORT /P2-V2");
            type_command_line("EXPORT FINISH");
        }
    }
    os::set_environment("EXPDRI_REFUSE", "");
    check_output_line("--- exporting " + std::to_string(export_settings().exporting ? 1 : 0));
    check_output_line("--- log");
    check_output_line(log_text());
    return 0;
}

// The log from at up to its next "finish" line; at moves past that line.
std::string run_of(const std::string& log, std::size_t& at) {
    const std::size_t end = log.find("finish\n", at);
    const std::string run = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? log.size() : end + 7;
    return run;
}

// The lines of a run from the line starting with first up to the next "end
// group".
std::string group_of(const std::string& run, const std::string& first) {
    const std::size_t begin = run.find(first);
    if (begin == std::string::npos) return {};
    return run.substr(begin, run.find("end group", begin) - begin);
}

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class ExportOnAbc : public ProjectCommands {};

TEST_F(ExportOnAbc, TheDriverGetsTheSelectionAsGroupsAndPrimitives) {
    driver_log() = dir.file("driver.log");
    const Outcome outcome = check_on_design(export_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = checks_of(outcome.out);
    EXPECT_NE(out.find("UNSET"), std::string::npos) << out;
    EXPECT_NE(out.find("(75,188)"), std::string::npos) << out;
    EXPECT_NE(out.find("(61,176)"), std::string::npos) << out;
    const std::string log = out.substr(out.find("--- log"));
    EXPECT_NE(log.find("declare /SITEG " + std::to_string(name_code("SITE")) + " \n"), std::string::npos) << log;
    EXPECT_NE(log.find("open /out.txt mode 0 replace 0 tolerance 0.1"), std::string::npos) << log;
    EXPECT_NE(log.find("' user 'SYSTEM@"), std::string::npos) << log;
    // "Thu Dec 31 17:50:34 2026": 24 characters.
    const std::size_t date = log.find("date '");
    ASSERT_NE(date, std::string::npos) << log;
    EXPECT_EQ(log.find('\'', date + 6), date + 6 + 24) << log;
    EXPECT_NE(log.find("begin group /VESSEL " + std::to_string(name_code("EQUI")) + " at 5000 2000 0"),
              std::string::npos) << log;
    EXPECT_NE(log.find("primitive"), std::string::npos) << log;
    EXPECT_NE(log.find("begin group /SADDLE2"), std::string::npos) << "the element counter's own group: " << log;
    EXPECT_EQ(log.find("/SADDLE1"), std::string::npos) << "excluded: " << log;
    EXPECT_NE(log.find("end group\nfinish\n"), std::string::npos) << log;
    // Every group is ended, and the counter's group of an element with
    // members is the walk's own: one group for /SHELL.
    std::size_t begun = 0;
    std::size_t ended = 0;
    for (std::size_t at = 0; (at = log.find("begin group", at)) != std::string::npos; ++at) ++begun;
    for (std::size_t at = 0; (at = log.find("end group", at)) != std::string::npos; ++at) ++ended;
    EXPECT_EQ(begun, ended) << log;
    EXPECT_EQ(log.find("begin group /SHELL"), log.rfind("begin group /SHELL")) << log;
}

TEST_F(ExportOnAbc, AMissingDefaultDriverIsNamedAndNothingIsWritten) {
    driver_log() = dir.file("nothing");
    const Outcome outcome = check_on_design(missing_driver_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = checks_of(outcome.out);
    // The loader's text leads the default driver's message.
    EXPECT_NE(out.find("(75,190)  The export driver cannot be loaded: expdri.so"), std::string::npos) << out;
    EXPECT_NE(out.find("The default export driver expdri.so is not available"), std::string::npos) << out;
    EXPECT_NE(out.find("File \n"), std::string::npos) << "the file name is unset: " << out;
    EXPECT_NE(out.find("(2,160)"), std::string::npos) << "NAMING 5: " << out;
    EXPECT_NE(out.find("Encoding UTF8\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Representation SOLID\n"), std::string::npos) << out;
    EXPECT_NE(out.find("(75,191)"), std::string::npos) << "a header is refused, never cut: " << out;
    EXPECT_NE(out.find("Header UNSET\n"), std::string::npos) << out;
}

TEST_F(ExportOnAbc, NamingModesGroupImpliedTubesAndTheListIsDumped) {
    driver_log() = dir.file("naming.log");
    const Outcome outcome = check_on_design(naming_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = checks_of(outcome.out);
    EXPECT_EQ(out.find("(75,188)"), std::string::npos) << "a driver named on the command line loads: " << out;
    // The list holds the branch with the owners that lead to it, the branch
    // itself flagged as given.
    const std::string dump = out.substr(out.find("--- dump"), out.find("--- dumped") - out.find("--- dump"));
    EXPECT_NE(dump.find("Element type SITE flag = 0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Element type PIPE flag = 0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Element type BRAN flag = 1"), std::string::npos) << dump;
    EXPECT_EQ(count_of(out.substr(out.find("--- unknown steps")), "(2,160)"), 1) << out;

    const std::string log = out.substr(out.find("--- log"));
    const std::string tube = "type " + std::to_string(name_code("TUBE"));
    std::size_t at = 0;
    std::vector<std::string> runs;
    for (int naming = 0; naming < 4; ++naming) runs.push_back(run_of(log, at));
    // Mode 0: the tube after a component lies outside the component's group.
    EXPECT_EQ(group_of(runs[0], "begin group /P2-E3").find(tube), std::string::npos) << runs[0];
    EXPECT_NE(runs[0].find(tube), std::string::npos) << runs[0];
    EXPECT_EQ(runs[0].find("begin group TUBE"), std::string::npos) << runs[0];
    // Mode 1: each tube of the branch is a group of its own, numbered from 1.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(count_of(runs[1], "begin group TUBE " + std::to_string(n) + " of BRANCH /P2/B2 "), 1) << n;
    }
    EXPECT_EQ(runs[1].find("TUBE 5"), std::string::npos) << runs[1];
    EXPECT_NE(group_of(runs[1], "begin group TUBE 2 of BRANCH").find(tube), std::string::npos) << runs[1];
    // Modes 2 and 3: the tube after a component goes into its group.
    for (const int naming : {2, 3}) {
        const std::string& run = runs[static_cast<std::size_t>(naming)];
        EXPECT_NE(group_of(run, "begin group /P2-E3").find(tube), std::string::npos) << naming << run;
        EXPECT_EQ(count_of(run, "begin group"), count_of(run, "end group")) << naming << run;
        EXPECT_EQ(count_of(run, "begin group /P2-E3"), 1) << naming << run;
    }
}

TEST_F(ExportOnAbc, DriverFailuresAreReportedAndTheWriteGoesOn) {
    driver_log() = dir.file("errors.log");
    const Outcome outcome = check_on_design(driver_error_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = checks_of(outcome.out);
    const auto part = [&out](const std::string& refused, const std::string& accepted) {
        const std::size_t begin = out.find("--- refused " + refused + " accepted " + accepted);
        return out.substr(begin, out.find("--- ", begin + 4) - begin);
    };
    // A failure the driver lets pass is not reported.
    for (const char* refused : {"declare", "open", "header", "group", "primitive"}) {
        EXPECT_EQ(part(refused, "1").find("(75,189)"), std::string::npos) << refused << out;
        EXPECT_NE(part(refused, "0").find("(75,189)"), std::string::npos) << refused << out;
    }
    // Every group of the valve, begun and ended, fails on its own.
    EXPECT_GE(count_of(part("group", "0"), "(75,189)"), 2) << out;
    EXPECT_NE(out.find("--- exporting 0"), std::string::npos) << "the flag goes down after each write: " << out;

    const std::string log = out.substr(out.find("--- log"));
    std::size_t at = 0;
    std::vector<std::string> runs;
    for (int run = 0; run < 10; ++run) runs.push_back(run_of(log, at));
    const std::string valve = "begin group /P2-V2 ";
    const std::string shape = "ref 8193 42 '/P2-V2'";
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const bool open_failed = run == 2;
        // An open that fails with a status writes nothing but the finish; one
        // whose failure is passed over writes everything.
        EXPECT_EQ(runs[run].find("header '") != std::string::npos, !open_failed) << run << runs[run];
        EXPECT_EQ(runs[run].find(valve) != std::string::npos, !open_failed) << run << runs[run];
        EXPECT_EQ(runs[run].find(shape) != std::string::npos, !open_failed) << run << runs[run];
    }
    EXPECT_EQ(count_of(log, "finish\n"), 10) << "every write is finished: " << log;
}

TEST(ExportText, PacksFourCharactersToAWordFirstInTheTopByte) {
    const std::array<int32_t, 5> text{'A', 'B', 'C', 'D', 'E'};
    std::array<int32_t, 3> words{-1, -1, -1};
    EXPECT_EQ(RVPACK(text, words), 2);
    EXPECT_EQ(static_cast<uint32_t>(words[0]), 0x41424344U);
    EXPECT_EQ(static_cast<uint32_t>(words[1]), 0x45000000U);
    EXPECT_EQ(words[2], -1) << "nothing past the words used";
    // The room given bounds the characters read.
    std::array<int32_t, 1> one{};
    EXPECT_EQ(RVPACK(text, one), 1);
    EXPECT_EQ(static_cast<uint32_t>(one[0]), 0x41424344U);
}

}  // namespace
}  // namespace krv::testing
