// The ARRAY methods that answer about the array without changing it: its
// first and last element, where a value is, whether it is empty, its index
// bounds and the width of its texts.
#include <algorithm>
#include <array>
#include <cstdint>

#include "language/macro/current_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/values/expression_library.h"
#include "language/values/zizoz/array_helpers.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// The array of the call when it holds nothing at index 0; 0 with the error
// otherwise.
int32_t checked_array(std::span<const int32_t> tokens, int32_t& error) {
    // error stays 0 without tokens, so callers that return error on a 0 answer give back 0 in that
    // case and the index 0 error in the other.
    if (tokens.empty()) return 0;
    return nx_array_no_zero(tokens[0], error) ? tokens[0] : 0;
}

}  // namespace

int32_t NXARF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARF");
    int32_t error = 0;
    const int32_t array = checked_array(tokens, error);
    if (array == 0) return error;
    const std::vector<std::pair<int32_t, int32_t>> elements = nx_array_elements(array);
    // The list ascends and leaves out untyped elements, so its front is the lowest typed one. The
    // caller gets a copy and cannot change the array through it.
    return elements.empty() ? nx_missing_element("FIRST") : nx_copy_of(elements.front().second);
}

int32_t NXARL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARL");
    int32_t error = 0;
    const int32_t array = checked_array(tokens, error);
    if (array == 0) return error;
    const int32_t highest = nx_highest(array);
    // Index 0 is known to be vacant by now, so a highest index below 1 means an empty array and
    // the lookup is skipped.
    const int32_t element = highest < 1 ? 0 : ZEKGET(array, highest);
    return element == 0 ? nx_missing_element("LAST") : nx_copy_of(element);
}

// Collects the index of every match under 1, 2, ... in ascending order: matches at 2 and 5 give 1
// -> 2 and 2 -> 5. No match gives an array without elements, not an error.
int32_t NXARFD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARFD");
    int32_t error = 0;
    const int32_t array = checked_array(tokens, error);
    if (array == 0) return error;
    if (tokens.size() < 2) return 0;
    const int32_t found = nx_new_unset("ARRAY");
    int32_t next = 1;
    for (const auto& [index, element] : nx_array_elements(array)) {
        bool equal = false;
        // A false return means the comparison itself failed; whether the values match is told by
        // equal alone.
        if (!NXTKEQ(tokens[1], element, equal, error)) return error;
        // The short circuit keeps next from moving on when the element does not match.
        if (equal && !ZEKRCE(found, next++, nx_new_real(index), error)) return error;
    }
    return found;
}

int32_t NXARF1(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARF1");
    int32_t error = 0;
    const int32_t array = checked_array(tokens, error);
    if (array == 0) return error;
    if (tokens.size() < 2) return 0;
    for (const auto& [index, element] : nx_array_elements(array)) {
        bool equal = false;
        // The element is the left operand here, while NXARFD puts the argument on the left.
        if (!NXTKEQ(element, tokens[1], equal, error)) return error;
        if (equal) return nx_new_real(index);
    }
    // Not found is a REAL without a value, which a caller can tell from any index.
    return nx_new_unset("REAL");
}

int32_t NXAREM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXAREM");
    int32_t error = 0;
    const int32_t array = checked_array(tokens, error);
    if (array == 0) return error;
    // This rests on the same count that NXARSZ returns, so an array is empty exactly when its size
    // is 0.
    return nx_new_boolean(ZEKNDE(array) == 0);
}

int32_t NXARMX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARMX");
    int32_t error = 0;
    const int32_t array = checked_array(tokens, error);
    if (array == 0) return error;
    // An empty array gives 0 here, whereas NXARMN gives a REAL without a value.
    return nx_new_real(nx_highest(array));
}

int32_t NXARMN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARMN");
    int32_t error = 0;
    const int32_t array = checked_array(tokens, error);
    if (array == 0) return error;
    const std::vector<std::pair<int32_t, int32_t>> elements = nx_array_elements(array);
    return elements.empty() ? nx_new_unset("REAL") : nx_new_real(elements.front().first);
}

// Takes the array without checked_array, so an element at index 0 does not stop it and its text
// counts towards the width.
int32_t NXARWD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARWD");
    if (tokens.empty()) return 0;
    ZEKLocalVariableStore& store = zek_current_store();
    // Stays 0 when the array holds no STRING.
    double widest = 0.0;
    for (const auto& [index, element] : nx_array_elements(tokens[0])) {
        if (nx_type_name(element) != "STRING") continue;
        const std::array<int32_t, 1> of = {element};
        int32_t length = 0;
        double width = 0.0;
        // A text whose DLENGTH fails or has no value is passed over, and the others still decide
        // the result.
        if (store.invokeMethod("DLENGTH", of, length) && nx_real_value(length, width)) widest = std::max(widest, width);
    }
    return nx_new_real(widest);
}

}  // namespace krv
