// Vertices of panel outlines and loops: their kind by owner, the span to the
// next vertex and the orientation of a linear joint along it.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/dbreflib/frame_roles.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_planar.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using frame_reads::Vector;
namespace roles = frame_roles;

constexpr int32_t kNoVertexKind = 5;
constexpr float kVerticalSpan = 5e-6F;
// Hundredths of a degree per radian, as the joint's rotation is stored.
constexpr float kHundredthsPerRadian = 5729.578125F;

// The position of a vertex of the kind; false when it cannot be read.
bool vertex_position(std::span<const int32_t, 2> vertex, int32_t kind, Vector& position) {
    if (kind == 4) {
        int32_t status = 0;
        GTSEPS(vertex, 0, position, status);
        return status == 0;
    }
    const DB_StackGuard keep;
    if (!go_to_reference(vertex)) return false;
    frame_reads::three_reals(roles::kPosition, position);
    if (kind <= 2) position[2] = 0.0F;
    return true;
}

// The vertex after this one in its owner's list; for a loop (kind 1), the
// first after the last, when the loop has two vertices at least.
bool next_vertex(std::span<const int32_t, 2> vertex, std::span<const int32_t, 2> owner, int32_t kind,
                 ElementRef& next) {
    const DB_StackGuard keep;
    if (!go_to_reference(owner)) return false;
    DFINDF(kDbDirectionFromStart, kDbSettingReference, vertex);
    if (db_last_error() != 0 || !return_up()) {
        db_clear_error();
        return false;
    }
    if (move_down(kDbDirectionForward, 1)) {
        next = current_reference();
        return true;
    }
    if (kind != 1) return false;
    int32_t state = 0;
    int32_t members = 0;
    DLOCN(state, members);
    db_clear_error();
    if (members < 2 || !move_down(kDbDirectionFromStart, 1)) return false;
    next = current_reference();
    return true;
}

}  // namespace

void GTVTTP(std::span<const int32_t, 2> vertex, int32_t& kind, std::span<int32_t, 2> owner) {
    const Trace trace("dbreflib/GTVTTP");
    const DB_StackGuard keep;
    kind = kNoVertexKind;
    owner[0] = 0;
    owner[1] = 0;
    if (!go_to_reference(vertex)) return;
    const ElementRef held = current_owner();
    const int32_t type = frame_reads::owner_type();
    if (roles::is(roles::kVertexOwners[0], type)) {
        kind = 1;
    } else if (roles::is(roles::kVertexOwners[1], type)) {
        frame_reads::go_to_owner();
        kind = frame_reads::owner_type() == roles::kPanel ? 2 : 3;
    } else if (roles::is(roles::kVertexOwners[2], type)) {
        kind = 4;
    } else {
        return;
    }
    owner[0] = held[0];
    owner[1] = held[1];
}

void GVTSPN(std::span<const int32_t, 2> vertex, std::span<float, 3> span, int32_t& status) {
    const Trace trace("dbreflib/GVTSPN");
    std::fill(span.begin(), span.end(), 0.0F);
    status = kFrameUnreachable;
    int32_t kind = 0;
    ElementRef owner{};
    GTVTTP(vertex, kind, owner);
    if (kind == kNoVertexKind) return;
    ElementRef next{};
    Vector from{};
    Vector to{};
    if (!next_vertex(vertex, owner, kind, next) || !vertex_position(vertex, kind, from) ||
        !vertex_position(next, kind, to)) {
        return;
    }
    VSUB3(span, to, from);
    status = 0;
}

void GLJORI(std::span<const int32_t, 2> vertex, std::span<float, 9> orientation, int32_t& status) {
    const Trace trace("dbreflib/GLJORI");
    MUNIT(orientation);
    Vector span{};
    GVTSPN(vertex, span, status);
    if (status != 0) return;
    VNORM(span, status);
    if (status != 0) return;
    const DB_StackGuard keep;
    if (!go_to_reference(vertex)) {
        status = kFrameUnreachable;
        return;
    }
    const bool vertical = std::hypot(span[0], span[1]) <= kVerticalSpan;
    const Vector reference = vertical ? Vector{0.0F, 1.0F, 0.0F} : Vector{0.0F, 0.0F, 1.0F};
    frame_reads::Matrix along{};
    ORNMAT(span, reference, along, status);
    if (status != 0) return;
    int32_t hundredths = 0;
    read_integer(roles::kJointRotation, hundredths);
    std::array<float, 4> turn{};
    ROTMAT(static_cast<float>(hundredths) / kHundredthsPerRadian, turn);
    std::array<float, 6> axes{};
    MTMULT(axes, std::span<const float>(along).first(6), turn, 3, 2, 2);
    std::copy(axes.begin(), axes.end(), orientation.begin());
    std::copy(along.begin() + 6, along.end(), orientation.begin() + 6);
}

}  // namespace krv
