#pragma once
// What the generic section's files share: trace lines, message numbers,
// the tolerance and a turn about the X axis.
#include <cmath>
#include <numbers>
#include <sstream>
#include <string_view>

#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "model/elements/items/db_spine.h"

#include "runtime/console/console.h"

namespace krv::gensec_support {

inline constexpr int32_t kModule = 73;
inline constexpr int32_t kCurveWithoutPoints = 38;
inline constexpr int32_t kProfileCrossesAxis = 39;
inline constexpr int32_t kProfileTouchesAxis = 40;
inline constexpr int32_t kInvalidProfile = 41;
inline constexpr int32_t kFoldBack = 42;
inline constexpr double kTolerance = 1e-6;
// The only validity of a library profile that can be swept.
inline constexpr int32_t kValidProfile = 4;

inline void line(std::string_view text) { console_output_line(text); }

template <typename... Values>
void line(std::string_view label, const Values&... values) {
    std::ostringstream out;
    out << label;
    ((out << values), ...);
    console_output_line(out.str());
}

inline bool small(double value) { return value <= kTolerance && value >= -kTolerance; }

inline constexpr double kDegrees = 180.0 / std::numbers::pi;

// The vector turned about +X by the angle (degrees).
inline D3_Vector turned_about_x(const D3_Vector& v, double degrees) {
    const double a = degrees / kDegrees;
    return D3_Vector(v.x(), v.y() * std::cos(a) - v.z() * std::sin(a), v.y() * std::sin(a) + v.z() * std::cos(a));
}

inline D3_Point point_position(const DB_Poinsp* point) { return point != nullptr ? point->position() : D3_Point(); }

// The member under a library transform of the value; the transform goes
// again when the owner refuses the member.
inline void add_placed(int32_t member, const D3_Transform& value, int32_t owner) {
    if (member == 0 || owner == 0) return;
    const int32_t placed = gm_CreateTransform();
    gm_SetTransform(placed, value);
    if (gm_AddMember(member, placed, owner) == 0) gm_RemoveObject(placed);
}

}  // namespace krv::gensec_support
