/*
 * Collects the branches to be drawn in one detail list and picks the entry the walk starts at and
 * its direction. For a single pipe, PINIT empties, fills and evaluates the list in one call. In
 * system mode PINIT1 appends branches call by call, and PINIT2 chooses once they are all in. The
 * choice is made on a copy of the list, and the visit count of the chosen entry is written back to
 * the list element. Results and failures are left in the shared record, so PINIT2 relies on what
 * the PINIT1 calls before it stored there.
 */
#include "drawings/isometric/extraction/start_branch.h"

#include <array>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr int32_t kNoBranches = 159;
constexpr int32_t kAllFlagged = 196;
constexpr int32_t kStartTrace = 211;
constexpr int32_t kHeadUnreachable = 331;
constexpr int32_t kTailUnreachable = 332;
constexpr int32_t kNoNozzle = 190;
constexpr int32_t kNoTrimStart = 631;
constexpr int32_t kNozzle = name_code("NOZZ");
// An entry is stored flat as the two words of the branch reference followed by its visit count;
// both the branch list and the remove list are stepped through in this size.
constexpr int32_t kEntryWords = 3;

struct Entry {
    ElementRef branch{};
    int32_t visits = 0;
};

// Zero means that no list element exists yet, so callers that read or append test for it first.
int32_t list_element() { return iso_shared().detailList[kBranchListIndex]; }

// Returns a copy, so later changes to the element, such as set_visits, do not show in it. A
// missing list gives an empty vector.
std::vector<Entry> entries() {
    std::vector<Entry> list;
    const int32_t element = list_element();
    if (element == 0) return list;
    const std::span<int32_t> words = HQIXIR(element);
    // The bound leaves out an incomplete last group: 7 words give two entries and the seventh word
    // is ignored.
    for (std::size_t i = 0; i + kEntryWords <= words.size(); i += kEntryWords) list.push_back({{words[i], words[i + 1]}, words[i + 2]});
    return list;
}

void set_visits(int32_t index, int32_t visits) {
    // Positions in the element count from 1 and the visit count is the third word of its entry, so
    // index 2 addresses word 6.
    HPUTI1(list_element(), kEntryWords * index, visits);
}

void recreate_list() { recreate_detail_list(kBranchListIndex); }

void add_entry(const ElementRef& branch) {
    const int32_t element = list_element();
    if (element == 0) return;
    // A new entry starts with a count of 1, which take_start relies on when it lowers the count in
    // system mode.
    const std::array<int32_t, kEntryWords> words{branch[0], branch[1], 1};
    // Writing one past the present length appends: with two entries stored, the third goes in from
    // word 7. The list is not searched for the branch first.
    HPUTIA(element, HQLNIR(element) + 1, words, kEntryWords);
}

bool on_remove_list(const ElementRef& branch) {
    const int32_t element = iso_shared().detailList[kRemoveListIndex];
    if (element == 0) return false;
    const std::span<int32_t> words = HQIXIR(element);
    for (std::size_t i = 0; i + kEntryWords <= words.size(); i += kEntryWords) {
        // The two reference words decide the match; the third word of the entry plays no part.
        if (words[i] == branch[0] && words[i + 1] == branch[1]) return true;
    }
    return false;
}

// The branch flag of the current element, false when it cannot be read.
bool branch_flagged() {
    int32_t flag = 0;
    DGETL(iso_names::kBranchFlag, flag);
    if (db_last_error() != 0) {
        // The error is cleared so that a flag that cannot be read is not taken for the failure of
        // a later database call.
        db_clear_error();
        return false;
    }
    return is_true_word(flag);
}

void trace(std::string_view line) {
    if (iso_shared().debugLevel > 0) TTYTRL(line);
}

bool bolt_run() { return is_true_word(iso_shared().boltRun); }

// Raised as an error, or in a bolt-report run written as a message and into
// the report too.
void report(int32_t number, const ElementRef& reference) {
    MRSREF(1, reference);
    if (bolt_run()) {
        MSGERR(number);
        MRSREF(1, reference);
        BLTWRT(number);
        return;
    }
    ERRFTL(number);
}

// A branch's head or tail connection; a piping component counts as its
// owner. ok is false when the connection cannot be reached.
ElementRef connection(const ElementRef& branch, int32_t attribute, bool& ok, int32_t& type) {
    // An end without a connection, or a branch that cannot itself be reached, gives an empty
    // reference with ok still true and type 0. ok turns false in one case: the attribute names a
    // target but the move to it fails.
    ok = true;
    type = 0;
    const DB_StackGuard keep;
    if (!go_to_reference(branch)) return {};
    ElementRef target{};
    DGETF(attribute, target);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    if (is_null_reference(target)) return {};
    if (!go_to_reference(target)) {
        ok = false;
        return {};
    }
    // The type is that of the element connected to, even when its owner is returned. For a
    // component inside a branch, the caller gets the branch's reference with the component's type.
    type = current_element_type();
    if (type == iso_names::kBranch || type == kNozzle) return target;
    const ElementRef owner = current_owner();
    // A failed owner lookup is not reported; its error is dropped here so that it does not reach
    // the caller.
    db_clear_error();
    return owner;
}

// True means joined to another branch of the list. An end that leads to a nozzle or to a branch
// outside the list stays false.
struct Ends {
    bool head = false;
    bool tail = false;
};

bool in_list(const std::vector<Entry>& list, std::size_t self, const ElementRef& target) {
    if (is_null_reference(target)) return false;
    for (std::size_t j = 0; j < list.size(); ++j) {
        // The entry itself is passed over, so a branch whose head and tail join each other does
        // not count as connected.
        if (j != self && list[j].branch == target) return true;
    }
    return false;
}

std::vector<Ends> connected_ends(const std::vector<Entry>& list) {
    std::vector<Ends> ends(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        bool ok = true;
        int32_t type = 0;
        const ElementRef head = connection(list[i].branch, iso_names::kHeadReference, ok, type);
        // An unreachable end is a message and not a failure: the empty reference returned with it
        // matches no entry, so the end counts as unconnected. Bolt-report runs leave the message
        // out.
        if (!ok && !bolt_run()) {
            MRSREF(1, list[i].branch);
            MSGERR(kHeadUnreachable);
        }
        const ElementRef tail = connection(list[i].branch, iso_names::kTailReference, ok, type);
        if (!ok && !bolt_run()) {
            MRSREF(1, list[i].branch);
            MSGERR(kTailUnreachable);
        }
        ends[i] = {in_list(list, i, head), in_list(list, i, tail)};
    }
    return ends;
}

// The start entry (from 1) by the connections of the list's branches.
int32_t start_by_connections(const std::vector<Entry>& list, bool& backward) {
    // The passes run from the strongest rule to the weakest, and within a pass list order decides.
    // For a chain A-B-C stored as C, B, A, no branch is free at both ends; A is the first with a
    // free head, so 3 is returned. The list must not be empty, because the last resort returns
    // entry 1.
    const std::vector<Ends> ends = connected_ends(list);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (!ends[i].head && !ends[i].tail) {
            trace("Starting at branch not connected at either end");
            return static_cast<int32_t>(i + 1);
        }
    }
    // An entry that gets this far has at least one connected end, so a free head here implies a
    // connected tail.
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (!ends[i].head) {
            trace("Starting at first branch not connected at head");
            return static_cast<int32_t>(i + 1);
        }
    }
    trace("All branches are connected at head");
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (ends[i].tail) {
            trace("Starting at first branch connected at tail");
            return static_cast<int32_t>(i + 1);
        }
    }
    trace("No branch is connected at tail");
    // This is the one outcome that reverses the walk. Two branches joined head to head both have a
    // free tail, so the walk starts at entry 1 in the backward direction.
    backward = true;
    return 1;
}

// The start of an equipment trim: the first branch connected to a nozzle;
// 0 when there is none.
int32_t start_at_nozzle(const std::vector<Entry>& list, bool& backward) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        bool ok = true;
        int32_t head_type = 0;
        int32_t tail_type = 0;
        // The returned references are not needed, just the types. An end that is missing or
        // unreachable has type 0 and so cannot pass for a nozzle.
        connection(list[i].branch, iso_names::kHeadReference, ok, head_type);
        connection(list[i].branch, iso_names::kTailReference, ok, tail_type);
        // List order outranks the end: a nozzle at the tail of entry 1 wins over one at the head
        // of entry 2. Within one entry the head is preferred, which keeps the walk forward.
        if (head_type == kNozzle) {
            trace("Starting at first branch connected to nozzle at head");
            return static_cast<int32_t>(i + 1);
        }
        if (tail_type == kNozzle) {
            trace("Starting at first branch connected to nozzle at tail");
            backward = true;
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

void take_start(const std::vector<Entry>& list, int32_t index, bool backward, bool system) {
    IsoSharedRecord& shared = iso_shared();
    // The two direction words are set together and are always opposites.
    shared.walkBackward = logical_word(backward);
    shared.walkForward = logical_word(!backward);
    trace("STARTN " + std::to_string(index));
    shared.startIndex = index;
    // The index counts from 1 and must lie within the list, as it is used here without a check.
    shared.startBranch = list[static_cast<std::size_t>(index - 1)].branch;
    // Outside system mode the start entry's count becomes 0. In system mode it drops by one from
    // the copied value, so an entry just added with 1 also ends at 0.
    set_visits(index, system ? list[static_cast<std::size_t>(index - 1)].visits - 1 : 0);
    if (shared.debugLevel > 0) {
        MRSREF(1, shared.startBranch);
        MSGERR(kStartTrace);
    }
}

// The start entry by the split count, else by the rule; 0 when none.
int32_t choose(const std::vector<Entry>& list, bool& backward) {
    const int32_t split = iso_shared().splitCount;
    if (split >= 1) {
        trace("Using NASTYP");
        // A split count beyond the list falls back to the last entry: 5 with three branches gives
        // 3. The direction stays as the caller set it.
        return std::min(split, static_cast<int32_t>(list.size()));
    }
    return start_by_connections(list, backward);
}

// Adds the current pipe's branches, or the current branch; answers whether
// every branch added is flagged.
bool add_branches(bool check_removed, bool& any) {
    any = false;
    // This stays true when nothing is added, so the result has meaning only together with any.
    bool all_flagged = true;
    const ElementRef top = current_reference();
    auto take = [&](const ElementRef& branch) {
        // A removed branch is neither listed nor asked for its flag, so it cannot affect the
        // all-flagged answer.
        if (check_removed && on_remove_list(branch)) return;
        add_entry(branch);
        any = true;
        // The flag is read from the current element, so take must be called while the branch
        // passed in is the current one.
        if (!branch_flagged()) all_flagged = false;
    };
    if (current_element_type() == iso_names::kBranch) {
        take(top);
        return all_flagged;
    }
    const DB_StackGuard keep;
    for (int32_t n = 1; n <= kMaxOwnerSteps; ++n) {
        // Each found member is left again with DRETUR before the next number is tried, so that the
        // search starts from the same element. The first failed step ends the loop, and the step
        // limit bounds it.
        DFIND(kDbDirectionFromStart, n);
        if (db_last_error() != 0) break;
        if (current_element_type() == iso_names::kBranch) take(current_reference());
        DRETUR();
        if (db_last_error() != 0) break;
    }
    // The search normally ends on an error, which must not remain for the caller.
    db_clear_error();
    return all_flagged;
}

bool flags_refuse(bool all_flagged, bool any) {
    // One unflagged branch is enough to go on, and so is the option marker or a bolt-report run.
    // Without any, an empty pipe would be refused as all flagged.
    return any && all_flagged && !is_true_word(ISOOPT().markers[2]) && !bolt_run();
}

}  // namespace

void PINIT() {
    // A failed pipe's items must not leak into the next one.
    start_pipe_items();
    IsoSharedRecord& shared = iso_shared();
    shared.walkBackward = 0;
    shared.pipeElement = current_reference();
    // Entries are appended, so the list has to be renewed before the branches of this pipe go in.
    recreate_list();
    bool any = false;
    const bool all_flagged = add_branches(true, any);
    if (!any) {
        shared.pipeFailed = kRoutineTrue;
        report(kNoBranches, shared.pipeElement);
        return;
    }
    if (flags_refuse(all_flagged, any)) {
        shared.pipeFailed = kRoutineTrue;
        MRSREF(1, shared.pipeElement);
        ERRFTL(kAllFlagged);
        return;
    }
    const std::vector<Entry> list = entries();
    bool backward = false;
    const int32_t start = choose(list, backward);
    take_start(list, start, backward, false);
}

void PINIT1() {
    IsoSharedRecord& shared = iso_shared();
    shared.pipeElement = current_reference();
    shared.pipeFailed = 0;
    shared.pipeSkipped = 0;
    // The list is created just when it is missing; renewing it would lose the branches that
    // earlier calls added.
    if (list_element() == 0) recreate_list();
    bool any = false;
    const bool all_flagged = add_branches(false, any);
    // A pipe that adds no branches is no error here, since others may still supply some; PINIT2
    // tests the list as a whole.
    if (flags_refuse(all_flagged, any)) {
        shared.pipeFailed = kRoutineTrue;
        MRSREF(1, shared.pipeElement);
        ERRFTL(kAllFlagged);
    }
}

void PINIT2() {
    IsoSharedRecord& shared = iso_shared();
    const std::vector<Entry> list = entries();
    if (list.empty()) {
        shared.pipeFailed = kRoutineTrue;
        report(kNoBranches, shared.pipeElement);
        return;
    }
    bool backward = false;
    int32_t start = 0;
    // A split count takes precedence even for an equipment trim, so no nozzle is looked for then.
    if (shared.splitCount >= 1) {
        start = choose(list, backward);
    } else if (is_true_word(shared.equipmentTrim)) {
        start = start_at_nozzle(list, backward);
        if (start == 0) {
            const std::string name = shared.systemName.text();
            MRSNCH(1, name, static_cast<int32_t>(name.size()));
            MSGERR(kNoNozzle);
            // The name is supplied again because two messages are issued, each with the name as
            // its argument.
            MRSNCH(1, name, static_cast<int32_t>(name.size()));
            ERRFTL(kNoTrimStart);
            shared.pipeFailed = kRoutineTrue;
            return;
        }
    } else {
        start = start_by_connections(list, backward);
    }
    take_start(list, start, backward, true);
}

}  // namespace krv
