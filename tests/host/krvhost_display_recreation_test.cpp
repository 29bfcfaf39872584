// The display-recreation macro end to end: a graphical state set by
// commands on the sample, written by RECREATE DISPLAY, run back by a second
// session on the same project, which shows the same state and writes the
// same macro again; and the file kept as it was when a new one cannot be
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

std::string recreated_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The file layer ends its lines as the platform's text files do.
    std::string lines = text.str();
    std::erase(lines, '\r');
    return lines;
}

std::string recreated_between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return {};
    const std::size_t end = text.find(to, start + from.size());
    return text.substr(start + from.size(), end == std::string::npos ? std::string::npos : end - start - from.size());
}

std::filesystem::path recreated_work_folder(const SampleProject& project) {
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") return value;
    }
    return {};
}

// A marker text expression of more than 600 characters, in pieces short
// enough for the command line's texts.
std::string long_marker_expression() {
    std::string expression = "(";
    for (int piece = 0; piece < 4; ++piece) {
        if (piece > 0) expression += " + ";
        expression += "'" + std::string(140, static_cast<char>('A' + piece)) + "'";
    }
    return expression + ")";
}

// The state the first session sets.
std::string state_commands() {
    return "REPRESENTATION LEVEL P 3 CENTRELINE ON PPOINTS ON\n"
           "ADD /ZONEG COLOUR 5\n"
           "ADD /ZONEA TRANSLUCENCY 40 EDGES ON\n"
           "MARK WITH (NAME) /PUMP\n"
           "MARK WITH " + long_marker_expression() + " /VESSEL\n"
           "CLIP XLEN 2000 YLEN 1000 ZLEN 500 AT E 100 N 200 U 300 ON\n"
           "AID LINE NUMBER 3 E 0 N 0 U 0 TO E 1000 N 0 U 0 DASHED\n"
           "AID LINE E 0 N 0 U 0 TO E 0 N 1000 U 0\n"
           "AID TEXT (NAME) AT E 5 N 5 U 5\n"
           "AID ARROW AT E 1 N 2 U 3 DIRECTION N LENGTH 300 PROPORTION 0.5\n"
           "AID BOX NUMBER 2 AT E 1 N 1 U 1 XLEN 10 YLEN 20 ZLEN 30\n"
           "AXES AT E 10 N 20 U 30 HEIGHT 500\n"
           "CLASHDISPLAY AUTOMATIC ON\n";
}

// What each session shows of the state it has.
const std::string kStateQueries =
    "$P ---- state\n"
    "KRVDEBUG ADDLIST\n"
    "Q REPRESENTATION ALL\n"
    "$P ---- end\n";

// krvhost with graphics on the design, running a macro of those lines; what
// the session printed, from the alpha log of the work folder.
std::string run_with_graphics(const SampleProject& project, const std::string& name, const std::string& lines,
                              bool compare = false) {
    const std::string macro =
        project.file_with(name + ".mac", "ALPHA LOG /%MUVOWK%/" + name + ".log\n" + lines + "ALPHA LOG END\n");
    const std::string events = "type !!VOSKSYS.VOSKCOM '$M " + macro + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    std::vector<std::string> arguments{"--graphics", "--events", project.file_with(name + ".events", events), "--project", "ABC",
                     "--user", "SYSTEM", "--password-file",
                     project.file_with("password", SampleProject::password() + "\n"), "--mdb", "/DESIGN"};
    if (compare) arguments.insert(arguments.begin(), "--compare");
    const HostRun run = project.run(arguments, "");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::filesystem::path log = recreated_work_folder(project) / (name + ".log");
    const std::string printed = recreated_text(log);
    std::filesystem::remove(log);
    return printed;
}

TEST(DisplayRecreationOnTheSample, TheMacroRebuildsTheGraphicalState) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::filesystem::path work = recreated_work_folder(project);
    const std::string first =
        run_with_graphics(project, "first", state_commands() + "RECREATE DISPLAY /%MUVOWK%/state.mac\n" + kStateQueries);
    const std::string macro = recreated_text(work / "state.mac");
    EXPECT_FALSE(std::filesystem::exists(work / "state.mac.krvnew"));
    EXPECT_EQ(macro.substr(0, 17), "Onerror continue\n") << macro;
    ASSERT_GE(macro.size(), 3U);
    EXPECT_EQ(macro.substr(macro.size() - 3), "$.\n") << macro;
    // The lines the sections write for the state set, each whole however long.
    for (const std::string& line : std::vector<std::string>{"REPRESENTATION LEVEL P 3\n", "REPRESENTATION Centreline ON\n", "Clashdisplay automatic ON\n",
          "Unmark All\nMark with ( ATTRIB NAME ) /PUMP\n",
          "Mark with ( '" + std::string(140, 'A') + "' + '" + std::string(140, 'B') + "' + '" +
              std::string(140, 'C') + "' + '" + std::string(140, 'D') + "' ) /VESSEL\n",
          std::string("Clip xlen 2000\nClip ylen 1000\nClip zlen 500\nClip orientation Y is N and Z is U\n"
                      "Clip at E 100 N 200 U 300\nClip ON\n"),
          std::string("Aid clear all\nAid line Number 3 E 0 N 0 U 0 To E 1000 N 0 U 0 Dashed\n"
                      "Aid line E 0 N 0 U 0 To E 0 N 1000 U 0\nAid text ( ATTRIB NAME ) At E 5 N 5 U 5\n"
                      "Aid arrow At E 1 N 2 U 3 Dir N Length 300 Prop 0.5\n"
                      "Aid box Number 2 At E 1 N 1 U 1 Xlen 10 Ylen 20 Zlen 30\n"),
          std::string("Axes at E 10 N 20 U 30 height 500\n"),
          // The default colour and no translucency give a bare line; edges go
          // with a translucency.
          std::string("AUTOCOLOUR OFF\nAdd /VESSEL Colour 5\n"), std::string("Add /PUMPA Translucency 40 Edges On\n")}) {
        EXPECT_TRUE(has(macro, line)) << line << "\nin\n" << macro;
    }

    // Without the comparison facility its section is empty.
    EXPECT_FALSE(has(macro, "COMPARE")) << macro;

    // A second session runs it and writes the same macro again.
    const std::string second = run_with_graphics(
        project, "second", "$M /%MUVOWK%/state.mac\nRECREATE DISPLAY /%MUVOWK%/again.mac\n" + kStateQueries);
    const std::string expected = recreated_between(first, "---- state\n", "---- end");
    ASSERT_FALSE(expected.empty()) << first;
    EXPECT_EQ(recreated_between(second, "---- state\n", "---- end"), expected) << second;
    EXPECT_EQ(recreated_text(work / "again.mac"), macro);
}

TEST(DisplayRecreationOnTheSample, TheComparisonSettingsComeBackInACompareSession) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::filesystem::path work = recreated_work_folder(project);
    const std::string settings = "COMPARE REFERENCE TEAM/SCHEM\n"
                                 "COMPARE EXCLUDE LNSPC\n"
                                 "COMPARE MAP REFERENCE CMPSIZE FROM SIZE\n"
                                 "COMPARE MAP MODEL A FROM B EDIT '*c -2d'\n"
                                 "COMPARE RESULTS PAUSE\n"
                                 "COMPARE TOPOLOGY OFF\n"
                                 "COMPARE EXTRA ON\n"
                                 "COMPARE REPORT FULL\n"
                                 "COMPARE SUMMARY OFF\n";
    const std::string queries = "$P ---- state\nQ COMPARE OPTIONS\nQ COMPARE MAP REFERENCE\nQ COMPARE MAP MODEL\n"
                                "$P ---- end\n";
    const std::string first =
        run_with_graphics(project, "first", settings + "RECREATE DISPLAY /%MUVOWK%/state.mac\n" + queries, true);
    const std::string macro = recreated_text(work / "state.mac");
    EXPECT_TRUE(has(macro, "COMPARE REFERENCE TEAM/SCHEM\nCOMPARE EXCLUDE LNSPC\n"
                           "COMPARE MAP REFERENCE CMPSIZE FROM SIZE\n"
                           "COMPARE MAP MODEL A FROM B EDIT '*c-2d'\n"
                           "COMPARE RESULTS PAUSE\nCOMPARE TOPOLOGY OFF\nCOMPARE MISSING OFF\nCOMPARE EXTRA ON\n"
                           "COMPARE REPORT Full\nCOMPARE SUMMARY OFF\n"))
        << macro;

    // A fresh compare session running the macro has the same settings.
    const std::string second = run_with_graphics(project, "second", "$M /%MUVOWK%/state.mac\n" + queries, true);
    const std::string expected = recreated_between(first, "---- state\n", "---- end");
    ASSERT_TRUE(has(expected, "LNSPC")) << first;
    EXPECT_EQ(recreated_between(second, "---- state\n", "---- end"), expected) << second;
}

TEST(DisplayRecreationOnTheSample, AFileThatCannotBeWrittenLeavesTheOldOne) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::filesystem::path work = recreated_work_folder(project);
    { std::ofstream(work / "state.mac") << "$P the earlier macro\n"; }
    // The new macro's place beside the file is taken.
    std::filesystem::create_directory(work / "state.mac.krvnew");
    const std::string long_name = "/%MUVOWK%/" + std::string(120, 'n') + ".mac";
    const std::string printed = run_with_graphics(project, "refused",
                                          "ONERROR CONTINUE\n"
                                          "RECREATE DISPLAY /%MUVOWK%/state.mac\n"
                                          "RECREATE DISPLAY /%MUVOWK%/missing/state.mac\n"
                                          "RECREATE DISPLAY " + long_name + "\n");
    EXPECT_EQ(count_of(printed, "(61,129)"), 2U) << printed;
    // A name too long for a file name is refused as the command is read.
    EXPECT_TRUE(has(printed, "(47,6)    An element name is longer than 120 characters")) << printed;
    EXPECT_TRUE(has(printed, "The file /%MUVOWK%/state.mac cannot be opened")) << printed;
    EXPECT_EQ(recreated_text(work / "state.mac"), "$P the earlier macro\n");
    EXPECT_FALSE(std::filesystem::exists(work / "missing"));
    for (const auto& entry : std::filesystem::directory_iterator(work)) {
        EXPECT_EQ(entry.path().filename().string().find("nnnn"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace krv::testing
