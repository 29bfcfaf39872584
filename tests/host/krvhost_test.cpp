// krvhost as a user runs it: options checked before the module starts, the
// start on a fresh sample project with login and MDB, piped command lines,
// and the refusals of texts that would run more than the one command.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_options.h"
#include "host_run.h"
#include "platform/os/host.h"

namespace krv::testing {
namespace {

TEST(HostOptions, AcceptsOnlyTheDocumentedForms) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {{}, true},
        {{"--batch"}, true},
        {{"--project", "ABC"}, true},
        {{"--project", "ABC", "--mdb", "/DESIGN"}, true},
        {{"--project", "ABC", "--user", "SYSTEM", "--password-file", "f", "--mdb", "/DESIGN", "--batch"}, true},
        {{"--bogus"}, false},
        {{"ABC"}, false},
        {{"--project"}, false},
        {{"--project", ""}, false},
        {{"--project", "--batch"}, false},
        {{"--project", "ABC", "--project", "XYZ"}, false},
        {{"--batch", "--batch"}, false},
        {{"--project", "ABC", "--user", "SYSTEM"}, false},
        {{"--project", "ABC", "--password-file", "f"}, false},
        {{"--user", "SYSTEM", "--password-file", "f"}, false},
        {{"--mdb", "/DESIGN"}, false},
        {{"--help"}, true},
        {{"--help", "--batch"}, false},
        {{"--graphics", "--events", "e", "--snapshots", "d", "--project", "ABC"}, true},
        {{"--graphics"}, true},
        {{"--events", "e"}, false},
        {{"--snapshots", "d", "--batch"}, false},
        {{"--graphics", "--events"}, false},
        {{"--switch", "f", "--switch-signal", "3", "--module", "78"}, true},
        {{"--switch", "f", "--graphics"}, true},
        {{"--switch", "f", "--project", "ABC"}, false},
        {{"--switch", "f", "--batch"}, false},
        {{"--switch-signal", "3"}, false},
        {{"--module", "78"}, false},
        {{"--switch", "f", "--switch-signal", "1"}, false},
        {{"--switch", "f", "--switch-signal", "x3"}, false},
        {{"--switch", "f", "--module", "99999999"}, false},
        {{"--compare", "--project", "ABC"}, true},
        {{"--compare", "--compare"}, false},
        {{"--help", "--compare"}, false},
        {{"--switch", "f", "--compare"}, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view argument : c.arguments) shown += std::string(argument) + " ";
        SCOPED_TRACE(shown);
        const auto options = krvhost::parse_options(c.arguments);
        EXPECT_EQ(options.has_value(), c.accepted);
    }
    const std::vector<std::string_view> full = {"--project", "ABC", "--user", "SYSTEM",
                                                "--password-file", "f", "--mdb", "/DESIGN"};
    const auto options = krvhost::parse_options(full);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->project, "ABC");
    EXPECT_EQ(options->user, "SYSTEM");
    EXPECT_EQ(options->password_file, "f");
    EXPECT_EQ(options->mdb, "/DESIGN");
    EXPECT_FALSE(options->batch);
}

TEST(HostOptions, ValuesAreCheckedAndTheFaultNamesTheValue) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string fault;  // a piece of the fault; empty: none
    };
    const std::vector<Case> cases = {
        {{"--project", "ABC"}, ""},
        {{"--project", "abc", "--user", "system", "--password-file", "f"}, ""},
        {{"--project", "A1Z", "--mdb", "/DESIGN"}, ""},
        {{"--project", "ABCD"}, "\"ABCD\" given with --project is not three letters or digits"},
        {{"--project", "AB"}, "\"AB\" given with --project"},
        {{"--project", "A$C"}, "\"A$C\" given with --project"},
        {{"--project", "AB\nC"}, "\"AB?C\" given with --project"},
        {{"--project", "ABC", "--mdb", "DESIGN"}, "\"DESIGN\" given with --mdb lacks its slash: write /DESIGN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const auto options = krvhost::parse_options(c.arguments);
        ASSERT_TRUE(options);
        const std::string fault = krvhost::value_fault(*options);
        if (c.fault.empty()) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_TRUE(has(fault, c.fault)) << fault;
        }
    }
}

// Graphics mode without a script needs windows: a build without them names
// that whether or not a display is there; a build with them needs a display.
TEST(HostOptions, GraphicsWithoutAScriptNeedsTheWindowBackEndAndADisplay) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool backend, display;
        std::string_view fault;
    };
    const std::vector<std::string_view> windows = {"--graphics", "--project", "ABC"};
    const std::vector<std::string_view> scripted = {"--graphics", "--events", "e", "--snapshots", "d"};
    const std::vector<std::string_view> terminal = {"--project", "ABC"};
    const std::vector<Case> cases = {
        {windows, true, true, ""},
        {windows, true, false, krvhost::kNoDisplay},
        {windows, false, true, krvhost::kNoWindowBackend},
        {windows, false, false, krvhost::kNoWindowBackend},
        {{"--graphics", "--snapshots", "d"}, true, false, krvhost::kNoDisplay},
        {scripted, false, false, ""},
        {terminal, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arguments[1]) + (c.backend ? " backend" : "") + (c.display ? " display" : ""));
        const auto options = krvhost::parse_options(c.arguments);
        ASSERT_TRUE(options);
        EXPECT_EQ(krvhost::graphics_fault(*options, c.backend, c.display), c.fault);
    }
}

// Every file of the folder and what it holds.
std::map<std::string, std::string> contents_of(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) contents[entry.path().string()] = read_whole_file(entry.path());
    }
    return contents;
}

class Krvhost : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    std::vector<std::string> login(const std::string& password_file) const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
    }
    std::string right_password_file() const {
        return project.file_with("password", SampleProject::password() + "\n");
    }

    SampleProject project;
};

TEST_F(Krvhost, BadOptionsGiveTheUsageBeforeTheModuleStarts) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--project", "ABC", "--user", "SYSTEM"},
        {"--user", "SYSTEM", "--password-file", right_password_file()},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments.front());
        const HostRun run = project.run(arguments, "");
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("usage: krvhost")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// A wrong value is named in one line on the standard error, before the
// module starts: nothing is shown on the standard output and nothing is
// written to the project.
TEST_F(Krvhost, WrongValuesAreNamedBeforeTheModuleStarts) {
    const std::string folder = project.dir().file("folder");
    std::filesystem::create_directories(folder);
    const std::string missing = project.dir().file("missing");
    const std::string empty = project.file_with("empty-password", "");
    const std::string blank_line = project.file_with("blank-password", "\n" + SampleProject::password() + "\n");
    const std::string blanks = project.file_with("blanks-password", "   \n");
    const std::string carriage_return = project.file_with("cr-password", "ab\rcd\n");
    const std::string shared = project.file_with("shared-password", SampleProject::password() + "\n");
    ::chmod(shared.c_str(), 0644);
    const std::string group = project.file_with("group-password", SampleProject::password() + "\n");
    ::chmod(group.c_str(), 0640);
    const std::string group_written = project.file_with("group-written-password", SampleProject::password() + "\n");
    ::chmod(group_written.c_str(), 0620);
    const std::string world_written = project.file_with("world-written-password", SampleProject::password() + "\n");
    ::chmod(world_written.c_str(), 0602);
    const auto with_password_file = [](const std::string& file) {
        return std::vector<std::string>{"--project", "ABC", "--user", "SYSTEM", "--password-file", file};
    };
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> pieces;  // what the one line says
    };
    const std::vector<Case> cases = {
        {{"--project", "ABCD"}, {"\"ABCD\"", "--project", "three letters or digits"}},
        {{"--project", "AB", "--user", "SYSTEM", "--password-file", missing}, {"\"AB\"", "--project"}},
        {{"--project", "ABC", "--mdb", "DESIGN"}, {"\"DESIGN\"", "--mdb", "/DESIGN"}},
        {with_password_file(missing), {"password file " + missing, "No such file"}},
        {with_password_file(folder), {"password file " + folder, "directory"}},
        {with_password_file(empty), {"password file " + empty, "empty"}},
        {with_password_file(blank_line), {"password file " + blank_line, "empty"}},
        {with_password_file(blanks), {"password file " + blanks, "empty or blank"}},
        {with_password_file(carriage_return), {"password file " + carriage_return, "line end"}},
        {with_password_file(shared), {"password file " + shared, "others may read it", "chmod 600"}},
        {with_password_file(group), {"password file " + group, "others may read it"}},
        {with_password_file(group_written), {"password file " + group_written, "others may write it", "chmod 600"}},
        {with_password_file(world_written), {"password file " + world_written, "others may write it"}},
    };
    const auto before = contents_of(project.dir().path() / "ABC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1] + " " + c.arguments.back());
        const HostRun run = project.run(c.arguments, "STATUS\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(count_of(run.err, "\n"), 1u) << run.err;
        EXPECT_TRUE(run.err.starts_with("krvhost: ")) << run.err;
        for (const std::string& piece : c.pieces) EXPECT_TRUE(has(run.err, piece)) << run.err;
        EXPECT_FALSE(has(run.err, SampleProject::password()));
    }
    EXPECT_TRUE(contents_of(project.dir().path() / "ABC") == before);
}

// Someone without the right to read the file is told so; the superuser reads
// every file, so for it there is nothing to refuse.
TEST_F(Krvhost, AnUnreadablePasswordFileIsNamed) {
    const std::string file = project.file_with("locked-password", SampleProject::password() + "\n");
    ::chmod(file.c_str(), 0);
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    const HostRun run = project.run({"--project", "ABC", "--user", "SYSTEM", "--password-file", file}, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(has(run.err, "password file " + file)) << run.err;
    EXPECT_TRUE(has(run.err, "Permission denied")) << run.err;
}

TEST_F(Krvhost, HelpShowsTheFormsOfTheValues) {
    const HostRun run = project.run({"--help"}, "");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("usage: krvhost")) << run.out;
    EXPECT_TRUE(has(run.out, "three letters or digits")) << run.out;
    EXPECT_TRUE(has(run.out, "either case")) << run.out;
    EXPECT_TRUE(has(run.out, "/DESIGN")) << run.out;
    // The variables the module runs on, each with what it names.
    for (const std::string variable : {"MUVOEXE", "MUVOWK", "ABC000, ABCMAC", "ZEKLIB", "MUVOLOG", "MUVOLOGOPT"}) {
        EXPECT_TRUE(has(run.out, "\n  " + variable + " ")) << variable << "\n" << run.out;
    }
    EXPECT_EQ(run.err, "");
}

// Without its installation folder the module would fail on the first file it
// opens there; the variable is named instead, before anything starts.
TEST_F(Krvhost, WithoutMuvoexeTheVariableIsNamedBeforeTheModuleStarts) {
    const std::string password_file = right_password_file();
    // Empty first (the later value wins), then taken away altogether.
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty" : "unset");
        if (empty) {
            project.add_environment("MUVOEXE", "");
        } else {
            project.drop_environment("MUVOEXE");
        }
        const HostRun run = project.run(login(password_file), "STATUS\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "krvhost: MUVOEXE is not set: it must name the installation folder, which holds the schema "
                           "files, attlib.dat and message.dat\n");
    }
}

TEST_F(Krvhost, LowerCaseProjectCodeAndUserNameAreTaken) {
    const HostRun run = project.run({"--project", "abc", "--user", "system", "--password-file", right_password_file()},
                                    "STATUS\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(has(run.out, "Project: ABC")) << run.out;
    EXPECT_TRUE(has(run.out, "User: SYSTEM")) << run.out;
}

TEST_F(Krvhost, TheBannerShowsTheModulesVersion) {
    const HostRun run = project.run({"--project", "ABC"}, "");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(has(run.out, std::string("KORVAL Mk") + KRV_MODULE_VERSION + "  ")) << run.out;
}

// A log file that cannot be written is said once, as the module starts, and
// the session goes on; one that can be written is not mentioned.
TEST_F(Krvhost, ALogFileThatCannotBeWrittenIsSaidOnceAtTheStart) {
    const std::string missing = project.dir().file("no-such-folder/muvo.log");
    const std::string warning = "(99,332) The log file " + missing + " that MUVOLOG names cannot be written";
    project.add_environment("MUVOLOG", missing);
    const HostRun run = project.run(login(right_password_file()), "Q NAME\nSAVEWORK\nFINISH\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(count_of(run.out + run.err, warning), 1u) << run.out << run.err;
    EXPECT_TRUE(has(run.out, "NAME /*")) << run.out;
    project.add_environment("MUVOLOG", project.dir().file("muvo.log"));
    const HostRun logged = project.run(login(right_password_file()), "FINISH\n");
    EXPECT_FALSE(has(logged.out + logged.err, "(99,332)")) << logged.out << logged.err;
}

TEST_F(Krvhost, StartsLogsInAndOpensTheMdbThenEndsAtTheEndOfInput) {
    // Without USERNAME the log names the account krvhost runs under.
    project.drop_environment("USERNAME");
    project.add_environment("USER", "somebody-else");
    const HostRun run = project.run(login(right_password_file()), "");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(has(run.out, "KORVAL")) << run.out;
    EXPECT_EQ(count_of(run.out, "* "), 1u) << run.out;
    EXPECT_TRUE(has(run.log, "Entering MUVO on ")) << run.log;
    EXPECT_EQ(count_of(run.log, " " + os::login_name() + ":"), 2U) << run.log;
    EXPECT_FALSE(has(run.out + run.err, SampleProject::password()));
}

TEST_F(Krvhost, PipedLinesAreEchoedAfterThePromptAndRun) {
    const std::string long_line(4'000, 'A');
    const HostRun run = project.run(login(right_password_file()), "STATUS\n" + long_line + "\nSTATUS\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(count_of(run.out, "* STATUS\n"), 2u) << run.out;
    EXPECT_EQ(count_of(run.out, "* "), 4u) << run.out;
    EXPECT_TRUE(has(run.out + run.err, "(47,14)")) << run.out << run.err;
    EXPECT_FALSE(has(run.out, long_line)) << "the refused line is not echoed";
}

// The line editor holds 256 characters; a piped line is held to the same, so
// that a line runs the same whether typed or piped.
TEST_F(Krvhost, APipedLineLongerThanTheEditorHoldsIsRefusedWholeAndNothingMoves) {
    struct Case {
        std::string line;
        bool refused;
        std::string element;  // the current element after the line
    };
    const std::vector<Case> cases = {
        {"NEXT" + std::string(292, ' ') + "NEXT", true, "/E1"},  // 300 characters
        {"NEXT" + std::string(252, ' '), false, "/E2"},          // 256 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.size());
        const HostRun run = project.run(login(right_password_file()), "/E1\n" + c.line + "\nQ NAME\n");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(has(run.out + run.err, "(47,14)"), c.refused) << run.out << run.err;
        EXPECT_EQ(has(run.out, "* " + c.line + "\n"), !c.refused) << run.out;
        EXPECT_TRUE(has(run.out, "* Q NAME\nNAME " + c.element + "\n")) << run.out;
    }
}

TEST_F(Krvhost, ProjectTextsThatWouldRunMoreAreRefusedAndNothingRuns) {
    const std::string password_file = right_password_file();
    const std::vector<std::string> refused = {"ABC\nUSER SYSTEM/" + SampleProject::password(), "ABC$M/x.mac",
                                              "ABC\rX", std::string(300, 'A')};
    for (const std::string& code : refused) {
        SCOPED_TRACE(code.substr(0, 12));
        const HostRun run = project.run({"--project", code, "--user", "SYSTEM", "--password-file", password_file},
                                        "STATUS\n");
        // Refused before the module starts.
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(has(run.err, "given with --project")) << run.err;
        // The main loop never ran, and neither did a project or login command.
        EXPECT_FALSE(has(run.out, "* ")) << run.out;
        EXPECT_FALSE(has(run.out + run.err, "(43,")) << run.out << run.err;
    }
}

// A project whose folder variable is not set: the module names the variable,
// and the failed start is shown once.
TEST_F(Krvhost, AFailedStartIsShownOnceAndNamesTheMissingVariable) {
    const auto before = contents_of(project.dir().path() / "ABC");
    const HostRun run = project.run({"--project", "XYZ"}, "STATUS\n");
    EXPECT_EQ(run.status, 3) << run.out << run.err;
    const std::string shown = run.out + run.err;
    EXPECT_TRUE(has(shown, "(43,9) The project's folder variable XYZ000 is not set")) << shown;
    EXPECT_EQ(count_of(shown, "Unable to set project"), 1u) << shown;
    EXPECT_EQ(count_of(shown, "ZOVAN console message"), 1u) << shown;
    EXPECT_FALSE(has(run.out, "* ")) << run.out;
    EXPECT_TRUE(contents_of(project.dir().path() / "ABC") == before);
}

TEST_F(Krvhost, AWrongPasswordEndsTheStartWithTheLoginsMessageAndIsShownNowhere) {
    const std::string wrong = "Wrong-Kettle-91";
    const HostRun run = project.run(login(project.file_with("wrong", wrong + "\n")), "STATUS\n");
    EXPECT_EQ(run.status, 3) << run.out << run.err;
    EXPECT_EQ(count_of(run.out + run.err, "(43,258) Unknown user or wrong password"), 1u) << run.out << run.err;
    EXPECT_TRUE(has(run.log, "Exiting : (43,258)")) << run.log;
    EXPECT_FALSE(has(run.out + run.err + run.log, wrong));
    EXPECT_FALSE(has(run.out, "* ")) << run.out;
}

// A password drawn for the run: letters and digits, so that it is also a
// name the command line takes.
std::string drawn_password() {
    static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
    std::string password = "Pw";
    for (int i = 0; i < 18; ++i) password.push_back(kCharacters[pick(device)]);
    return password;
}

// Every trace on and an alpha log open: neither the echo of the piped line,
// the failing-line marks, the traces, the log nor any file the session writes
// holds the password.
TEST(KrvhostPasswords, APipedLoginsPasswordIsShownNowhere) {
    const std::string password = drawn_password();
    SampleProject project(password);
    ASSERT_TRUE(project.built()) << project.build_errors();
    std::string every_trace;
    for (int flag = 1; flag <= 50; ++flag) every_trace += std::to_string(flag) + " 1 ";
    project.add_environment("MUVO_TRACE", every_trace);
    const std::string input = "ALPHA LOG " + project.dir().file("alpha") + "\nUSER SYSTEM/" + password +
                              " NXET\nUSER SYSTEM/" + password + "\nNXET USER SYSTEM/" + password + "\nSTATUS\n";
    const HostRun run = project.run({"--project", "ABC"}, input);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(has(run.out, "* USER SYSTEM/***\n")) << run.out;
    EXPECT_TRUE(has(run.out, "User: SYSTEM")) << run.out;
    EXPECT_EQ(count_of(run.out + run.err, "(47,15)"), 2u) << run.out << run.err;
    for (const auto& [file, text] : contents_of(project.dir().path())) {
        if (file == project.dir().file("host.in")) continue;
        EXPECT_FALSE(has(text, password)) << file;
    }
}

// Whatever mkproject stores, krvhost logs in with from the password file.
TEST(KrvhostPasswords, EveryPasswordTheProjectTakesLogsIn) {
    const std::string passwords[] = {"with a blank", "tab\there", "dollar$sign", "slash/and\\back",
                                     std::string(150, 'k')};
    for (const std::string& password : passwords) {
        SCOPED_TRACE(password);
        SampleProject project(password);
        ASSERT_TRUE(project.built()) << project.build_errors();
        const std::string file = project.file_with("password", password + "\n");
        const HostRun run =
            project.run({"--project", "ABC", "--user", "SYSTEM", "--password-file", file, "--mdb", "/DESIGN"},
                        "STATUS\n");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_TRUE(has(run.out, "User: SYSTEM")) << run.out;
        EXPECT_FALSE(has(run.out + run.err + run.log, password));
    }
}

// A login the project refuses for another reason than the password ends the
// start with that reason alone.
TEST(KrvhostPasswords, ARefusedSlotIsTheOneMessageOfTheStart) {
    const struct {
        std::vector<std::pair<std::string, std::string>> edits;
        std::string says;
    } cases[] = {
        {{{"MAXU 10", "MAXU 0"}, {"SECU 2", "SECU 1"}}, "(98,204) Too many users"},
        {{{"PRJLCK false", "PRJLCK true"}, {"SECU 2", "SECU 1"}}, "(98,205)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        SampleProject project(SampleProject::password(), c.edits);
        ASSERT_TRUE(project.built()) << project.build_errors();
        const std::string file = project.file_with("password", SampleProject::password() + "\n");
        const HostRun run = project.run({"--project", "ABC", "--user", "SYSTEM", "--password-file", file}, "");
        EXPECT_EQ(run.status, 3) << run.out << run.err;
        EXPECT_EQ(count_of(run.out + run.err, c.says), 1u) << run.out << run.err;
        EXPECT_FALSE(has(run.out + run.err, "Unable to set")) << run.out << run.err;
        EXPECT_TRUE(has(run.log, "Exiting : " + c.says)) << run.log;
    }
}

// The fourth wrong password in a row ends the program: each refusal is shown,
// then the whole reason, and nothing follows from a closed message system.
TEST_F(Krvhost, TheFourthWrongPasswordInARowEndsTheProgram) {
    const HostRun run = project.run({"--project", "ABC"}, "USER SYSTEM/wrong1\nUSER SYSTEM/wrong2\n"
                                                          "USER SYSTEM/wrong3\nUSER SYSTEM/wrong4\nSTATUS\n");
    EXPECT_EQ(run.status, 3) << run.out << run.err;
    EXPECT_EQ(count_of(run.out, "(43,258) Unknown user or wrong password"), 4u) << run.out;
    EXPECT_TRUE(has(run.out, "MUVO ERROR - too many attempts\n")) << run.out;
    EXPECT_TRUE(has(run.log, "Exiting : MUVO ERROR - too many attempts")) << run.log;
    EXPECT_FALSE(has(run.out + run.err, "not initialized")) << run.out << run.err;
    EXPECT_FALSE(has(run.out, "* STATUS")) << run.out;
}

// Installed at a path as long as users have them, krvhost still logs why it
// ended: the program's path gives way in the log line, the reason does not.
TEST_F(Krvhost, AtALongInstallPathTheLogKeepsTheWholeReason) {
    std::filesystem::path folder = project.dir().path() / "install";
    while (folder.string().size() < 200) folder /= "a-folder-with-a-rather-long-name";
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "krvhost";
    std::filesystem::create_symlink(KRV_KRVHOST, program);
    project.run_krvhost_as(program.string());
    const HostRun run = project.run({"--project", "ABC"}, "USER SYSTEM/wrong1\nUSER SYSTEM/wrong2\n"
                                                          "USER SYSTEM/wrong3\nUSER SYSTEM/wrong4\n");
    EXPECT_EQ(run.status, 3) << run.out << run.err;
    const std::size_t at = run.log.find("Exiting : MUVO ERROR - too many attempts");
    ASSERT_NE(at, std::string::npos) << run.log;
    const std::size_t start = run.log.rfind('\n', at) + 1;
    const std::string line = run.log.substr(start, run.log.find('\n', at) - start);
    EXPECT_LE(line.size(), 256u) << line;
    EXPECT_TRUE(has(line, " .../")) << line;
    EXPECT_TRUE(has(line, "/krvhost Exiting : ")) << line;
}

// A damaged page that the kernel catches is reported and the session goes on;
// a run on piped input then ends with a failure status, so that the script
// that ran it learns of the damage.
TEST_F(Krvhost, APipedRunThatMetADamagedPageEndsWithAFailureStatus) {
    const std::string input = "/E2\nQ TYPE\n/S1\nQ TYPE\n";
    const HostRun sound = project.run(login(right_password_file()), input);
    EXPECT_EQ(sound.status, 0) << sound.out << sound.err;
    EXPECT_FALSE(has(sound.out, "INTERNAL CONSISTENCY ERROR")) << sound.out;

    ASSERT_TRUE(project.damage_element_record("/E2"));
    const HostRun damaged = project.run(login(right_password_file()), input);
    EXPECT_TRUE(has(damaged.out, "INTERNAL CONSISTENCY ERROR:")) << damaged.out;
    // The lines after the report still run.
    EXPECT_TRUE(has(damaged.out, "* /S1\n/S1\n* Q TYPE\nTYPE SITE\n")) << damaged.out;
    EXPECT_EQ(damaged.status, 3) << damaged.out << damaged.err;
    EXPECT_TRUE(has(damaged.log, "Leaving MUVO")) << damaged.log;
}

TEST_F(Krvhost, WithoutATerminalAProjectWithoutUserLogsNobodyIn) {
    const HostRun run = project.run({"--project", "ABC"}, "STATUS\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(count_of(run.out, "* "), 2u) << run.out;
    EXPECT_TRUE(has(run.out, "Project: ABC")) << run.out;
}

}  // namespace
}  // namespace krv::testing
