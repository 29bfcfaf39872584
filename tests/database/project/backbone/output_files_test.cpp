// The alpha log, the report file and the listing of a text file through the
// command path, with real files in the test's directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core_commands_fixture.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "support/temp_dir.h"
#include "system/text/terminal_writer.h"

namespace krv::testing {
namespace {

TEST_F(CoreCommands, AlphaLogCopiesTheOutputUntilItIsClosed) {
    // The engine's reports reach the log by the request stream, as in the module.
    OCADDS("CPMES", kRequestStream);
    run_clean("ALPHA LOG " + file_token("a.log"));
    EXPECT_TRUE(ALGQRY());
    // The second log is refused while the first stays open. The message names the file by its
    // token, with the variable not replaced.
    const std::string refused = errors_of("ALPHA LOG " + file_token("b.log"));
    EXPECT_NE(refused.find("An alpha log is open already: /%KRV_CORE_DIR%/b.log is not opened"), std::string::npos)
        << refused;
    run_clean("ALPHA LOG END");
    EXPECT_FALSE(ALGQRY());
    EXPECT_FALSE(std::filesystem::exists(path("b.log")));
    // Read after END, when the log is closed; the refusal of b.log must stand in a.log, which was
    // open at the time.
    EXPECT_NE(read_whole_file(path("a.log")).find("is not opened"), std::string::npos)
        << "the error went into the log";

    EXPECT_NE(errors_of("ALPHA LOG END").find("No alpha log is open"), std::string::npos);

    // Appending keeps what the log held; a new log refuses an existing file.
    run_clean("ALPHA LOG " + file_token("a.log") + " APPEND\nALPHA LOG END");
    EXPECT_NE(read_whole_file(path("a.log")).find("is not opened"), std::string::npos);
    const std::string exists = errors_of("ALPHA LOG " + file_token("a.log") + " NEW");
    EXPECT_NE(exists.find("The alpha log cannot be opened: FAE"), std::string::npos) << exists;
    EXPECT_FALSE(ALGQRY());
    // Missing directories are not made for a log: the opening fails and no log is left open.
    const std::string missing = errors_of("ALPHA LOG " + file_token("no/such/dir.log"));
    EXPECT_NE(missing.find("The alpha log cannot be opened: "), std::string::npos) << missing;
    EXPECT_FALSE(ALGQRY());
}

TEST_F(CoreCommands, ReportFileTakesTheReportStreamWithItsWidth) {
    run_clean("ALPHA REPORT " + file_token("r.txt") + " WIDTH 80");
    EXPECT_TRUE(RPFQRY());
    EXPECT_EQ(TTYQWD(), 80);
    // The text goes to the REPORT stream, not straight to the file, and is flushed before the file
    // is closed. In the file the line ends with a carriage return and a line feed.
    OCSEL("REPORT");
    OCTEXT("reported");
    OCFLSH();
    run_clean("ALPHA REPORT END");
    EXPECT_FALSE(RPFQRY());
    EXPECT_EQ(TTYQWD(), kTerminalDefaultWidth);
    EXPECT_EQ(read_whole_file(path("r.txt")), "reported\r\n");

    EXPECT_NE(errors_of("ALPHA REPORT END").find("No report file is open"), std::string::npos);
    // Unlike END, TERMINAL raises no error when no report file is open.
    run_clean("ALPHA REPORT TERMINAL");

    // A second report file replaces the first; appending keeps its lines.
    run_clean("ALPHA REPORT " + file_token("r.txt") + " APPEND\nALPHA REPORT " + file_token("s.txt"));
    EXPECT_TRUE(RPFQRY());
    // The new file was given no WIDTH, so it gets the standard report width and not the 80 used
    // earlier.
    EXPECT_EQ(TTYQWD(), kReportWidth);
    run_clean("ALPHA REPORT TERMINAL");
    EXPECT_FALSE(RPFQRY());
    EXPECT_TRUE(std::filesystem::exists(path("s.txt")));

    const std::string refused = errors_of("ALPHA REPORT " + file_token("r.txt") + " NEW");
    EXPECT_NE(refused.find("The report file cannot be opened"), std::string::npos) << refused;
    EXPECT_FALSE(RPFQRY());
    // Neither the APPEND that wrote nothing nor the refused NEW has changed the first report.
    EXPECT_EQ(read_whole_file(path("r.txt")), "reported\r\n");
}

TEST_F(CoreCommands, AlphaWindowsNeedGraphics) {
    // Both commands are refused with the same message, since the tests run without graphics.
    for (const char* line : {"ALPHA CLEAR COMMANDS", "ALPHA CLEAR REQUESTS"}) {
        EXPECT_NE(errors_of(line).find("needs graphics"), std::string::npos) << line;
    }
}

TEST_F(CoreCommands, ListingWritesEachLineAndKeepsEmptyLines) {
    // The text covers the edges of a listing: an empty line stays, leading blanks stay while
    // trailing ones go, 300 characters are cut to 256, and a last line without a newline is still
    // listed.
    write_whole_file(path("f.txt"), "first\n\n  third line  \n" + std::string(300, 'x') + "\nlast");
    run_clean("LIST " + file_token("f.txt"));
    EXPECT_EQ(printed(), "first\n\n  third line\n" + std::string(256, 'x') + "\nlast\n");

    std::filesystem::create_directory(path("folder"));
    // A missing file and a directory give the same error, which again shows the name as typed.
    for (const char* name : {"none.txt", "folder"}) {
        const std::string errors = errors_of("LIST " + file_token(name));
        EXPECT_NE(errors.find("The file /%KRV_CORE_DIR%/" + std::string(name) + " cannot be listed"),
                  std::string::npos)
            << errors;
    }
}

}  // namespace
}  // namespace krv::testing
