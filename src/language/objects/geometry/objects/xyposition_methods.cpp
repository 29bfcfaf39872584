// XYPOSITION's constructor and the assignment test object, which record the
// tokens of destroyed and assigned instances for macros that watch the
// engine. They work on the caller's variables directly, not on copies.
#include <cmath>
#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/objects/text_methods.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// The token a REAL member holds, truncated; 0 when it is unset or no
// number a token can be.
int32_t token_member(int32_t object, std::string_view member) {
    double value = 0.0;
    if (!geo_member_real(object, member, value) || value < 1.0 || value > 2147483647.0) return 0;
    return static_cast<int32_t>(std::trunc(value));
}

// Appends the token to the array of recorded tokens. A token that names no
// ARRAY, or an array with a gap or a value that is no number, is left alone:
// a stale token may name a variable the recording must not touch.
void record(int32_t array, int32_t token) {
    if (array == 0 || !ZEKLIV(array) || nx_type_name(array) != "ARRAY") return;
    std::vector<double> tokens;
    if (!geo_real_array_dense(array, tokens) && zek_set_count(array) != 0) return;
    tokens.push_back(token);
    ZEKCA(array);
    geo_set_real_array(array, tokens);
}

}  // namespace

int32_t geo_xyposition_construct(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    double x = 0.0;
    double y = 0.0;
    if (tokens.size() < 3 || !geo_real(tokens[1], x) || !geo_real(tokens[2], y)) {
        geo_raise_error(2, 785, true);
        return 0;
    }
    geo_set_xyposition(tokens[0], D2_Point(x, y));
    return 0;
}

int32_t geo_assign_test_construct(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    if (tokens.size() < 3) return 0;
    geo_set_member_real(tokens[0], "DCOUNT", tokens[1]);
    geo_set_member_real(tokens[0], "ACOUNT", tokens[2]);
    return 0;
}

int32_t geo_assign_test_assign(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    if (tokens.size() < 2) return 0;
    for (const std::string_view member : {"ACOUNT", "DCOUNT"}) {
        const int32_t to = zek_member(tokens[0], member);
        const int32_t from = zek_member(tokens[1], member);
        if (to != 0 && from != 0) zek_assign(to, from);
    }
    record(token_member(tokens[0], "ACOUNT"), tokens[0]);
    return 0;
}

int32_t geo_assign_test_token(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    return nx_new_real(tokens.empty() ? 0 : tokens[0]);
}

int32_t geo_assign_test_destroyed(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    if (!tokens.empty()) record(token_member(tokens[0], "DCOUNT"), tokens[0]);
    return 0;
}

}  // namespace krv
