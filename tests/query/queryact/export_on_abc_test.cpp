// EXPORT typed into the module's command entry on the sample project ABC,
// with the test driver (built beside these tests) found through MUVOEXE and
// its one line per call read back; the settings' query, the driver names that
// are refused, and the text packing the driver may ask for.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/os/environment.h"
#include "project_commands_fixture.h"
#include "graphics/drawlist/draw_list_fixture.h"
#include "module/krvmain/export_drawing_plugs.h"
#include "query/export/export_settings.h"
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
