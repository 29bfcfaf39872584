#pragma once
// The words of a 3D view element (kinds G3D and GM3D) after the common view
// words, its two slider elements, and the camera geometry shared by the
// setters, the mapping and the events.
#include <array>
#include <cstdint>

#include "system/memory/memory_areas.h"

namespace krv {

inline constexpr int32_t kView3dWords = 170;
inline constexpr int32_t kView3dStrings = 9;

namespace view3d_word {
enum : int32_t {
    VIEW_NUMBER = 25, AREA_WIDTH = 26, AREA_HEIGHT = 27,
    FOOTER = 28,  // five labels: direction, projection, eye/model, mouse mode, speed
    BORDERS = 33, BEARING_SLIDER = 34, ELEVATION_SLIDER = 35, AUTO_LIMITS = 36,
    LIMITS = 37,  // x min, x max, y min, y max, z min, z max
    PROJECTION = 43, MODE = 44, DIRECTION = 45, BEARING = 48, ELEVATION = 49, THROUGH = 50, RANGE = 53,
    RADIUS = 54, SLOTS = 55, STEP = 169, WALK = 170,
};
// A saved-view slot n (1 to 6) starts at 19n + 36 with its flag, then a copy
// of the words from LIMITS to RADIUS.
inline constexpr int32_t kSlotCount = 6;
inline constexpr int32_t kSlotWords = 19;
inline constexpr int32_t kSavedWords = RADIUS - LIMITS + 1;
constexpr int32_t slot_flag(int32_t n) { return kSlotWords * n + 36; }
inline constexpr int32_t MOUSE_MODE = 9;  // string
}  // namespace view3d_word

inline constexpr int32_t kParallel = 1;
inline constexpr int32_t kPerspective = 2;
inline constexpr int32_t kWireline = 1;
inline constexpr int32_t kShaded = 2;

// Slider elements (kind SLIDER): the widget, the orientation (1 bearing),
// then the tick-label widgets.
namespace slider_word {
enum : int32_t { WIDGET = 6, BEARING = 16, TICKS = 17 };
}
inline constexpr int32_t kSliderWords = 21;
inline constexpr int32_t kBearingTicks = 5;
inline constexpr int32_t kElevationTicks = 3;

inline constexpr float kDegreesToRadians = 0.01745329F;
inline constexpr float kRadiansToDegrees = 57.29578F;

using Vector3 = std::array<float, 3>;
using Limits6 = std::array<float, 6>;

inline Vector3 view_vector(int32_t view, int32_t word) {
    Vector3 v{};
    HGETRA(view, word, v, 3);
    return v;
}
inline void put_view_vector(int32_t view, int32_t word, const Vector3& v) { HPUTRA(view, word, v, 3); }
inline Limits6 view_limits(int32_t view) {
    Limits6 limits{};
    HGETRA(view, view3d_word::LIMITS, limits, 6);
    return limits;
}

// a + s b.
inline Vector3 along(const Vector3& a, float s, const Vector3& b) {
    return {a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2]};
}
// The eye: through point minus range times direction.
inline Vector3 view_eye(int32_t view) {
    return along(view_vector(view, view3d_word::THROUGH), -HGETRF(view, view3d_word::RANGE),
                 view_vector(view, view3d_word::DIRECTION));
}
// The direction of a bearing and an elevation in degrees.
Vector3 bearing_direction(float bearing, float elevation);
// Centre and half diagonal of a limits box.
Vector3 limits_centre(const Limits6& limits);
float limits_half_diagonal(const Limits6& limits);

// The view of a slider element, or the element itself.
int32_t view_of_element(int32_t element);
// True for an element of kind G3D or GM3D with a 3D view's words.
bool is_view3d(int32_t element);
// True when the view's form has its window.
bool view_form_built(int32_t view);
// Redraws the view's segment-library view (GLUPDA with word 25).
void redraw_view(int32_t view);

}  // namespace krv
