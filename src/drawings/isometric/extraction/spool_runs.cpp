// The spool runs: each entry of the spool add list drawn on its own, or all
// of them at once in a system, from the branches the entries name; and the
// marking of branches that enter a spool, leave it and enter it again, so
// that the walk takes them twice.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/branch_walk.h"
#include "drawings/isometric/extraction/flange_joint.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/spool_detection.h"
#include "drawings/isometric/extraction/spool_detection_support.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/options/detail_command.h"
#include "drawings/isometric/extraction/start_branch.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/spool/engine/spool_entries.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Ref = std::array<int32_t, 2>;

// Raised by SPLISO after the message of the group state, with the entry's reference as its first
// argument. SPLSYS raises the state message alone.
constexpr int32_t kEntryNotDrawn = 160;
// The messages of the group states 1 to 4.
constexpr std::array<int32_t, 4> kStateMessages{258, 259, 260, 262};
// Rows of a spool table and branches of an entry read at most.
constexpr int32_t kSpoolRows = 500;

// Sets pipeFailed for whatever state is passed, but raises a message only for states 1 to 4. The
// numbers have a gap, so they are looked up and not counted from a base: state 3 gives 260, state
// 4 gives 262.
void report_state(int32_t state) {
    iso_shared().pipeFailed = kRoutineTrue;
    if (state >= 1 && state <= static_cast<int32_t>(kStateMessages.size())) {
        MSGERR(kStateMessages[static_cast<std::size_t>(state - 1)]);
    }
}

// The branches the element is made of, at most 500; elements that are no
// branch are passed over.
std::vector<Ref> entry_branches(const Ref& element, int32_t type) {
    // A reference takes two words, so 500 branches need 1000 words.
    std::vector<int32_t> words(2 * kSpoolRows, 0);
    int32_t count = 0;
    int32_t status = 0;
    // The outcome is kept in status, so the kernel error can be cleared before status is tested. A
    // failed read gives an empty list.
    GATREF(element, type, name_code("SPLPAR"), 1, kSpoolRows, iso_names::kBranch, words, count, status);
    db_clear_error();
    std::vector<Ref> branches;
    if (status != 0) return branches;
    // Keeps the loop inside the buffer whatever count comes back: the last possible k, 499, reads
    // words 998 and 999.
    count = std::clamp(count, int32_t{0}, kSpoolRows);
    for (int32_t k = 0; k < count; ++k) {
        const Ref branch{words[static_cast<std::size_t>(2 * k)], words[static_cast<std::size_t>(2 * k + 1)]};
        if (is_null_reference(branch)) continue;
        const DB_StackGuard keep;
        if (go_to_reference(branch) && current_element_type() == iso_names::kBranch) branches.push_back(branch);
        db_clear_error();
    }
    // Branches keep the order of the read and are not checked for duplicates; SPLSYS does that
    // itself before it adds them.
    return branches;
}

// The third word says how often the branch is detailed. It starts as 1, and SPLBYP raises it to 2
// for a branch that enters a spool twice. Without a branch list the call does nothing.
void add_branch(const Ref& branch) {
    const int32_t list = iso_shared().detailList[kBranchListIndex];
    if (list == 0) return;
    const std::array<int32_t, kDetailEntryWords> entry{branch[0], branch[1], 1};
    HADDIA(list, 0, entry, kDetailEntryWords);
}

// The element that the first row of the piece's spool table lists; false
// when the table has no row or the element cannot be reached.
bool first_listed_reachable(const Ref& piece, int32_t type) {
    std::array<int32_t, 3> row{};
    int32_t count = 0;
    int32_t status = 0;
    GATINT(piece, type, name_code("SPLLST"), 1, 3, 0, row, count, status);
    db_clear_error();
    // The first two words of a row are the element's reference, so fewer than two words read means
    // there is nothing to go to.
    if (status != 0 || count < 2) return false;
    const DB_StackGuard keep;
    const bool reached = go_to_reference(std::array<int32_t, 2>{row[0], row[1]});
    db_clear_error();
    return reached;
}

// Extracts the entry made current from the branch list built for it;
// false when the run is to stop.
bool extract_spool() {
    // The result only says whether the caller may go on. An entry that PINIT2 fails or that cannot
    // be reached is passed over with true; only an abort from ISPIPE gives false and sets
    // runStopped.
    IsoSharedRecord& shared = iso_shared();
    // Needs the finished branch list, since it rewrites the counts in it, and must come before
    // ISPIPE draws from them.
    SPLBYP();
    // Clears a failure left by an earlier entry, so that the test below sees only what PINIT2
    // reports.
    shared.pipeFailed = 0;
    PINIT2();
    if (is_true_word(shared.pipeFailed)) return true;
    const SpoolEntry entry = spool_entry(shared.currentDetail);
    // In a system the list stands for all entries together, so no single entry is made current.
    if (!is_true_word(shared.systemMode) && !go_to_reference(entry.element)) return true;
    shared.singleBranch = 0;
    int32_t abort = 0;
    ISPIPE(abort);
    if (is_true_word(abort)) {
        shared.runStopped = kRoutineTrue;
        return false;
    }
    return true;
}

}  // namespace

// One set of words for the whole program, zeroed by its member initialisers at the first call.
// Callers get a reference, so what they write stays for later calls.
IsoSpoolWords& iso_spool_words() {
    static IsoSpoolWords words;
    return words;
}

void SPLISO(int32_t count) {
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_spooling/SPLISO");
    IsoSharedRecord& shared = iso_shared();
    shared.systemMode = 0;
    for (int32_t k = 1; k <= count; ++k) {
        // Entries count from 1. The current index must be set before anything below runs, because
        // extract_spool and the weld tests in IJWREC find the entry being drawn through it.
        shared.currentDetail = k;
        const SpoolEntry entry = spool_entry(k);
        // 1 stands for a drawing and 2 for a single piece. CONSPL reads this to name either the
        // drawing or the piece a connected element belongs to.
        shared.spoolRun = entry.type == spool_names::kSpoolDrawing ? 1 : 2;
        // Starts as a failure, so an entry that cannot be reached or fails its check is reported
        // as state 1, message 258. Only spoolGroupState can turn it into 0.
        int32_t state = 1;
        if (go_to_reference(entry.element)) {
            int32_t status = 0;
            if (shared.spoolRun == 1) {
                spoolDrawingCheck(entry.element.data(), status);
            } else if (!first_listed_reachable(entry.element, entry.type)) {
                status = 1;
            }
            if (status == 0) spoolGroupState(entry.element.data(), state);
        }
        db_clear_error();
        if (state != 0) {
            report_state(state);
            MRSREF(1, entry.element);
            MSGERR(kEntryNotDrawn);
            // A refused entry does not end the run; the next ones are still tried.
            continue;
        }
        // Each entry gets a list of its own, otherwise the branches of the entry before would be
        // drawn again with this one.
        recreate_detail_list(kBranchListIndex);
        for (const Ref& branch : entry_branches(entry.element, entry.type)) add_branch(branch);
        if (!extract_spool()) break;
    }
    shared.spoolRun = 0;
}

void SPLSYS(int32_t count) {
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_spooling/SPLSYS");
    IsoSharedRecord& shared = iso_shared();
    // State 4, message 262, stands when there is no add list to ask about.
    int32_t state = 4;
    const int32_t list = shared.detailList[kSpoolAddListIndex];
    if (list != 0) spoolGroupStateList(list, state);
    db_clear_error();
    if (state != 0) {
        report_state(state);
        // The state covers the whole list, so one that is not 0 leaves the entire system undrawn,
        // unlike SPLISO, which refuses entry by entry.
        return;
    }
    shared.spoolRun = 1;
    recreate_detail_list(kBranchListIndex);
    for (int32_t k = 1; k <= count; ++k) {
        const SpoolEntry entry = spool_entry(k);
        for (const Ref& branch : entry_branches(entry.element, entry.type)) {
            // Two entries can be made of the same branch; it must be listed only once or it would
            // be drawn once per entry.
            if (branch_in_run(branch)) continue;
            if (walk_debugging()) {
                std::string name;
                PIPNAM(branch, name);
                walk_debug("Adding " + name + " to branch list");
            }
            add_branch(branch);
        }
    }
    shared.currentDetail = 1;
    // There is no further entry to hold back, so the result is not needed.
    extract_spool();
    shared.spoolRun = 0;
}

// Follows each branch through four states: 0 not yet in a spool, 1 inside, 2 left again, 3 entered
// a second time. Members that are kept, kept, skipped, kept give 1, 1, 2, 3, and the branch is
// marked. Skipped members before the first kept one leave the state at 0, and 3 is final, so a
// third entry still gives a count of 2.
void SPLBYP() {
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_spooling/SPLBYP");
    const int32_t list = iso_shared().detailList[kBranchListIndex];
    const int32_t entries = detail_entry_count(list);
    for (int32_t k = 1; k <= entries; ++k) {
        // List words count from 1: the reference of entry k lies at at + 1 and at + 2, its detail
        // count at at + 3.
        const int32_t at = kDetailEntryWords * (k - 1);
        const Ref branch{HGETI1(list, at + 1), HGETI1(list, at + 2)};
        const DB_StackGuard keep;
        if (!go_to_reference(branch)) {
            db_clear_error();
            return;
        }
        int32_t state = 0;
        for (const Ref& member : walk_members(branch)) {
            if (!go_to_reference(member)) continue;
            bool skip = false;
            // Tests the member just made current. A member that cannot be reached never gets here
            // and leaves the state as it was.
            SPLSKP(true, false, skip);
            if (!skip) {
                if (state == 0) state = 1;
                if (state == 2) state = 3;
            } else if (state == 1) {
                state = 2;
            }
        }
        db_clear_error();
        if (state != 3) continue;
        HPUTI1(list, at + 3, 2);
        if (walk_debugging()) {
            // The loop left a member current, so the branch is made current again before its
            // description is asked for.
            go_to_reference(branch);
            std::string text;
            CMPDSC(text);
            walk_debug("Flag to detail twice " + text);
        }
    }
}

}  // namespace krv
