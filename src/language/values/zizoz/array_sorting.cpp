// Sorting the elements of an ARRAY, removing duplicates, and the set
// operations built on them. Each element finds its place in the sorted list
// by bisection with LT (so numbers within the tolerance and texts that
// differ only in case stay in array order: the sort is stable); values that
// LT does not compare sort by their type names, and values of one type
// without LT by their texts. A duplicate is recognised against the entry
// just before its place, with the exact comparison of equality.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_library.h"
#include "language/values/zizoz/array_helpers.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

constexpr int kStopped = -1;

void release(int32_t token) {
    if (token != 0) zek_current_store().releaseToken(token);
}

// The BOOLEAN that LT gave as 1 or 0; kStopped with the error otherwise.
int boolean_answer(int32_t result, int32_t& error) {
    bool value = false;
    if (nx_type_name(result) != "BOOLEAN") {
        zek_set_message_name(1, "LT");
        error = NXERR(2, 776);
        return kStopped;
    }
    const bool has_value = nx_boolean_value(result, value);
    release(result);
    if (!has_value) {
        zek_set_message_name(1, "LT");
        error = NXERR(2, 777);
        return kStopped;
    }
    return value ? 1 : 0;
}

// Whether texts padded with blanks to one length are in byte order.
bool padded_less(std::string_view a, std::string_view b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : ' ');
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : ' ');
        if (x != y) return x < y;
    }
    return false;
}

// Whether e is less than m: 1 or 0, or kStopped with the error.
int less_than(int32_t e, int32_t m, int32_t& error) {
    ZEKLocalVariableStore& store = zek_current_store();
    const std::array<int32_t, 2> pair = {e, m};
    int32_t result = 0;
    if (store.invokeMethod("LT", pair, result)) return boolean_answer(result, error);
    if (result != 0) {
        error = result;
        return kStopped;
    }
    const std::string e_type = nx_type_name(e);
    const std::string m_type = nx_type_name(m);
    if (e_type != m_type) return padded_less(e_type, m_type) ? 1 : 0;
    int32_t e_text = 0;
    int32_t m_text = 0;
    const std::array<int32_t, 1> of_e = {e};
    const std::array<int32_t, 1> of_m = {m};
    if (!store.invokeMethod("STRING", of_e, e_text)) {
        if (e_text == 0) return 0;
        error = e_text;
        return kStopped;
    }
    if (!store.invokeMethod("STRING", of_m, m_text)) {
        release(e_text);
        error = m_text != 0 ? m_text : NXERNM("STRING", 6, of_m, 1);
        return kStopped;
    }
    const std::array<int32_t, 2> texts = {e_text, m_text};
    int32_t answer = 0;
    const bool compared = store.invokeMethod("LT", texts, answer);
    const int less = compared ? boolean_answer(answer, error) : kStopped;
    if (!compared) error = answer != 0 ? answer : NXERNM("LT", 2, texts, 2);
    release(e_text);
    release(m_text);
    return less;
}

// The sort of every mode; false with the error in result.
bool sort_array(int32_t mode, int32_t array, int32_t& result) {
    if (!nx_array_no_zero(array, result)) return false;
    std::vector<int32_t> sorted;
    std::vector<int32_t> indices;
    std::vector<int32_t> in_order;
    const bool unique = mode == 2 || mode == 5 || mode == 6;
    for (const auto& [index, element] : nx_array_elements(array)) {
        std::size_t lower = 0;
        std::size_t upper = sorted.size() + 1;
        while ((lower + upper) / 2 > lower) {
            const std::size_t middle = (lower + upper) / 2;
            const int less = less_than(element, sorted[middle - 1], result);
            if (less == kStopped) return false;
            (less == 1 ? upper : lower) = middle;
        }
        if (unique && upper > 1) {
            bool equal = false;
            if (!NXTKEQ(element, sorted[upper - 2], equal, result)) return false;
            if (equal) continue;
        }
        const int32_t item = mode == 3 ? element : nx_copy_of(element);
        sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(upper - 1), item);
        if (mode == 3) indices.insert(indices.begin() + static_cast<std::ptrdiff_t>(upper - 1), index);
        if (mode == 5 || mode == 6) in_order.push_back(item);
    }
    int32_t target = array;
    if (mode == 3 || mode == 6) {
        target = nx_new_unset("ARRAY");
    } else {
        ZEKCA(array);
    }
    const std::vector<int32_t>& source = mode == 5 || mode == 6 ? in_order : sorted;
    for (std::size_t k = 0; k < source.size(); ++k) {
        const int32_t value = mode == 3 ? nx_new_real(indices[k]) : source[k];
        if (!ZEKRCE(target, static_cast<int32_t>(k) + 1, value, result)) return false;
    }
    result = target;
    return true;
}

// The distinct elements of the first array that are (or are not) equal to
// a distinct element of the second, copied to 1, 2, ...
int32_t compare_sets(std::span<const int32_t> tokens, bool keep_equal) {
    int32_t error = 0;
    if (tokens.size() < 2) return 0;
    if (!nx_array_no_zero(tokens[0], error) || !nx_array_no_zero(tokens[1], error)) return error;
    int32_t first = 0;
    int32_t second = 0;
    if (!sort_array(6, tokens[0], first)) return first;
    if (!sort_array(6, tokens[1], second)) {
        ZEKDVT(first);
        return second;
    }
    const std::vector<std::pair<int32_t, int32_t>> others = nx_array_elements(second);
    int32_t result = nx_new_unset("ARRAY");
    int32_t next = 1;
    for (const auto& [index, element] : nx_array_elements(first)) {
        bool found = false;
        for (const auto& [other_index, other] : others) {
            bool equal = false;
            if (!NXTKEQ(element, other, equal, error)) {
                result = error;
                break;
            }
            if ((found = equal)) break;
        }
        if (result == error && error != 0) break;
        if (found == keep_equal && !ZEKRCE(result, next++, nx_copy_of(element), error)) {
            result = error;
            break;
        }
    }
    ZEKDVT(first);
    ZEKDVT(second);
    return result;
}

int32_t sort_method(std::span<const int32_t> tokens, int32_t mode) {
    if (tokens.empty()) return 0;
    int32_t result = 0;
    sort_array(mode, tokens[0], result);
    return result;
}

}  // namespace

int32_t NXSORT(int32_t mode, int32_t array) {
    int32_t result = 0;
    sort_array(mode, array, result);
    return result;
}

int32_t NXARST(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARST");
    return sort_method(tokens, 1);
}

int32_t NXARSU(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARSU");
    return sort_method(tokens, 2);
}

int32_t NXARSI(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARSI");
    return sort_method(tokens, 3);
}

int32_t NXARUQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARUQ");
    return sort_method(tokens, 5);
}

int32_t NXARU(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARU");
    int32_t error = 0;
    if (tokens.size() < 2) return 0;
    if (!nx_array_no_zero(tokens[0], error) || !nx_array_no_zero(tokens[1], error)) return error;
    const int32_t joined = nx_new_unset("ARRAY");
    for (const auto& [index, element] : nx_array_elements(tokens[0])) {
        if (!ZEKRCE(joined, index, nx_copy_of(element), error)) return error;
    }
    int32_t next = nx_highest(tokens[0]) + 1;
    for (const auto& [index, element] : nx_array_elements(tokens[1])) {
        if (!ZEKRCE(joined, next++, nx_copy_of(element), error)) return error;
    }
    int32_t result = 0;
    sort_array(5, joined, result);
    return result;
}

int32_t NXARI(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARI");
    return compare_sets(tokens, true);
}

int32_t NXARD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARD");
    return compare_sets(tokens, false);
}

}  // namespace krv
