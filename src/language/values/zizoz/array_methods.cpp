// The ARRAY methods that indexing in expressions ends in, its indices and
// size, and what every ARRAY method shares.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/array_helpers.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"
#include "support/truncated_int.h"

namespace krv {

// error is written only on failure, and the callers then return it as their own result, so a false
// answer must end the method.
bool nx_array_assignable(int32_t array, std::string_view method, int32_t& error) {
    if (ZEKLV(array)) return true;
    zek_set_message_name(1, method);
    error = NXERR(2, 763);
    return false;
}

bool nx_array_no_zero(int32_t array, int32_t& error) {
    // ZEKGET answers 0 where the array has no element, so a token of 0 is the wanted outcome here.
    if (ZEKGET(array, 0) == 0) return true;
    error = NXERR(2, 772);
    return false;
}

bool nx_index_argument(std::span<const int32_t> tokens, std::size_t position, std::string_view method,
                       int32_t& value, int32_t& error) {
    double number = 0.0;
    // position counts from 0 while the message counts arguments from 1: tokens[1] is reported as
    // argument 2.
    if (tokens.size() <= position || !nx_real_value(tokens[position], number)) {
        error = NXERUS(static_cast<int32_t>(position) + 1, method, static_cast<int32_t>(method.size()));
        return false;
    }
    // Clamping comes before the cast because converting a double outside the range of int32_t is
    // undefined. 3000000000.0 becomes 2147483647, and -2.7 becomes -2.
    const double limit = 2147483647.0;
    value = static_cast<int32_t>(number < -limit ? -limit : (number > limit ? limit : number));
    return true;
}

int32_t nx_copy_of(int32_t token) {
    const int32_t copy = ZEKCV(" ", 1, " ", 1, false);
    ZEKCPV(copy, token);
    return copy;
}

std::vector<std::pair<int32_t, int32_t>> nx_array_elements(int32_t array) {
    std::vector<std::pair<int32_t, int32_t>> elements;
    int32_t index = 0;
    int32_t element = 0;
    // restart is true for the first call only; later calls go on from the index and element of the
    // one before. The pairs hold the elements' own tokens, so a caller that hands one out copies
    // it first, as NXARF does.
    for (bool restart = true; ZEKNAI(array, restart, true, index, element); restart = false) {
        if (nx_type_name(element) != "UNTYPED") elements.emplace_back(index, element);
    }
    return elements;
}

int32_t nx_highest(int32_t array) { return std::max(ZEKNAE(array), 0); }

int32_t nx_missing_element(std::string_view which) {
    zek_set_message_name(1, which);
    return NXERR(2, 752);
}

int32_t nx_below_one() { return NXERR(2, 771); }
int32_t nx_negative_count() { return NXERR(2, 773); }

namespace {

// The index argument truncated toward zero, nothing when no 32-bit index
// holds it; false with the error when it has no value.
bool index_argument(std::span<const int32_t> tokens, std::optional<int32_t>& index, int32_t& error) {
    double value = 0.0;
    if (tokens.size() < 2 || !nx_real_value(tokens[1], value)) {
        error = NXERR(2, 756);
        return false;
    }
    index = truncated_int32(value);
    return true;
}

}  // namespace

// The error parameter is unnamed; a failure travels back as the returned token. index_argument
// insists on two tokens, which also covers the read of tokens[0].
int32_t NXARGX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARGX");
    std::optional<int32_t> index;
    int32_t error = 0;
    if (!index_argument(tokens, index, error)) return error;
    // No element lies beyond the indices an array holds.
    return index ? ZEKGET(tokens[0], *index) : 0;
}

int32_t NXARCX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARCX");
    if (tokens.empty()) return 0;
    if (!ZEKLV(tokens[0])) {
        zek_set_message_name(1, "CREATEINDEXED");
        return NXERR(2, 763);
    }
    std::optional<int32_t> index;
    int32_t error = 0;
    if (!index_argument(tokens, index, error)) return error;
    // Reading at an index out of range gives 0 in NXARGX, but an element cannot be created there,
    // so this is an error.
    if (!index) return NXERR(2, 437);
    const int32_t element = ZEKCV(" ", 1, " ", 1, false);
    if (!ZEKRCE(tokens[0], *index, element, error)) return error;
    return element;
}

int32_t NXARIX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARIX");
    if (tokens.empty()) return 0;
    const int32_t indices = nx_new_unset("ARRAY");
    int32_t index = 0;
    int32_t element = 0;
    // next moves only for typed elements, so the result has no gaps: typed elements at 3 and 9
    // with an untyped one at 5 give 1 -> 3 and 2 -> 9. Index 0 is not refused here.
    int32_t next = 1;
    for (bool restart = true; ZEKNAI(tokens[0], restart, true, index, element); restart = false) {
        if (nx_type_name(element) == "UNTYPED") continue;
        int32_t failure = 0;
        ZEKRCE(indices, next++, nx_new_real(index), failure);
    }
    return indices;
}

int32_t NXARSZ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARSZ");
    return tokens.empty() ? 0 : nx_new_real(ZEKNDE(tokens[0]));
}

}  // namespace krv
