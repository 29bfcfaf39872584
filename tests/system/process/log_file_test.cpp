// The log file, its categories and the dead-users record, through real files.
#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "log_fixture.h"
#include "module/program_arguments.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// Puts together the "user:process" word of the log lines from the same queries. Both buffers have
// a fixed width, so the fill at their ends is cut off before the parts are joined.
std::string user_and_process() {
    std::array<char, 64> user{};
    std::array<char, 50> unique{};
    SYUSER(user);
    SYUNQT(unique);
    return std::string(trim_right(view_of(user))) + ":" + std::string(trim_right(view_of(unique)));
}

std::string program() { return program_name(); }

using LogCategories = LogTest;

TEST_F(LogCategories, OptionTextSelectsTheCategories) {
    struct Case {
        const char* log;
        const char* options;
        std::vector<std::string_view> logged;
        std::vector<std::string_view> not_logged;
    };
    // ALL selects everything only when it is the whole option text; in "ALL,CLAIM" it is a
    // category like the others, and MDB stays off. A category is looked for as a piece of the text
    // with its case kept, so "Claim SLOT" lets "laim" through but not "CLAIM", nor an empty name.
    // With either variable unset nothing is logged.
    const Case cases[] = {
        {"/tmp/x.log", "ALL", {"CLAIM", "MDB", "EXPUNGE", "CORE", "anything"}, {}},
        {"/tmp/x.log", "ALL,CLAIM", {"CLAIM", "ALL"}, {"MDB", "Claim", "CORE"}},
        {"/tmp/x.log", "Claim SLOT", {"Claim", "SLOT", "laim"}, {"CLAIM", "MDB", ""}},
        {nullptr, "ALL", {}, {"CLAIM", "MDB"}},
        {"/tmp/x.log", nullptr, {}, {"CLAIM", "MDB"}},
    };
    for (const Case& c : cases) {
        // The variables are read once and then remembered, so without the reset the later cases
        // would still see the options of the first.
        reset();
        if (c.log != nullptr) ::setenv("MUVOLOG", c.log, 1);
        if (c.options != nullptr) ::setenv("MUVOLOGOPT", c.options, 1);
        for (std::string_view category : c.logged) EXPECT_TRUE(SYLOGQ(category)) << c.options << " " << category;
        for (std::string_view category : c.not_logged) EXPECT_FALSE(SYLOGQ(category)) << c.options << " " << category;
    }
}

TEST_F(LogCategories, EnvironmentIsReadOnce) {
    ::setenv("MUVOLOG", "/tmp/x.log", 1);
    ::setenv("MUVOLOGOPT", "MDB", 1);
    EXPECT_TRUE(SYLOGQ("MDB"));
    ::setenv("MUVOLOGOPT", "ALL", 1);
    // The query above settled the options as "MDB", so the later change to ALL has no effect.
    EXPECT_FALSE(SYLOGQ("CLAIM"));
}

using LogLines = LogTest;

TEST_F(LogLines, DateTimeUserProcessProgramAndText) {
    log_to_file();
    // The two blanks inside the text are kept, while those at its end are dropped.
    SYLOGW("Claimed  /PIPE-1   ");
    SYLOGW("second");
    const Lines lines = file_lines(log_file());
    ASSERT_EQ(lines.size(), 2u);
    const std::string& line = lines[0];
    // "5  Mar 14:03:09.  7 " and then the rest.
    EXPECT_TRUE(std::regex_match(line.substr(0, 20),
                                 std::regex(R"([ 0-9]{3}[A-Z][a-z]{2} [ 0-9]{2}:[ 0-9]{2}:[ 0-9]{2}\.[ 0-9]{3} )")))
        << line;
    // The date and time take the first 20 characters, 3 of them milliseconds and the last a blank,
    // so the rest can be compared exactly.
    EXPECT_EQ(line.substr(20), user_and_process() + " " + program() + " Claimed  /PIPE-1");
    EXPECT_EQ(lines[1].substr(20), user_and_process() + " " + program() + " second");
}

TEST_F(LogLines, LongTextIsCutAtTheLineLength) {
    log_to_file();
    SYLOGW(std::string(300, 'y'));
    const Lines lines = file_lines(log_file());
    ASSERT_EQ(lines.size(), 1u);
    // The limit of 256 covers the whole line, head included, so the text gets only what the head
    // leaves over.
    EXPECT_EQ(lines[0].size(), 256u);
    EXPECT_EQ(lines[0].back(), 'y');
}

// An install path as long as users have them: the program's path gives way,
// from its front and behind a cut mark, and the text stays whole.
TEST_F(LogLines, ALongProgramPathGivesWayBeforeTheText) {
    // The program arguments belong to the whole process, so they are saved here and put back
    // before the checks, where a failing ASSERT would leave the test early.
    const ProgramArgumentsRecord saved = program_arguments();
    // At 300 characters or more the path alone is longer than a whole line of 256.
    std::string install = dir.path().string();
    while (install.size() < 300) install += "/a-rather-long-folder-name";
    const std::string program = install + "/bin/krvhost";
    set_program_argument(program, 0, std::max(saved.count, 1));
    log_to_file();
    const std::string reason = "Exiting : (98,204) Too many users are logged in to the project: none may enter";
    SYLOGW(reason);
    ::setenv("QQQMAC", dir.path().c_str(), 1);
    const std::array<int32_t, 3> project{'q', 'q', 'q'};
    USPROJ(project);
    // The dead-users record is written only when session, slot and project are all known, so they
    // are given before SYDEAD.
    const std::array<int32_t, 2> session{12, 34};
    SYDEAI(session, 5);
    SYDEAD("Killed by the user's hand, as a long reason may say");
    program_arguments() = saved;

    const Lines lines = file_lines(log_file());
    ASSERT_FALSE(lines.empty());
    const Lines dead = file_lines(dir.file("dead_users"));
    ASSERT_EQ(dead.size(), 1u);
    // Both files follow the same rule: the text stands whole at the end, and the path keeps its
    // tail behind the mark, as in ".../bin/krvhost".
    for (const auto& [line, text] : {std::pair{lines[0], reason},
                                     std::pair{dead[0], std::string("Killed by the user's hand, as a long reason may say")}}) {
        EXPECT_LE(line.size(), 256u) << line;
        EXPECT_TRUE(line.ends_with(" " + text)) << line;
        EXPECT_NE(line.find(" .../"), std::string::npos) << line;
        EXPECT_NE(line.find("/bin/krvhost " + text), std::string::npos) << line;
        EXPECT_EQ(line.find(install), std::string::npos) << line;
    }
    EXPECT_TRUE(lines[0].substr(20).starts_with(user_and_process() + " .../")) << lines[0];
}

TEST_F(LogLines, NothingWithoutTheVariableOrWithAFileThatCannotBeOpened) {
    SYLOGW("unseen");
    log_to_file();
    SYLOGW("still unseen");  // the first call settled it: off for the process
    EXPECT_FALSE(std::filesystem::exists(log_file()));

    reset();
    ::setenv("MUVOLOG", dir.file("missing/dir/x.log").c_str(), 1);
    // The log does not create missing directories, and the call returns quietly.
    SYLOGW("no directory");
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// Answers 2 only for the context 42, so the line "2 restore(s)" also proves that SYLOGC handed the
// context on.
int32_t two_restores(intptr_t context) { return context == 42 ? 2 : -1; }
int32_t no_restores(intptr_t) { return 0; }

TEST_F(LogLines, ExitingLinesCarryTheRestoreCountAndTheBanner) {
    log_to_file();
    UQBANI("DRAFT");
    UQBANV("12.1");
    std::array<char, 120> banner{};
    int32_t length = 0;
    UQBANR(1, banner, length);
    const std::string text1(banner.data(), static_cast<std::size_t>(length));

    SYLOGW("Exiting : first");
    SYLOGC(two_restores, 42);
    SYLOGW("Exiting : second");
    SYLOGC(no_restores, 0);
    SYLOGW("Exiting : third");
    SYLOGW("exiting : not this one");
    const Lines lines = file_lines(log_file());
    // The first and third exit give a line and the banner each, 2 + 2. The second has the restore
    // line between them, 3 more, and the last text is a plain line because the match minds the
    // case: 2 + 3 + 2 + 1 = 8. A count of 0 prints no restore line.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "  [" + text1 + "]");
    EXPECT_EQ(lines[3], "  [2 restore(s) from zudorer binary]");
    EXPECT_EQ(lines[4], "  [" + text1 + "]");
    EXPECT_EQ(lines[6], "  [" + text1 + "]");
    EXPECT_TRUE(lines[7].ends_with("exiting : not this one"));
}

using DeadUsers = LogTest;

TEST_F(DeadUsers, RecordNeedsSessionSlotAndProject) {
    ::setenv("QQQMAC", dir.path().c_str(), 1);
    const std::string file = dir.file("dead_users");
    const std::array<int32_t, 2> session{12, 34};

    // A refused call does not switch the record off for good, unlike the log's first call without
    // its variable: the same process writes as soon as session, slot and project are there.
    SYDEAD("no session yet");
    SYDEAI(session, 0);  // no slot yet
    SYDEAD("no slot yet");
    SYDEAI(session, 5);
    SYDEAD("no project yet");
    EXPECT_FALSE(std::filesystem::exists(file));

    const std::array<int32_t, 3> project{'q', 'q', 'q'};
    USPROJ(project);
    SYDEAD("Killed   ");
    SYDEAD(std::string(300, 'k'));
    const Lines lines = file_lines(file);
    ASSERT_EQ(lines.size(), 2u);
    // The time here has no milliseconds, so the head is 16 characters instead of the log's 20.
    EXPECT_TRUE(std::regex_match(lines[0].substr(0, 16), std::regex(R"([ 0-9]{3}[A-Z][a-z]{2} \d\d:\d\d:\d\d )")))
        << lines[0];
    EXPECT_EQ(lines[0].substr(16), user_and_process() + " 12/34 5 " + program() + " Killed");
    EXPECT_EQ(lines[1].size(), 256u);
}

}  // namespace
}  // namespace krv::testing
