#include "database/changes/dbgenlib/owner_chain.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

// One step up an owner chain: from the element that going to a reference
// reaches, to the owner reached by its owner reference; ends where the
// reference, the owner or the going fails.
struct OwnerStep {
    bool ends = true;
    ElementRef reached{};
    // A going failed, and reported so: such a step is not kept, so that
    // asked again it is gone again and fails and reports again.
    bool failed = false;
};

// The steps climbed since the databases last changed: the elements drawn or
// coloured under one owner ask for the same owners again and again. Nothing
// but the database moves the steps, and every write, undo, redo, save, work
// read and refresh moves the change count.
struct OwnerStepMemo {
    bool on = true;
    uint64_t changes = 0;
    std::unordered_map<uint64_t, OwnerStep> steps;
    // Owners whose kept steps were followed to a step that ends: no element
    // owned by one of them lies inside itself.
    std::unordered_set<uint64_t> ending;
};

bool& ending_owners_kept() {
    static bool kept = true;
    return kept;
}

OwnerStepMemo& owner_step_memo() {
    static OwnerStepMemo memo;
    return memo;
}

uint64_t step_key(const ElementRef& element) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(element[0])) << 32) | static_cast<uint32_t>(element[1]);
}

// The memo when it may be read, emptied first when the databases moved since
// it was filled; null while a trace shows every step.
OwnerStepMemo* usable_owner_step_memo() {
    OwnerStepMemo& memo = owner_step_memo();
    if (!memo.on || db_memos_hidden_by_trace()) return nullptr;
    const uint64_t changes = db_change_total();
    if (changes != memo.changes) {
        memo.steps.clear();
        memo.ending.clear();
        memo.changes = changes;
    }
    return &memo;
}

// The owner step of the current element.
OwnerStep step_from_current() {
    const ElementRef owner = current_owner();
    if (is_null_reference(owner)) return {};
    if (!go_to_reference(owner)) return {.failed = true};
    return {false, current_reference()};
}

// Whether r is one of e's owners, walking up by owner references from e
// made current.
bool owned_by_walk(std::span<const int32_t, 2> e, std::span<const int32_t, 2> r) {
    if (!go_to_reference(e)) return false;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const ElementRef owner = current_owner();
        if (is_null_reference(owner) || !go_to_reference(owner)) return false;
        if (current_reference() == ElementRef{r[0], r[1]}) return true;
    }
    return false;
}

// The step from the current element when its owner's own step is kept and
// goes on: going there reached it before, so it is not gone to again.
bool kept_step_from_current(const OwnerStepMemo& memo, OwnerStep& climbed) {
    const ElementRef owner = current_owner();
    if (is_null_reference(owner)) return false;
    const auto kept = memo.steps.find(step_key(owner));
    if (kept == memo.steps.end() || kept->second.ends) return false;
    climbed = {false, owner};
    return true;
}

// The same walk, its steps read from the memo where they were climbed
// before. The kernel's stack is kept from the first move on (keep is made
// then), so a question the memo answers whole moves nothing.
bool owned_by(std::span<const int32_t, 2> e, std::span<const int32_t, 2> r, std::optional<DB_StackGuard>& keep) {
    OwnerStepMemo* memo = usable_owner_step_memo();
    const auto moving = [&keep] {
        if (!keep) keep.emplace();
    };
    if (memo == nullptr) {
        moving();
        return owned_by_walk(e, r);
    }
    const ElementRef asked{r[0], r[1]};
    ElementRef from{e[0], e[1]};
    // Whether the current element is the one from reaches, so that a step
    // not kept yet is climbed without going there again: a colour set on the
    // current element asks whether it lies inside itself.
    bool at_from = current_reference() == from;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const uint64_t key = step_key(from);
        auto kept = memo->steps.find(key);
        if (kept == memo->steps.end()) {
            OwnerStep climbed{};
            if (at_from && kept_step_from_current(*memo, climbed)) {
                at_from = false;
            } else {
                moving();
                if (at_from || go_to_reference(from)) {
                    climbed = step_from_current();
                } else {
                    climbed.failed = true;
                }
                at_from = !climbed.ends;
            }
            if (climbed.failed) return false;
            kept = memo->steps.emplace(key, climbed).first;
        } else {
            at_from = false;
        }
        if (kept->second.ends) return false;
        from = kept->second.reached;
        if (from == asked) return true;
    }
    return false;
}

// Whether the kept steps from the owner reach a step that ends: a chain
// that comes back on itself never does, and one not climbed whole yet is
// not known to.
bool kept_chain_ends(OwnerStepMemo& memo, const ElementRef& owner) {
    const uint64_t first = step_key(owner);
    if (memo.ending.contains(first)) return true;
    uint64_t key = first;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const auto kept = memo.steps.find(key);
        if (kept == memo.steps.end()) return false;
        if (kept->second.ends) {
            memo.ending.insert(first);
            return true;
        }
        key = step_key(kept->second.reached);
    }
    return false;
}

bool at_or_above(std::span<const int32_t, 2> e, std::span<const int32_t, 2> r, std::optional<DB_StackGuard>& keep) {
    return (e[0] == r[0] && e[1] == r[1]) || owned_by(e, r, keep);
}

}  // namespace

void CRETUR(int32_t& status) {
    const Trace trace("dbgenlib/CRETUR");
    status = 0;
    if (return_up()) return;
    ElementRef self{};
    ElementRef owner{};
    if (!read_reference(kOwnAttribute, self) || !read_reference(kDbOwnerAttribute, owner)) {
        status = kOwnerChainDatabaseError;
        return;
    }
    if (is_null_reference(owner)) {
        status = kOwnerChainNoOwner;
        return;
    }
    if (!go_to_reference(owner)) {
        status = kOwnerChainDatabaseError;
        return;
    }
    DFINDF(kDbDirectionFromStart, kOwnAttribute, self);
    if (db_last_error() != 0 || !return_up()) {
        db_clear_error();
        status = kOwnerChainDatabaseError;
    }
}

bool BRETUR(int32_t& status) {
    const Trace trace("dbgenlib/BRETUR");
    const ElementRef owner = current_owner();
    status = !is_null_reference(owner) && go_to_reference(owner) ? 0 : kOwnerChainDatabaseError;
    return status != 0;
}

void set_owner_step_memos(bool on) {
    owner_step_memo().on = on;
    owner_step_memo().steps.clear();
    owner_step_memo().ending.clear();
}

void set_ending_owner_memos(bool on) { ending_owners_kept() = on; }

bool owner_steps_kept() { return owner_step_memo().on && !db_memos_hidden_by_trace(); }

bool ISANCE(std::span<const int32_t, 2> p, std::span<const int32_t, 2> q) {
    const Trace trace("dbgenlib/ISANCE");
    std::optional<DB_StackGuard> keep;
    return owned_by(q, p, keep);
}

bool current_inside_itself(std::span<const int32_t, 2> current) {
    // Its first step reaches its owner; if the owner's kept chain ends, the
    // chain does not come back to it (coming back, it would go round for
    // ever), so the question that would climb it again is answered false.
    if (OwnerStepMemo* memo = usable_owner_step_memo(); memo != nullptr && ending_owners_kept()) {
        const ElementRef owner = current_owner();
        if (is_null_reference(owner) || kept_chain_ends(*memo, owner)) return false;
    }
    return ISANCE(current, current);
}

bool COMOWN(std::span<const int32_t, 2> p, std::span<const int32_t, 2> q, std::span<const int32_t, 2> r) {
    const Trace trace("dbgenlib/COMOWN");
    std::optional<DB_StackGuard> keep;
    return at_or_above(p, r, keep) && at_or_above(q, r, keep);
}

}  // namespace krv
