// The branch walk on the sample's /ISO-P1 and on copies of ABC whose
// branches are edited: the components in walk order, forward and backward,
// the branch followed through the tee's leg and the walk back to the tee's
// continuation; the end connections by type; the saved walk states and their
// bound; the trim bores, bore ranks and specification records; and the
// walk's faults (a memberless branch, a branch reached twice, a branch
// connected at both ends at one point, an interrupt), none of which loops.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/branch_walk.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/pipe_header.h"
#include "drawings/isometric/extraction/start_branch.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/iso_shortcuts.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/pplib/evaluation_scope.h"
#include "model/catalogue/pplib/ppoint_answer_memo.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "system/memory/memory_areas.h"
#include "system/process/process_exit.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The pipe section as one line: a fixed record as its kind, a text record as
// kind=text.
std::string walk_pipe_records() {
    const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
    std::string line;
    std::size_t at = 0;
    while (at < words.size()) {
        if (!line.empty()) line += ' ';
        if (words[at] >= 0) {
            line += std::to_string(words[at]);
            at += kIsoRecordWords;
            continue;
        }
        const auto n = static_cast<std::size_t>(words[at + 1]);
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[at + 2 + i]));
        line += std::to_string(words[at]) + "=" + text;
        at += 2 + n;
    }
    return line;
}

// The item numbers (word 9) of the leg records of tees and olets.
std::string leg_items() {
    const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
    std::string line;
    std::size_t at = 0;
    while (at < words.size()) {
        if (words[at] < 0) {
            at += 2 + static_cast<std::size_t>(words[at + 1]);
            continue;
        }
        const int32_t kind = words[at];
        if (kind == 41 || kind == 42 || kind == 46 || kind == 47) {
            line += (line.empty() ? "" : " ") + std::to_string(kind) + ":" + std::to_string(words[at + 8]);
        }
        at += kIsoRecordWords;
    }
    return line;
}

// The catalogue's families plugged as at the module's start-up, the
// sub-mode's areas made and the definitions reset.
void start_walk_checks() {
    KRVPPG();
    CATPPG();
    ISSARE();
    TALVEF();
    // The sample's item codes hold no "/": they are taken as they stand.
    ISOOPT().optionTrace[0] = -1;
    check_output_line("--- checks");
}

void end_walk_checks() {
    ISSEXI();
    check_output_line("--- end");
}

// The walk of one pipe after its header and start branch, as the run does
// it, with the walk's debug lines; backward turns the start branch round.
void walk_of(std::string_view pipe, bool backward = false, bool weld_numbers = false) {
    IsoSharedRecord& shared = iso_shared();
    reset_transfer_section(kPipeSection);
    reset_transfer_section(kMaterialTextSection);
    shared.pipeFailed = 0;
    shared.pipeSkipped = 0;
    MR_Message::ResetErrorOccurred();
    go_to_reference(sample_element(pipe));
    PIPEHD();
    go_to_reference(sample_element(pipe));
    PINIT();
    if (backward) {
        shared.walkBackward = -1;
        shared.walkForward = 0;
    }
    check_output_line("=== walk " + std::string(pipe) + (backward ? " backward" : ""));
    shared.debugLevel = 1;
    shared.weldNumbersOn = weld_numbers ? -1 : 0;
    int32_t interrupt = 0;
    PBRAN(interrupt);
    shared.debugLevel = 0;
    shared.weldNumbersOn = 0;
    check_output_line("=== records " + walk_pipe_records());
    check_output_line("=== legs " + leg_items());
    std::string raised;
    if (interrupt != 0) {
        raised = " interrupted (" + std::to_string(mr_routine_message()->ModuleNumber()) + "," +
                 std::to_string(mr_routine_message()->MessageNumber()) + ")";
    }
    check_output_line(std::string("=== ") + (shared.pipeFailed != 0 ? "failed" : "kept") + raised);
}

// From the child's output of one walk: the components in walk order, the
// walk's notes that a check names, the records of kinds the walk writes
// itself (connection texts, specification names, open ends) and the outcome.
struct WalkSummary {
    std::vector<std::string> components;
    std::vector<std::string> notes;
    std::vector<std::string> ends;
    std::vector<std::string> messages;
    std::string records;
    std::string legs;
    std::string outcome;
};

WalkSummary summary_of(const std::string& out, std::string_view title) {
    WalkSummary summary;
    std::istringstream in(out);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("=== walk ", 0) == 0) {
            inside = line.substr(9) == title;
            continue;
        }
        if (!inside) continue;
        if (line.rfind("Component ", 0) == 0) {
            std::string name = line.substr(10);
            while (!name.empty() && name.back() == ' ') name.pop_back();
            summary.components.push_back(name);
        } else if (line == "Already marked" || line == "Not in list" || line == "Head, tail pos same") {
            summary.notes.push_back(line);
        } else if (line.rfind("(33:", 0) == 0 && line.find("(33:248)") == std::string::npos &&
                   line.find("(33:211)") == std::string::npos && line.find("(33:123)") == std::string::npos) {
            summary.messages.push_back(line.substr(0, line.find(')') + 1));
        } else if (line.rfind("=== legs ", 0) == 0) {
            summary.legs = line.substr(9);
        } else if (line.rfind("=== records ", 0) == 0) {
            summary.records = line.substr(12);
            std::istringstream records(line.substr(12));
            std::string record;
            while (records >> record) {
                for (std::string_view kind : {"-31=", "-32=", "-33=", "-36=", "-26="}) {
                    if (record.rfind(kind, 0) == 0) summary.ends.push_back(record);
                }
            }
        } else if (line.rfind("=== ", 0) == 0) {
            summary.outcome = line.substr(4);
            break;
        }
    }
    return summary;
}

std::string walk_joined(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) line += (line.empty() ? "" : ", ") + item;
    return line;
}

int sample_walk_checks() {
    start_walk_checks();
    walk_of("/ISO-P1");
    walk_of("/ISO-P1", true);
    end_walk_checks();
    return 0;
}

class BranchWalk : public ProjectCommands {};

// Forward from the nozzle: B1 to its tee, B2 through the tee's p-point 3 as
// an offline leg, then back to the tee's continuation and on to B1's tail.
// Backward from B1's tail the same branches are met in the other order, the
// tee's leg still leading into B2.
TEST_F(BranchWalk, TheSamplePipeIsWalkedThroughItsTeeLegBothWays) {
    const Outcome outcome = check_on_design(sample_walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const WalkSummary forward = summary_of(outcome.out, "/ISO-P1");
    EXPECT_EQ(walk_joined(forward.components),
              "GASK ISO-G0, FLAN ISO-FL1, ELBO ISO-EL1, TEE ISO-T1, ELBO ISO-EL2, FLAN ISO-FL2, GASK ISO-G1, "
              "VALV ISO-V1, GASK ISO-G2, FLAN ISO-FL3, REDU ISO-R1, WELD ISO-W1")
        << outcome.out;
    // The nozzle at the head, the specification, then the open ends of B2
    // and of B1 (both butt-welded, a type without an end kind of its own).
    EXPECT_EQ(walk_joined(forward.ends), "-31=ISO-N1, -26=A1, -36=, -36=") << outcome.out;
    EXPECT_EQ(walk_joined(forward.messages), "") << outcome.out;
    // The gasket lies at the head: no tube of no length comes before it.
    EXPECT_NE(forward.records.find("-31=ISO-N1 300 -26=A1 110 "), std::string::npos) << forward.records;
    EXPECT_EQ(forward.outcome, "kept") << outcome.out;
    // The tee's branch leg carries no item of its own.
    EXPECT_EQ(forward.legs.substr(0, 5), "46:0 ") << forward.legs;

    const WalkSummary backward = summary_of(outcome.out, "/ISO-P1 backward");
    EXPECT_EQ(walk_joined(backward.components),
              "WELD ISO-W1, REDU ISO-R1, FLAN ISO-FL3, GASK ISO-G2, VALV ISO-V1, GASK ISO-G1, FLAN ISO-FL2, "
              "TEE ISO-T1, ELBO ISO-EL2, ELBO ISO-EL1, FLAN ISO-FL1, GASK ISO-G0")
        << outcome.out;
    EXPECT_EQ(backward.ends.front(), "-36=") << outcome.out;
    EXPECT_EQ(backward.ends.back(), "-31=ISO-N1") << outcome.out;
}

// The walk both ways: a member's place in its branch found by the long
// search, then looked up; the second time the walks must write the same.
int both_ways_walk_checks() {
    start_walk_checks();
    for (const bool shortcuts : {false, true}) {
        iso_set_shortcuts(shortcuts);
        check_output_line(shortcuts ? "--- looked up" : "--- searched");
        walk_of("/ISO-P1");
        walk_of("/ISO-P1", true);
        std::size_t looked_up = 0;
        for (const auto& [branch, list] : iso_walk().memberLists) looked_up += list.places.size();
        check_output_line("places " + std::string(looked_up > 0 ? "made" : "none"));
    }
    iso_set_shortcuts(true);
    end_walk_checks();
    return 0;
}

TEST_F(BranchWalk, AMembersPlaceLookedUpWalksAsTheSearchDid) {
    const Outcome outcome = check_on_design(both_ways_walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t searched = outcome.out.find("--- searched");
    const std::size_t looked_up = outcome.out.find("--- looked up");
    ASSERT_NE(searched, std::string::npos) << outcome.out;
    ASSERT_NE(looked_up, std::string::npos) << outcome.out;
    std::string first = outcome.out.substr(searched + 12, looked_up - searched - 12);
    std::string second = outcome.out.substr(looked_up + 13, outcome.out.find("--- end") - looked_up - 13);
    EXPECT_NE(first.find("places none"), std::string::npos) << first;
    EXPECT_NE(second.find("places made"), std::string::npos) << second;
    first.resize(first.find("places "));
    second.resize(second.find("places "));
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("=== kept"), std::string::npos) << first;
}

// The walk both ways: each p-point evaluated afresh at every read and each
// catalogue text's compiled form read, then the p-points answered from what
// the walk kept and the element's names looked at first; the walks must
// write the same records, material texts, debug lines and messages.
int kept_ppoint_walk_checks() {
    start_walk_checks();
    for (const bool fast : {false, true}) {
        ppoint_answers_keepable() = fast;
        compiled_forms_looked_up_first() = fast;
        check_output_line(fast ? "--- kept" : "--- afresh");
        for (const bool backward : {false, true}) {
            walk_of("/ISO-P1", backward);
            std::string texts;
            for (const int32_t word : HQIXIR(ISOSEC(kMaterialTextSection))) texts += " " + std::to_string(word);
            check_output_line("=== texts" + texts);
        }
    }
    ppoint_answers_keepable() = true;
    compiled_forms_looked_up_first() = true;
    end_walk_checks();
    return 0;
}

TEST_F(BranchWalk, KeptPpointAnswersWalkAsEvaluatingAfreshDid) {
    const Outcome outcome = check_on_design(kept_ppoint_walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t afresh = outcome.out.find("--- afresh");
    const std::size_t kept = outcome.out.find("--- kept");
    const std::size_t end = outcome.out.find("--- end");
    ASSERT_TRUE(afresh != std::string::npos && kept != std::string::npos && end != std::string::npos) << outcome.out;
    const std::string first = outcome.out.substr(afresh + 10, kept - afresh - 10);
    EXPECT_EQ(first, outcome.out.substr(kept + 8, end - kept - 8));
    EXPECT_NE(first.find("=== kept"), std::string::npos) << first;
    EXPECT_NE(first.find("=== texts "), std::string::npos) << first;
}

// ---- The walk's faults -------------------------------------------------------------------

int fault_walk_checks() {
    start_walk_checks();
    walk_of("/ISO-P8");
    walk_of("/ISO-P9");
    walk_of("/ISO-P1");
    // An interrupt between components stops the walk at once.
    SYTRPI();
    std::raise(SIGINT);
    walk_of("/ISO-P9");
    SYUTRI();
    end_walk_checks();
    return 0;
}

// /ISO-P8: one memberless branch whose head and tail coincide. /ISO-P9: one
// memberless branch of 1 m. /ISO-P1 with B2's tail connected back to B1, so
// that B1 is reached a second time.
class BranchWalkFaults : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) {
                                std::string edited = text;
                                const std::string tail = "TPOS (2500 -19000 2000)  TDIR (-1 0 0)  TBOR 100  TCON \"BWD\"";
                                edited.replace(edited.find(tail), tail.size(), tail + "  TREF /ISO-P1/B1");
                                const std::string pipe = "            PIPE /ISO-P1  PSPE /A1  REV 2\n";
                                edited.insert(edited.find(pipe),
                                              "            PIPE /ISO-P8  PSPE /A1\n"
                                              "                BRAN /ISO-P8/B1  PSPE /A1  HPOS (0 -25000 0)  HDIR (1 0 0)  "
                                              "HBOR 100  TPOS (0.5 -25000 0)  TDIR (1 0 0)  TBOR 100  HSTU /A1-TUBE-100\n"
                                              "            PIPE /ISO-P9  PSPE /A1\n"
                                              "                BRAN /ISO-P9/B1  PSPE /A1  HPOS (0 -26000 0)  HDIR (1 0 0)  "
                                              "HBOR 100  TPOS (1000 -26000 0)  TDIR (1 0 0)  TBOR 100  HSTU /A1-TUBE-100\n");
                                return edited;
                            }}});
    }
};

TEST_F(BranchWalkFaults, BadBranchesFailThePipeAndNoBranchIsWalkedTwice) {
    const Outcome outcome = check_on_design(fault_walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const WalkSummary coincident = summary_of(outcome.out, "/ISO-P8");
    EXPECT_EQ(coincident.outcome, "failed") << outcome.out;
    const WalkSummary memberless = summary_of(outcome.out, "/ISO-P9");
    EXPECT_EQ(walk_joined(memberless.components), "") << outcome.out;
    // The one tube head to tail comes before the tail's open end.
    const std::string records = checks_of(outcome.out);
    EXPECT_NE(records.find("100 -39=HSTU_"), std::string::npos) << records;
    // B1 reached again from B2's tail is not walked a second time.
    const WalkSummary ring = summary_of(outcome.out, "/ISO-P1");
    EXPECT_EQ(ring.components.size(), 12U) << outcome.out;
    EXPECT_EQ(walk_joined(ring.notes), "Already marked") << outcome.out;
    const std::size_t interrupted = records.find("=== walk /ISO-P9", records.find("=== walk /ISO-P1"));
    ASSERT_NE(interrupted, std::string::npos) << records;
    const std::string rest = records.substr(interrupted);
    EXPECT_NE(rest.find("=== kept interrupted (33,472)"), std::string::npos) << rest;
    EXPECT_EQ(rest.find("=== records -6=/ISO-P9 100"), std::string::npos) << rest;
}

// B2's head and tail both connected to the tee at its p-point 3.
class BranchWalkBothEnds : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) {
                                std::string edited = text;
                                const std::string tail = "TPOS (2500 -19000 2000)  TDIR (-1 0 0)  TBOR 100  TCON \"BWD\"";
                                edited.replace(edited.find(tail), tail.size(),
                                               "TPOS (1500 -19000 1104.8)  TDIR (0 0 -1)  TBOR 100  TCON \"BWD\"  "
                                               "TREF /ISO-T1");
                                return edited;
                            }}});
    }
};

int both_ends_checks() {
    start_walk_checks();
    walk_of("/ISO-P1");
    end_walk_checks();
    return 0;
}

TEST_F(BranchWalkBothEnds, ABranchWithBothEndsAtTheLegIsNotEntered) {
    const Outcome outcome = check_on_design(both_ends_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const WalkSummary walk = summary_of(outcome.out, "/ISO-P1");
    EXPECT_EQ(walk_joined(walk.notes), "Head, tail pos same") << outcome.out;
    EXPECT_EQ(walk_joined(walk.messages), "(33:163)") << outcome.out;
    EXPECT_EQ(walk.outcome, "failed") << outcome.out;
    EXPECT_EQ(std::count(walk.components.begin(), walk.components.end(), "ELBO ISO-EL2"), 0) << outcome.out;
}

// ---- Saved states, end connections, bores and specifications ------------------------------

void walk_say(const std::string& line) { check_output_line(line); }

std::string leg_text(int32_t code, int32_t ppoint, const IsoReference& reference, bool more) {
    return std::to_string(code) + "@" + std::to_string(ppoint) + " " + std::to_string(reference[0]) + "/" +
           std::to_string(reference[1]) + (more ? " more" : " last");
}

void saved_state_checks() {
    IsoWalkWords& walk = iso_walk();
    IsoSharedRecord& shared = iso_shared();
    recreate_detail_list(kPendingLegsIndex);
    go_to_reference(sample_element("/ISO-T1"));
    walk.moveCode = name_code("NEXT");
    walk.farEndPos = {1.5F, -2.5F, 3.25F};
    walk.lastSpecText = "SPEC TEXT";
    walk.nextTubeLabel = "LSTU_1/2";
    walk.legCounter = 7;
    shared.walkBackward = -1;
    SAVEST();
    SAVLEG(47, 2);
    SAVERF({11, 12});
    SAVLEG(46, 3);
    SAVERF({21, 22});
    walk = IsoWalkWords{};
    shared.walkBackward = 0;
    go_to_reference(sample_element("/ISO-P1"));
    int32_t code = 0;
    int32_t ppoint = 0;
    IsoReference reference{};
    bool more = false;
    RESTST(code, ppoint, reference, more);
    walk_say("leg " + leg_text(code, ppoint, reference, more));
    walk_say("restored: " + std::to_string(walk.farEndPos[2]).substr(0, 4) + " " + walk.lastSpecText + " " +
        walk.nextTubeLabel + " " + std::to_string(walk.legCounter) + " " + std::to_string(shared.walkBackward) +
        (current_reference() == sample_element("/ISO-T1") ? " at the tee" : " elsewhere"));
    RESTST(code, ppoint, reference, more);
    walk_say("leg " + leg_text(code, ppoint, reference, more));
    walk_say("words left " + std::to_string(HQLNIR(shared.detailList[kPendingLegsIndex])));

    // Twenty saved states fill the levels; the next is refused and its legs
    // go nowhere.
    shared.pipeFailed = 0;
    MR_Message::ResetErrorOccurred();
    for (int k = 0; k < kOfflegLevels; ++k) {
        SAVEST();
        SAVLEG(96, 2);
    }
    const int32_t full = HQLNIR(shared.detailList[kPendingLegsIndex]);
    walk_say("full: failed " + std::to_string(shared.pipeFailed));
    SAVEST();
    SAVLEG(200, 3);
    walk_say("one more: failed " + std::to_string(shared.pipeFailed) + ", (" +
        std::to_string(mr_routine_message()->ModuleNumber()) + "," +
        std::to_string(mr_routine_message()->MessageNumber()) + "), words " +
        (HQLNIR(shared.detailList[kPendingLegsIndex]) == full ? "unchanged" : "changed"));
    int taken = 0;
    while (HQLNIR(shared.detailList[kPendingLegsIndex]) > 0 && taken < 100) {
        RESTST(code, ppoint, reference, more);
        ++taken;
    }
    walk_say("taken " + std::to_string(taken) + ", last " + std::to_string(code));
}

// Open ends by their connection type, a reference that cannot be reached,
// and an equipment trim, which writes no open end.
void end_connection_checks() {
    IsoWalkWords& walk = iso_walk();
    const IsoReference own = sample_element("/ISO-P1/B1");
    go_to_reference(own);
    walk.endOfBranch = 0;
    walk.axisWritten = -1;
    for (std::string_view type : {"OPEN", "CLOS", "VENT", "DRAN", "BWD"}) {
        reset_transfer_section(kPipeSection);
        walk.walkConn = pack_name(type);
        CONNNE(false, {}, own);
        walk_say(std::string(type) + ": " + walk_pipe_records());
    }
    reset_transfer_section(kPipeSection);
    walk.walkConn = name_code("CLOS");
    CONNNE(false, {8193, 999999}, own);
    walk_say("unreachable: " + walk_pipe_records());
    reset_transfer_section(kPipeSection);
    iso_shared().equipmentTrim = -1;
    CONNNE(false, {}, own);
    iso_shared().equipmentTrim = 0;
    walk_say("trim: [" + walk_pipe_records() + "]");
}

std::string bores_text() {
    std::string line;
    for (float b : iso_walk().trimBores) line += (line.empty() ? "" : " ") + std::to_string(static_cast<int>(b));
    return line;
}

void bore_and_key_checks() {
    // The reducer arrives at 100 (p-point 1) and leaves at 80 (p-point 2).
    go_to_reference(sample_element("/ISO-R1"));
    BORTRM(200.0F, 2, -1.0F, -1.0F);
    walk_say("trim 200 80 - -: " + bores_text());
    BORTRM(100.0F, 1, 80.0F, -1.0F);
    walk_say("trim 100 100 80 -: " + bores_text());
    BORTRM(100.0F, 1, 80.0F, 50.0F);
    walk_say("trim 100 100 80 50: " + bores_text());
    BORTRM(150.0F, 2, 80.0F, 50.0F);
    walk_say("trim 150 80 80 50: " + bores_text());
    for (int32_t ppoint : {1, 2}) {
        std::array<int32_t, 4> key{'R', 'C', 'B', 'W'};
        GETYKY(sample_element("/ISO-R1"), ppoint, key);
        walk_say("rank at " + std::to_string(ppoint) + ": " + std::string(1, static_cast<char>(key[1])));
    }
}

void specification_checks() {
    IsoWalkWords& walk = iso_walk();
    reset_transfer_section(kPipeSection);
    const IsoReference a1 = sample_element("/A1");
    const IsoReference steel = sample_element("/STEEL");
    const IsoReference component = sample_element("/ISO-V1");
    walk.lastSpec = a1;
    for (const IsoReference& spec : {a1, steel, steel, a1}) {
        go_to_reference(spec);
        SPECHC(" ", component, name_code("VALV"));
    }
    walk_say("specifications: " + walk_pipe_records());
    // The first specification of the pipe is kept; another one is reported
    // once (the item-list switch would pass the check over).
    ISOOPT().optionTrace[0] = 0;
    MR_Message::ResetErrorOccurred();
    walk.firstSpec = {};
    walk.specMixReported = 0;
    for (const IsoReference& spec : {a1, a1, steel, steel}) {
        walk.currentSpec = spec;
        CHKSPC();
    }
    walk_say(std::string("mixed: ") + (walk.specMixReported != 0 ? "reported" : "not reported"));
}

int state_checks() {
    start_walk_checks();
    saved_state_checks();
    end_connection_checks();
    bore_and_key_checks();
    specification_checks();
    end_walk_checks();
    return 0;
}

TEST_F(BranchWalk, SavedStatesEndConnectionsBoresAndSpecifications) {
    const Outcome outcome = check_on_design(state_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    for (std::string_view expected : {
             // Legs come back last added first, the frame's state with them,
             // and the frame goes with its last leg.
             "leg 46@3 21/22 more\n", "restored: 3.25 SPEC TEXT LSTU_1/2", " 7 -1 at the tee\n",
             "leg 47@2 11/12 last\n", "words left 0\n",
             "full: failed 0\n", "one more: failed -1, (33,399), words unchanged\n", "taken 20, last 96\n",
             "OPEN: -32=\n", "CLOS: -33=\n", "VENT: -34=\n", "DRAN: -35=\n", "BWD: -36=\n",
             "(33:781)", "unreachable: -33=\n", "trim: []\n",
             "trim 200 80 - -: 200 80 0 -1\n", "trim 100 100 80 -: 100 80 0 -1\n",
             "trim 100 100 80 50: 100 80 50 50\n", "trim 150 80 80 50: 150 80 50 50\n",
             "rank at 1: 1\n", "rank at 2: 2\n",
             "specifications: -26=STEEL -26=A1\n", "(33:235)", "mixed: reported\n"}) {
        EXPECT_NE(checks.find(expected), std::string::npos) << expected << "\n" << checks;
    }
    std::size_t mixed = 0;
    for (std::size_t at = checks.find("(33:235)"); at != std::string::npos; at = checks.find("(33:235)", at + 1)) ++mixed;
    EXPECT_EQ(mixed, 1U) << checks;
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// ---- Connections to other pipes and the open point of a connection array -------------------

// /ISO-P1/B1's tail connected to the head of /ISO-P7/B1, a branch of another
// pipe whose first member is a weld at that point; a cap in /ISO-P1/B2 whose
// connection array names an element beside its legs.
class BranchWalkConnections : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) {
                                std::string edited = text;
                                const std::string b1_tail = "TBOR 80  TCON \"BWD\"";
                                const std::size_t b1 = edited.find(b1_tail, edited.find("BRAN /ISO-P1/B1"));
                                edited.replace(b1, b1_tail.size(), b1_tail + "  TREF /ISO-P7/B1");
                                const std::string elbow = "ELBO /ISO-EL2  POS (1500 -19000 2000)  ORI (90 90 0)  ANGL 90  "
                                                          "SPRE /A1-ELBO-100-LR  LSTU /A1-TUBE-100\n";
                                edited.insert(edited.find(elbow) + elbow.size(),
                                              "                    CAP /ISO-C1  POS (2500 -19000 2000)  CRFA (/ISO-P1/B1)\n");
                                const std::string pipe = "            PIPE /ISO-P1  PSPE /A1  REV 2\n";
                                edited.insert(edited.find(pipe),
                                              "            PIPE /ISO-P7  PSPE /A1\n"
                                              "                BRAN /ISO-P7/B1  PSPE /A1  HPOS (1500 -16500 1000)  HDIR (0 1 0)  "
                                              "HBOR 80  HREF /ISO-P1/B1  TPOS (1500 -15000 1000)  TDIR (0 1 0)  TBOR 80  "
                                              "HSTU /A1-TUBE-80\n"
                                              "                    WELD /ISO-W7  POS (1500 -16500 1000)  ORI (0 0 90)  "
                                              "SPRE /A1-WELD-100  LSTU /A1-TUBE-80\n");
                                return edited;
                            }}});
    }
};

int connection_checks() {
    start_walk_checks();
    IsoWalkWords& walk = iso_walk();
    ISOOPT().optionTrace[0] = -1;
    // Welds at connections with other branches are drawn.
    ISOOPT().continuationBits = 1 | 8;
    walk_of("/ISO-P1", false, true);
    walk_say("implied weld letter " + std::to_string(walk.impliedWeldLetter) + ", implied " +
             std::to_string(walk.impliedWeld));

    // The cap is reached from B1 while the tee's two legs are saved, its
    // branch leg last: the array names more than the cap's legs, so that leg
    // is taken as it stands, its record written, and the walk does not go on
    // here; the tee's continuation leg is left for the branch end.
    IsoSharedRecord& shared = iso_shared();
    go_to_reference(sample_element("/ISO-P1"));
    PINIT();
    recreate_detail_list(kPendingLegsIndex);
    reset_transfer_section(kPipeSection);
    go_to_reference(sample_element("/ISO-T1"));
    walk.compOrigin = {1500.0F, -19000.0F, 1000.0F};
    walk.restartState = 0;
    shared.walkForward = -1;
    shared.walkBackward = 0;
    SAVEST();
    SAVLEG(47, 2);
    SAVLEG(46, 3);
    SAVERF(sample_element("/ISO-P1/B2"));
    const bool goes_on = NEXCOM(sample_element("/ISO-P1/B1"), sample_element("/ISO-C1"), 0);
    walk_say(std::string("cap: ") + (goes_on ? "goes on" : "does not go on") + ", records " + walk_pipe_records() +
             ", legs left " + (HQLNIR(shared.detailList[kPendingLegsIndex]) > 0 ? "yes" : "no"));
    end_walk_checks();
    return 0;
}

TEST_F(BranchWalkConnections, AWeldAtAForeignHeadIsImpliedAndAnInconsistentArrayTakesTheNextLeg) {
    const Outcome outcome = check_on_design(connection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("implied weld letter -1, implied -1\n"), std::string::npos) << checks;
    // The weld record of the implied weld comes after B1's last component.
    const std::size_t records = checks.find("=== records ");
    ASSERT_NE(records, std::string::npos) << checks;
    const std::string line = checks.substr(records, checks.find('\n', records) - records);
    EXPECT_NE(line.rfind(" 120"), std::string::npos) << line;
    EXPECT_NE(checks.find("cap: does not go on, records 46 120, legs left yes\n"), std::string::npos) << checks;
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// ---- The part numbers of implied tubes -----------------------------------------------------

// The part number (word 9 in millions) of each implied tube in walk order.
std::string tube_part_numbers() {
    const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
    std::string line;
    std::size_t at = 0;
    while (at < words.size()) {
        if (words[at] < 0) {
            at += 2 + static_cast<std::size_t>(words[at + 1]);
            continue;
        }
        if (words[at] == 100) line += (line.empty() ? "" : " ") + std::to_string(words[at + 8] / 1000000);
        at += kIsoRecordWords;
    }
    return line;
}

// Every component of /ISO-P1 numbered 1 with a leave-tube number of its own
// (20 and up in member order, B2's elbow 31), the branches' head tubes 5 and 6.
int tube_part_number_checks() {
    start_walk_checks();
    ISOOPT().IOPT[24] = 10;
    int32_t number = 20;
    for (std::string_view member : {"/ISO-G0", "/ISO-FL1", "/ISO-EL1", "/ISO-T1", "/ISO-FL2", "/ISO-G1", "/ISO-V1",
                                    "/ISO-G2", "/ISO-FL3", "/ISO-R1", "/ISO-W1", "/ISO-EL2"}) {
        go_to_reference(sample_element(member));
        DPUTI(name_code("PTNO"), 1);
        DPUTI(name_code("PTNT"), member == "/ISO-EL2" ? 31 : number++);
    }
    go_to_reference(sample_element("/ISO-P1/B1"));
    DPUTI(name_code("PTNH"), 5);
    go_to_reference(sample_element("/ISO-P1/B2"));
    DPUTI(name_code("PTNH"), 6);
    db_clear_error();
    walk_of("/ISO-P1");
    walk_say("tubes " + tube_part_numbers());
    walk_of("/ISO-P1", true);
    walk_say("tubes " + tube_part_numbers());
    end_walk_checks();
    return 0;
}

// A tube is numbered by what it belongs to, not by the component it runs
// to: the one after a component by that component (forward, the member
// before; backward, the member itself; at the tail, the last member), the one
// from a branch head by the branch.
TEST_F(BranchWalk, ATubeTakesThePartNumberOfTheComponentItLeavesOrOfItsBranch) {
    const Outcome outcome = check_on_design(tube_part_number_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("tubes 21 22 6 31 23 28 29 30\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("tubes 30 29 28 23 6 31 22 21\n"), std::string::npos) << checks;
    EXPECT_EQ(summary_of(outcome.out, "/ISO-P1").outcome, "kept") << outcome.out;
    EXPECT_EQ(summary_of(outcome.out, "/ISO-P1 backward").outcome, "kept") << outcome.out;
}

}  // namespace
}  // namespace krv::testing
