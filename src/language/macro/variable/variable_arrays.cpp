// ARRAY variables: sparse elements at 32-bit indices. Index arithmetic is
// done in 64 bits: a result beyond 2,147,483,647 is refused, never wrapped.
#include <limits>
#include <utility>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int64_t kHighestIndex = std::numeric_limits<int32_t>::max();

void refuse_index_overflow() { zek_internal_error("ARRAY INDEX OUT OF RANGE: an index would pass 2147483647"); }

}  // namespace

// Sets the owner link and the table entry together. Callers make sure beforehand that the index is
// free and the element has no other owner.
void ZEKVariable::enter_element(int32_t index, ZEKVariable* element) {
    element->owner_ = this;
    value_.array.table.insert(index, element);
}

// Detaches the element without destroying it, so the caller becomes responsible for it. An index
// with no element answers null.
ZEKVariable* ZEKVariable::take_out_element(int32_t index) {
    ZEKVariable* element = value_.array.table.remove(index);
    if (element != nullptr) element->owner_ = nullptr;
    return element;
}

// Works on the variable that resolve() answers, not necessarily this one. Callers must be ready
// for null, which follows the reported error when that variable is no array.
ZEKVariable* ZEKVariable::arrayVariable() {
    ZEKVariable* variable = resolve();
    if (variable->type_ == zek_type::array) return variable;
    zek_internal_error("ARRAY VARIABLE PROCESSING: TYPE ERROR.");
    return nullptr;
}

bool ZEKVariable::append(ZEKVariable* element) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariable::append");
    if (element == nullptr) zek_variable_precondition(41);
    if (type_ != zek_type::array) zek_variable_precondition(42);
    if (element->owner_ != nullptr) zek_variable_precondition(43);
    // An empty array starts at 1; otherwise the new index follows the highest one and gaps are not
    // filled, so elements at 1 and 7 put the next at 8. The highest index is widened before the
    // addition, which would otherwise overflow at 2147483647.
    const int64_t index = value_.array.table.count() == 0 ? 1 : int64_t{highestIndex()} + 1;
    if (index > kHighestIndex) {
        refuse_index_overflow();
        return false;
    }
    zek_current_store().setScopeGlobal(element->token_);
    // An element must be a global variable: one that stays in another
    // store's tables would be destroyed with that store.
    if (zek_engine_data().global_tokens.find(element->token_) != element) return false;
    enter_element(static_cast<int32_t>(index), element);
    return true;
}

// Opens a gap at index by moving only the unbroken run of elements that starts there. With
// elements at 3, 4 and 6, inserting at 3 finds 5 free, moves 4 to 5 and 3 to 4, and leaves 6
// alone. A null element just opens the gap.
bool ZEKVariable::insertAt(int32_t index, ZEKVariable* element) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariable::insertAt");
    if (type_ != zek_type::array) zek_variable_precondition(44);
    if (element != nullptr && element->owner_ != nullptr) return false;
    IntToPtrHash& table = value_.array.table;
    int64_t free_index = index;
    while (free_index <= kHighestIndex && table.find(static_cast<int32_t>(free_index)) != nullptr) ++free_index;
    // Decided before the first move, so a refused insertion leaves the array as it was.
    if (free_index > kHighestIndex) {
        refuse_index_overflow();
        return false;
    }
    // From the top of the run down: each element one index higher.
    for (int64_t at = free_index - 1; at >= index; --at) {
        // Working downwards means the index above is already free at each move; going upwards
        // would put an element onto one not yet moved.
        ZEKVariable* moved = take_out_element(static_cast<int32_t>(at));
        enter_element(static_cast<int32_t>(at + 1), moved);
    }
    if (element != nullptr) enter_element(index, element);
    return true;
}

// The displaced element comes back without an owner and is not destroyed, so the caller has to
// deal with it. Null means the index was empty.
ZEKVariable* ZEKVariable::replace(int32_t index, ZEKVariable* element) {
    if (type_ != zek_type::array) zek_variable_precondition(45);
    if (element == nullptr) zek_variable_precondition(46);
    if (element->owner_ != nullptr) zek_variable_precondition(47);
    element->owner_ = this;
    ZEKVariable* displaced = value_.array.table.replace(index, element);
    if (displaced != nullptr) displaced->owner_ = nullptr;
    return displaced;
}

ZEKVariable* ZEKVariable::remove(int32_t index) {
    if (type_ != zek_type::array) zek_variable_precondition(48);
    return take_out_element(index);
}

// Compares pointers, not values, in a walk over the whole table. Taking the element out during the
// walk is harmless because the method returns at once.
ZEKVariable* ZEKVariable::remove(ZEKVariable* element) {
    if (type_ != zek_type::array) zek_variable_precondition(49);
    IntToPtrHashIterator walk(value_.array.table);
    int32_t index = 0;
    ZEKVariable* candidate = nullptr;
    while (walk.next(index, candidate)) {
        if (candidate == element) return take_out_element(index);
    }
    return nullptr;
}

ZEKVariable* ZEKVariable::element(int32_t index) const {
    if (type_ != zek_type::array) zek_variable_precondition(50);
    return value_.array.table.find(index);
}

int32_t ZEKVariable::highestIndex() const {
    if (type_ != zek_type::array) zek_variable_precondition(51);
    return value_.array.table.highestKey();
}

// Answers -1 when there is no further element, and then leaves found untouched.
int32_t ZEKVariable::nextDefinedIndex(int32_t index, ZEKVariable** found) const {
    if (type_ != zek_type::array) zek_variable_precondition(52);
    ZEKVariable* next = nullptr;
    int32_t result = -1;
    if (!value_.array.table.nextDefined(index, result, next)) return -1;
    if (found != nullptr) *found = next;
    return result;
}

// Gaps have no table entry, so they count no more than unset elements do.
int32_t ZEKVariable::numberOfSetElements() const {
    if (type_ != zek_type::array) zek_variable_precondition(53);
    IntToPtrHashIterator walk(value_.array.table);
    int32_t index = 0;
    ZEKVariable* element = nullptr;
    int32_t set = 0;
    while (walk.next(index, element)) {
        if (element->VariableSet()) ++set;
    }
    return set;
}

// For an object, this is the number of members its definition declares. Other types, and an object
// without a definition, report an error and answer 0.
int32_t ZEKVariable::numberOfElements() const {
    if (type_ == zek_type::array) return value_.array.table.count();
    if (type_ >= zek_type::first_object && value_.object.definition != nullptr) {
        return value_.object.definition->count();
    }
    zek_internal_error("VARIABLE TYPE ERROR");
    return 0;
}

// Destroys the elements as well as removing them. A large table first goes through a quick pass
// that leaves the table alone; a small one, or whatever the quick pass could not handle, goes
// through the walk at the end.
void ZEKVariable::clearAllArrayElements() {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariable::clearAllArrayElements");
    if (type_ != zek_type::array) zek_variable_precondition(54);
    IntToPtrHash& table = value_.array.table;
    if (table.count() > IntToPtrHash::kSmallTable) {
        // While the elements deleted run no code (no destructor, no members or
        // elements of their own), nothing can look at the table: they leave it
        // together afterwards rather than one at a time.
        std::vector<std::pair<int32_t, ZEKVariable*>> entries;
        // The loop runs over this copy of the entries, so it needs no table lookups while elements
        // are being deleted.
        table.tableOrder(entries);
        std::size_t done = 0;
        // The elements lie anywhere: each is fetched well before it is deleted,
        // and its place in the token table soon after.
        constexpr std::size_t kRecordsAhead = 8;
        constexpr std::size_t kTokensAhead = 4;
        const TokenPtrHash& tokens = zek_engine_data().global_tokens;
        for (; done < entries.size(); ++done) {
            if (done + kRecordsAhead < entries.size()) __builtin_prefetch(entries[done + kRecordsAhead].second, 1);
            // Reading the token touches the element itself, which the longer fetch distance above
            // has requested four rounds earlier.
            if (done + kTokensAhead < entries.size()) tokens.prefetch(entries[done + kTokensAhead].second->token_);
            ZEKVariable* element = entries[done].second;
            // Destroying an object or an array can run code or reach further elements, so the
            // quick pass ends at the first one.
            if (element->type_ >= zek_type::first_object || element->type_ == zek_type::array) break;
            element->owner_ = nullptr;
            ZEKVariableStore::destroyVariable(element);
        }
        if (done == entries.size()) {
            // The entries now point to deleted variables, so they are dropped together without
            // being followed.
            table.clear();
            return;
        }
        // If entry 30 of 100 is an object, entries 0 to 29 are already destroyed. They must leave
        // the table before the walk below, which would otherwise destroy them a second time.
        for (std::size_t i = 0; i < done; ++i) table.remove(entries[i].first);
    }
    IntToPtrHashIterator walk(table);
    int32_t index = 0;
    ZEKVariable* element = nullptr;
    while (walk.next(index, element)) {
        // Taken out before it is destroyed, so code run by its destruction cannot find it in the
        // array.
        take_out_element(index);
        ZEKVariableStore::destroyVariable(element);
    }
}

// Moves the unbroken run starting at first down by distance, lowest index first, and stops at the
// first gap. With elements at 5, 6, 7 and 9, a distance of 2 gives 3, 4, 5 and 9: index 5 is free
// again by the time 7 needs it.
bool ZEKVariable::shuffleDown(int32_t first, int32_t distance) {
    if (type_ != zek_type::array) zek_variable_precondition(55);
    IntToPtrHash& table = value_.array.table;
    for (int64_t at = first; at <= kHighestIndex && table.find(static_cast<int32_t>(at)) != nullptr; ++at) {
        const int64_t target = at - distance;
        if (target < std::numeric_limits<int32_t>::min() || target > kHighestIndex) {
            refuse_index_overflow();
            return false;
        }
        // An occupied target is never overwritten. A distance of 0 also ends here, since each
        // element is then its own target. Elements moved before the refusal stay at their new
        // indices.
        if (table.find(static_cast<int32_t>(target)) != nullptr) {
            zek_internal_error("Array Processing internal error.");
            return false;
        }
        // The element stays in the same array, so its owner link needs no change and the table is
        // updated directly.
        table.insert(static_cast<int32_t>(target), table.remove(static_cast<int32_t>(at)));
    }
    return true;
}

void ZEKVariable::setIterationIndex(int32_t index) {
    if (type_ != zek_type::array) zek_variable_precondition(56);
    value_.array.iteration = index;
}

int32_t ZEKVariable::iterationIndex() const {
    if (type_ != zek_type::array) zek_variable_precondition(57);
    return value_.array.iteration;
}

}  // namespace krv
