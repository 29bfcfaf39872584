// The arc aid given by the intersection of its end tangents.
#include <array>
#include <cmath>

#include "graphics/drawlist/aids/aid_drawing.h"

namespace krv {
namespace {

constexpr float kSmallest = 0.001F;
// Below this sine the tangent point lies on the chord's line.
constexpr float kParallel = 1.0e-5F;

float length_of(const std::array<float, 3>& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

std::array<float, 3> difference(AidPoint a, AidPoint b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

std::array<float, 3> cross(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace

bool tangent_arc_middle(AidPoint first, AidPoint second, AidPoint tangent_point, std::array<float, 3>& middle) {
    const std::array<float, 3> chord_middle{(first[0] + second[0]) * 0.5F, (first[1] + second[1]) * 0.5F,
                                            (first[2] + second[2]) * 0.5F};
    const float half_chord = length_of(difference(chord_middle, first));
    const std::array<float, 3> towards = difference(tangent_point, chord_middle);
    const float distance = length_of(towards);
    if (distance <= 0.0F || half_chord <= kSmallest) return false;
    const std::array<float, 3> d{towards[0] / distance, towards[1] / distance, towards[2] / distance};
    // A tangent point on the chord's line makes no arc either.
    const std::array<float, 3> chord = difference(second, first);
    if (length_of(cross(d, chord)) / length_of(chord) <= kParallel) return false;
    const float k = distance / half_chord;
    const float s = (std::sqrt(k * k + 1.0F) - 1.0F) / k;
    if (s <= kSmallest) return false;
    const float bulge = half_chord * s;
    middle = {chord_middle[0] + d[0] * bulge, chord_middle[1] + d[1] * bulge, chord_middle[2] + d[2] * bulge};
    return true;
}

}  // namespace krv
