#pragma once
// The segment and primitive looks the editors' handles give their parts.
#include <cstdint>

#include "geometry/values/d3_point_vector.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "platform/pelvane/pelvane.h"

namespace krv::editor_handle {

inline constexpr int32_t kShown = 1;
inline constexpr int32_t kHidden = 2;
// The aid part that shows the rotation feedback.
inline constexpr int32_t kRotationFeedbackPart = 15;
inline constexpr int32_t kConeKind = 3;
inline constexpr int32_t kBallKind = 6;
// Primitive attribute 2 of a cone or ball: 1 stands out, 2 is plain.
inline constexpr int32_t kHeadLook = 2;
inline constexpr int32_t kHeadShade = 3;
inline constexpr int32_t kStandOut = 1;
inline constexpr int32_t kPlain = 2;
// Marker type of the origin and corner markers.
inline constexpr int32_t kCrossMarker = 3;
// Every drawing is made in the handle's own axes about this point.
inline const D3_Point kOrigin{};

inline void set_attribute(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

// Every cone (or ball) of the current segment: the handle names none apart.
inline void set_heads(int32_t kind, int32_t attribute, int32_t value) {
    pelvane::VRG_set_prim_attribute(kind, pelvane::kNullName, attribute, value);
}

}  // namespace krv::editor_handle
