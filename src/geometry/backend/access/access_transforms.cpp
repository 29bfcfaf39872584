#include <vector>

#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/access_values.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"

namespace krv::element_access {

namespace {

}  // namespace

D3_Transform transform_from_reals(std::span<const float, 12> reals) {
    return D3_Transform(std::vector<double>(reals.begin(), reals.end()));
}

void transform_to_reals(const D3_Transform& transform, std::span<float, 12> reals) {
    std::vector<double> twelve;
    transform.asVector(twelve);
    for (std::size_t i = 0; i < reals.size(); ++i) reals[i] = i < twelve.size() ? static_cast<float>(twelve[i]) : 0.0F;
}

D3_Transform local_transform() {
    std::array<float, 12> reals{};
    GETRAM(reals);
    pending_error();
    return transform_from_reals(reals);
}

D3_Transform transform_to_owner_level(int32_t level) {
    std::array<float, 12> reals{};
    LVTRAM(level, reals);
    pending_error();
    return transform_from_reals(reals);
}

D3_Transform transform_between(const DB_Ref& a, const DB_Ref& b) {
    std::array<float, 12> reals{};
    int32_t status = 0;
    {
        const DB_StackGuard keep;
        CSTRAM(reals, words_of(a), words_of(b), status);
        pending_error();
    }
    if (status != 0) return D3_Transform();
    return transform_from_reals(reals);
}

D3_Transform section_transform(const DB_Ref& reference) {
    std::array<float, 12> reals{};
    SSTRAN(words_of(reference), reals);
    pending_error();
    return transform_from_reals(reals);
}

int32_t standard_transform(const DB_Ref& reference, D3_Transform& out) {
    std::array<D3_Point, 2> positions;
    std::array<D3_Vector, 2> directions;
    return standard_transform(reference, out, positions, directions);
}

int32_t standard_transform(const DB_Ref& reference, D3_Transform& out, std::array<D3_Point, 2>& positions,
                           std::array<D3_Vector, 2>& directions) {
    const DB_StackGuard keep;
    if (!go_to(reference)) return 1;
    std::array<float, 12> frame{};
    std::array<float, 3> start{};
    std::array<float, 3> start_direction{};
    std::array<float, 3> end{};
    std::array<float, 3> end_direction{};
    std::array<int32_t, 2> catalogue{};
    int32_t status = 0;
    GTSTDT(element_type(), frame, start, start_direction, end, end_direction, catalogue, status);
    if (pending_error() && status == 0) status = 1;
    if (status != 0) return status;
    out = transform_from_reals(frame);
    positions = {point_of(start), point_of(end)};
    directions = {vector_of(start_direction), vector_of(end_direction)};
    return 0;
}

}  // namespace krv::element_access
