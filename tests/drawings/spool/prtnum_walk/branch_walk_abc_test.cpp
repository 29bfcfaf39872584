// The branch walk of part numbering on copies of ABC: the branches collected
// and chained, the head tubes and the part entries the walk leaves for the
// numbering, read back from the part list before it is deleted.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/spool/prtnum/branch_chaining.h"
#include "drawings/spool/prtnum/branch_list.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/prtnum/part_entry_reads.h"
#include "model/catalogue/pplib/ppoint_answer_memo.h"
#include "model/catalogue/catalogue_context.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Pipes of their own in /ZDC. Member-less branches are one head tube each.
std::string walk_design(const std::string& text) {
    return replaced(text, "        ZONE /ZDC\n",
                    "        ZONE /ZDC\n"
                    // A's tail meets B's head.
                    "            PIPE /PCH  PSPE /A1\n"
                    "                BRAN /PCH/A  HPOS (0 5000 0)  HDIR (1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  TPOS (1000 5000 0)  TBOR 50  TREF /PCH/B\n"
                    "                BRAN /PCH/B  HPOS (1000 5000 0)  HDIR (1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  HREF /PCH/A  TPOS (2000 5000 0)  TBOR 50\n"
                    // C's tail meets D's tail.
                    "            PIPE /PTT  PSPE /A1\n"
                    "                BRAN /PTT/C  HPOS (0 6000 0)  HDIR (1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  TPOS (1000 6000 0)  TBOR 50  TREF /PTT/D\n"
                    "                BRAN /PTT/D  HPOS (2000 6000 0)  HDIR (-1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  TPOS (1000 6000 0)  TBOR 50  TREF /PTT/C\n"
                    // E, F and G close a loop.
                    "            PIPE /PLP  PSPE /A1\n"
                    "                BRAN /PLP/E  HPOS (0 7000 0)  HDIR (1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  HREF /PLP/G  TPOS (1000 7000 0)  TBOR 50  TREF /PLP/F\n"
                    "                BRAN /PLP/F  HPOS (1000 7000 0)  HDIR (0 1 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  HREF /PLP/E  TPOS (1000 8000 0)  TBOR 50  TREF /PLP/G\n"
                    "                BRAN /PLP/G  HPOS (1000 8000 0)  HDIR (-1 -1 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  HREF /PLP/F  TPOS (0 7000 0)  TBOR 50  TREF /PLP/E\n"
                    // Half a millimetre of tube, and a metre.
                    "            PIPE /PHT  PSPE /A1\n"
                    "                BRAN /PHT/SHORT  HPOS (0 9000 0)  HDIR (1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  TPOS (0.5 9000 0)  TDIR (-1 0 0)  TBOR 50\n"
                    "                BRAN /PHT/LONG  HPOS (0 9500 0)  HDIR (1 0 0)  HBOR 80  HSTU /A1-TUBE-80"
                    "  TPOS (1000 9500 0)  TDIR (-1 0 0)  TBOR 80\n"
                    // A pulled bend at H's tail, whose tube runs on into K.
                    "            PIPE /PPB  PSPE /A1\n"
                    "                BRAN /PPB/H  HPOS (0 10000 0)  HDIR (1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  TPOS (1000 10000 0)  TBOR 50  TREF /PPB/K\n"
                    "                    ELBO /PPB-EL  POS (500 10000 0)  SPRE /A1-ELBO-50-LR  LSTU /A1-TUBE-50\n"
                    "                BRAN /PPB/K  HPOS (1000 10000 0)  HDIR (1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  HREF /PPB/H  TPOS (2000 10000 0)  TBOR 50\n"
                    // N's head meets the run of a pulled tee that ends M.
                    "            PIPE /PTE  PSPE /A1\n"
                    "                BRAN /PTE/M  HPOS (0 11000 0)  HDIR (1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  TPOS (1063.5 11000 0)  TDIR (-1 0 0)  TBOR 50\n"
                    "                    TEE /PTE-T  POS (1000 11000 0)  SPRE /A1-TEE-50  CREF /PTE/N  LSTU /A1-TUBE-50\n"
                    "                BRAN /PTE/N  HPOS (1063.5 11000 0)  HDIR (1 0 0)  HBOR 50  HSTU /A1-TUBE-50"
                    "  HREF /PTE-T  TPOS (2000 11000 0)  TDIR (-1 0 0)  TBOR 50\n");
}

// The 50 mm elbow is a pulled bend by its symbol key.
std::string walk_catalogue(const std::string& text) {
    std::string edited = replaced(text, "SCOM /C-ELBO-50-LR  GTYP \"ELBO\"  PARA (50 60.3 76.2)  PTRE /C-ELBO-PTS  GMRE /C-ELBO-GMS",
                                  "SCOM /C-ELBO-50-LR  GTYP \"ELBO\"  PARA (50 60.3 76.2)  PTRE /C-ELBO-PTS  GMRE /C-ELBO-GMS"
                                  "  SKEY \"PB1D\"");
    edited = replaced(edited, "SPCO /A1-ELBO-50-LR  CATR /C-ELBO-50-LR  ANSW 90  MAXA 90",
                      "SPCO /A1-ELBO-50-LR  CATR /C-ELBO-50-LR  ANSW 90  MAXA 90  DETA /C-ELBO-50-LR");
    // And the 50 mm tee a pulled tee.
    edited = replaced(edited, "SCOM /C-TEE-50  GTYP \"TEE\"  PARA (50 60.3 63.5 63.5)  PTRE /C-TEE-PTS  GMRE /C-TEE-GMS",
                      "SCOM /C-TEE-50  GTYP \"TEE\"  PARA (50 60.3 63.5 63.5)  PTRE /C-TEE-PTS  GMRE /C-TEE-GMS"
                      "  SKEY \"TPUL\"");
    return replaced(edited, "SPCO /A1-TEE-50  CATR /C-TEE-50  ANSW 50  MAXA 50",
                    "SPCO /A1-TEE-50  CATR /C-TEE-50  ANSW 50  MAXA 50  DETA /C-TEE-50");
}

class BranchWalk : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", walk_design}, {"abc002.txt", walk_catalogue}});
    }
};

std::string name_of(const std::array<int32_t, 2>& reference) {
    std::string name;
    MDDECO(reference, name);
    db_clear_error();
    return name;
}

// One line per part entry: kind, element, tube id (or provisional id),
// group, branch number and the kind's bore word.
std::string entry_lines() {
    std::string lines;
    const NumberingRecord& record = numbering_record();
    for (int32_t i = 1; i <= record.entry_count; ++i) {
        const int32_t entry = HGETI1(numbering_lists().part_list, i);
        const int32_t kind = HGETI1(entry, entry_word::kKind);
        const std::array<int32_t, 2> element{HGETI1(entry, entry_word::kElement),
                                             HGETI1(entry, entry_word::kElement + 1)};
        std::string line = "kind " + std::to_string(kind) + " " + name_of(element) + " id " +
                           std::to_string(HGETI1(entry, entry_word::kTubeId)) + " group " +
                           std::to_string(HGETI1(entry, entry_word::kGroup));
        if (kind == kPartComponent) {
            line += " bores " + std::to_string(HGETI1(entry, entry_word::kBore1)) + "/" +
                    std::to_string(HGETI1(entry, entry_word::kBore2)) + "/" +
                    std::to_string(HGETI1(entry, entry_word::kBore3)) + " at " +
                    std::to_string(HGETI1(entry, entry_word::kComponentPosition)) + " branch " +
                    std::to_string(HGETI1(entry, entry_word::kComponentBranch));
        } else {
            line += " bore " + std::to_string(HGETI1(entry, entry_word::kTubeBore)) + " at " +
                    std::to_string(HGETI1(entry, entry_word::kTubePosition)) + " branch " +
                    std::to_string(HGETI1(entry, entry_word::kTubeBranch));
        }
        lines += line + "\n";
    }
    return lines;
}

// The child's checks with, of the walk's traced lines (written with a
// leading "."), only those that say which branch was processed how.
std::string walk_lines(const std::string& out) {
    std::string lines;
    const std::string checks = checks_of(out);
    std::size_t from = 0;
    while (from < checks.size()) {
        const std::size_t end = checks.find('\n', from);
        const std::string line = checks.substr(from, end - from);
        from = end == std::string::npos ? checks.size() : end + 1;
        bool wanted = !line.starts_with(".");
        for (std::string_view text : {"Processing Branch", "BRHEAD", "New start", "Continuing branch",
                                      "Unexpected branch left over"})
            wanted = wanted || line.find(text) != std::string::npos;
        if (wanted) lines += line + "\n";
    }
    return lines;
}

// The work lists the module start makes, where the session has none.
void make_work_lists() {
    NumberingLists& lists = numbering_lists();
    if (lists.part_list != 0) return;
    HCRTAR(" ", lists.area);
    for (int32_t* list : {&lists.part_list, &lists.branch_list, &lists.joint_list, &lists.extra_item_list})
        HCRTEL(lists.area, 0, 0, *list);
    for (int32_t& list : lists.group_lists) HCRTEL(lists.area, 0, 0, list);
}

// The walk of the element as a numbering run makes it, in number mode,
// with what it traced (when asked) and the entries it left; the lists
// emptied after.
void walk(std::string_view name, std::string_view type, bool traced = false, int32_t level = 1) {
    // As the module start does: the catalogue's attribute families, which
    // the p-points are evaluated through, and the spooling's, which answer
    // a drawing's branches.
    KRVPPG();
    CATPPG();
    ISOPPG();
    PPIHIB(true);
    make_work_lists();
    reset_numbering_record();
    NumberingRecord& record = numbering_record();
    record.mode = kModeNumber;
    record.per_spool = kRoutineTrue;
    record.identified_element = sample_element(name);
    record.identified_type = pack_name(type);
    MTRSEN(traced);
    MTRSOU(traced);
    MTRSFL(kNumberingValuesFlag, traced ? level : 0);
    PRTBSC();
    PRTCRE();
    MTRSFL(kNumberingValuesFlag, 0);
    check_output_line("--- " + std::string(name) + ": " + std::to_string(listed_branch_count()) + " branches, error " +
                      std::to_string(record.error_flag));
    check_output_line(entry_lines());
    MTRSOU(false);
    MTRSEN(false);
    PRTDEL();
}

int chaining_checks() {
    check_output_line("--- checks");
    walk("/PCH", "PIPE", true);
    walk("/PTT", "PIPE", true);
    walk("/PLP", "PIPE", true);
    check_output_line("--- end");
    return 0;
}

TEST_F(BranchWalk, ChainsFollowTheFlowAndLoopsAreLeftOverEachOnce) {
    const Outcome outcome = check_on_design(chaining_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(walk_lines(outcome.out),
              "--- checks\n"
              // A, whose head is open, starts the chain; B follows, entered
              // at its head, and its head tube runs on from A's: one id.
              ".New start\n"
              ".Processing Branch /PCH/A\n"
              ".BRHEAD True  \n"
              ".Continuing branch, IHTNO = 1\n"
              ".Processing Branch /PCH/B\n"
              ".BRHEAD True  \n"
              "--- /PCH: 2 branches, error 0\n"
              "kind 5 /PCH/A id 1 group 1 bore 50 at 0 branch 1\n"
              "kind 5 /PCH/B id 1 group 1 bore 50 at 0 branch 2\n"
              "\n"
              // D is entered at its tail; its tube there joins C's.
              ".New start\n"
              ".Processing Branch /PTT/C\n"
              ".BRHEAD True  \n"
              ".Continuing branch, IHTNO = 1\n"
              ".Processing Branch /PTT/D\n"
              ".BRHEAD False \n"
              "--- /PTT: 2 branches, error 0\n"
              "kind 5 /PTT/C id 1 group 1 bore 50 at 0 branch 1\n"
              "kind 5 /PTT/D id 1 group 1 bore 50 at 0 branch 2\n"
              "\n"
              // No branch of the loop can start a chain: each is left over
              // and walked once, as a piece of its own.
              ".Unexpected branch left over\n"
              ".Processing Branch /PLP/E\n"
              ".BRHEAD True  \n"
              ".Unexpected branch left over\n"
              ".Processing Branch /PLP/F\n"
              ".BRHEAD True  \n"
              ".Unexpected branch left over\n"
              ".Processing Branch /PLP/G\n"
              ".BRHEAD True  \n"
              "--- /PLP: 3 branches, error 0\n"
              "kind 5 /PLP/E id 1 group 1 bore 50 at 0 branch 1\n"
              "kind 5 /PLP/F id 2 group 1 bore 50 at 0 branch 2\n"
              "kind 5 /PLP/G id 3 group 1 bore 50 at 0 branch 3\n"
              "\n"
              "--- end\n")
        << outcome.err;
}

int head_tube_checks() {
    check_output_line("--- checks");
    walk("/PHT", "PIPE");
    walk("/PPB", "PIPE");
    walk("/PTE", "PIPE", true);
    check_output_line("--- end");
    return 0;
}

TEST_F(BranchWalk, HeadTubesAndTubePiecesRunningOnIntoTheNextBranch) {
    const Outcome outcome = check_on_design(head_tube_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(walk_lines(outcome.out),
              "--- checks\n"
              // Half a millimetre is below the offset tolerance: no tube.
              "--- /PHT: 2 branches, error 0\n"
              "kind 5 /PHT/LONG id 1 group 1 bore 80 at 0 branch 2\n"
              "\n"
              // The head tube, the pulled bend and the next branch's head
              // tube are one piece.
              "--- /PPB: 2 branches, error 0\n"
              "kind 5 /PPB/H id 1 group 1 bore 50 at 0 branch 1\n"
              "kind 2 /PPB-EL id 1 group 1 bore 50 at 1 branch 1\n"
              "kind 5 /PPB/K id 1 group 1 bore 50 at 0 branch 2\n"
              "\n"
              // N starts a chain of its own, its head on the tee's run; the
              // end adjustment gives M's head tube and the tee's piece N's id.
              ".New start\n"
              ".Processing Branch /PTE/M\n"
              ".BRHEAD True  \n"
              ".New start\n"
              ".Processing Branch /PTE/N\n"
              ".BRHEAD True  \n"
              "--- /PTE: 2 branches, error 0\n"
              "kind 5 /PTE/M id 2 group 1 bore 50 at 0 branch 1\n"
              "kind 2 /PTE-T id 2 group 1 bore 50 at 1 branch 1\n"
              "kind 5 /PTE/N id 2 group 1 bore 50 at 0 branch 2\n"
              "\n"
              "--- end\n")
        << outcome.err;
}

// Every pipe walked twice over: with each part entry and renumbering traced,
// the end adjustment reading the tube entries entry by entry and then
// through their index; untraced while a run keeps the p-points' answers,
// each p-point evaluated afresh and then answered from what was kept.
int fast_and_plain_path_checks() {
    constexpr std::string_view kPipes[] = {"/PCH", "/PTT", "/PLP", "/PHT", "/PPB", "/PTE", "/ISO-P1"};
    // Once first: the bolting says its method once a session.
    check_output_line("--- first");
    walk("/ISO-P1", "PIPE");
    for (const bool fast : {false, true}) {
        tube_entries_indexed() = fast;
        check_output_line(fast ? "--- indexed" : "--- scanned");
        for (std::string_view pipe : kPipes) walk(pipe, "PIPE", true, 2);
    }
    for (const bool fast : {false, true}) {
        tube_entries_indexed() = fast;
        ppoint_answers_keepable() = fast;
        check_output_line(fast ? "--- kept" : "--- afresh");
        const PpointAnswersKept answers;
        for (std::string_view pipe : kPipes) walk(pipe, "PIPE");
    }
    check_output_line("--- end");
    return 0;
}

TEST_F(BranchWalk, TheIndexedAndKeptPathsWalkAsThePlainOnes) {
    const Outcome outcome = check_on_design(fast_and_plain_path_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    const std::string scanned = between(checks, "--- scanned\n", "--- indexed\n");
    EXPECT_EQ(scanned, between(checks, "--- indexed\n", "--- afresh\n"));
    // The tee's piece and M's head tube take N's id, each renumbering traced.
    EXPECT_NE(scanned.find("is now Part Number: 2"), std::string::npos) << scanned;
    EXPECT_NE(scanned.find("kind 2 /PTE-T id 2 group 1"), std::string::npos) << scanned;
    const std::string afresh = between(checks, "--- afresh\n", "--- kept\n");
    EXPECT_EQ(afresh, between(checks, "--- kept\n", "--- end\n"));
    EXPECT_NE(afresh.find("--- /ISO-P1: 2 branches, error 0"), std::string::npos) << afresh;
}

int sample_pipe_checks() {
    check_output_line("--- checks");
    walk("/ISO-P1", "PIPE");
    walk("/P2-SD", "SPLDRG");
    check_output_line("--- end");
    return 0;
}

TEST_F(BranchWalk, TheSamplePipesMembersAndTheBranchesOfASpoolDrawing) {
    const Outcome outcome = check_on_design(sample_pipe_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // The pipe's three flanged joints of bore 100 take their bolt
              // sets from the catalogue, the nozzle's joint that of the branch
              // it heads: each is bolted without a message.
              "No bolting method is given: NEW is taken\n"
              "--- /ISO-P1: 2 branches, error 0\n"
              // A component entry each; a tube entry for the tube that leaves
              // a flange, an elbow, the tee's run, the reducer (its leave bore)
              // and the weld; none where a flange meets its gasket or the
              // valve. Two-way items of one bore keep their first bore only.
              "kind 1 /ISO-G0 id 1 group 4 bores 100/0/0 at 1 branch 1\n"
              "kind 1 /ISO-FL1 id 2 group 6 bores 100/0/0 at 2 branch 1\n"
              "kind 2 /ISO-FL1 id 3 group 1 bore 100 at 2 branch 1\n"
              "kind 1 /ISO-EL1 id 4 group 3 bores 100/0/0 at 3 branch 1\n"
              "kind 2 /ISO-EL1 id 5 group 1 bore 100 at 3 branch 1\n"
              "kind 1 /ISO-T1 id 6 group 2 bores 100/100/100 at 4 branch 1\n"
              "kind 2 /ISO-T1 id 7 group 1 bore 100 at 4 branch 1\n"
              "kind 1 /ISO-FL2 id 8 group 6 bores 100/0/0 at 5 branch 1\n"
              "kind 1 /ISO-G1 id 9 group 4 bores 100/0/0 at 6 branch 1\n"
              "kind 1 /ISO-V1 id 10 group 6 bores 100/0/0 at 7 branch 1\n"
              "kind 1 /ISO-G2 id 11 group 4 bores 100/0/0 at 8 branch 1\n"
              "kind 1 /ISO-FL3 id 12 group 6 bores 100/0/0 at 9 branch 1\n"
              "kind 2 /ISO-FL3 id 13 group 1 bore 100 at 9 branch 1\n"
              "kind 1 /ISO-R1 id 14 group 2 bores 100/80/0 at 10 branch 1\n"
              "kind 2 /ISO-R1 id 15 group 1 bore 80 at 10 branch 1\n"
              "kind 1 /ISO-W1 id 16 group 3 bores 100/0/0 at 11 branch 1\n"
              "kind 2 /ISO-W1 id 17 group 1 bore 100 at 11 branch 1\n"
              // The branch on the tee's outlet starts a tube of its own.
              "kind 5 /ISO-P1/B2 id 18 group 1 bore 100 at 0 branch 2\n"
              "kind 1 /ISO-EL2 id 19 group 3 bores 100/0/0 at 1 branch 2\n"
              "kind 2 /ISO-EL2 id 20 group 1 bore 100 at 1 branch 2\n"
              "\n"
              // The drawing's branches are those its spools' elements
              // belong to: /P2/B1 alone, walked for the drawing's own items.
              "The element at the TAIL of FLAN /P2-FL2 cannot be reached or takes no part in the joint\n"
              "The bolting of the joint at FLAN /P2-FL2 failed\n"
              "--- /P2-SD: 1 branches, error 0\n"
              "kind 5 /P2/B1 id 1 group 1 bore 50 at 0 branch 1\n"
              "kind 1 /P2-E1 id 2 group 3 bores 50/0/0 at 1 branch 1\n"
              "kind 1 /P2-FL1 id 3 group 6 bores 50/0/0 at 3 branch 1\n"
              "kind 1 /P2-FL2 id 4 group 6 bores 50/0/0 at 7 branch 1\n"
              "\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
