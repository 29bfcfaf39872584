// The p-line set walk and the lookups on it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/pline_lookups.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace types = pline_reads::type;
namespace moves = pline_reads::move;

constexpr int32_t kSpecificationReference = name_code("SPRE");
constexpr int32_t kCatalogueReference = name_code("CATR");
constexpr int32_t kPlineSet = name_code("PSTR");
constexpr int32_t kNamedNeutralAxis = name_code("NARE");
constexpr int32_t kPlineKey = name_code("PKEY");
constexpr int32_t kJointLineKey = name_code("JUSL");
static_assert(kSpecificationReference == 643429 && kCatalogueReference == 900345 && kPlineSet == 900844);
static_assert(kNamedNeutralAxis == 643019 && kPlineKey == 1027474 && kJointLineKey == 782065);

void clear(std::span<int32_t, 2> reference) { std::fill(reference.begin(), reference.end(), 0); }

// Goes along the specification reference (and a specification component's
// catalogue reference) to the catalogue component, and on to its p-line
// set; false, wherever the current element got to, when the path breaks.
bool go_to_pline_set(std::span<int32_t, 2> set) {
    std::array<int32_t, 2> next{};
    if (!read_reference(kSpecificationReference, next) || is_null_reference(next)) return false;
    if (!go_to_reference(next)) return false;
    if (current_element_type() == types::kSpecificationComponent) {
        if (!read_reference(kCatalogueReference, next) || is_null_reference(next)) return false;
        if (!go_to_reference(next)) return false;
    }
    if (!read_reference(kPlineSet, next) || is_null_reference(next)) return false;
    if (!go_to_reference(next)) return false;
    std::copy(next.begin(), next.end(), set.begin());
    return true;
}

int32_t current_key() {
    int32_t key = 0;
    return read_integer(kPlineKey, key) ? key : 0;
}

// Visits the members of the current set in order until found says stop;
// the member then is current and true comes back. The set's list position
// stays on the member last read, so each next move is one step on.
template <typename Test>
bool find_member(Test found) {
    for (bool first = true; move_down(first ? moves::kFirstMember : moves::kNextMember, 1); first = false) {
        if (found(current_key())) return true;
        if (!return_up()) return false;
    }
    return false;
}

// The neutral axis the current set names: it counts only when it is one of
// the set's own and carries a neutral-axis key.
bool named_neutral_axis(std::span<const int32_t, 2> set, std::span<const int32_t, 2> named, int32_t& key) {
    if (!go_to_reference(named)) return false;
    const ElementRef owner = current_owner();
    if (owner[0] != set[0] || owner[1] != set[1]) return false;
    const int32_t named_key = current_key();
    if (!is_neutral_axis_key(named_key)) return false;
    key = named_key;
    return true;
}

// What a lookup found from a specification reference: the members of one
// profile ask the same few lookups of the same catalogue component, each a
// walk through the catalogue and back. A lookup's answer is a matter of the
// catalogue alone, which changes only with the change total.
class FoundPlines {
public:
    struct Found {
        int32_t key = 0;
        std::array<int32_t, 2> pline{};
        std::array<int32_t, 2> set{};
    };
    static constexpr int32_t kNeutralAxis = 0;  // no p-line key is 0

    bool keep = true;

    // The specification reference of the current element when the lookup
    // may be answered from what is kept; false where it must walk.
    bool usable(std::array<int32_t, 2>& specification) {
        if (!keep || db_last_error() != 0 || db_memos_hidden_by_trace()) return false;
        if (total_ != db_change_total() || openings_ != db_openings()) {
            slots_ = {};
            total_ = db_change_total();
            openings_ = db_openings();
        }
        if (!read_reference(kSpecificationReference, specification) || is_null_reference(specification)) {
            db_clear_error();
            return false;
        }
        return true;
    }
    const Found* find(const std::array<int32_t, 2>& specification, int32_t asked) const {
        for (const Slot& slot : slots_)
            if (slot.used && slot.specification == specification && slot.asked == asked) return &slot.found;
        return nullptr;
    }
    void add(const std::array<int32_t, 2>& specification, int32_t asked, const Found& found) {
        if (total_ != db_change_total() || openings_ != db_openings()) return;
        slots_[next_] = {true, specification, asked, found};
        next_ = (next_ + 1) % slots_.size();
    }
    void clear() { slots_ = {}; }

private:
    struct Slot {
        bool used = false;
        std::array<int32_t, 2> specification{};
        int32_t asked = 0;
        Found found;
    };
    std::array<Slot, 8> slots_{};
    std::size_t next_ = 0;
    uint64_t total_ = 0;
    uint64_t openings_ = 0;
};

FoundPlines& found_plines() {
    static FoundPlines kept;
    return kept;
}

void answer(const FoundPlines::Found& found, std::span<int32_t, 2> pline, std::span<int32_t, 2> set) {
    std::copy(found.pline.begin(), found.pline.end(), pline.begin());
    std::copy(found.set.begin(), found.set.end(), set.begin());
}

FoundPlines::Found found_of(int32_t key, std::span<const int32_t, 2> pline, std::span<const int32_t, 2> set) {
    return {key, {pline[0], pline[1]}, {set[0], set[1]}};
}

void find_pline(int32_t key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set) {
    clear(pline);
    clear(set);
    const DB_StackGuard keep;
    if (go_to_pline_set(set) && find_member([key](int32_t k) { return k == key; })) {
        const ElementRef found = current_reference();
        std::copy(found.begin(), found.end(), pline.begin());
    }
    db_clear_error();
}

void find_neutral_axis(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set) {
    key = kPlineDefaultKey;
    clear(pline);
    clear(set);
    const DB_StackGuard keep;
    if (go_to_pline_set(set)) {
        std::array<int32_t, 2> named{};
        if (read_reference(kNamedNeutralAxis, named) && !is_null_reference(named)) {
            // A named axis that does not qualify is not replaced by a search.
            if (named_neutral_axis(set, named, key)) std::copy(named.begin(), named.end(), pline.begin());
        } else if (find_member([](int32_t k) { return is_neutral_axis_key(k); })) {
            key = current_key();
            const ElementRef found = current_reference();
            std::copy(found.begin(), found.end(), pline.begin());
        }
    }
    db_clear_error();
}

}  // namespace

void keep_found_plines(bool keep) {
    found_plines().keep = keep;
    found_plines().clear();
}

void GTPLID(int32_t key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTPLID");
    FoundPlines& kept = found_plines();
    std::array<int32_t, 2> specification{};
    const bool usable = key != FoundPlines::kNeutralAxis && kept.usable(specification);
    if (const FoundPlines::Found* found = usable ? kept.find(specification, key) : nullptr) {
        answer(*found, pline, set);
    } else {
        find_pline(key, pline, set);
        if (usable) kept.add(specification, key, found_of(key, pline, set));
    }
    db_clear_error();
}

void GTNAID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTNAID");
    FoundPlines& kept = found_plines();
    std::array<int32_t, 2> specification{};
    const bool usable = kept.usable(specification);
    if (const FoundPlines::Found* found = usable ? kept.find(specification, FoundPlines::kNeutralAxis) : nullptr) {
        key = found->key;
        answer(*found, pline, set);
    } else {
        find_neutral_axis(key, pline, set);
        if (usable) kept.add(specification, FoundPlines::kNeutralAxis, found_of(key, pline, set));
    }
    db_clear_error();
}

void GTJLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTJLID");
    key = kPlineDefaultKey;
    clear(pline);
    clear(set);
    const DB_StackGuard keep;
    if (pline_reads::is_spine_part(current_element_type())) {
        int32_t climbed = 0;
        CLIMB(types::kGenericSection, climbed);
    }
    if (pline_reads::names_joint_line(current_element_type())) {
        int32_t joint_key = 0;
        if (read_integer(kJointLineKey, joint_key)) {
            GTPLID(joint_key, pline, set);
            if (!is_null_reference(pline)) {
                key = joint_key;
                db_clear_error();
                return;
            }
        }
        db_clear_error();
        GTNAID(key, pline, set);
    }
    db_clear_error();
}

}  // namespace krv
