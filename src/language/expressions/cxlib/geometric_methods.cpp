// Positions, directions and orientations carried into another element's
// frame, components and axes, and the members of every geometric value by
// name. The arithmetic is single precision, as the element transforms are.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "database/changes/frame_transforms.h"
#include "geometry/values/mathlib_orientations.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_methods.h"
#include "language/expressions/plant_value_services.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// Re-expresses positions, directions and orientations in another element's frame, and reads axes,
// components and named members out of values. A change of frame finds the element behind the
// value's ORIGIN, asks CSTRAM for the transform between the two elements, applies it according to
// the value's type and builds a new value whose ORIGIN is the target. The axis methods share one
// routine that takes a column of the orientation's matrix and keeps the orientation's ORIGIN. Bad
// operands come back as an error result in place of a value.
constexpr std::size_t kMemberNameLimit = 64;

using Transform = std::array<float, 12>;
using Matrix = std::array<float, 9>;

// Millimetres in one current distance unit: multiply to reach millimetres, divide to come back.
// With inches current, 2 becomes 50.8.
float millimetre_factor() {
    return plant_value_services().distance_unit() == kPlantMillimetres ? 1.0F : 25.4F;
}

// The transform is stored by columns: entries 0 to 2, 3 to 5 and 6 to 8 are the images of the
// three axes, and 9 to 11 the shift, which is left out here. The vector (0, 1, 0) thus gives
// entries 3, 4 and 5.
std::array<float, 3> rotated(const Transform& t, const std::array<float, 3>& v) {
    std::array<float, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) out[i] = t[i] * v[0] + t[3 + i] * v[1] + t[6 + i] * v[2];
    return out;
}

// The value's ORIGIN reference; false when a member of it is unset.
bool origin_of(int32_t value, std::array<int32_t, 2>& reference, int32_t& type) {
    const int32_t origin = ZEKGSM(value, "ORIGIN");
    return origin != 0 && cx_reference_of(origin, reference, type);
}

// A copy of the DBREF as the new value's ORIGIN.
void copy_origin(int32_t value, int32_t dbref) {
    // A value without an ORIGIN member is left as it is.
    if (const int32_t origin = ZEKGSM(value, "ORIGIN"); origin != 0) ZEKCPV(origin, dbref);
}

}  // namespace

int32_t CXWRT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXWRT");
    std::array<int32_t, 2> from{};
    int32_t from_type = 0;
    if (tokens.empty() || !origin_of(tokens[0], from, from_type)) return cx_missing(1, "WRT");
    std::array<int32_t, 2> into{};
    int32_t into_type = 0;
    if (tokens.size() < 2 || !cx_reference_of(tokens[1], into, into_type)) return cx_missing(2, "WRT");
    Transform t{};
    int32_t status = 0;
    // The target element goes before the source element; swapping them would ask for the opposite
    // transform.
    CSTRAM(t, into, from, status);
    // On a failed status the identity stands in, three unit columns and a zero shift, so a
    // position or direction keeps its components apart from float rounding.
    if (status != 0) t = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::array<double, 3> values{};
    if (!cx_components(tokens[0], values)) return cx_missing(1, "WRT");
    const std::string type = nx_type_name(tokens[0]);
    std::array<double, 3> result{};
    if (type == "ORIENTATION") {
        // Angles cannot be rotated one by one, so they become a matrix, each of its columns is
        // turned, and PTORI1 reads the new angles back. The shift plays no part in an orientation.
        const Matrix m = cx_orientation_matrix(values);
        Matrix product{};
        for (std::size_t column = 0; column < 3; ++column) {
            const std::array<float, 3> turned = rotated(t, {m[column * 3], m[column * 3 + 1], m[column * 3 + 2]});
            std::copy(turned.begin(), turned.end(), product.begin() + static_cast<std::ptrdiff_t>(column * 3));
        }
        std::array<float, 3> angles{};
        PTORI1(product, angles);
        result = {angles[0], angles[1], angles[2]};
    } else {
        // The shift is added in millimetres, so a position is scaled up first and back afterwards.
        // With inches current, no rotation and a shift of 25.4, a component of 2 goes to 50.8,
        // then 76.2, and returns as 3. A direction is only rotated.
        const float factor = type == "POSITION" ? millimetre_factor() : 1.0F;
        std::array<float, 3> v{static_cast<float>(values[0]) * factor, static_cast<float>(values[1]) * factor,
                               static_cast<float>(values[2]) * factor};
        v = rotated(t, v);
        if (type == "POSITION") {
            for (std::size_t i = 0; i < 3; ++i) v[i] = (v[i] + t[9 + i]) / factor;
        }
        result = {v[0], v[1], v[2]};
    }
    // The value is made with an empty reference and gets its ORIGIN from the next line, so the two
    // belong together.
    const int32_t value = cx_new_value(type, result, std::array<int32_t, 2>{}, 0);
    copy_origin(value, tokens[1]);
    return value;
}

int32_t CXCOMP(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXCOMP");
    std::array<double, 3> position{};
    std::array<double, 3> direction{};
    if (tokens.empty() || !cx_components(tokens[0], position)) return cx_missing(1, "COMPONENT");
    if (tokens.size() < 2 || !cx_components(tokens[1], direction)) return cx_missing(2, "COMPONENT");
    // The dot product: (3, 4, 0) with (0, 1, 0) gives 4. The second operand is not normalised
    // here, so doubling its length doubles the result.
    const float dot = static_cast<float>(position[0]) * static_cast<float>(direction[0]) +
                      static_cast<float>(position[1]) * static_cast<float>(direction[1]) +
                      static_cast<float>(position[2]) * static_cast<float>(direction[2]);
    return nx_new_real(dot);
}

int32_t CXADIR(std::span<const int32_t> tokens, int32_t axis) {
    const NxTrace trace("CXADIR");
    // One text for the three axis methods, so an error does not tell which of them was called.
    constexpr std::string_view kName = "XDIR/YDIR/ZDIR";
    std::array<int32_t, 2> origin{};
    int32_t origin_type = 0;
    std::array<double, 3> angles{};
    if (tokens.empty() || !origin_of(tokens[0], origin, origin_type) || !cx_components(tokens[0], angles)) {
        return cx_missing(1, kName);
    }
    const Matrix m = cx_orientation_matrix(angles);
    // Axis 1, 2 or 3 becomes the start of its column, 0, 3 or 6; the clamp keeps any other number
    // inside the nine entries.
    const auto first = static_cast<std::size_t>(std::clamp(axis, 1, 3) - 1) * 3;
    const std::array<double, 3> column{m[first], m[first + 1], m[first + 2]};
    const int32_t direction = cx_new_value("DIRECTION", column, std::array<int32_t, 2>{}, 0);
    copy_origin(direction, ZEKGSM(tokens[0], "ORIGIN"));
    return direction;
}

int32_t CXXDIR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return CXADIR(tokens, 1);
}

int32_t CXYDIR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return CXADIR(tokens, 2);
}

int32_t CXZDIR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return CXADIR(tokens, 3);
}

int32_t CXGMEM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXGMEM");
    std::string name;
    if (tokens.size() < 2 || !nx_string_value(tokens[1], name)) return cx_missing(2, "ATTRIBUTE");
    // A longer name is cut rather than refused, so the lookup sees its first 64 characters.
    name.resize(std::min(name.size(), kMemberNameLimit));
    // Members are defined with capital names, so the request is raised to match. The unsigned char
    // matters because toupper is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // This is the member's own handle, not a copy made here.
    if (const int32_t member = ZEKGSM(tokens[0], name); member != 0) return member;
    // The name has to be in place before the error is made, so that the message can quote it.
    zek_set_message_name(1, name);
    return NXERR(2, 759);
}

int32_t CXGALM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXGALM");
    if (tokens.empty()) return 0;
    const int32_t names = nx_new_unset("ARRAY");
    // The handle ZEKMBL returns is not the result: it is disposed of, and the array passed in is
    // what the caller gets.
    if (const int32_t members = ZEKMBL(tokens[0], names); members != 0) ZEKDVT(members);
    return names;
}

}  // namespace krv
