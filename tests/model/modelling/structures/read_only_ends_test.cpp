// The structural commands on elements of a database that the session reads
// but may not write (another team's, appended to ABC): what they cannot
// change now is written to the connection work file as deferred changes, and
// the read-only elements stay as they were.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "appended_sample.h"
#include "section_commands_fixture.h"
#include "structure_checks.h"
#include "support/temp_dir.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/macro_numbers.h"
#include "database/project/sysdblib/macro_world.h"
#include "language/macro/command_engine.h"
#include "database/project/sysdblib/session_values.h"
#include "module/interdb_macros.h"
#include "module/krvcases/database_event_plugs.h"
#include "runtime/output/routing.h"
#include "system/text/name_codes.h"
#include "system/files/binary_files.h"
#include "system/files/file_names.h"
#include "system/files/search_paths.h"

namespace krv::testing {
namespace {

// ABC with the database /*OTHER/STEEL of data/read_only in its MDB, owned by
// a team the user is not a member of; the user an ordinary one, so that only
// the own team's databases open for writing.
class ReadOnlyEnds : public SectionsOnAbc {
protected:
    void SetUp() override {
        sample_data = append_to_sample(data_, KRV_SAMPLE_DATA_DIR,
                                       std::filesystem::path(KRV_MODELLING_DATA_DIR) / "read_only");
        const std::filesystem::path system = std::filesystem::path(sample_data) / "abcsys.txt";
        std::string text = contents(system);
        replace(text, "USER /SYSTEM  SECU 2", "USER /SYSTEM  SECU 1");
        replace(text, "/*TEAM/SCHEM)", "/*TEAM/SCHEM /*OTHER/STEEL)");
        replace(text, "        + /*TEAM/SCHEM\n", "        + /*TEAM/SCHEM\n        + /*OTHER/STEEL\n");
        replace(text, "\nWORL /*U",
                "    TEAM /*OTHER  PREFIX \"/*OTHER\"\n"
                "        TMDBLS\n"
                "            DB /*OTHER/STEEL  DBNO 6  FINO 6  AREA 0  EXTNO 1  ISTYP 1  CRCY 2  CLAI 1  DBACC 0"
                "  EXTOWN null\n\nWORL /*U");
        std::ofstream(system) << text;
        SectionsOnAbc::SetUp();
    }

    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void replace(std::string& text, std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }

    TempDir data_;
};

// The records of the work file, one line each, read by the kinds given in
// order: r a reference change, f a real change, a a real-array change, m a
// member creation. Each line shows the element's and the value's names, the
// attribute or type, the values and the end word or side.
std::string record_lines(const std::vector<int32_t>& words, std::string_view kinds) {
    std::string out;
    std::size_t at = 0;
    const auto name = [&] {
        at += 2;
        const int32_t length = words[at++];
        return characters(words, at, length);
    };
    const auto real = [&] { return std::to_string(std::bit_cast<float>(words[at++])); };
    for (const char kind : kinds) {
        // One piece a statement: the pieces are read in order.
        std::string line(1, kind);
        line += words[at + 1] < 0 ? " negated " : " ";
        line += name();
        line += " ";
        line += name();
        line += " '" + characters(words, at, 5) + "'";
        if (kind == 'f') line += " " + real();
        if (kind == 'a' || kind == 'm') {
            const int32_t count = kind == 'a' ? words[at++] : 3;
            for (int32_t i = 0; i < count; ++i) line += " " + real();
        }
        if (kind == 'm') {
            line += " '" + characters(words, at, 5) + "'";
        } else {
            const int32_t end = words[at++];
            line += " " + std::to_string(end);
            if (end == -998) line += " '" + characters(words, at, 5) + "'";
        }
        out += line + "\n";
    }
    return out;
}

int read_only_checks() {
    const int32_t token = open_connection_work_file();
    std::fputs("--- checks\n", stdout);
    // The section's start onto its joint with the members moved: nothing of
    // the other team's database changes; the joint's back reference, the
    // connection word, the end and its direction and the node's distance are
    // recorded.
    typed({"/RC1", "SCONNECT START MOVEMEMBERS TO /RJ1", "Q POSS", "Q DRNS", "Q JOIS", "Q CREF OF /RJ1",
           "Q ZDIS OF /RS1"});
    // A section of ours between the other team's nodes: placed between them,
    // with no joint made on either, each recorded as a member to create.
    typed({"/ZONEG", "NEW STRU /F3", "NEW FRMW /F3-F", "INSERT SECTION /C30 BETWEEN /RN1 AND /RN2", "Q POSS",
           "Q POSE", "Q JOIS", "Q JOIE", "/RN1", "FIRST MEMBER", "NEXT"});
    BWEND(token);
    std::fputs(record_lines(read_back(token, 400), "rrfaafmm").c_str(), stdout);
    return 0;
}

TEST_F(ReadOnlyEnds, WhatCannotBeWrittenNowIsRecorded) {
    EXPECT_EQ(run_checks(read_only_checks),
              "--- checks\n"
              "> /RC1\n"
              "/RC1\n"
              "> SCONNECT START MOVEMEMBERS TO /RJ1\n"
              "The database of a connected element is not open for writing: its connection is not changed now\n"
              "> Q POSS\n"
              "POSS E 0mm N 0mm U 100mm\n"
              "> Q DRNS\n"
              "DRNS D\n"
              "> Q JOIS\n"
              "JOIS Nulref\n"
              "> Q CREF OF /RJ1\n"
              "CREF Nulref\n"
              "> Q ZDIS OF /RS1\n"
              "ZDIS 250mm\n"
              "> /ZONEG\n"
              "/ZONEG\n"
              "> NEW STRU /F3\n"
              "/F3\n"
              "> NEW FRMW /F3-F\n"
              "/F3-F\n"
              "> INSERT SECTION /C30 BETWEEN /RN1 AND /RN2\n"
              "The database of a connected element is not open for writing: its connection is not changed now\n"
              "/C30\n"
              "> Q POSS\n"
              "POSS E 0mm N 0mm U 0mm\n"
              "> Q POSE\n"
              "POSE E 0mm N 0mm U 3000mm\n"
              "> Q JOIS\n"
              "JOIS Nulref\n"
              "> Q JOIE\n"
              "JOIE Nulref\n"
              "> /RN1\n"
              "/RN1\n"
              "> FIRST MEMBER\n"
              "/RJ1\n"
              "> NEXT\n"
              "(2,113)   No element found from PJOI /RJ1\n"
              "NEXT\n"
              "r /RJ1 /RC1 'CREF ' -998 'STAR '\n"
              "r /RC1 /RJ1 'JOIS ' -998 'STAR '\n"
              "f negated /RC1 /RJ1 'CTYS ' 776966.000000 -999\n"
              "a negated /RC1 /RJ1 'POSS ' 0.000000 0.000000 0.000000 -999\n"
              "a negated /RC1 /RJ1 'DRNS ' 0.000000 0.000000 1.000000 -999\n"
              "f negated /RS1 /RJ1 'ZDIS ' 350.000000 -999\n"
              "m negated /RN1 /C30 'PJOI ' 0.000000 0.000000 1.000000 'STAR '\n"
              "m negated /RN2 /C30 'PJOI ' -0.000000 -0.000000 -1.000000 'END  '\n");
}

// The macro file of the number, as the project's macro area names it.
std::string macro_file_text(int32_t number) {
    std::vector<int32_t> counted(64);
    FIMACN(counted, 0, number);
    std::string name;
    for (int32_t k = 1; k <= counted[0]; ++k) name.push_back(static_cast<char>(counted[static_cast<std::size_t>(k)]));
    std::ifstream in(expanded_file_name(name));
    if (!in) return "no macro file " + std::to_string(number) + "\n";
    std::ostringstream text;
    text << in.rdbuf();
    std::string lines = text.str();
    std::erase(lines, '\r');
    return "macro " + std::to_string(number) + ":\n" + lines;
}

int macro_checks() {
    open_connection_work_file();
    std::fputs("--- checks\n", stdout);
    typed({"/RC1", "SCONNECT START MOVEMEMBERS TO /RJ1"});
    typed({"/ZONEG", "NEW STRU /F3", "NEW FRMW /F3-F", "INSERT SECTION /C30 BETWEEN /RN1 AND /RN2"});
    std::fputs("--- macros\n", stdout);
    // A report file attached before is attached again after.
    constexpr std::string_view kReport = "/%ABCMAC%/kept.txt";
    RPFOPN(kReport, static_cast<int32_t>(kReport.size()), "NE:WR", kReportWidth);
    MACROS();
    std::array<char, 256> kept{};
    const int32_t length = RPFNAM(kept);
    std::fputs(("report file " + std::string(RPFQRY() ? "attached: " : "detached: ") +
                std::string(kept.data(), static_cast<std::size_t>(std::max(length, 0))) + "\n")
                   .c_str(),
               stdout);
    RPFCLS();
    for (int32_t number = 1; number <= 3; ++number) std::fputs(macro_file_text(number).c_str(), stdout);
    static_cast<void>(DBMODE(kMacroDatabase, "READ", "CHECK"));
    const std::vector<int32_t> numbers = macro_numbers::table(macro_world::world());
    std::fputs(("numbers in use: " + std::to_string(numbers[0]) + "\n").c_str(), stdout);
    const auto registered = macro_world::members(macro_world::world(), name_code("IDMAC"));
    for (const DB_Element& record : registered) {
        int32_t number = 0;
        record->mrbGetAtt(name_code("MACNUM"), number);
        std::fputs(("registered " + std::to_string(number) + "\n").c_str(), stdout);
    }
    static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "CHECK"));
    // Its records written, the work file starts afresh: the next run
    // writes only what came after, and one after that nothing.
    macro_work_file_reopen();
    typed({"/RC1", "SCONNECT START MOVEMEMBERS TO /RJ1"});
    MACROS();
    std::fputs(macro_file_text(3).c_str(), stdout);
    macro_work_file_reopen();
    MACROS();
    std::fputs(macro_file_text(4).c_str(), stdout);
    macro_work_file_end();
    return 0;
}

TEST_F(ReadOnlyEnds, WhatCannotBeWrittenNowBecomesAnInterDatabaseMacro) {
    EXPECT_EQ(run_checks(macro_checks),
              "--- checks\n"
              "> /RC1\n"
              "/RC1\n"
              "> SCONNECT START MOVEMEMBERS TO /RJ1\n"
              "The database of a connected element is not open for writing: its connection is not changed now\n"
              "> /ZONEG\n"
              "/ZONEG\n"
              "> NEW STRU /F3\n"
              "/F3\n"
              "> NEW FRMW /F3-F\n"
              "/F3-F\n"
              "> INSERT SECTION /C30 BETWEEN /RN1 AND /RN2\n"
              "The database of a connected element is not open for writing: its connection is not changed now\n"
              "/C30\n"
              "--- macros\n"
              "Inter-database macro written to /%ABCMAC%/abc001.mac\n"
              "Inter-database macro written to /%ABCMAC%/abc002.mac\n"
              "report file attached: /%ABCMAC%/kept.txt\n"
              // The other team's own elements, and its nodes whose joints
              // for our section could not be made.
              "macro 1:\n"
              "Inter-database macro written to /%ABCMAC%/abc001.mac\n"
              "$( Inter-database macro for database /*OTHER/STEEL\n"
              "following the changes in database /*OTHER/STEEL    $)\n"
              "/RJ1\n"
              "CREF /RC1 STAR\n"
              "/RC1\n"
              "JOIS /RJ1 STAR\n"
              "/RC1\n"
              "CTYS NULL\n"
              "/RC1\n"
              "POSS\n"
              "/RC1\n"
              "DRNS E 0.00 N 0.00 U 1.00\n"
              "/RS1\n"
              "ZDIS 350.00\n"
              "$.\n"
              "macro 2:\n"
              "Inter-database macro written to /%ABCMAC%/abc002.mac\n"
              "$( Inter-database macro for database /*OTHER/STEEL\n"
              "following the changes in database /*TEAM/MODEL    $)\n"
              "$( Members that could not be made at the ends of sections $)\n"
              "/RN1\n"
              "NEW PJOI\n"
              "$( made at the end of the section named last $)\n"
              "DIRECTION E 0.00 N 0.00 U 1.00\n"
              "POSITION E 0.00 N 0.00 U 1.00\n"
              "CONNECT TO /C30 STAR\n"
              "/RN2\n"
              "NEW PJOI\n"
              "$( made at the end of the section named last $)\n"
              "DIRECTION E 0.00 N 0.00 U -1.00\n"
              "POSITION E 0.00 N 0.00 U -1.00\n"
              "CONNECT TO /C30 END\n"
              "$.\n"
              "no macro file 3\n"
              "numbers in use: 3\n"
              "registered 1\n"
              "registered 2\n"
              "> /RC1\n"
              "/RC1\n"
              "> SCONNECT START MOVEMEMBERS TO /RJ1\n"
              "The database of a connected element is not open for writing: its connection is not changed now\n"
              "Inter-database macro written to /%ABCMAC%/abc003.mac\n"
              "macro 3:\n"
              "Inter-database macro written to /%ABCMAC%/abc003.mac\n"
              "$( Inter-database macro for database /*OTHER/STEEL\n"
              "following the changes in database /*OTHER/STEEL    $)\n"
              "/RJ1\n"
              "CREF /RC1 STAR\n"
              "/RC1\n"
              "JOIS /RJ1 STAR\n"
              "/RC1\n"
              "CTYS NULL\n"
              "/RC1\n"
              "POSS\n"
              "/RC1\n"
              "DRNS E 0.00 N 0.00 U 1.00\n"
              "/RS1\n"
              "ZDIS 350.00\n"
              "$.\n"
              "no macro file 4\n");
}

int savework_checks() {
    open_connection_work_file();
    std::fputs("--- checks\n", stdout);
    typed({"/RC1", "SCONNECT START MOVEMEMBERS TO /RJ1"});
    // A batch run writes no macros; its savework still starts the work file
    // afresh, so what it recorded is dropped, not kept for a later savework.
    std::fputs("--- savework in batch mode\n", stdout);
    const bool batch = USBATC(true);
    VKRVCM();
    std::fputs(macro_file_text(1).c_str(), stdout);
    USBATC(false);
    std::fputs("--- savework out of batch mode\n", stdout);
    VKRVCM();
    std::fputs(macro_file_text(1).c_str(), stdout);
    typed({"/ZONEG", "NEW STRU /F3", "NEW FRMW /F3-F", "INSERT SECTION /C30 BETWEEN /RN1 AND /RN2"});
    VKRVCM();
    USBATC(batch);
    std::fputs(macro_file_text(1).c_str(), stdout);
    macro_work_file_end();
    return 0;
}

TEST_F(ReadOnlyEnds, SaveworkInBatchModeWritesNoMacroAndDropsTheRecords) {
    EXPECT_EQ(run_checks(savework_checks),
              "--- checks\n"
              "> /RC1\n"
              "/RC1\n"
              "> SCONNECT START MOVEMEMBERS TO /RJ1\n"
              "The database of a connected element is not open for writing: its connection is not changed now\n"
              "--- savework in batch mode\n"
              "no macro file 1\n"
              "--- savework out of batch mode\n"
              "no macro file 1\n"
              "> /ZONEG\n"
              "/ZONEG\n"
              "> NEW STRU /F3\n"
              "/F3\n"
              "> NEW FRMW /F3-F\n"
              "/F3-F\n"
              "> INSERT SECTION /C30 BETWEEN /RN1 AND /RN2\n"
              "The database of a connected element is not open for writing: its connection is not changed now\n"
              "/C30\n"
              "Inter-database macro written to /%ABCMAC%/abc001.mac\n"
              // Only what came after the batch savework.
              "macro 1:\n"
              "Inter-database macro written to /%ABCMAC%/abc001.mac\n"
              "$( Inter-database macro for database /*OTHER/STEEL\n"
              "following the changes in database /*TEAM/MODEL    $)\n"
              "$( Members that could not be made at the ends of sections $)\n"
              "/RN1\n"
              "NEW PJOI\n"
              "$( made at the end of the section named last $)\n"
              "DIRECTION E 0.00 N 0.00 U 1.00\n"
              "POSITION E 0.00 N 0.00 U 1.00\n"
              "CONNECT TO /C30 STAR\n"
              "/RN2\n"
              "NEW PJOI\n"
              "$( made at the end of the section named last $)\n"
              "DIRECTION E 0.00 N 0.00 U -1.00\n"
              "POSITION E 0.00 N 0.00 U -1.00\n"
              "CONNECT TO /C30 END\n"
              "$.\n");
}

int taken_file_checks() {
    open_connection_work_file();
    std::vector<int32_t> counted(64);
    FIMACN(counted, 0, 1);
    std::string name;
    for (int32_t k = 1; k <= counted[0]; ++k) name.push_back(static_cast<char>(counted[static_cast<std::size_t>(k)]));
    std::ofstream(expanded_file_name(name)) << "another macro\n";
    std::fputs("--- checks\n", stdout);
    typed({"/RC1", "SCONNECT START MOVEMEMBERS TO /RJ1"});
    std::fputs("--- macros\n", stdout);
    MACROS();
    // The error left pending is shown when the next command line runs.
    ZEKDO1("", 0);
    std::fputs(macro_file_text(1).c_str(), stdout);
    macro_work_file_end();
    return 0;
}

// A macro file that is there already is not made over nor appended to.
TEST_F(ReadOnlyEnds, AMacroFileThatIsThereAlreadyIsLeftAlone) {
    const Outcome outcome = check_on_design(taken_file_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string all = outcome.out + outcome.err;
    EXPECT_NE(all.find("(42,82)   The file of inter-database macro 1 cannot be made"), std::string::npos) << all;
    // Its lines have nowhere to go but the terminal, and the file there
    // gets no closing line either.
    const std::string out = checks_of(outcome.out);
    EXPECT_NE(out.find("$( Inter-database macro for database /*OTHER/STEEL\n"), std::string::npos) << out;
    EXPECT_NE(out.find("macro 1:\nanother macro\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("$."), std::string::npos) << out;
}

}  // namespace
}  // namespace krv::testing
