// Attribute descriptors of an element definition, and going up the element
// tree to the owner and to the nearest primary owner.
#include <array>
#include <cstdio>
#include <set>
#include <utility>

#include "database/kernel/databases/descriptor_index.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {
namespace {

// Finds an attribute's descriptor in an element definition, and moves the current element up the
// owner chain. The lookup asks the index first and scans the definition's words only when the
// definition is not indexed; a miss either way ends in the same deferred error, whose text is
// built here from two saved codes. The climb to a primary owner repeats the single owner step, so
// it works on the current stack and leaves the element it reaches as the current one.
void write_no_descriptor(const DbDeferredDetail& detail, std::span<char> text) {
    DbNameText attribute;
    DbNameText type;
    std::snprintf(text.data(), text.size(), "%sAttribute name is %s, current element type is %s", detail.prefix,
                  db1_dehash(detail.first, attribute), db1_dehash(detail.second, type));
}

// Asked often of types that lack the attribute: the detail is written only
// when it is read.
bool no_descriptor(std::span<const int32_t> definition, int32_t name) {
    db_set_error_deferred(kDb4AttributeNotValid, {write_no_descriptor, "4GAD:", name, definition[kDefType]});
    return false;
}

}  // namespace

// An empty definition stands for that of the current element, which must then exist. A descriptor
// found by the scan is a view into the definition's own words and lives no longer than they do.
bool db4_get_att_dets(std::span<const int32_t> definition, int32_t name,
                      std::span<const int32_t>& descriptor) {
    const Db5Section section("4.5.1", "db4_get_att_dets");
    if (definition.empty()) {
        const Db4StackEntry* current = db4_current_entry_or_fail();
        if (current == nullptr) return false;
        definition = current->definition;
    }
    switch (db2_indexed_descriptor(definition, name, descriptor)) {
        case Db2IndexedDescriptor::found: return true;
        case Db2IndexedDescriptor::absent: return no_descriptor(definition, name);
        case Db2IndexedDescriptor::not_indexed: break;
    }
    const auto size = static_cast<int32_t>(definition.size());
    const int32_t count = definition[kDefDescriptorCount];
    int32_t at = kDefFirstDescriptor;
    for (int32_t i = 0; i < count; ++i) {
        // The length word is read only while at + kDescLength lies inside the definition;
        // otherwise 0 stands in and is refused below. Refusing short lengths also makes at advance
        // on each pass. With 20 words, a descriptor at 16 of length 6 would end at 22 and is
        // refused.
        const int32_t length = at + kDescLength < size ? definition[static_cast<std::size_t>(at) + 1] : 0;
        if (length <= kDescLength || at + length > size) {
            db_consistency_error("4GAD:Descriptor %d of element type %d reaches beyond its definition", i,
                                 definition[kDefType]);
            return false;
        }
        if (definition[static_cast<std::size_t>(at)] == name) {
            descriptor = definition.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
            return true;
        }
        at += length;
    }
    return no_descriptor(definition, name);
}

bool db4_go_to_owner() {
    const Db5Section section("4.7.3", "db4_go_to_owner");
    const Db4StackEntry* current = db4_current_entry_or_fail();
    if (current == nullptr) return false;
    const std::span<const int32_t> record = current->record();
    // Copied before the pop, which unlocks the entry's page frame and empties the entry.
    const std::array<int32_t, 2> owner{record[db4_record::kOwner], record[db4_record::kOwner + 1]};
    if (owner[0] == 0 && owner[1] == 0) return false;
    if (db4_pop_ce_stack()) {
        const Db4StackEntry* below = db4_current_entry();
        if (below->definition[kDefOwnedMembers] == 1) return true;
    } else if (db_last_error() == kDb4OneEntryLeft) {
        // A lone entry cannot be popped, which is no failure here: the owner is then set by its
        // reference.
        db4_forget_error();
    } else {
        return false;
    }
    return db4_set_ce_from_extref(owner, kDb4GoTo);
}

// With own_first a primary current element answers for itself; otherwise at least one step up is
// taken. When a step fails, reference stays unwritten and the stack is not put back.
bool db4_go_to_primary_owner_for_ce(bool own_first, std::span<int32_t, 2> reference) {
    const Db5Section section("4.7.4", "db4_go_to_primary_owner_for_ce");
    const Db4StackEntry* current = db4_current_entry_or_fail();
    if (current == nullptr) return false;
    if (!own_first || current->definition[kDefPrimary] == 0) {
        // Owner references come from the file: a chain that comes back to an
        // element it passed would be walked for ever.
        std::set<std::pair<int32_t, int32_t>> passed{{current->reference[0], current->reference[1]}};
        do {
            if (!db4_go_to_owner()) return false;
            current = db4_current_entry();
            // From 5/1 with owner 5/2, whose owner is 5/1 again, the second step finds 5/1 already
            // in the set and stops.
            if (!passed.emplace(current->reference[0], current->reference[1]).second) {
                db_consistency_error("4GTPOFCE:Owners of =%d/%d come round to it again", current->reference[0],
                                     current->reference[1]);
                return false;
            }
        } while (current->definition[kDefPrimary] == 0);
    }
    reference[0] = current->reference[0];
    reference[1] = current->reference[1];
    return true;
}

}  // namespace krv
