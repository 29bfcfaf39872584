// The methods of BOOLEAN, and EQ of the built-in types by the engine's own
// value comparison.
#include <array>
#include <string_view>

#include "language/macro/macro_objects.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// AND and OR: an operand without a value counts as FALSE while the other
// has one.
int32_t connective(std::span<const int32_t> tokens, std::string_view name, bool conjunction) {
    std::array<bool, 2> values{};
    std::array<bool, 2> set{};
    for (std::size_t i = 0; i < 2; ++i) set[i] = i < tokens.size() && nx_boolean_value(tokens[i], values[i]);
    if (!set[0] && !set[1]) return NXERBT(name, static_cast<int32_t>(name.size()));
    return nx_new_boolean(conjunction ? values[0] && values[1] : values[0] || values[1]);
}

}  // namespace

int32_t NXAND(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXAND");
    return connective(tokens, "AND", true);
}

int32_t NXOR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXOR");
    return connective(tokens, "OR", false);
}

int32_t NXNOT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXNOT");
    bool value = false;
    if (tokens.empty() || !nx_boolean_value(tokens[0], value)) return NXERUS(1, "NOT", 3);
    return nx_new_boolean(!value);
}

int32_t NXEQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXEQ");
    if (tokens.size() < 2) return 0;
    return nx_new_boolean(ZEKEQV(tokens[0], tokens[1]));
}

}  // namespace krv
