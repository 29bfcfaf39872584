#include <array>
#include <cstddef>
#include <cstdint>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_values.h"
#include "geometry/backend/access/element_access.h"

namespace krv::element_access {

int32_t integer_attribute_of(const DB_Ref& reference, int32_t code) {
    const DB_StackGuard keep;
    if (!go_to(reference)) return 0;
    return integer_attribute(code);
}

namespace {

// A scan asks the type of one owner for each of its members, and of the
// same few catalogue elements for each of many items: reading it is a move
// there and back. An element's type changes only with a change to its
// database, which moves the change total.
struct KeptTypes {
    struct Slot {
        DB_Ref reference;
        int32_t type = 0;
    };
    std::array<Slot, 4> slots{};
    std::size_t next = 0;
    uint64_t total = 0;
    uint64_t openings = 0;
    bool keep = true;

    // False where the type must be read: a kernel error waits (the read
    // would answer 0), or a trace shows every step.
    bool usable() {
        if (!keep || db_last_error() != 0 || db_memos_hidden_by_trace()) return false;
        if (total != db_change_total() || openings != db_openings()) {
            slots = {};
            total = db_change_total();
            openings = db_openings();
        }
        return true;
    }
};

KeptTypes& kept_types() {
    static KeptTypes kept;
    return kept;
}

}  // namespace

int32_t type_of(const DB_Ref& reference) {
    KeptTypes& kept = kept_types();
    const bool usable = kept.usable();
    if (usable) {
        for (const KeptTypes::Slot& slot : kept.slots)
            if (slot.type != 0 && slot.reference == reference) return slot.type;
    }
    const int32_t type = integer_attribute_of(reference, kElementTypeCode);
    if (usable && type != 0 && kept.total == db_change_total() && kept.openings == db_openings()) {
        kept.slots[kept.next] = {reference, type};
        kept.next = (kept.next + 1) % kept.slots.size();
    }
    return type;
}

void keep_types(bool keep) {
    KeptTypes& kept = kept_types();
    kept.keep = keep;
    kept.slots = {};
}

bool reference_attribute_of(const DB_Ref& reference, int32_t code, DB_Ref& out) {
    const DB_StackGuard keep;
    return go_to(reference) && reference_attribute(code, out);
}

}  // namespace krv::element_access
