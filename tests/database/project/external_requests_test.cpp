// External requests as a user types them, in a child process on the sample
// project ABC: a daemon file naming a service at a local SQLite file, the
// request sent and its rows read into variables, and the refusals of outside
// input (daemon file, remote addresses, long requests, second statements).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "database/project/extcom/external_commands.h"
#include "platform/sqllib2/sqllib2.h"
#include "project_commands_fixture.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"

namespace krv::testing {
namespace {

class ExternalRequests : public ProjectCommands {
protected:
    void SetUp() override {
        ProjectCommands::SetUp();
        // An empty file is an empty database.
        write_whole_file(dir.file("parts.db"), "");
        ::setenv("VOSK_IPCDIR", dir.path().c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("VOSK_IPCDIR");
        ProjectCommands::TearDown();
    }
    void daemon_file(std::string_view text) { write_whole_file(dir.file("daemon_file"), std::string(text)); }
    static bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }
    static std::string login() { return "PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n"; }
    Outcome run(std::string_view commands) { return run_script("", login() + std::string(commands)); }
};

TEST_F(ExternalRequests, TheRowsOfASelectAreReadOneByOne) {
    daemon_file("# services\nPARTS " + dir.file("parts.db") + "\n");
    const Outcome outcome = run(
        "EXTCOM CONNECT SERVICE parts TO !c\n"
        "Q VAR !c\n"
        "EXTCOM SEND 1 CREATE TABLE T (NAME TEXT)\n"
        "EXTCOM SEND 1 INSERT INTO T VALUES ('valve'), ('flange'), ('pump')\n"
        "EXTCOM SEND 1 SELECT NAME FROM T ORDER BY NAME\n"
        "EXTRES 1 ROW\nVAR !r EXTERNAL 'DATA'\nQ VAR !r\n"
        "EXTRES 1 ROW\nVAR !r EXTERNAL 'DATA'\nQ VAR !r\n"
        "EXTRES 1 ROW\nVAR !r EXTERNAL 'DATA'\nQ VAR !r\n"
        "VAR !code EXTERNAL 'CODE'\nQ VAR !code\n"
        "EXTRES 1 ROW\n"
        "EXTRES 1 FIRST\nVAR !r EXTERNAL 'DATA'\nQ VAR !r\n"
        "EXTCOM CLOSE 1\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string all = outcome.out + outcome.err;
    EXPECT_TRUE(has(all, "Connected to the service")) << all;
    EXPECT_TRUE(has(all, "<STRING> '1'")) << all;
    const std::size_t flange = all.find("<STRING> 'flange'");
    const std::size_t pump = all.find("<STRING> 'pump'");
    const std::size_t valve = all.find("<STRING> 'valve'");
    ASSERT_NE(flange, std::string::npos) << all;
    EXPECT_LT(flange, pump) << all;
    EXPECT_LT(pump, valve) << all;
    EXPECT_TRUE(has(all, "<STRING> 'ROW'")) << all;
    EXPECT_TRUE(has(all, "(79,10)   There are no more result rows")) << all;
    EXPECT_NE(all.find("<STRING> 'flange'", valve), std::string::npos) << "FIRST gives the first row again\n" << all;
    EXPECT_TRUE(has(all, "The connection is closed")) << all;
}

TEST_F(ExternalRequests, RemoteAddressesAndUnknownServicesAreRefused) {
    daemon_file("REMOTE tcp://10.0.0.1:5000\nNEAR\t" + dir.file("parts.db") + "\n");
    const Outcome outcome = run("EXTCOM CONNECT SERVICE REMOTE\n"
                                "EXTCOM CONNECT SERVICE tcp://10.0.0.1:5000\n"
                                "EXTCOM CONNECT SERVICE 'host:5000'\n"
                                "EXTCOM CONNECT SERVICE 'near  '\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string all = outcome.out + outcome.err;
    EXPECT_TRUE(has(all, "(79,4)    The service cannot be connected: Only a local database file can be reached, not tcp://10.0.0.1:5000"))
        << all;
    EXPECT_TRUE(has(all, "is not a known service")) << all;
    // A name found regardless of case and trailing blanks.
    EXPECT_TRUE(has(all, "Connected to the service")) << all;
}

TEST_F(ExternalRequests, AnUnusableDaemonFileRefusesTheCommand) {
    for (const std::string_view text : {std::string_view("PARTS\n"), std::string_view("\n\n"),
                                         std::string_view("LONG xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n")}) {
        daemon_file(text);
        const Outcome outcome = run("EXTCOM CONNECT SERVICE PARTS\nQ ACTIVE\n");
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_TRUE(has(outcome.out + outcome.err, "(79,56)   The daemon file is missing or cannot be used")) << text;
        EXPECT_TRUE(has(outcome.out, "Active sessions: 1")) << outcome.out;
    }
}

// A value spliced into a request stays a value: a text is sent as a literal,
// and the client runs one statement a request.
TEST_F(ExternalRequests, ASplicedValueCannotRunAStatementOfItsOwn) {
    daemon_file("PARTS " + dir.file("parts.db") + "\n");
    const Outcome outcome = run("EXTCOM CONNECT SERVICE PARTS\n"
                                "EXTCOM SEND 1 CREATE TABLE T (NAME TEXT)\n"
                                "EXTCOM SEND 1 INSERT INTO T VALUES ('x''); DROP TABLE T; --')\n"
                                "EXTCOM SEND 1 SELECT NAME FROM T\nEXTRES 1 FIRST\nVAR !n EXTERNAL 'DATA'\nQ VAR !n\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string all = outcome.out + outcome.err;
    EXPECT_TRUE(has(all, "<STRING> 'x'); DROP TABLE T; --'")) << all;
    sqllib2::terminate();
    int32_t handle = 0;
    ASSERT_TRUE(sqllib2::connect("", dir.file("parts.db"), "", handle)) << sqllib2::last_error();
    EXPECT_FALSE(sqllib2::execute(handle, "SELECT 1; DROP TABLE T", "WAIT"));
    EXPECT_EQ(sqllib2::last_error(), "A request is one statement: the text after \";\" is refused");
    ASSERT_TRUE(sqllib2::execute(handle, "SELECT COUNT(NAME) FROM T;", "WAIT")) << sqllib2::last_error();
    sqllib2::Fetch fetch;
    ASSERT_TRUE(sqllib2::first_result(handle, fetch));
    EXPECT_EQ(fetch.data, "1") << "the table is still there";
    sqllib2::terminate();
}

// The result graph records steps 1, 2, 4 and 5 alone: any other step says
// so and changes nothing.
class ResultSteps : public CommandLineTest {};

TEST_F(ResultSteps, AStepTheGraphDoesNotRecordIsReportedAsInvalid) {
    for (int32_t step : {3, 6}) {
        int32_t asked = step;
        EXTRES(asked);
        EXPECT_EQ(printed_requests(), "Invalid action number  in EXTRES - " + std::to_string(step) + "\n") << step;
    }
}

// The request buffer's limits, without a service: a token of 257 characters
// and a token that would pass the 4096 characters are refused, the request
// kept as it was.
TEST(RequestBuffer, TooLongATokenOrRequestIsRefusedAndTheRequestKept) {
    ExternalCommandRecord& state = external_commands();
    state.request.clear();
    EXPECT_FALSE(append_request_token(std::string(257, 'x')));
    EXPECT_EQ(state.request, "");
    ASSERT_TRUE(append_request_token(std::string(256, 'y')));
    while (state.request.size() + 101 <= kRequestRoom) ASSERT_TRUE(append_request_token(std::string(100, 'z')));
    const std::size_t kept = state.request.size();
    const std::size_t left = kRequestRoom - kept;
    EXPECT_FALSE(append_request_token(std::string(left, 'w')));
    EXPECT_EQ(state.request.size(), kept);
    EXPECT_TRUE(append_request_token(std::string(left - 1, 'v')));
    EXPECT_EQ(state.request.size(), kRequestRoom);
    state.request.clear();
}

TEST(ServiceNames, CompareWithoutCaseAndTrailingBlanks) {
    struct Case {
        std::string_view first;
        std::string_view second;
        bool equal;
    };
    const Case cases[] = {{"PARTS", "parts", true}, {"Parts  ", "PARTS", true}, {"PARTS", "PART", false},
                          {"PARTSX", "PARTS ", false}, {"", "   ", true}};
    for (const Case& c : cases) EXPECT_EQ(MBEQCI(c.first, c.second), c.equal) << c.first << "|" << c.second;
}

// A Japanese edition: texts inside carry their double-byte characters in
// escape strings ("&~0! &" is one character), the client gets Shift_JIS.
class MultibyteRequests : public ::testing::Test {
protected:
    void SetUp() override {
        USMBYT(2);
        character_set_settings().japanese = true;
    }
    void TearDown() override {
        character_set_settings() = CharacterSetRecord{};
        USMBYT(0);
        external_commands().daemon_list.reset();
        external_commands().current_data.clear();
    }
    static constexpr std::string_view kInternal = "&~0! &";
    static constexpr std::string_view kLocal = "\x88\x9f";
};

TEST_F(MultibyteRequests, TextsGoToTheClientInTheLocalCodePageAndComeBack) {
    const std::string request = "SELECT * FROM T WHERE N = '" + std::string(kInternal) + "x'";
    const std::string local = "SELECT * FROM T WHERE N = '" + std::string(kLocal) + "x'";
    EXPECT_EQ(client_text(request), local);
    EXPECT_EQ(internal_text(local), request);

    external_commands().current_data = std::string(kLocal) + "AB";
    std::vector<int32_t> words(20, 0);
    const std::vector<int32_t> data{'D', 'A', 'T', 'A'};
    words.resize(static_cast<std::size_t>(SPLTBF(data, words)));
    EXPECT_EQ(std::string(words.begin(), words.end()), std::string(kInternal) + "AB") << "the VAR command takes the internal form";
}

TEST_F(MultibyteRequests, EscapedPairsAreNoLettersToFold) {
    struct Case {
        std::string_view first;
        std::string_view second;
        bool equal;
    };
    // "&~AB &" and "&~ab &" are two different double-byte characters.
    const Case cases[] = {{"&~AB &x", "&~AB &X", true}, {"&~AB &", "&~ab &", false}, {"Parts&~AB & ", "PARTS&~AB &", true},
                          {"&~AB &", "&~AC &", false}};
    for (const Case& c : cases) EXPECT_EQ(MBEQCI(c.first, c.second), c.equal) << c.first << "|" << c.second;
    USMBYT(0);
    EXPECT_TRUE(MBEQCI("&~AB &", "&~ab &")) << "a single-byte edition folds every letter";
}

TEST_F(MultibyteRequests, TheDaemonFilesNamesAreFoundInTheInternalForm) {
    const TempDir dir;
    const std::string local_address = "/data/" + std::string(kLocal) + ".db";
    write_whole_file(dir.file("daemon_file"), std::string(kLocal) + "Parts " + local_address + "\n");
    const WorkingFolder here(dir.path());
    ASSERT_EQ(RDAEMN(), 0);
    std::string address;
    EXPECT_TRUE(DMNPTH(std::string(kInternal) + "PARTS", address));
    EXPECT_EQ(client_text(address), local_address) << "the client gets the address as the file has it";
    EXPECT_FALSE(DMNPTH("&~0\" &PARTS", address));
}

TEST(ServiceAddresses, OnlyLocalFilesAreKnown) {
    EXPECT_TRUE(sqllib2::known_service("/tmp/parts.db"));
    EXPECT_TRUE(sqllib2::known_service("file:/tmp/parts.db"));
    for (const std::string_view address : {"tcp://10.0.0.1:5000", "host:5000", "//host/share/db", "file://host/db",
                                            "file:/tmp/x.db?mode=memory", ""}) {
        EXPECT_FALSE(sqllib2::known_service(address)) << address;
    }
}

}  // namespace
}  // namespace krv::testing
