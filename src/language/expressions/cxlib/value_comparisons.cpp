// EQ, GEQ, GT, LEQ and LT of bores against bores and numbers, and of
// positions, directions and orientations once the argument is in the owner's
// frame.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// Answers the five comparison methods through one routine that branches on the owner's type. Bores
// and numbers are reduced to doubles in the current distance unit and compared within a small
// tolerance. Geometric values first go through the WRT method, which carries the argument into the
// frame of the owner's ORIGIN; equality is then left to ZEKEQV, while the other orders look at the
// components. A missing operand or a failed WRT comes back as the result in place of a boolean.
constexpr double kNumberTolerance = 1e-6;
// Position components closer than this count as tied: 10.0 and 10.4 tie, 10.0 and 10.5 do not.
constexpr double kPositionTolerance = 0.5;
// Used for directions and also for orientations, whose components are angles.
constexpr double kDirectionTolerance = 0.005;

enum class Order { eq, geq, gt, leq, lt };

std::string_view method_name(Order order) {
    switch (order) {
        case Order::eq: return "EQ";
        case Order::geq: return "GEQ";
        case Order::gt: return "GT";
        case Order::leq: return "LEQ";
        case Order::lt: return "LT";
    }
    return "";
}

// The position counts operands from 1, the owner being 1 and the argument 2.
int32_t missing_operand(int32_t position, Order order) {
    const std::string_view name = method_name(order);
    return NXERUS(position, name, static_cast<int32_t>(name.size()));
}

// A bore (its SIZE in the distance unit) or a REAL as a number; false when
// unset.
bool as_number(int32_t token, double& value) {
    // SIZE does not follow the current distance unit, so it is converted before it can meet a
    // plain number.
    if (nx_type_name(token) == "BORE") {
        double size = 0.0;
        if (!ZEKGOR(token, "SIZE", size)) return false;
        value = cx_bore_in_distance_unit(size);
        return true;
    }
    return nx_real_value(token, value);
}

// The tolerance widens EQ, GEQ and LEQ and narrows GT and LT, so that they agree near equality:
// 5.0000005 against 5 is EQ, GEQ and LEQ, but neither GT nor LT.
bool compare_numbers(Order order, double left, double right) {
    switch (order) {
        case Order::eq: return std::fabs(left - right) <= kNumberTolerance;
        case Order::geq: return left >= right - kNumberTolerance;
        case Order::gt: return left > right + kNumberTolerance;
        case Order::leq: return left <= right + kNumberTolerance;
        case Order::lt: return left < right - kNumberTolerance;
    }
    return false;
}

// The argument in the owner's frame; false with the error of WRT.
bool in_owners_frame(int32_t owner, int32_t argument, int32_t& converted) {
    // The argument is the owner of the WRT call, and the comparison's owner only lends its ORIGIN
    // as the target.
    const std::array<int32_t, 2> call{argument, ZEKGSM(owner, "ORIGIN")};
    if (ZEKMIN("WRT", call, 2, converted) == 1 && converted != 0) return true;
    // An error the call left in converted is kept; one is built only when it is zero, so after a
    // false return converted holds what the caller must return.
    if (converted == 0) converted = NXERNM("WRT", 3, call, 1);
    return false;
}

int32_t compare_geometry(Order order, std::span<const int32_t> tokens) {
    int32_t converted = 0;
    if (!in_owners_frame(tokens[0], tokens[1], converted)) return converted;
    // The tolerances above have no part in equality, which rests on ZEKEQV alone.
    if (order == Order::eq) return nx_new_boolean(ZEKEQV(tokens[0], converted));
    std::array<double, 3> left{};
    std::array<double, 3> right{};
    if (!cx_components(tokens[0], left)) return missing_operand(1, order);
    if (!cx_components(converted, right)) return missing_operand(2, order);
    const double tolerance = nx_type_name(tokens[0]) == "POSITION" ? kPositionTolerance : kDirectionTolerance;
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::fabs(left[i] - right[i]) >= tolerance) return nx_new_boolean(left[i] < right[i]);
    }
    return nx_new_boolean(false);
}

int32_t compare(Order order, std::span<const int32_t> tokens) {
    // Checked before anything else because both branches below read the first two tokens without
    // looking at the size again.
    if (tokens.size() < 2) return missing_operand(2, order);
    const std::string type = nx_type_name(tokens[0]);
    // The owner's type alone chooses the branch. An owner of another type must be a bore or yield
    // a number, or it is reported as missing operand 1.
    if (type == "POSITION" || type == "DIRECTION" || type == "ORIENTATION") return compare_geometry(order, tokens);
    double left = 0.0;
    double right = 0.0;
    if (!as_number(tokens[0], left)) return missing_operand(1, order);
    if (!as_number(tokens[1], right)) return missing_operand(2, order);
    return nx_new_boolean(compare_numbers(order, left, right));
}

}  // namespace

int32_t CXEQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    // The trace object lives to the end of the method, so it covers the whole comparison; the
    // other four methods do the same under their own names.
    const NxTrace trace("CXEQ");
    return compare(Order::eq, tokens);
}

int32_t CXGEQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXGEQ");
    return compare(Order::geq, tokens);
}

int32_t CXGT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXGT");
    return compare(Order::gt, tokens);
}

int32_t CXLEQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXLEQ");
    return compare(Order::leq, tokens);
}

int32_t CXLT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXLT");
    return compare(Order::lt, tokens);
}

}  // namespace krv
