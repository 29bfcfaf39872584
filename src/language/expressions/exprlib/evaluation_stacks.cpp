// The evaluation stacks: fixed capacities, every value with its own status,
// and nothing stored beyond a stack or a pool: a push that does not fit and
// a pop that finds nothing are statuses, whatever a stream asks for.
#include "language/expressions/evaluation_stacks.h"

#include <algorithm>

#include "language/expressions/element_operands.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"

namespace krv {
namespace {

using StackTrace = RoutineTrace<kDatabaseAccessFlag, 2>;

// The unit word of an integer array that is a list of references.
constexpr int32_t kReferenceListMark = 1;

// Keeps the operands of expression evaluation in one shared record: a stack per kind of value,
// with texts and arrays as runs in a pool beside their stack. A push checks room first, then
// stores the value with its status and raises the common count; a pop lowers both counts and
// copies the entry out. Trouble with the stacks themselves goes into the record's error, where the
// first one stays until EXINIE clears it, while a failed operand travels as the status of its own
// entry. The EXDEF family merges such statuses when an operator has several operands.
void stop(int32_t status) {
    EvaluationStacksRecord& s = evaluation_stacks();
    if (s.error == 0) s.error = status;
}

// Room for one more value of a kind whose stack holds count of capacity.
bool room_for(int32_t count, std::size_t capacity) {
    const EvaluationStacksRecord& s = evaluation_stacks();
    // Two limits apply: values counts entries across the kinds, and count is that of one stack.
    // The caller must give up the push when this answers false, because the error is already
    // recorded.
    if (s.values >= kStackValues || count >= static_cast<int32_t>(capacity)) {
        stop(kStackFull);
        return false;
    }
    return true;
}

// The pool position after the last run of a stack.
template <typename Stack>
int32_t pool_top(const Stack& stack) {
    // Runs lie end to end, so the last entry alone tells where free pool space starts. After runs
    // of 5 and 3 items the next begins at 8; popping the second brings that back to 5 with no
    // clean-up of the pool.
    if (stack.count == 0) return 0;
    const StackedRun& last = stack.entries[static_cast<std::size_t>(stack.count - 1)];
    return last.start + last.count;
}

// Pushes a run of count items onto the stack and its pool.
template <typename Stack, typename Pool, typename Item>
void push_run(Stack& stack, Pool& pool, std::span<const Item> items, int32_t count, int32_t unit, int32_t status) {
    if (!room_for(stack.count, stack.entries.size())) return;
    // A failed value stores no items and no unit, just its status. A negative count with status 0
    // becomes a valid empty run that keeps its unit.
    if (status != 0 || count < 0) {
        count = 0;
        unit = status != 0 ? 0 : unit;
    }
    // The caller's count may exceed the items it passed, and the copy must not read past them.
    count = std::min(count, narrow<int32_t>(items.size()));
    const int32_t start = pool_top(stack);
    // Checked before anything is written, so a run that does not fit leaves the stack, the pool
    // and values as they were.
    if (start + count > narrow<int32_t>(pool.size())) {
        stop(kStackFull);
        return;
    }
    std::copy_n(items.begin(), count, pool.begin() + start);
    stack.entries[static_cast<std::size_t>(stack.count++)] = {start, count, unit, status};
    ++evaluation_stacks().values;
}

// The top entry of a stack, removed when take; null (425) when it is empty.
template <typename Stack>
auto* top_of(Stack& stack, bool take, bool sets_error = true) {
    using Entry = typename decltype(stack.entries)::value_type;
    // Both counts are tested because both are lowered on a pop and neither may go below zero.
    if (stack.count == 0 || evaluation_stacks().values == 0) {
        if (sets_error) stop(kDamagedEvaluation);
        return static_cast<Entry*>(nullptr);
    }
    // The pointer stays readable after a pop since the entry is not erased, but the next push of
    // that kind reuses the slot. Callers copy from it at once.
    Entry* entry = &stack.entries[static_cast<std::size_t>(stack.count - 1)];
    if (take) {
        --stack.count;
        --evaluation_stacks().values;
    }
    return entry;
}

// Copies a popped run into the caller's span: 428 when it does not fit.
template <typename Pool, typename Item>
void copy_run(const StackedRun& run, const Pool& pool, std::span<Item> out, int32_t& count, int32_t& status) {
    // count is set before the room test, so on 428 it still tells how many items the run has
    // although none were copied. The 428 also replaces the run's own status.
    count = run.count;
    status = run.status;
    if (static_cast<std::size_t>(run.count) > out.size()) {
        status = kStackFull;
        return;
    }
    std::copy_n(pool.begin() + run.start, run.count, out.begin());
}

// Pops (take) or copies the top run into the caller's span; null (425) when
// the stack is empty.
template <typename Stack, typename Pool, typename Item>
const StackedRun* run_into(Stack& stack, const Pool& pool, std::span<Item> out, int32_t& count, int32_t& status,
                           bool take) {
    // The entry is removed before its items are copied, so a popped run that does not fit is gone
    // and cannot be fetched again with a larger span. The items are still intact in the pool, as
    // nothing has been pushed since.
    const StackedRun* top = top_of(stack, take);
    count = 0;
    if (top == nullptr) {
        status = kDamagedEvaluation;
        return nullptr;
    }
    copy_run(*top, pool, out, count, status);
    return top;
}

}  // namespace

// One record serves every caller, created on first use. Nested evaluations therefore work on the
// same stacks and share the same error.
EvaluationStacksRecord& evaluation_stacks() {
    static EvaluationStacksRecord record;
    return record;
}

void EXPURE(float value, int32_t unit, int32_t status) {
    const StackTrace trace("exprlib/EXPURE");
    EvaluationStacksRecord& s = evaluation_stacks();
    if (!room_for(s.reals.count, s.reals.entries.size())) return;
    // A failed real is stored as a plain zero, so whoever pops it without looking at the status
    // gets a defined number.
    if (status != 0) {
        value = 0.0f;
        unit = unit_code::kPlain;
    }
    s.reals.entries[static_cast<std::size_t>(s.reals.count++)] = {value, unit, status};
    ++s.values;
}

void EXPUTE(std::span<const int32_t> words, int32_t count, int32_t status) {
    const StackTrace trace("exprlib/EXPUTE");
    EvaluationStacksRecord& s = evaluation_stacks();
    push_run(s.texts, s.text_pool, words, count, 0, status);
}

// A failed logical is stored as kFalseLogical, whatever value came with it.
void EXPULE(int32_t value, int32_t status) {
    const StackTrace trace("exprlib/EXPULE");
    EvaluationStacksRecord& s = evaluation_stacks();
    if (!room_for(s.logicals.count, s.logicals.entries.size())) return;
    s.logicals.entries[static_cast<std::size_t>(s.logicals.count++)] = {status != 0 ? kFalseLogical : value, status};
    ++s.values;
}

// One unit covers the whole array; it is kept in the run's entry and comes back through EXPORA.
void EXPURA(std::span<const float> reals, int32_t count, int32_t unit, int32_t status) {
    const StackTrace trace("exprlib/EXPURA");
    EvaluationStacksRecord& s = evaluation_stacks();
    push_run(s.real_arrays, s.real_pool, reals, count, unit, status);
}

void EXPUIA(std::span<const int32_t> integers, int32_t count, int32_t status) {
    const StackTrace trace("exprlib/EXPUIA");
    EvaluationStacksRecord& s = evaluation_stacks();
    push_run(s.integer_arrays, s.integer_pool, integers, count, 0, status);
}

// Stores the list and its count as a run of two integers on the integer array stack. The mark in
// the unit word is what tells it from an ordinary array, which EXPUIA pushes with unit 0.
void push_reference_list(int32_t list, int32_t count, int32_t status) {
    EvaluationStacksRecord& s = evaluation_stacks();
    const std::array<int32_t, 2> pair{list, count};
    // Serves as the index of the new entry and as proof that the push took place. With 3 entries
    // before, the new one is at index 3; if the push was refused the count is still 3 and no entry
    // may be marked. The mark is set again because push_run clears the unit of a failed run.
    const int32_t before = s.integer_arrays.count;
    push_run(s.integer_arrays, s.integer_pool, std::span<const int32_t>(pair), 2, kReferenceListMark, status);
    // A failed list is still one, with neither element nor entries.
    if (s.integer_arrays.count > before) s.integer_arrays.entries[static_cast<std::size_t>(before)].unit = kReferenceListMark;
}

// Looks without popping, so EXEVFA can refuse an ordinary integer array before reading its items
// as a list.
bool reference_list_on_top() {
    const EvaluationStacksRecord& s = evaluation_stacks();
    return s.integer_arrays.count > 0 &&
           s.integer_arrays.entries[static_cast<std::size_t>(s.integer_arrays.count - 1)].unit == kReferenceListMark;
}

void EXPULA(std::span<const int32_t> logicals, int32_t count, int32_t status) {
    const StackTrace trace("expmuvo/EXPULA");
    EvaluationStacksRecord& s = evaluation_stacks();
    push_run(s.logical_arrays, s.logical_pool, logicals, count, 0, status);
}

void EXPUPE(std::span<const float, 3> values, std::span<const int32_t, 3> flags, int32_t status) {
    const StackTrace trace("expmuvo/EXPUPE");
    EvaluationStacksRecord& s = evaluation_stacks();
    if (!room_for(s.positions.count, s.positions.entries.size())) return;
    StackedPosition& entry = s.positions.entries[static_cast<std::size_t>(s.positions.count++)];
    // Slots are reused, so the entry is cleared first; otherwise a failed position would carry the
    // coordinates of an earlier one.
    entry = {};
    entry.status = status;
    if (status == 0) {
        std::copy(values.begin(), values.end(), entry.values.begin());
        std::copy(flags.begin(), flags.end(), entry.flags.begin());
    }
    ++s.values;
}

void EXPUFE(std::span<const int32_t, 2> reference, int32_t type, int32_t status) {
    const StackTrace trace("expmuvo/EXPUFE");
    EvaluationStacksRecord& s = evaluation_stacks();
    if (!room_for(s.references.count, s.references.entries.size())) return;
    StackedReference& entry = s.references.entries[static_cast<std::size_t>(s.references.count++)];
    entry = {};
    entry.status = status;
    // A failed reference keeps the cleared pair and type, with just its status filled in.
    if (status == 0) {
        entry.reference = {reference[0], reference[1]};
        entry.type = type;
    }
    ++s.values;
}

// On an empty stack value and unit stay as the caller had them, so they need a starting value if
// they are read regardless of status.
void EXPORE(float& value, int32_t& unit, int32_t& status) {
    const StackTrace trace("exprlib/EXPORE");
    const StackedReal* top = top_of(evaluation_stacks().reals, true);
    if (top == nullptr) {
        status = kDamagedEvaluation;
        return;
    }
    value = top->value;
    unit = top->unit;
    status = top->status;
}

// Reads the top real and leaves it in place for a later pop; its unit is not reported.
void EXCORE(float& value, int32_t& status) {
    const StackTrace trace("exprlib/EXCORE");
    const StackedReal* top = top_of(evaluation_stacks().reals, false);
    if (top == nullptr) {
        status = kDamagedEvaluation;
        return;
    }
    value = top->value;
    status = top->status;
}

void EXPOTE(std::span<int32_t> words, int32_t& count, int32_t& status) {
    const StackTrace trace("exprlib/EXPOTE");
    EvaluationStacksRecord& s = evaluation_stacks();
    run_into(s.texts, s.text_pool, words, count, status, true);
}

// Copies the top text without removing it. An empty stack still records the error, as it does for
// EXPOTE.
void EXCOTE(std::span<int32_t> words, int32_t& count, int32_t& status) {
    const StackTrace trace("exprlib/EXCOTE");
    EvaluationStacksRecord& s = evaluation_stacks();
    run_into(s.texts, s.text_pool, words, count, status, false);
}

void EXPOLE(int32_t& value, int32_t& status) {
    const StackTrace trace("exprlib/EXPOLE");
    // The last argument keeps an empty logical stack out of the shared error: the caller learns of
    // it through status alone.
    const StackedWord* top = top_of(evaluation_stacks().logicals, true, false);
    if (top == nullptr) {
        status = kDamagedEvaluation;
        return;
    }
    value = top->value;
    status = top->status;
}

void EXPOPE(std::span<float, 3> values, std::span<int32_t, 3> flags, int32_t& status) {
    const StackTrace trace("exprlib/EXPOPE");
    const StackedPosition* top = top_of(evaluation_stacks().positions, true);
    if (top == nullptr) {
        status = kDamagedEvaluation;
        return;
    }
    // A failed position is copied out too, so the caller's values are overwritten with the cleared
    // ones.
    std::copy(top->values.begin(), top->values.end(), values.begin());
    std::copy(top->flags.begin(), top->flags.end(), flags.begin());
    status = top->status;
}

void EXPOFE(std::span<int32_t, 2> reference, int32_t& type, int32_t& status) {
    const StackTrace trace("exprlib/EXPOFE");
    const StackedReference* top = top_of(evaluation_stacks().references, true);
    if (top == nullptr) {
        status = kDamagedEvaluation;
        return;
    }
    reference[0] = top->reference[0];
    reference[1] = top->reference[1];
    type = top->type;
    status = top->status;
}

void EXPORA(std::span<float> reals, int32_t& count, int32_t& unit, int32_t& status) {
    const StackTrace trace("exprlib/EXPORA");
    EvaluationStacksRecord& s = evaluation_stacks();
    // The unit is set whenever there was an entry, even when its items did not fit; on an empty
    // stack it is left untouched.
    if (const StackedRun* top = run_into(s.real_arrays, s.real_pool, reals, count, status, true)) unit = top->unit;
}

// Does not tell a reference list from an ordinary array: a valid list comes out as its two words,
// which EXEVFA reads as list and count.
void EXPOIA(std::span<int32_t> integers, int32_t& count, int32_t& status) {
    const StackTrace trace("exprlib/EXPOIA");
    EvaluationStacksRecord& s = evaluation_stacks();
    run_into(s.integer_arrays, s.integer_pool, integers, count, status, true);
}

void EXPOLA(std::span<int32_t> logicals, int32_t& count, int32_t& status) {
    const StackTrace trace("exprlib/EXPOLA");
    EvaluationStacksRecord& s = evaluation_stacks();
    run_into(s.logical_arrays, s.logical_pool, logicals, count, status, true);
}

// Merges two statuses: the first failure wins, except that kValueUnset gives way to any other
// failure. So 441 with 443 gives 441, kValueUnset with 441 gives 441, and kValueUnset with 0 stays
// kValueUnset.
int32_t EXDEF(int32_t a, int32_t b) { return a != 0 && (b == 0 || a != kValueUnset) ? a : b; }

// Folding from the left keeps the rule of EXDEF: the earliest failure other than kValueUnset wins,
// wherever an unset one stands.
int32_t EX3DEF(int32_t a, int32_t b, int32_t c) { return EXDEF(EXDEF(a, b), c); }

int32_t EX4DEF(int32_t a, int32_t b, int32_t c, int32_t d) { return EXDEF(EX3DEF(a, b, c), d); }

// Treats kValueUnset and kValueNotApplicable as no failure. An unset a passes the choice to b, and
// if b is unset too the answer is 0; 441 in either place survives unless a has another real
// failure.
int32_t EXDEF2(int32_t a, int32_t b) {
    const int32_t status = a == 0 || a == kValueNotApplicable || a == kValueUnset ? b : a;
    return status == kValueUnset || status == kValueNotApplicable ? 0 : status;
}

// Empties the stacks by resetting counts. Entries and pools keep their old contents, which is
// harmless to later pushes because pool_top starts again at 0 for an empty stack. values must be
// reset together with the single counts, or room_for and top_of would judge by a stale total.
void EXINIE() {
    const StackTrace trace("exprlib/EXINIE");
    EvaluationStacksRecord& s = evaluation_stacks();
    s.values = 0;
    s.reals.count = 0;
    s.texts.count = 0;
    s.logicals.count = 0;
    s.positions.count = 0;
    s.references.count = 0;
    s.real_arrays.count = 0;
    s.integer_arrays.count = 0;
    s.logical_arrays.count = 0;
    s.error = 0;
    EXPNSV(1, 0);
}

}  // namespace krv
