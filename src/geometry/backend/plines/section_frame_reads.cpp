#include "geometry/backend/plines/section_frame_reads.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/objects/stack_guard.h"
#include "system/text/name_codes.h"

namespace krv::section_frame_reads {

namespace {
constexpr int32_t kBeta = name_code("BANG");
constexpr float kHundredthsPerRadian = 5729.578125F;
}  // namespace

bool finite_three_reals(int32_t attribute, Vec3& out) {
    Vec3 values{};
    if (!frame_reads::three_reals(attribute, values)) return false;
    // A position or direction that is no number cannot place anything.
    if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); })) return false;
    out = values;
    return true;
}

Vec3 direction_or_up(int32_t attribute) {
    Vec3 d{0.0F, 0.0F, 1.0F};
    finite_three_reals(attribute, d);
    return d;
}

float beta_radians() {
    int32_t beta = 0;
    if (!read_integer(kBeta, beta)) return 0.0F;
    return static_cast<float>(beta) / kHundredthsPerRadian;
}

Mat3 turned_about_z(const Mat3& m, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vec3 x = mathlib::column(m, 0);
    const Vec3 y = mathlib::column(m, 1);
    Mat3 out = m;
    mathlib::set_column(out, 0, {c * x[0] + s * y[0], c * x[1] + s * y[1], c * x[2] + s * y[2]});
    mathlib::set_column(out, 1, {-s * x[0] + c * y[0], -s * x[1] + c * y[1], -s * x[2] + c * y[2]});
    return out;
}

int32_t type_of(std::span<const int32_t, 2> element) {
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return 0;
    return current_element_type();
}

}  // namespace krv::section_frame_reads
