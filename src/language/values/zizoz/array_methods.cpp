// The ARRAY methods that indexing in expressions ends in, and its indices
// and size.
#include <array>
#include <cstdint>

#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// The index argument truncated toward zero; false with the error.
bool index_argument(std::span<const int32_t> tokens, int32_t& index, int32_t& error) {
    double value = 0.0;
    if (tokens.size() < 2 || !nx_real_value(tokens[1], value)) {
        error = NXERR(2, 756);
        return false;
    }
    index = static_cast<int32_t>(value);
    return true;
}

}  // namespace

int32_t NXARGX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARGX");
    int32_t index = 0;
    int32_t error = 0;
    if (!index_argument(tokens, index, error)) return error;
    return ZEKGET(tokens[0], index);
}

int32_t NXARCX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARCX");
    if (tokens.empty()) return 0;
    if (!ZEKLV(tokens[0])) {
        zek_set_message_name(1, "CREATEINDEXED");
        return NXERR(2, 763);
    }
    int32_t index = 0;
    int32_t error = 0;
    if (!index_argument(tokens, index, error)) return error;
    const int32_t element = ZEKCV(" ", 1, " ", 1, false);
    if (!ZEKRCE(tokens[0], index, element, error)) return error;
    return element;
}

int32_t NXARIX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARIX");
    if (tokens.empty()) return 0;
    const int32_t indices = nx_new_unset("ARRAY");
    int32_t index = 0;
    int32_t element = 0;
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
