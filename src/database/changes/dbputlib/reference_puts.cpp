// The puts of references, reference arrays and reference-table rows.
#include <array>

#include "database/changes/dbputlib/put_steps.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/claim/claim_database.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/changes/companion_writes.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Reference = std::span<const int32_t, 2>;
// BPUERR prints message 52 for this code and keeps 19.
constexpr int32_t kRefusedTarget = 22;
constexpr std::array<int32_t, 2> kNullReference{};

// The elements a user-defined reference attribute is given must be of types
// it allows; a refusal is reported as the kernel's 22.
bool targets_allowed(int32_t attribute, std::span<const int32_t> references, int32_t count) {
    if (!user_defined_attribute(attribute)) return true;
    int32_t status = 0;
    if (LXCHKT(attribute, references, count, status)) return true;
    // BPUERR takes its code from the kernel's error state, so the refusal has to be placed there
    // first; BPUERR clears it again.
    db_set_error(kRefusedTarget);
    BPUERR(attribute);
    return false;
}

// The write of a reference: a user-defined value afresh, a reference table's
// row (clearing an absent row succeeds), or the attribute.
void write_reference(int32_t attribute, Reference value, bool checked) {
    if (user_defined_attribute(attribute)) {
        // A user-defined attribute never reaches the table test below: its old value is removed
        // and the new one written as a plain reference.
        drop_user_value(attribute);
        if (checked) {
            DPUTF(attribute, value);
        } else {
            DPUTX(attribute, value);
        }
        return;
    }
    // When the kernel cannot tell the type, the plain reference type is assumed and the value goes
    // to the attribute itself, not to a table row.
    if (stored_data_type(attribute, kDbTypeReference) == kDbTypeReferenceTable) {
        if (checked) {
            DPUTFT(attribute, value, {}, 0);
        } else {
            DPUTXT(attribute, value, {}, 0);
        }
        // Must follow the write directly, while the kernel's code is still there; the caller's
        // write_done then judges what remains.
        accept_absent_row(value);
        return;
    }
    if (checked) {
        DPUTF(attribute, value);
    } else {
        DPUTX(attribute, value);
    }
}

// A reference takes two words, so the span is halved before the count is cut: a count of 5 on 7
// words gives 3 references, and the odd word is left out.
int32_t references_given(int32_t count, std::size_t words) { return static_cast<int32_t>(values_given(count, words / 2)); }

// Every put of references but the unchecked ones asks the permission check;
// those ask it outside a controlled database only, after the veto.
bool unchecked_allowed(int32_t attribute) {
    // When the property is 1 the left side decides and BTSELE is not called at all.
    return database_property(kDbControlledProperty) == 1 || BTSELE(attribute, true);
}

// The put of a reference table's row: the check, the veto and the notice
// before it with the row's reference, the write (clearing an absent row
// succeeds), the notice after and the rules.
template <typename Write>
bool row_put(int32_t attribute, Reference reference, ElementWordsIn element, int32_t type, Write write) {
    // The element must already be current, and no comparison with the stored row is made here.
    // Either refusal returns before the first notice, so SCPUTF is sent only for a row that is
    // about to be written.
    if (!BTSELE(attribute, true) || !LGPTF(element, type, attribute, reference)) return false;
    SCPUTF(element, type, attribute, reference);
    write();
    // For the null reference a missing table or row is dropped here, before write_done would
    // report it; the after-put notice and the rules then follow as for a row that was there.
    accept_absent_row(reference);
    if (!write_done(attribute, element, type)) return false;
    update_dependants(element, type, attribute);
    return true;
}

}  // namespace

// Puts to the current element with neither the test of allowed targets nor the notice before the
// write, both of which BPUTF adds.
void APUTF(int32_t attribute, Reference value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/APUTF");
    ok = guarded_sequence(
        attribute, element, type, [&] { return holds_reference(attribute, value); },
        [&] { return LGPTF(element, type, attribute, value); }, [&] { write_reference(attribute, value, true); });
    // Also reached when the reference was already held, since guarded_sequence answers true for
    // that; the dependants are then updated without a write.
    if (ok) update_dependants(element, type, attribute);
}

// Spells out its own sequence inside given_put because the target test and the SCPUTF notice have
// to come before the write. An unchanged reference returns before all of them, and the dependants
// are updated only after a change.
void BPUTF(int32_t attribute, Reference value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTF");
    ok = given_put(
        attribute, element, type, [&] { return holds_reference(attribute, value); },
        [&](bool& put) {
            put = false;
            // The target test comes before write_reference removes a user-defined value, so a
            // refused target leaves the old reference standing.
            if (!BTSELE(attribute, true) || !targets_allowed(attribute, value, 1)) return;
            if (!LGPTF(element, type, attribute, value)) return;
            SCPUTF(element, type, attribute, value);
            write_reference(attribute, value, true);
            put = write_done(attribute, element, type);
        },
        false);
}

void APUTFA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/APUTFA");
    const int32_t n = references_given(count, values.size());
    // From here the span and n agree, two words to a reference, so the test, the veto and the
    // write all see the same references.
    const auto given = values.first(2 * static_cast<std::size_t>(n));
    ok = guarded_sequence(
        attribute, element, type, [&] { return holds_references(attribute, given, n); },
        [&] { return LGPTFA(element, type, attribute, given, n); },
        [&] {
            drop_user_value(attribute);
            DPUTFA(attribute, given, n);
        });
    if (ok) update_dependants(element, type, attribute);
}

void BPUTFA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTFA");
    const int32_t n = references_given(count, values.size());
    const auto given = values.first(2 * static_cast<std::size_t>(n));
    // Follows the order of BPUTF for a whole array. Up to 100 references are compared first; a
    // longer array is taken as changed and goes through the checks and the write each time.
    ok = given_put(
        attribute, element, type, [&] { return holds_references(attribute, given, n); },
        [&](bool& put) {
            put = false;
            if (!BTSELE(attribute, true) || !targets_allowed(attribute, given, n)) return;
            if (!LGPTFA(element, type, attribute, given, n)) return;
            // Sent after the last refusal and before the old value is dropped, so that at this
            // point the stored array is still the old one.
            SCPTFA(element, type, attribute, given, n);
            drop_user_value(attribute);
            DPUTFA(attribute, given, n);
            put = write_done(attribute, element, type);
        },
        false);
}

// Makes no unchanged test, so the same reference is written and announced again. The write goes to
// the current element; element itself serves the veto, the notice and the rules.
void BPUTX(int32_t attribute, Reference value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTX");
    ok = false;
    // The veto is asked first, the reverse of the checked puts, and a vetoed put never gets to the
    // permission check.
    if (!LGPTF(element, type, attribute, value) || !unchecked_allowed(attribute)) return;
    write_reference(attribute, value, false);
    ok = write_done(attribute, element, type);
    if (ok) update_dependants(element, type, attribute);
}

void BPUTXA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTXA");
    const int32_t n = references_given(count, values.size());
    const auto given = values.first(2 * static_cast<std::size_t>(n));
    ok = false;
    // The same order as in BPUTX: the veto over the whole array, then the permission check where
    // the database property calls for it.
    if (!LGPTFA(element, type, attribute, given, n) || !unchecked_allowed(attribute)) return;
    DPUTXA(attribute, given, n);
    ok = write_done(attribute, element, type);
    if (ok) update_dependants(element, type, attribute);
}

// Writes without comparing and sends the after-put notice, but updates no dependants, unlike the
// other reference puts here.
void BPUTTF(int32_t attribute, Reference value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTTF");
    ok = false;
    if (!BTSELE(attribute, true) || !LGPTF(element, type, attribute, value)) return;
    DPUTTF(attribute, value);
    ok = write_done(attribute, element, type);
}

void BPUTFT(int32_t attribute, Reference reference, std::span<const int32_t> values, int32_t count,
            ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTFT");
    // These are the values that go with the row, counted in single words and not in pairs like the
    // references.
    const int32_t n = static_cast<int32_t>(values_given(count, values.size()));
    // Only a row without values can be found unchanged, as holds_reference compares the reference
    // alone. With one value or more the row is written even if the reference is the same. When the
    // left side is true, row_put does not run, so no notice goes out and no rule is updated.
    ok = (n == 0 && holds_reference(attribute, reference)) ||
         row_put(attribute, reference, element, type, [&] { DPUTFT(attribute, reference, values, n); });
}

void BPUTXT(int32_t attribute, Reference reference, std::span<const int32_t> values, int32_t count,
            ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTXT");
    const int32_t n = static_cast<int32_t>(values_given(count, values.size()));
    // No unchanged test here. Going through row_put, this put asks BTSELE before the veto whatever
    // the database property says, unlike BPUTX.
    ok = row_put(attribute, reference, element, type, [&] { DPUTXT(attribute, reference, values, n); });
}

void BREMFT(int32_t attribute, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BREMFT");
    // The null reference stands for the removal in the veto and the notice, and it lets
    // accept_absent_row drop a 523 or 534, so removing a row that is not there succeeds.
    ok = row_put(attribute, kNullReference, element, type, [&] { DREMFT(attribute); });
}

}  // namespace krv
