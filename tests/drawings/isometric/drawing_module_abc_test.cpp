// The drawing module's entries in ABC's system database, on the sample and
// on copies whose program entry names a program that exists, and the
// current element's transform relative to the isometric axes element.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "drawings/isometric/extraction/drawing_module.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "drawing_program_variant.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/system_queries.h"

namespace krv::testing {
namespace {

// Checks how the drawing program is looked up and run, and how transforms and connections are read
// for the current element. Each check function runs through check_on_design and writes its
// findings as lines, which the tests take from the captured output with checks_of and compare.
// Tests that depend on which routines ran, or in which order, search the whole output for their
// trace entries instead. The fixtures differ in the edit SetUp makes to abcsys.txt, so the same
// production check meets a program that succeeds, one that fails and one that does not exist.
void print(const std::string& line) { check_output_line(line); }

// Reads the routine message without asking whether an error is pending, so callers test a status
// or ErrorOccurred first, or expect the failure.
std::string raised() {
    return "(" + std::to_string(mr_routine_message()->ModuleNumber()) + "," +
           std::to_string(mr_routine_message()->MessageNumber()) + ")";
}

int drawing_module_checks() {
    print("--- checks");
    std::array<char, kDrawingCommandLength> command{};
    int32_t length = -1;
    // Starting at -1 keeps a call that never sets the status from passing for success, which is 0.
    int32_t status = -1;
    TQVMOD(command, length, status);
    print("program " + std::to_string(status) + " " + std::string(command.data(), static_cast<std::size_t>(length)) +
          (status != 0 ? " " + raised() : ""));
    // Word 0 holds the count and words 1 to 120 one character each, hence 121 words and a loop
    // that starts at 1.
    std::array<int32_t, 121> name{};
    TQVSYF(name, status);
    std::string file;
    for (int32_t i = 1; i <= name[0]; ++i) file.push_back(static_cast<char>(name[static_cast<std::size_t>(i)]));
    print("symbols " + std::to_string(status) + " " + file + (status != 0 ? " " + raised() : ""));
    // This lookup is meant to fail: the test expects status 1 and message 694, the third argument,
    // so raised() is printed without a condition.
    ISOMOD(36, 693, 694, command, length, status);
    print("module 36 " + std::to_string(status) + " " + raised());
    print("--- end");
    return 0;
}

// The largest difference of two transforms.
float apart(const std::array<float, 12>& a, const std::array<float, 12>& b) {
    // Starting from zero makes equal transforms give exactly 0, which the identity check below
    // compares without a tolerance.
    float most = 0.0F;
    for (std::size_t k = 0; k < 12; ++k) most = std::max(most, std::fabs(a[k] - b[k]));
    return most;
}

int axes_checks() {
    print("--- checks");
    const auto pump = sample_element("/PUMPA");
    const auto zone = sample_element("/ZONEA");
    go_to_reference(pump);
    // Climbs owner by owner until the world is reached or a move fails; world keeps the last
    // element reached.
    ElementRef world = pump;
    while (current_element_type() != kWorldType && go_to_reference(current_owner())) world = current_reference();
    // The climb moved the current element. WSTRAM and IGTRAM take no element argument, so the pump
    // must be current again before they are called.
    go_to_reference(pump);

    std::array<float, 12> expected{};
    std::array<float, 12> got{};
    int32_t status = -1;
    ISOOPT().axesElement = world;
    WSTRAM(expected, status);
    IGTRAM(got);
    // Words 9 to 11 of a transform hold the move, after nine words of rotation; the first two are
    // rounded to whole numbers, which the test expects to be 10000 and 6000.
    print("world: " + std::string(apart(expected, got) < 1e-3F ? "as the world transform" : "differs") +
          ", moved " + std::to_string(static_cast<int>(std::lround(got[9]))) + " " +
          std::to_string(static_cast<int>(std::lround(got[10]))));
    ISOOPT().axesElement = zone;
    CSTRAM(expected, zone, pump, status);
    IGTRAM(got);
    print("zone: " + std::string(apart(expected, got) < 1e-3F ? "as the frame chain" : "differs"));
    // With the current element as its own axes element the result must be the exact identity, not
    // one within a tolerance.
    ISOOPT().axesElement = pump;
    IGTRAM(got);
    print("itself: " + std::string(apart(got, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}) == 0.0F ? "identity" : "moved"));
    // IGTRAM must leave the current element as it found it, although owners are climbed for the
    // result.
    print("still at the pump: " + std::string(current_reference() == pump ? "yes" : "no"));

    // /P2-T1's branch connection at its third p-point.
    const auto branch = sample_element("/P2/B2");
    go_to_reference(sample_element("/P2-T1"));
    std::array<int32_t, 2> connected{};
    GTCREF(connected);
    print(std::string("tee connection: ") + (connected == branch ? "/P2/B2" : "other"));
    std::array<int32_t, 8> entries{};
    // Filled with 7 so that a zero found later was written by GTCRFA and is not left over from the
    // start.
    entries.fill(7);
    // Goes in as the room in entries, four references of two words, and comes back as the number
    // found, 3 for the tee.
    int32_t count = 4;
    GTCRFA(entries, count, 1, 2);
    // Reference n lies in words 2n-2 and 2n-1, so the third is in words 4 and 5. One word each of
    // the first and second is tested for zero, as those p-points have no connection.
    print("tee connections: " + std::to_string(count) + (count == 3 && entries[0] == 0 && entries[3] == 0 &&
                                                                    entries[4] == branch[0] && entries[5] == branch[1]
                                                                ? ", the last /P2/B2"
                                                                : ", other"));
    go_to_reference(sample_element("/P2-E1"));
    GTCREF(connected);
    // The tee's call left 3 here, so the room is set again; the elbow is expected to bring it down
    // to 0.
    count = 4;
    GTCRFA(entries, count, 1, 2);
    print("elbow: " + std::string(is_null_reference(connected) ? "null" : "set") + ", " + std::to_string(count));
    print("--- end");
    return 0;
}

// Production on the program entry as the variant leaves it, with the trace
// of the isometric extraction on so that the stand-ins' entries show.
int production_checks() {
    print("--- checks");
    FNMINI();
    MTRSFL(18, 1);
    // Clears errors left by the setup, so that what is printed after the run comes from TALVGO.
    MR_Message::ResetErrorOccurred();
    TALVGO();
    MTRSFL(18, 0);
    print(std::string("raised: ") + (MR_Message::ErrorOccurred() ? raised() : "nothing"));
    print("--- end");
    return 0;
}

// The cut list's hand-over file in the work folder, as the production step
// writes it before the drawing module runs.
std::string handover_file() {
    // SYUNQT fills a blank-padded text; the padding is cut off because it would become part of the
    // file name.
    std::string unique(20, ' ');
    SYUNQT(unique);
    unique.erase(unique.find_last_not_of(' ') + 1);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* folder = std::getenv("MUVOWK");
    return std::string(folder != nullptr ? folder : "") + "/ippwk" + unique;
}

int failed_run_handover_checks() {
    print("--- checks");
    FNMINI();
    int32_t status = -1;
    // Writes the file directly, so that the run has one to remove; the first line printed proves
    // that it was there.
    CUTWKF(0, {}, status);
    print("written " + std::to_string(status) + ", there " + std::to_string(std::filesystem::exists(handover_file())));
    TALVGO();
    print("after the failed run, there " + std::to_string(std::filesystem::exists(handover_file())));
    print("--- end");
    return 0;
}

class DrawingModule : public ProjectCommands {};

TEST_F(DrawingModule, TheSamplesProgramAndItsSymbolFileAreInstalled) {
    const Outcome outcome = check_on_design(drawing_module_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    // Only the end of the program's path is compared, since its folder depends on the
    // installation. The symbol file's name must still hold %MUVOEXE% unexpanded.
    EXPECT_NE(checks.find("program 0 "), std::string::npos) << checks;
    EXPECT_NE(checks.find("/krvisodraw\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("symbols 0 /%MUVOEXE%/isosym.dat\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("module 36 1 (33,694)\n"), std::string::npos) << checks;
}

class DrawingModuleInstalled : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abcsys.txt", [](const std::string& text) {
                                std::string edited = with_drawing_program(text, "/bin/true");
                                const std::string kind = "FILKND 65";
                                // Changes the first "FILKND 65" in the text. If the sample has
                                // none, find gives npos and replace throws, so the setup fails
                                // instead of testing an unedited entry.
                                edited.replace(edited.find(kind), kind.size(), "FILKND 64");
                                return edited;
                            }}});
    }
};

TEST_F(DrawingModuleInstalled, TheProgramPathIsKeptAsGivenAndTheSymbolEntryMustBeOfItsKind) {
    const Outcome outcome = check_on_design(drawing_module_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("program 0 /bin/true\n"), std::string::npos) << checks;
    // The two blanks are no slip: a refused entry leaves the name's count at 0, so nothing stands
    // between the blank after the status and the one before the message.
    EXPECT_NE(checks.find("symbols 1  (33,696)\n"), std::string::npos) << checks;
}

TEST_F(DrawingModule, TheAxesTransformClimbsBothOwnerChainsAndTeesGiveTheirConnections) {
    const Outcome outcome = check_on_design(axes_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The whole text is compared, so an added, missing or reordered line fails the test too.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "world: as the world transform, moved 10000 6000\n"
              "zone: as the frame chain\n"
              "itself: identity\n"
              "still at the pump: yes\n"
              "tee connection: /P2/B2\n"
              "tee connections: 3, the last /P2/B2\n"
              "elbow: null, 0\n"
              "--- end\n");
}

class DrawingModuleFailing : public ProjectCommands {
protected:
    void SetUp() override {
        // /bin/false starts normally and ends with a nonzero exit status, which sets a program
        // that fails apart from one that cannot be found.
        set_up_with_edits({{"abcsys.txt", [](const std::string& text) { return with_drawing_program(text, "/bin/false"); }}});
    }
};

TEST_F(DrawingModuleInstalled, ProductionRunsTheProgramThenTheCutListAndTheReturnFile) {
    const Outcome outcome = check_on_design(production_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    // A program that leaves no return file: the missing file is reported.
    EXPECT_NE(checks.find("raised: (44,7)\n"), std::string::npos) << checks;
    // Both positions are tested against npos before they are compared: npos is the largest value,
    // so a missing PRRTFN entry alone would satisfy the order check.
    const std::size_t cut = outcome.out.find("ippcut/IPPRPT");
    const std::size_t returned = outcome.out.find("isolib/PRRTFN");
    EXPECT_NE(cut, std::string::npos) << outcome.out;
    EXPECT_NE(returned, std::string::npos) << outcome.out;
    EXPECT_LT(cut, returned);
}

TEST_F(DrawingModuleFailing, AFailedProgramIsReportedAndNoCutListRuns) {
    const Outcome outcome = check_on_design(production_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("raised: (33,156)\n"), std::string::npos) << checks;
    EXPECT_NE(outcome.out.find("The isometric drawing module did not run to its end"), std::string::npos);
    EXPECT_EQ(outcome.out.find("ippcut/IPPRPT"), std::string::npos) << outcome.out;
    // The return file step still runs after a failed program; only the cut list is left out.
    EXPECT_NE(outcome.out.find("isolib/PRRTFN"), std::string::npos) << outcome.out;
}

TEST_F(DrawingModuleFailing, AFailedProgramLeavesNoCutListHandOverFile) {
    const Outcome outcome = check_on_design(failed_run_handover_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The message of the failed run must stand between the two findings, which places the removal
    // of the file within that run.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\nwritten 0, there 1\nThe isometric drawing module did not run to its end\n"
              "after the failed run, there 0\n--- end\n");
}

class DrawingModuleMissing : public ProjectCommands {
protected:
    void SetUp() override {
        // The name keeps the %MUVOEXE% form of the sample's own entry, so only the missing file
        // makes the difference.
        set_up_with_edits({{"abcsys.txt", [](const std::string& text) {
                                return with_drawing_program(text, "/%MUVOEXE%/no-such-program");
                            }}});
    }
};

TEST_F(DrawingModuleMissing, AMissingProgramStartsNoProduction) {
    const Outcome outcome = check_on_design(production_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_NE(checks_of(outcome.out).find("raised: (33,692)\n"), std::string::npos) << outcome.out;
    // Unlike a program that fails, a missing one stops production before the return file step.
    EXPECT_EQ(outcome.out.find("isolib/PRRTFN"), std::string::npos) << outcome.out;
}

}  // namespace
}  // namespace krv::testing
