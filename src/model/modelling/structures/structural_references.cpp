// The repair of back references around a change of a structural reference.
#include <array>

#include "database/changes/connection_table.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/structures/back_references.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_reads.h"
#include "model/modelling/structures/structure_trace.h"

namespace krv {
namespace {

using structures::ReferenceEntries;
using structures::same_reference;

// The forward attributes whose deferred changes name the side they concern.
constexpr int32_t kTailReference = name_code("TREF");
constexpr int32_t kStartJoint = name_code("JOIS");
constexpr int32_t kEndJoint = name_code("JOIE");

// The back attributes the table lists for the query, at most the edited
// number of them; false when no row matches.
bool back_attributes(int32_t type, int32_t attribute, int32_t partner, int32_t back,
                     std::array<int32_t, kBackArrayEntries>& list, int32_t& count) {
    return LOOKUP(type, attribute, partner, back, kBackArrayEntries, list, count);
}

// The one back attribute the table gives the referenced type; 0 when the
// pair is not known or more than one back attribute could serve.
int32_t single_back_attribute(int32_t type, int32_t attribute, int32_t partner, int32_t back) {
    // A unique answer is required, so no choice is made between candidates. If the table lists two
    // back attributes and back is 0, count is 2 and the result is 0; naming one of them in back
    // can narrow the list to it.
    std::array<int32_t, kBackArrayEntries> list{};
    int32_t count = 0;
    if (!back_attributes(type, attribute, partner, back, list, count) || count != 1) return 0;
    return list[0];
}

// The present value of a single reference of the current element; false on
// a kernel error, which is cleared.
bool present_reference(int32_t attribute, ElementRef& value) {
    // The value is null before the read and again after a failure, so callers that ignore the
    // result see a null reference and not a half-read one.
    value = structures::kNullRef;
    DGETF(attribute, value);
    if (db_last_error() == 0) return true;
    db_clear_error();
    value = structures::kNullRef;
    return false;
}

}  // namespace

// The order matters: BAKREF finds the old partners by reading the attribute, so the new reference
// may be put only afterwards.
void SETREF(StructureRef element, int32_t type, StructureRef reference, int32_t attribute, int32_t back,
            int32_t slot, bool& ok) {
    const structures::Trace trace("structures/SETREF");
    BAKREF(element, type, reference, attribute, back, slot, ok);
    APUTF(attribute, reference, element, type, ok);
}

void BAKREF(StructureRef element, int32_t type, StructureRef reference, int32_t attribute, int32_t back,
            int32_t slot, bool& ok) {
    const structures::Trace trace("structures/BAKREF");
    std::array<int32_t, kBackArrayEntries> list{};
    int32_t listed = 0;
    // Partner and back are 0 here to ask whether the attribute is in the pair table at all;
    // without a row there is nothing to repair.
    if (!back_attributes(type, attribute, 0, 0, list, listed)) return;
    const DB_StackGuard keep;
    int32_t size = 0;
    if (!structures::value_count(attribute, size)) return;
    ReferenceEntries old_values;
    if (size == 1) {
        ElementRef present{};
        if (!present_reference(attribute, present)) return;
        // Equal values alone are not enough to stop. If the element already names the reference
        // but the reference does not name it back, the repair goes on and makes the missing link.
        if (same_reference(present, reference) && LCHCON(element, type, attribute, reference, back, slot)) return;
        old_values.set(0, present);
    } else if (!structures::read_entries(attribute, size, old_values, false)) {
        return;
    }
    // The old links are removed before the new one is made. For an array this covers each entry
    // that is not null, and not only the one at slot.
    for (int32_t i = 0; i < old_values.count(); ++i) {
        const ElementRef old_value = old_values.entry(i);
        if (!is_null_reference(old_value)) BREAKF(old_value, element, type, attribute);
    }
    structures::make_back_reference(element, type, reference, attribute, back, slot, ok);
}

namespace structures {

// Works from the referenced element's side: goes to it, finds the one back attribute that suits
// its type, and writes the element there. A null or unreachable reference, or no unique back
// attribute, ends it without touching ok.
void make_back_reference(StructureRef element, int32_t type, StructureRef reference, int32_t attribute,
                         int32_t back, int32_t slot, bool& ok) {
    const DB_StackGuard keep;
    if (is_null_reference(reference) || !go_to_reference(reference)) return;
    const int32_t referenced_type = current_element_type();
    const int32_t partner_back = single_back_attribute(type, attribute, referenced_type, back);
    if (partner_back == 0) return;
    // Only these three attributes tell a deferred change which side it concerns; others pass the
    // mode that names none.
    const int32_t side = attribute == kTailReference || attribute == kStartJoint || attribute == kEndJoint
                             ? attribute
                             : kNoSideMode;
    int32_t size = 0;
    if (!value_count(partner_back, size)) return;
    const ElementRef referenced = current_reference();
    if (size == 1) {
        // The referenced element's previous partner loses its reference to it.
        ElementRef previous{};
        present_reference(partner_back, previous);
        // Example: joint J still names section A when section B takes it. BREAKF first clears A's
        // reference to J, and then J is set to name B. Without this A would go on naming a joint
        // that names B.
        if (!is_null_reference(previous) && !same_reference(previous, element)) {
            BREAKF(previous, referenced, referenced_type, partner_back);
        }
        int32_t written_type = referenced_type;
        SETMAC(partner_back, element, referenced, written_type, side, true, ok);
        return;
    }
    int32_t status = 0;
    // A null old value asks REPREF to add the element, leaving the array's other partners in
    // place.
    REPREF(referenced_type, referenced, partner_back, kNullRef, element, slot, status);
}

}  // namespace structures

// Goes to the referenced element and tries each back attribute the table lists for the pair. Only
// links that name the referring element are removed, so those to other partners stay.
void BREAKF(StructureRef referenced, StructureRef referring, int32_t type, int32_t attribute) {
    const structures::Trace trace("structures/BREAKF");
    const DB_StackGuard keep;
    if (!go_to_reference(referenced)) return;
    const int32_t referenced_type = current_element_type();
    std::array<int32_t, kBackArrayEntries> list{};
    int32_t count = 0;
    back_attributes(type, attribute, referenced_type, 0, list, count);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t back = list[static_cast<std::size_t>(i)];
        int32_t size = 0;
        if (!structures::value_count(back, size)) continue;
        // In an array only the matching entry is taken out, and the search goes on to the
        // remaining back attributes.
        if (size > 1) {
            int32_t status = 0;
            REPREF(referenced_type, referenced, back, referring, structures::kNullRef, 0, status);
            continue;
        }
        ElementRef value{};
        // A failed read ends the search, while a value naming another element only moves it on.
        if (!present_reference(back, value)) break;
        if (!same_reference(value, referring)) continue;
        bool ok = false;
        int32_t written_type = referenced_type;
        SETMAC(back, structures::kNullRef, referenced, written_type, kNoSideMode, true, ok);
        // At most one single back reference is cleared in a call.
        break;
    }
}

bool LCHCON(StructureRef element, int32_t type, int32_t attribute, StructureRef reference, int32_t back,
            int32_t slot) {
    const structures::Trace trace("structures/LCHCON");
    // True also means that there is no link to make: for a null or unreachable reference, or
    // without a unique back attribute, BAKREF can leave an unchanged value alone.
    if (is_null_reference(reference)) return true;
    const DB_StackGuard keep;
    if (!go_to_reference(reference)) return true;
    const int32_t partner_back = single_back_attribute(type, attribute, current_element_type(), back);
    if (partner_back == 0) return true;
    int32_t size = 0;
    if (!structures::value_count(partner_back, size)) return true;
    if (size == 1) {
        ElementRef value{};
        present_reference(partner_back, value);
        return same_reference(value, element);
    }
    // Without a slot an array is accepted as it is, and its entries are not searched.
    if (slot == 0) return true;
    ReferenceEntries entries;
    if (!structures::read_entries(partner_back, size, entries, true)) return false;
    // Slots count from 1 and entries from 0: slot 3 needs at least three entries and compares
    // entry 2. The count is tested first so that no entry past the end is read.
    return slot <= entries.count() && same_reference(entries.entry(slot - 1), element);
}

}  // namespace krv
