// The branch list and the start branch of the sample's pipes, and of copies
// whose branches are flagged, removed or connected in a ring.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "drawings/isometric/extraction/start_branch.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "system/memory/memory_areas.h"
#include "system/text/terminal_writer.h"

namespace krv::testing {
namespace {


// Each check function runs the start search on pipes of the sample design and prints one line per
// pipe, and each test compares the printed lines with a fixed text. start_of makes a pipe current,
// runs PINIT and turns the result in the shared record into a line, using name_of to show a branch
// reference as a name. The shared record carries settings from one call to the next, so
// start_checks puts its switches back before the next pipe. The calls run between ISSARE and
// ISSEXI, and the fixtures decide whether the sample is read unchanged or with edited branches.
std::string name_of(const std::array<int32_t, 2>& reference) {
    for (std::string_view name : {"/P2/B1", "/P2/B2", "/P3/B1", "/P3/B2", "/P100/B1"}) {
        if (sample_element(name) == reference) return std::string(name);
    }
    return "other";
}

// The start of each pipe given, then its list's visit counts.
void start_of(std::string_view pipe) {
    IsoSharedRecord& shared = iso_shared();
    // A failure left by the previous pipe would otherwise be printed for this one, because the
    // flag is what selects the failed form of the line below.
    shared.pipeFailed = 0;
    MR_Message::ResetErrorOccurred();
    go_to_reference(sample_element(pipe));
    PINIT();
    std::string line = std::string(pipe) + ": ";
    if (shared.pipeFailed != 0) {
        line += "failed (" + std::to_string(mr_routine_message()->ModuleNumber()) + "," +
                std::to_string(mr_routine_message()->MessageNumber()) + ")";
    } else {
        line += "entry " + std::to_string(shared.startIndex) + " " + name_of(shared.startBranch) +
                (shared.walkBackward != 0 ? " backward" : " forward") + ", visits";
        // The list holds three words a branch with the visit count third, so the zero-based
        // indexes are 2, 5 and so on.
        const std::span<int32_t> words = HQIXIR(shared.detailList[kBranchListIndex]);
        for (std::size_t i = 2; i < words.size(); i += 3) line += " " + std::to_string(words[i]);
    }
    check_output_line(line);
}

// One run covers five situations in sequence; the order of the calls is the order of the expected
// lines.
int start_checks() {
    ISSARE();
    check_output_line("--- checks");
    start_of("/P2");
    start_of("/P3");
    // With a split count the entry is taken as it stands; the trace says so.
    iso_shared().splitCount = 2;
    // The trace lines printed by this run are part of the expected text, so debugLevel goes back
    // to 0 before the next pipe.
    iso_shared().debugLevel = 1;
    start_of("/P3");
    iso_shared().splitCount = 0;
    iso_shared().debugLevel = 0;
    // Both branches of /P2 on the remove list: nothing to draw.
    const auto b1 = sample_element("/P2/B1");
    const auto b2 = sample_element("/P2/B2");
    int32_t removed = 0;
    // The element starts without integer words, so appending at length + 1 puts the first branch
    // at word 1 and the second at word 4.
    HCRTEL(iso_shared().area(IsoArea::DetailElements), 0, 0, removed);
    for (const auto& branch : {b1, b2}) {
        const std::array<int32_t, 3> entry{branch[0], branch[1], 0};
        HPUTIA(removed, HQLNIR(removed) + 1, entry, 3);
    }
    iso_shared().detailList[kRemoveListIndex] = removed;
    start_of("/P2");
    // The trim case below must see all branches again, so the list is unhooked once /P2 has
    // failed.
    iso_shared().detailList[kRemoveListIndex] = 0;
    // An equipment trim of the system starts at the branch on the nozzle.
    iso_shared().equipmentTrim = -1;
    // start_of is not used here because PINIT2 has to run between PINIT and the printing.
    go_to_reference(sample_element("/P3"));
    PINIT();
    PINIT2();
    check_output_line("trim: entry " + std::to_string(iso_shared().startIndex) + " " + name_of(iso_shared().startBranch) +
          (iso_shared().walkBackward != 0 ? " backward" : " forward"));
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

class StartBranch : public ProjectCommands {};

// In these lines the start branch has visit count 0 and the other branch 1: /P3 gives 0 1 from
// entry 1 and 1 0 from entry 2.
TEST_F(StartBranch, TheSamplesPipesStartAtTheirFreeEnds) {
    const Outcome outcome = check_on_design(start_checks);
    // Status comes first, so a run that broke off shows its output and errors instead of a text
    // difference.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P2: entry 1 /P2/B1 forward, visits 0 1\n"
              "/P3: entry 1 /P3/B1 forward, visits 0 1\n"
              "Using NASTYP\n"
              "STARTN 2\n"
              "(33:211) The walk starts at BRAN /P3/B2\n"
              "/P3: entry 2 /P3/B2 forward, visits 1 0\n"
              "/P2: failed (33,159)\n"
              "trim: entry 2 /P3/B2 backward\n"
              "--- end\n");
}

// Edits the sample's text before the design is built from it, so both pipes change for the whole
// run.
class StartBranchVariants : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) {
                                std::string edited = text;
                                // /P2's branches both flagged.
                                for (std::string_view branch : {"BRAN /P2/B1  PSPE /A1", "BRAN /P2/B2  PSPE /A1"}) {
                                    // The searched text must match the sample exactly, double
                                    // blanks included, since the insertion point is counted from
                                    // where it is found.
                                    const std::size_t at = edited.find(branch);
                                    edited.insert(at + branch.size(), "  ISOFLG true");
                                }
                                // /P3's branches connected to each other at both ends.
                                const std::string head = "BRAN /P3/B1  HPOS (0 4000 0)";
                                edited.insert(edited.find(head) + head.size(), "  HREF /P3/B2");
                                const std::string tail = "TREF /N1";
                                // Only the first TREF /N1 in the text is changed. With B1's tail
                                // already on /P3/B2 in the sample, this closes the ring and leaves
                                // no free end to start from.
                                edited.replace(edited.find(tail), tail.size(), "TREF /P3/B1");
                                return edited;
                            }}});
    }
};

int variant_checks() {
    ISSARE();
    check_output_line("--- checks");
    start_of("/P2");
    start_of("/P3");
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

// Flagged branches give message 196, while branches on the remove list give 159 in the test above,
// so the two causes stay distinguishable.
TEST_F(StartBranchVariants, FlaggedBranchesFailAndARingStartsAtItsFirstEntry) {
    const Outcome outcome = check_on_design(variant_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P2: failed (33,196)\n"
              "/P3: entry 1 /P3/B1 forward, visits 0 1\n"
              "--- end\n");
}

// /P3's branches each connected at its head to the other, neither at its tail.
class StartBranchHeadsOnly : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) {
                                std::string edited = text;
                                const std::string first = "BRAN /P3/B1  HPOS (0 4000 0)  HDIR (1 0 0)  HBOR 50  TPOS "
                                                          "(1000 4000 0)  TDIR (1 0 0)  TBOR 50  TREF /P3/B2";
                                // The connection moves from B1's tail to its head, which leaves
                                // the tail as the free end; positions, directions and bores stay
                                // the same.
                                edited.replace(edited.find(first), first.size(),
                                               "BRAN /P3/B1  HPOS (0 4000 0)  HDIR (1 0 0)  HBOR 50  HREF /P3/B2  TPOS "
                                               "(1000 4000 0)  TDIR (1 0 0)  TBOR 50");
                                return edited;
                            }}});
    }
};

int heads_checks() {
    ISSARE();
    check_output_line("--- checks");
    start_of("/P3");
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

// Backward means from tail to head: the walk enters B1 at its free tail and reaches B2 through the
// head.
TEST_F(StartBranchHeadsOnly, BranchesConnectedOnlyAtTheirHeadsStartAtTheFirstReversed) {
    const Outcome outcome = check_on_design(heads_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P3: entry 1 /P3/B1 backward, visits 0 1\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
