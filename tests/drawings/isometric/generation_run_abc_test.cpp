// Generation runs on the sample ABC: the lists walked down to their pipes,
// the remove list, the split retries, a world detail, the transfer work file
// of a check-only run, and production from a saved transfer file.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "drawings/isometric/extraction/branch_walk.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/option_dump.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "drawing_program_variant.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/trace_flags.h"
#include "support/temp_dir.h"
#include "system/files/file_names.h"
#include "system/files/search_paths.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// Drives generation on the sample through its stages and reports each result as a line for the
// tests to search. prepare() rebuilds the shared record and options before a case, add() fills the
// detail lists, and then either TQVRUN does the whole run or DUMPOP, DODETA, TIDYUP and PROCEX are
// called in turn, so that the work file can be read before it is deleted. A second check exports a
// transfer file, then produces from it and from a shortened copy. Cases share one process, so
// flags, lists, errors and the walk override left by one would reach the next.
void say(const std::string& line) { check_output_line(line); }

std::string raised_now() {
    // Asks for a pending error first, because the routine message can still hold the numbers of an
    // earlier one.
    if (!MR_Message::ErrorOccurred()) return "nothing";
    return "(" + std::to_string(mr_routine_message()->ModuleNumber()) + "," +
           std::to_string(mr_routine_message()->MessageNumber()) + ")";
}

// The sub-mode's state for a run: the lists made empty, an output name and
// the message level on.
void prepare() {
    ISSEXI();
    ISSARE();
    TALVEF();
    FNTNAM();
    FNMINI();
    IsoSharedRecord& shared = iso_shared();
    // Covers the add, remove and spool lists in one range, both ends included. The reference
    // points into detailList, so the new list's number lands in the shared record; the old list is
    // deleted first, as its number is overwritten. 0 means there is none.
    for (int32_t list = kAddListIndex; list <= kSpoolAddListIndex; ++list) {
        int32_t& element = shared.detailList[static_cast<std::size_t>(list)];
        if (element != 0) HDLTEL(element);
        HCRTEL(shared.area(IsoArea::DetailElements), 0, 0, element);
    }
    IsoOptions& options = ISOOPT();
    // Flags here are -1 for yes and 0 for no, which is why a kept pipe is reported as "kept -1".
    options.outputNameSet = -1;
    options.outputName.assign("/%MUVOWK%/p1");
    options.messageFileName.assign("/%MUVOWK%/iso.msg");
    // The sample's item codes hold no "/": they are taken as they stand, so
    // that the walked pipes are kept.
    options.optionTrace[0] = -1;
    STLMES(-1);
    // Ends the run without production, so the cases need no drawing program.
    shared.checkOnly = -1;
    // Cleared for each case, so that the value reported afterwards comes from its own run.
    shared.pipeKept = 0;
    shared.allPipesKept = -1;
    shared.runStopped = 0;
    reset_transfer_section(kWholeFileSection);
    // Comes last so that errors raised by the setup calls above are not taken for the case's
    // result.
    MR_Message::ResetErrorOccurred();
}

// Adds one element to a group of three parallel lists: its reference and type at list, an empty
// text at list + 1 and the label at list + 2. Moves the current element to the one added.
void add(int32_t list, std::string_view name, std::string_view label_a = "") {
    IsoSharedRecord& shared = iso_shared();
    const auto element = sample_element(name);
    go_to_reference(element);
    // The type is read from the current element, so the move above must come first.
    const std::array<int32_t, 3> entry{element[0], element[1], current_element_type()};
    HADDIA(shared.detailList[static_cast<std::size_t>(list)], 0, entry, 3);
    // A text is added even when it is empty, so that the same position in all three lists belongs
    // to the same element.
    HADDS1(shared.detailList[static_cast<std::size_t>(list) + 1], 0, "", 0);
    HADDS1(shared.detailList[static_cast<std::size_t>(list) + 2], 0, label_a, static_cast<int32_t>(label_a.size()));
}

bool work_file_exists() {
    // The stored name begins with "/", which expanded_file_name is not given. The name must not be
    // empty, or substr(1) throws.
    return std::filesystem::exists(expanded_file_name(iso_shared().transferFileName.text().substr(1)));
}

// Kept outside the function because the walk's signature has no room for them; each case sets both
// before its run.
int walks = 0;
int raises = 0;
void failing_walk(int32_t& /*interrupt*/) {
    // Every call fails the pipe, but only the first few calls raise the split count, as many as
    // raises held at the start. With raises 2, calls 1 and 2 raise it and call 3 does not, which
    // ends the retries after three walks.
    ++walks;
    iso_shared().pipeFailed = -1;
    if (raises > 0) {
        --raises;
        ++iso_shared().splitCount;
    }
}

int run_checks() {
    say("--- checks");
    prepare();
    // With nothing to detail the run must end with (33,157) and no pipe kept.
    TQVRUN();
    say("empty lists: " + raised_now() + ", kept " + std::to_string(iso_shared().pipeKept));

    prepare();
    add(kAddListIndex, "/P1");
    // The same pipe on both lists, both without a label, cancels out, so the run ends as it does
    // with empty lists.
    add(kRemoveListIndex, "/P1");
    TQVRUN();
    say("removed: " + raised_now() + ", kept " + std::to_string(iso_shared().pipeKept));

    // A remove entry labelled otherwise than the add entry does not apply.
    prepare();
    add(kAddListIndex, "/P1", "A1");
    add(kRemoveListIndex, "/P1", "A2");
    // The stages are called singly here because the whole run would go on to delete the work file
    // examined below.
    DUMPOP();
    DODETA();
    say("labelled: kept " + std::to_string(iso_shared().pipeKept));

    // The file of a check-only run, before the hand-over deletes it.
    TIDYUP();
    const std::string name = expanded_file_name(iso_shared().transferFileName.text().substr(1));
    // file_size throws for a missing file, so existence is asked first and a missing file counts
    // as 0 bytes.
    const auto size = std::filesystem::exists(name) ? std::filesystem::file_size(name) : 0;
    const int32_t words = HQLNIR(ISOSEC(kWholeFileSection));
    // A record is 14 words of 4 bytes, 56 bytes in all; a remainder other than 0 would mean a
    // record cut short.
    say("file: " + std::to_string(size % 56) + " over, " + std::to_string(size / 56) + " records, " +
          raised_now());
    std::ifstream in(name, std::ios::binary);
    std::array<int32_t, 14> first{};
    in.read(reinterpret_cast<char*>(first.data()), 56);
    // The options count from 1, so the comparison skips element 0 of IOPT.
    say(std::string("record 1: ") + (std::equal(first.begin(), first.end(), ISOOPT().IOPT.begin() + 1) ? "IOPT 1 to 14" : "other"));
    // The last record starts 56 bytes before the end: in a file of 560 bytes, at byte 504.
    in.seekg(static_cast<std::streamoff>(size) - 56);
    std::array<int32_t, 14> last{};
    in.read(reinterpret_cast<char*>(last.data()), 56);
    say("last record: " + std::to_string(last[0]) + (std::all_of(last.begin() + 1, last.end(), [](int32_t w) { return w == 0; }) ? " and zeros" : " and more"));
    say("section words: " + std::to_string(words > 140 ? 1 : 0));
    // Closed before PROCEX deletes the file, as some systems refuse to delete a file that is still
    // open.
    in.close();
    PROCEX();
    say(std::string("after the hand-over: ") + (work_file_exists() ? "kept" : "deleted") + ", token " +
          std::to_string(iso_shared().transferToken));

    // Split retries: none when the walk raises no split count, one per raise
    // while the branch list is long enough.
    branch_walk_override() = &failing_walk;
    // The expected walks are 1, 3 and 3. No raise means no retry, two raises give two retries, and
    // with five the length of the branch list stops the run after the third walk.
    for (int r : {0, 2, 5}) {
        prepare();
        add(kAddListIndex, "/P2");
        walks = 0;
        raises = r;
        DODETA();
        say("raises " + std::to_string(r) + ": walks " + std::to_string(walks) + ", " + raised_now());
    }
    // Restores the normal walk; otherwise the world case below would send its pipes through
    // failing_walk.
    branch_walk_override() = nullptr;

    // A world detail reaches the pipes of every database of its type.
    prepare();
    go_to_reference(sample_element("/P1"));
    ElementRef world = current_reference();
    while (current_element_type() != kWorldType && go_to_reference(current_owner())) world = current_reference();
    // Built by hand because add() looks elements up by sample name, while the world was reached by
    // climbing owners. The three lists still get one entry each.
    const std::array<int32_t, 3> entry{world[0], world[1], kWorldType};
    HADDIA(iso_shared().detailList[kAddListIndex], 0, entry, 3);
    HADDS1(iso_shared().detailList[kAddListIndex + 1], 0, "", 0);
    HADDS1(iso_shared().detailList[kAddListIndex + 2], 0, "", 0);
    DUMPOP();
    DODETA();
    say("world: kept " + std::to_string(iso_shared().pipeKept));
    ISSEXI();
    say("--- end");
    return 0;
}

class GenerationRun : public ProjectCommands {};

TEST_F(GenerationRun, ListsRemovesSplitsAndTheCheckOnlyFile) {
    const Outcome outcome = check_on_design(run_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("(33,155)  Nothing is listed for DETAIL"), std::string::npos) << checks;
    EXPECT_NE(checks.find("empty lists: (33,157), kept 0\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("removed: (33,157), kept 0\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("labelled: kept -1\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("file: 0 over, "), std::string::npos) << checks;
    EXPECT_NE(checks.find("record 1: IOPT 1 to 14\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("last record: 999 and zeros\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("after the hand-over: deleted, token -1\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("raises 0: walks 1, nothing\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("raises 2: walks 3, (33,149)\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("raises 5: walks 3, (33,149)\n"), std::string::npos) << checks;
    // The world detail started every pipe of the sample's design database
    // (the pipes of several branches fail while the branch walk is not there).
    const std::string world = checks.substr(checks.find("raises 5"));
    std::size_t started = 0;
    // Each search starts one character after the last match, so no match is counted twice.
    for (std::size_t at = world.find("(33:194)"); at != std::string::npos; at = world.find("(33:194)", at + 1)) ++started;
    EXPECT_GE(started, 2 * 6U) << world;
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

std::vector<std::string> lines_of(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(expanded_file_name(file));
    // Drops carriage returns at the end of a line, so files with either kind of line end compare
    // alike. For a line of nothing else, npos + 1 wraps to 0 and leaves an empty text.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find_last_not_of('\r') + 1));
    return lines;
}

void produce_from(std::string_view file) {
    // The name goes over as a count followed by one word per character. The cast to unsigned char
    // keeps bytes above 127 positive: 0xE9 becomes 233, not -23.
    std::vector<int32_t> name{static_cast<int32_t>(file.size())};
    for (char c : file) name.push_back(static_cast<unsigned char>(c));
    // Cleared first, so that raised_now() afterwards reports this production and not the run
    // before it.
    MR_Message::ResetErrorOccurred();
    PROCTF(name);
}

int saved_file_checks() {
    say("--- checks");
    prepare();
    IsoOptions& options = ISOOPT();
    // Asks the run for a text export under this name; it is read back below and serves as the
    // saved transfer file.
    options.fileNames[0].assign("/%MUVOWK%/p1.txt");
    options.fileSet[10] = -1;
    add(kAddListIndex, "/P1");
    // The trace stays on through both productions, because the test tells by the PRRTFN entry
    // whether a production got that far.
    MTRSFL(18, 1);
    TQVRUN();
    const std::vector<std::string> lines = lines_of("%MUVOWK%/p1.txt");
    say("export: " + std::to_string(lines.size()) + " lines, " + raised_now());
    for (std::size_t k = 10; k < lines.size(); ++k) say("line " + std::to_string(k + 1) + ": " + lines[k]);
    say(std::string("work file: ") + (work_file_exists() ? "kept" : "deleted"));

    // Nine lines are no transfer file: nothing is produced.
    {
        // The block closes the stream, so the nine lines are on disk before produce_from reads
        // them.
        std::ofstream out(expanded_file_name("%MUVOWK%/nine.txt"));
        for (std::size_t k = 0; k < 9; ++k) out << lines[k] << "\n";
    }
    // The test cuts the output at these "--- from here" marks, to judge each production by its own
    // messages and trace.
    say("nine lines: --- from here");
    produce_from("/%MUVOWK%/nine.txt");
    say("nine lines: " + raised_now());
    say("saved: --- from here");
    produce_from("/%MUVOWK%/p1.txt");
    say("saved: " + raised_now() + ", work file " + (work_file_exists() ? "kept" : "deleted"));
    MTRSFL(18, 0);

    // A name holding a line break is no line of the hand-over file.
    int32_t status = 0;
    MR_Message::ResetErrorOccurred();
    // The second of the three names holds the line break; the call must refuse it with status 1
    // and (33,283).
    CUTWKF(-1, {"/a.msg", "/cut\nRM", "/f"}, status);
    say("broken name: " + std::to_string(status) + " " + raised_now());
    ISSEXI();
    say("--- end");
    return 0;
}

class GenerationRunInstalled : public ProjectCommands {
protected:
    void SetUp() override {
        // /bin/true succeeds without writing anything, so production goes through to the return
        // file step and finds no file there.
        set_up_with_edits({{"abcsys.txt", [](const std::string& text) { return with_drawing_program(text, "/bin/true"); }}});
    }
};

TEST_F(GenerationRunInstalled, TheUserTransferFileIsProducedFromAndAShortOneIsRefused) {
    const Outcome outcome = check_on_design(saved_file_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("line 11:    -5 SOLTIRA MUVO\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("line 12:    -1 Mk11.3\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("line 13:  -102 /%MUVOWK%/p1\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find(": IPPCUTP\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("work file: deleted\n"), std::string::npos) << checks;
    // Takes the text between the two marks, its length being the difference of their positions, so
    // that the PRRTFN entry of the later production cannot fail the check on the short file.
    const std::string nine = checks.substr(checks.find("nine lines: --- from here"), checks.find("saved: --- from here") - checks.find("nine lines: --- from here"));
    for (const char* number : {"(33:486)", "(33:507)", "(33:509)"}) EXPECT_NE(nine.find(number), std::string::npos) << number << nine;
    EXPECT_EQ(nine.find("isolib/PRRTFN"), std::string::npos) << nine;
    const std::string saved = checks.substr(checks.find("saved: --- from here"));
    EXPECT_NE(saved.find("isolib/PRRTFN"), std::string::npos) << saved;
    // The stand-in program leaves no return file: its absence is reported.
    EXPECT_NE(saved.find("saved: (44,7), work file deleted\n"), std::string::npos) << saved;
    EXPECT_NE(checks.find("broken name: 1 (33,283)\n"), std::string::npos) << checks;
    // Shows the lines when a check has failed, or on request when KRV_SHOW is set to any value.
    if (::testing::Test::HasFailure() || std::getenv("KRV_SHOW")) std::cout << checks;
}

}  // namespace
}  // namespace krv::testing
