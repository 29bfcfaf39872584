// The hierarchy walk below each root, in member order, and the adder of the
// result list.
#include <algorithm>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "query/select/selection_evaluation.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// These types are always entered, even when the type list does not name them.
bool is_container(int32_t type) { return type == kWorldType || type == kSiteType || type == kZoneType; }

// Walks depth first, an owner before its members, by moving the database's current element. The
// path must grow and shrink with each move, since types and owner types are read from it.
class HierarchyWalk {
public:
    explicit HierarchyWalk(const DecodedSelection& state)
        : state_(state),
          check_duplicates_(std::any_of(state.types.begin(), state.types.end(), [](const SelectionTypeEntry& e) {
              return e.members && (e.type == kGroupType || e.type == kInnerGroupType);
          })) {}

    void walk(const SelectionEntry& root) {
        // Puts the current element back when the walk ends, also on the early return for a root
        // that cannot be reached.
        const DB_StackGuard kept;
        if (!go_to_reference(root.reference)) return;
        path_.assign({current_element_type()});
        owner_of_root_ = read_owner_type();
        // The root is visited without a look at the exclusions; these are compared from its
        // members downwards.
        visit(root.reference, path_.back());
        bool enter = may_descend(path_.back());
        while (step(enter)) {
            const ElementRef here = current_reference();
            // An excluded element is neither listed nor entered, which cuts off its whole subtree.
            // It is already on the path, so the next step leaves it in the normal way.
            if (excluded(here)) {
                enter = false;
                continue;
            }
            visit(here, path_.back());
            enter = may_descend(path_.back());
        }
    }

private:
    // Saves a database read for each element: below the root the owner's type is the last but one
    // on the path.
    int32_t owner_type() const { return path_.size() > 1 ? path_[path_.size() - 2] : owner_of_root_; }

    static int32_t read_owner_type() {
        const ElementRef owner = current_owner();
        if (is_null_reference(owner)) return 0;
        const DB_StackGuard kept;
        return go_to_reference(owner) ? current_element_type() : 0;
    }

    bool excluded(const ElementRef& reference) const {
        return std::any_of(state_.exclusions.begin(), state_.exclusions.end(),
                           [&](const SelectionEntry& entry) { return entry.reference == reference; });
    }

    // Without a type list only inner groups stay closed. With one, a type is entered if it is a
    // container, can own a wanted type, or has its members asked for.
    bool may_descend(int32_t type) const {
        if (state_.types.empty()) return type != kInnerGroupType;
        if (is_container(type)) return true;
        if (std::find(state_.can_own.begin(), state_.can_own.end(), type) != state_.can_own.end()) return true;
        return std::any_of(state_.types.begin(), state_.types.end(),
                           [&](const SelectionTypeEntry& entry) { return entry.members && entry.type == type; });
    }

    bool matches(int32_t type, int32_t owner, bool tube) const {
        if (!state_.types.empty() &&
            std::none_of(state_.types.begin(), state_.types.end(), [&](const SelectionTypeEntry& entry) {
                // An entry for members of type T accepts an element owned by a T, but not the T
                // itself.
                return entry.members ? entry.type == owner : entry.type == type;
            })) {
            return false;
        }
        return selection_expression_true(state_, tube);
    }

    // One element can give two results, itself and its implied tube, each matched separately; the
    // tube may be listed when the element is not.
    void visit(const ElementRef& reference, int32_t type) {
        const int32_t owner = owner_type();
        if (matches(type, owner, false)) EVADRF({reference, type}, check_duplicates_);
        if (!state_.implied_tube) return;
        const bool owns_tube = is_tube_owner(type);
        if (!owns_tube && IPCOMP(type) == 0 && IHCOMP(type) == 0) return;
        float length = 0;
        int32_t status = 0;
        GATRE1(reference, kTubeType, kImpliedTubeLength, length, status);
        db_clear_error();
        // A failed read or a length within the tolerance means there is no tube to list.
        if (status != 0 || length <= GETTOL()) return;
        // The tube of a tube owner counts that element as its owner; otherwise the tube shares the
        // element's owner. EVTEST draws the same line.
        if (matches(kTubeType, owns_tube ? type : owner, true)) EVADRF({reference, kTubeType}, check_duplicates_);
    }

    // To the next element of the walk, never leaving the root's subtree; a
    // path as deep as a cycle of members would make ends the descent.
    bool step(bool enter) {
        if (enter && path_.size() < static_cast<std::size_t>(kMaxOwnerSteps) &&
            move_down(kDbDirectionFromStart, 1)) {
            path_.push_back(current_element_type());
            return true;
        }
        // Goes up one level and tries the next member there, until one is found. For root R with
        // members A and B, and A1 below A, the order is R, A, A1, B: from A1 it climbs to A, finds
        // nothing further, climbs to R and moves to B. At path length 1 it stops, so the root's
        // own neighbours are not touched.
        while (path_.size() > 1) {
            if (!return_up()) return false;
            path_.pop_back();
            if (move_down(kDbDirectionForward, 1)) {
                path_.push_back(current_element_type());
                return true;
            }
        }
        return false;
    }

    const DecodedSelection& state_;
    const bool check_duplicates_;
    // Types from the root down to the current element, with the root's first.
    std::vector<int32_t> path_;
    int32_t owner_of_root_ = 0;
};

}  // namespace

// Roots are walked in list order, and one walker serves them all because walk resets its path each
// time.
void EVOLD() {
    const RoutineTrace<kSelectFlag> trace("select/EVOLD");
    const DecodedSelection& state = decoded_selection();
    HierarchyWalk walk(state);
    for (const SelectionEntry& root : state.roots) walk.walk(root);
}

void EVADRF(const SelectionEntry& element, bool check_duplicates) {
    SelectionResults& results = selection_results();
    // The insertion comes before the flag in the condition, so unchecked additions are recorded
    // too and a later checked one finds them. The type is part of the comparison: an element and
    // its tube share a reference but are not duplicates.
    if (!results.held.insert(element).second && check_duplicates) return;
    results.entries.push_back(element);
}

}  // namespace krv
