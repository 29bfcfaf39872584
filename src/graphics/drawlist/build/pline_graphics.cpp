// The p-lines of straight sections, each drawn from where it meets the
// section's start plane to where it meets its end plane.
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/build/ppoint_graphics.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/drawlist/replib/local_frames.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Vec = std::array<float, 3>;
using Ref = std::array<int32_t, 2>;

constexpr int32_t kStraightSection = name_code("SCTN");
// P-lines live in catalogue databases only.
constexpr int32_t kCatalogueDatabase = 2;
// Below this a p-line runs along its end plane, which then cannot cut it.
constexpr float kAlongPlane = 0.001F;

float dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Where the line through point along direction meets the plane through
// origin with normal; the normal is the direction itself when the line
// nearly lies in the plane.
Vec meet_plane(const Vec& point, const Vec& direction, Vec normal, const Vec& origin) {
    if (std::fabs(dot(direction, normal)) < kAlongPlane) normal = direction;
    float s = 0.0F;
    int32_t ierr = 0;
    ISPLLN(point, direction, normal, dot(normal, origin), s, ierr);
    if (ierr != 0) s = 0.0F;
    Vec met{};
    PTONLN(point, direction, s, met);
    return met;
}

struct StraightSection {
    Ref element{};
    std::array<float, 9> neutral_orientation{};
    Vec start_normal{};
    Vec end_normal{};
    Vec spine_start{};
    Vec spine_end{};
    std::array<float, kPlineRecordSize> neutral_axis{};
    std::array<float, kPlineRecordSize> joint_line{};
};

bool read_section(StraightSection& section) {
    std::array<float, 9> orientation{};
    Vec start{};
    Vec end{};
    int32_t status = 0;
    GSCORI(section.element, orientation, start, end, status);
    if (status != 0) return false;
    float x = 0.0F;
    float y = 0.0F;
    ROTNAX(section.element, orientation, section.neutral_orientation, x, y, status);
    if (status != 0) return false;
    Vec reference{};
    Vec axis{};
    GTDIRS(section.start_normal, section.end_normal, reference, axis, status);
    if (status != 0) return false;
    GTPSPE(section.spine_start, section.spine_end, status);
    if (status != 0) return false;
    std::array<float, kPlineRecordSize> profile{};
    GPDATA(Ref{}, profile, section.neutral_axis, section.joint_line, status);
    return true;
}

void draw_straight_pline(const StraightSection& section, const Ref& pline, std::span<const float, 12> transform) {
    Vec first{};
    Vec second{};
    float angle = 0.0F;
    GPLSOF(section.element, section.joint_line, section.neutral_axis, pline, section.spine_start, section.spine_end,
           section.neutral_orientation, first, second, angle);
    Vec direction{second[0] - first[0], second[1] - first[1], second[2] - first[2]};
    const float length = std::sqrt(dot(direction, direction));
    if (!(length > 0.0F)) return;
    for (float& d : direction) d /= length;
    Vec y{};
    Vec y_copy{};
    Vec z{};
    Vec z_copy{};
    GSPVEC(angle, section.neutral_orientation, first, second, y, y_copy, z, z_copy);
    const Vec start = meet_plane(first, direction, section.start_normal, section.spine_start);
    const Vec end = meet_plane(first, direction, section.end_normal, section.spine_end);
    Vec local_start{};
    Vec local_end{};
    Vec local_third{};
    TRAVCI(local_start, transform, start);
    TRAVCI(local_end, transform, end);
    MVMLTI(local_third, transform.first<9>(), y);
    FrameMatrix matrix = frame_of(Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}, Vec{0, 0, 0});
    WDPLI2(pline, false, matrix, local_start, local_end, local_third);
}

void draw_straight_section(std::span<const int32_t, 2> element, std::span<const float, 12> transform) {
    StraightSection section;
    section.element = {element[0], element[1]};
    if (!read_section(section)) return;
    int32_t key = 0;
    Ref axis{};
    Ref set{};
    GTNAID(key, axis, set);
    db_clear_error();
    if (is_null_reference(set) || !go_to_reference(set) || MDBTYP(set) != kCatalogueDatabase) return;
    const std::vector<Ref> plines = pline_reads::members_of(set);
    for (const Ref& pline : plines) {
        if (is_null_reference(pline)) continue;
        if (!go_to_reference(section.element)) return;
        draw_straight_pline(section, pline, transform);
        db_clear_error();
    }
}

}  // namespace

void PLDRAX(std::span<const int32_t, 2> element, int32_t type) {
    if (type != kStraightSection) return;
    const DB_StackGuard keep_stack;
    if (go_to_reference(element)) {
        std::array<float, 12> transform{};
        TFMGET(transform);
        draw_straight_section(element, transform);
    }
    db_clear_error();
}

}  // namespace krv
