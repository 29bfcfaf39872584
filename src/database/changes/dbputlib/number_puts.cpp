// The puts of integers, words, logicals and reals, single and in arrays, and
// of integer-table entries.
#include "database/changes/dbputlib/put_steps.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// The kernel's code for an attribute that holds another kind of value. BPUERR prints nothing for
// it and keeps 10; APUTI catches it before that and turns to the integer table.
constexpr int32_t kWrongKind = 17;

// Bounds the caller's count by the span, so that values.first(n) in the puts below stays inside
// it: a count of 10 on 4 values gives 4, a count of -3 gives 0.
int32_t values_counted(int32_t count, std::size_t size) { return static_cast<int32_t>(values_given(count, size)); }

}  // namespace

// Writes to whatever element is current: holds_integer and DPUTI are given no element, and element
// and type serve the veto and the notice. The caller must have made the element current, as BPUTI
// does through given_put.
void APUTI(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/APUTI");
    ok = guarded_sequence(
        attribute, element, type, [&] { return holds_integer(attribute, value); },
        [&] { return LGPTI(element, type, attribute, value); },
        [&] {
            // Runs only after the permission check and the veto have passed, so a refused put
            // leaves the old user-defined value in place.
            drop_user_value(attribute);
            DPUTI(attribute, value);
            // An integer table takes the value as the key of its first entry.
            if (db_last_error() != kWrongKind) return;
            // The 17 has to go before the second write, or write_done could take it for that
            // write's failure. An error of DPUTIT itself stays and is reported.
            db_clear_error();
            const std::array<int32_t, 1> key{value};
            DPUTIT(attribute, 1, key, 1, {}, 0);
        });
}

// Makes the element current and leaves permission, veto and write to APUTI, which reads the stored
// value once more for its own unchanged test. The closing true has the element's own rule verified
// after a change; an unchanged value returns before any rule is touched.
void BPUTI(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTI");
    ok = given_put(
        attribute, element, type, [&] { return holds_integer(attribute, value); },
        [&](bool& put) { APUTI(attribute, value, element, type, put); }, true);
}

void BPUTIA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTIA");
    const int32_t n = values_counted(count, values.size());
    // The outer test is a constant false, so the values are compared only inside guarded_sequence.
    // An unchanged array skips the write and the notice there but still comes back as put, and the
    // dependants are updated all the same.
    ok = given_put(
        attribute, element, type, [] { return false; },
        [&](bool& put) {
            put = guarded_sequence(
                attribute, element, type, [&] { return holds_integers(attribute, values, n); },
                [&] { return LGPTIA(element, type, attribute, values.first(static_cast<std::size_t>(n)), n); },
                [&] {
                    drop_user_value(attribute);
                    DPUTIA(attribute, values.first(static_cast<std::size_t>(n)), n);
                });
        },
        false);
}

void APUTL(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/APUTL");
    ok = guarded_sequence(
        attribute, element, type, [&] { return holds_logical(attribute, value); },
        [&] { return LGPTL(element, type, attribute, value); },
        [&] {
            drop_user_value(attribute);
            // The lowest bit alone carries the logical: 3 is written as 1 and 2 as 0, which agrees
            // with holds_logical comparing just that bit.
            DPUTL(attribute, value & 1);
        });
}

void BPUTL(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTL");
    // Becomes true only when the element was reached and already holds the value. BTSINI below is
    // therefore left out for an unchanged lock, but runs after a refused put as well as after a
    // written one.
    bool held = false;
    ok = given_put(
        attribute, element, type, [&] { return held = holds_logical(attribute, value); },
        [&](bool& put) { APUTL(attribute, value, element, type, put); }, true);
    // The check read the old lock state: it reads the new one next time.
    if (!held && attribute == kLockAttributeCode) BTSINI();
}

void BPUTLA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTLA");
    const int32_t n = values_counted(count, values.size());
    // As in BPUTIA, the comparison is left to guarded_sequence, so equal logicals are not written
    // again but their dependants are still updated.
    ok = given_put(
        attribute, element, type, [] { return false; },
        [&](bool& put) {
            put = guarded_sequence(
                attribute, element, type, [&] { return holds_logicals(attribute, values, n); },
                [&] { return LGPTLA(element, type, attribute, values.first(static_cast<std::size_t>(n)), n); },
                [&] {
                    drop_user_value(attribute);
                    DPUTLA(attribute, values.first(static_cast<std::size_t>(n)), n);
                });
        },
        false);
}

void APUTR(int32_t attribute, float value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/APUTR");
    ok = guarded_sequence(
        attribute, element, type, [&] { return holds_real(attribute, value); },
        [&] { return LGPTR(element, type, attribute, value); },
        [&] {
            drop_user_value(attribute);
            DPUTR(attribute, value);
        });
}

void BPUTR(int32_t attribute, float value, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTR");
    ok = given_put(
        attribute, element, type, [&] { return holds_real(attribute, value); },
        [&](bool& put) { APUTR(attribute, value, element, type, put); }, true);
}

// The array must belong to the current element, as in the single puts; BPUTRA sees to that for a
// given one. An array of more than 100 reals is not compared and goes straight to the checks and
// the write.
void APUTRA(int32_t attribute, std::span<const float> values, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/APUTRA");
    const int32_t n = values_counted(count, values.size());
    ok = guarded_sequence(
        attribute, element, type, [&] { return holds_reals(attribute, values, n); },
        [&] { return LGPTRA(element, type, attribute, values.first(static_cast<std::size_t>(n)), n); },
        [&] {
            drop_user_value(attribute);
            DPUTRA(attribute, values.first(static_cast<std::size_t>(n)), n);
        });
}

void BPUTRA(int32_t attribute, std::span<const float> values, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTRA");
    const int32_t n = values_counted(count, values.size());
    // Here the comparison stands in given_put, so equal reals return before the permission check
    // and before any dependant is updated, unlike in BPUTIA. n is already cut to the span, and
    // APUTRA cutting it again leaves it the same.
    ok = given_put(
        attribute, element, type, [&] { return holds_reals(attribute, values, n); },
        [&](bool& put) { APUTRA(attribute, values, n, element, type, put); }, false);
}

// Works on the current element and removes no user-defined value first. The last argument of
// guarded_sequence makes a veto set the kept number to 0; a refusal by BTSELE returns before that
// step.
void BPUTW(int32_t attribute, int32_t word, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTW");
    ok = guarded_sequence(
        attribute, element, type, [&] { return holds_integer(attribute, word); },
        [&] { return LGPTW(element, type, attribute, word); }, [&] { DPUTI(attribute, word); }, true);
    // ok is also true when the word was already held, so both rule steps run for an unchanged word
    // too.
    if (!ok) return;
    update_dependants(element, type, attribute);
    verify_own_rule(element, type, attribute);
}

void BPUTWA(int32_t attribute, std::span<const int32_t> words, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTWA");
    const int32_t n = values_counted(count, words.size());
    ok = guarded_sequence(
        attribute, element, type, [&] { return holds_integers(attribute, words, n); },
        [&] { return LGPTWA(element, type, attribute, words.first(static_cast<std::size_t>(n)), n); },
        [&] { DPUTIA(attribute, words.first(static_cast<std::size_t>(n)), n); }, true);
    // Dependants follow the array, written or unchanged; the element's own rule is not verified
    // here, as it is in BPUTW.
    if (ok) update_dependants(element, type, attribute);
}

// Writes one entry of the current element's integer table. There is no unchanged test, no
// after-put notice and no rule update, so a caller that needs dependants brought up to date must
// do it itself.
void BPUTIT(int32_t attribute, int32_t entry, std::span<const int32_t> keys, int32_t key_count,
            std::span<const int32_t> values, int32_t value_count, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTIT");
    ok = false;
    if (!BTSELE(attribute, true) || !LGPTIT(type, attribute)) return;
    DPUTIT(attribute, entry, keys, key_count, values, value_count);
    // Taken before BPUERR, which clears the kernel's code.
    ok = db_last_error() == 0;
    if (!ok) BPUERR(attribute);
}

// Passes the same permission check and veto as BPUTIT. LGPTIT gets only the type and the
// attribute, so it is not told which entry goes.
void BREMIT(int32_t attribute, int32_t entry, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BREMIT");
    ok = false;
    if (!BTSELE(attribute, true) || !LGPTIT(type, attribute)) return;
    DREMIT(attribute, entry);
    ok = db_last_error() == 0;
    if (!ok) BPUERR(attribute);
}

}  // namespace krv
