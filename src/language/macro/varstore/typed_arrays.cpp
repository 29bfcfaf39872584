// Array elements by token. Elements are always global variables: a temporary
// of the store leaves its table when it goes into an array.
#include <algorithm>
#include <limits>
#include <vector>

#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/variable_store.h"

namespace krv {
namespace {

constexpr int32_t kNoSuchVariable = 28;
constexpr int32_t kNamedElement = 81;
constexpr int32_t kIndexTooHigh = 82;
constexpr int32_t kIndexTooLow = 83;

// An element that holds the array would make a value that holds itself.
bool holds_array(const ZEKVariable& element, const ZEKVariable& array) {
    return &element == &array || element.owns(array);
}

void refuse_owning_element() { zek_internal_error("INVALID ELEMENT: Element owns the array"); }

}  // namespace

// Shared by insertElement and replaceElement. The first check that fails sets failure, which makes
// the later steps pass by, so the error is created in one place. Some refusals return false and
// leave error as it was, for instance when the holder has no array, so a caller must not take an
// unchanged error for success.
bool ZEKVariableStore::put_element(int32_t array_token, int32_t index, int32_t element_token, int32_t& error,
                                   bool replacing) {
    int32_t failure = 0;
    ZEKVariable* holder = variableOfToken(array_token);
    ZEKVariable* element = nullptr;
    if (holder == nullptr) {
        failure = kNoSuchVariable;
    } else if (index > kZekHighestStoreIndex) {
        failure = kIndexTooHigh;
    } else if (index < 0) {
        failure = kIndexTooLow;
    }
    ZEKVariable* array = failure == 0 ? holder->arrayVariable() : nullptr;
    if (failure == 0 && array == nullptr) return false;
    // Token 0 stands for no element. An insert then opens an empty slot at the index, while a
    // replace destroys what was there and puts nothing in its place.
    if (failure == 0 && element_token == 0) {
        if (!replacing) return array->insertAt(index, nullptr);
        if (ZEKVariable* old = array->remove(index)) destroyVariable(old);
        return true;
    }
    if (failure == 0) {
        const int32_t table = tableOfToken(element_token, element);
        if (table == kZekNoTable) {
            // Only an unnamed temporary of the store can become an element. An element already in
            // an array is a global by then, so putting its token into a second array fails with
            // 81, and no element gets two owners.
            failure = kNoSuchVariable;
        } else if (table != kZekLocalUnnamed) {
            failure = kNamedElement;
        }
    }
    if (failure != 0) {
        error = createError(46, failure, zek_error_text(46, failure), true, false);
        return false;
    }
    // The test stands before the change of scope, so a refused element is still a temporary of the
    // store.
    if (holds_array(*element, *array)) {
        refuse_owning_element();
        return false;
    }
    // The element has to leave the temporaries before the array takes it, so that it does not
    // belong to both. It also takes over whether the array can be assigned to.
    setScopeGlobal(element_token);
    element->setlValue(array->isLValue());
    if (replacing) {
        if (ZEKVariable* old = array->remove(index)) destroyVariable(old);
        array->insertAt(index, element);
        return true;
    }
    if (!array->insertAt(index, element)) {
        // Refused: the temporary goes back where it was.
        setScopeLocal(element_token);
        return false;
    }
    return true;
}

bool ZEKVariableStore::insertElement(int32_t array, int32_t index, int32_t element, int32_t& error) {
    return put_element(array, index, element, error, false);
}

bool ZEKVariableStore::replaceElement(int32_t array, int32_t index, int32_t element, int32_t& error) {
    return put_element(array, index, element, error, true);
}

// Works on the variables themselves and answers with true or false, without creating an error. An
// element that already has an owner is refused, as two arrays would otherwise destroy it.
bool ZEKVariableStore::setElement(ZEKVariable& array_variable, int32_t index, ZEKVariable& element) {
    if (index > kZekHighestStoreIndex || index < 0) return false;
    ZEKVariable* array = array_variable.resolve();
    if (array->typeCode() != zek_type::array || element.owner() != nullptr) return false;
    if (holds_array(element, *array)) {
        refuse_owning_element();
        return false;
    }
    setScopeGlobal(element.token());
    // setScopeGlobal returns nothing, so the table is asked whether the move worked. An element
    // without a global token must not go into the array.
    if (!inGlobalTokenTable(element.token())) return false;
    // replace hands back the element that was there, and it is destroyed here because nothing else
    // holds it any more.
    if (ZEKVariable* old = array->replace(index, &element)) destroyVariable(old);
    return true;
}

// The copy starts as an unnamed, untyped global and gets its type from the value. The index is not
// checked here, so the caller must give one that suits enterAboveHighest.
ZEKVariable* ZEKVariableStore::appendCopy(ZEKVariable& array, int32_t index, ZEKVariable& value) {
    ZEKVariable* copy = CreateVariable({}, {}, true);
    if (copy == nullptr) return nullptr;
    copy->cloneTypeAndValue(value, *this);
    copy->setlValue(array.isLValue());
    array.enterAboveHighest(index, copy);
    return copy;
}

// Destroys count elements from start on and closes the gap. With start 3 and count 2, end is 4:
// the elements at 3 and 4 go, and shuffleDown is called with 5 and 2. An unknown token, a value
// that is no array and a count of 0 or less change nothing.
void ZEKVariableStore::removeElements(int32_t array_token, int32_t start, int32_t count) {
    ZEKVariable* holder = variableOfToken(array_token);
    ZEKVariable* array = holder == nullptr ? nullptr : holder->resolve();
    if (array == nullptr || array->typeCode() != zek_type::array || count <= 0) return;
    // The sum is made in 64 bits because it may not fit in 32: start 2147483647 with count 2 gives
    // 2147483648, which is refused before anything is removed.
    const int64_t end = int64_t{start} + count - 1;
    if (end > std::numeric_limits<int32_t>::max()) {
        zek_internal_error("ARRAY INDEX OUT OF RANGE: an index would pass 2147483647");
        return;
    }
    // Only the indices in use: a count far beyond the elements costs nothing.
    std::vector<int32_t> used;
    // The shorter way is taken. With 5 elements and a count of 1000000 the 5 entries are walked,
    // while a count of 3 looks up 3 indices.
    if (count <= array->elements().count()) {
        for (int64_t at = start; at <= end; ++at) {
            if (array->element(static_cast<int32_t>(at)) != nullptr) used.push_back(static_cast<int32_t>(at));
        }
    } else {
        IntToPtrHashIterator walk(array->elements());
        int32_t key = 0;
        ZEKVariable* element = nullptr;
        while (walk.next(key, element)) {
            if (key >= start && key <= end) used.push_back(key);
        }
        // The hash walk gives the indices in no fixed order. Sorting them makes the elements go
        // from low to high, as they do on the other path.
        std::sort(used.begin(), used.end());
    }
    // The indices were gathered first, so the table is not changed while it is being walked.
    for (const int32_t at : used) {
        if (ZEKVariable* element = array->remove(at)) destroyVariable(element);
    }
    // When the range ends at the highest integer, nothing can lie above it, and end + 1 would not
    // fit.
    if (end < std::numeric_limits<int32_t>::max()) array->shuffleDown(static_cast<int32_t>(end + 1), count);
}

// An unknown token is reported, but the other cases just give 0: a holder without an array, an
// empty slot, and an element whose resolved type is untyped.
int32_t ZEKVariableStore::getElement(int32_t array_token, int32_t index) const {
    ZEKVariable* holder = variableOfToken(array_token);
    if (holder == nullptr) {
        report_invalid_token(array_token, "INVALID TOKEN: Get Array Element");
        return 0;
    }
    const ZEKVariable* array = holder->arrayVariable();
    if (array == nullptr) return 0;
    const ZEKVariable* element = array->element(index);
    return element == nullptr || element->resolvedType() == zek_type::untyped ? 0 : element->token();
}

namespace {

// Resolves the variable first and then tests the type, so the callers below need only one test for
// null, whether the token is unknown or the value is something else.
ZEKVariable* array_of(const ZEKVariableStore& store, int32_t token) {
    ZEKVariable* holder = store.variableOfToken(token);
    ZEKVariable* array = holder == nullptr ? nullptr : holder->resolve();
    return array != nullptr && array->typeCode() == zek_type::array ? array : nullptr;
}

}  // namespace

void ZEKVariableStore::clearArray(int32_t array_token) {
    if (ZEKVariable* array = array_of(*this, array_token)) array->clearAllArrayElements();
}

int32_t ZEKVariableStore::countSetElements(int32_t array_token) const {
    const ZEKVariable* array = array_of(*this, array_token);
    return array == nullptr ? 0 : array->numberOfSetElements();
}

int32_t ZEKVariableStore::countSlots(int32_t array_token) const {
    const ZEKVariable* array = array_of(*this, array_token);
    return array == nullptr ? 0 : array->numberOfElements();
}

int32_t ZEKVariableStore::arrayHighestIndex(int32_t array_token) const {
    const ZEKVariable* array = array_of(*this, array_token);
    // The answer without an array is -1 and not 0, because 0 is itself an index.
    return array == nullptr ? -1 : array->highestIndex();
}

// The place reached is kept in the array, not with the caller. Two loops over the same array
// therefore share one position, and a loop starts with reset to go back to the beginning.
void ZEKVariableStore::nextElement(int32_t array_token, bool reset, bool any, int32_t& index, int32_t& element,
                                   int32_t& status) {
    index = 0;
    element = 0;
    status = 0;
    ZEKVariable* array = array_of(*this, array_token);
    if (array == nullptr) {
        status = kZekNoMoreElements;
        return;
    }
    // -1 stands before index 0, so the search that follows can find the element at 0.
    if (reset) array->setIterationIndex(-1);
    int32_t position = array->iterationIndex();
    while (true) {
        ZEKVariable* candidate = nullptr;
        position = array->nextDefinedIndex(position, &candidate);
        if (position == -1 || candidate == nullptr) {
            status = kZekNoMoreElements;
            return;
        }
        // Untyped elements are passed over even when any is set; without it, elements that are not
        // set are passed over too. With elements at 0, 2 and 5, the one at 2 untyped, the calls
        // give 0, then 5, then the status for no more.
        if (candidate->resolvedType() != zek_type::untyped && (any || candidate->VariableSet())) {
            element = candidate->token();
            index = position;
            // The position moves only when an element is handed out. After the end it stays at the
            // last one given, so a further call searches on from there.
            array->setIterationIndex(position);
            return;
        }
    }
}

}  // namespace krv
