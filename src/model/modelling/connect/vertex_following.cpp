// Vertices that follow their leaders after a reconnection: a panel vertex
// takes the leader's position, a section vertex the offset from its point
// along the section.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_matrices.h"
#include "model/modelling/connect/reconnection.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/vertex_links.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace vertex_following {

namespace names = section_names;
using Vec = std::array<float, 3>;
using Matrix = std::array<float, 9>;

namespace {

using Trace = RoutineTrace<kActionsFlag>;

constexpr int32_t kModule = 73;
constexpr int32_t kVertexFailed = 400;
constexpr int32_t kFollows = 401;
constexpr int32_t kNotUpdated = 322;
constexpr int32_t kLeaderAttribute = name_code("MVER");
constexpr int32_t kVertexPanel = name_code("PANE");
constexpr int32_t kVertexTrace = 12;
// Bounds the loop in RECONV, so a chain of followers that never reports its end still stops.
constexpr int kMostPartners = 10000;

// The element whose frame a vertex of the kind is read in; null for a kind
// the reconnection does not move.
ElementRef vertex_frame_of(std::span<const int32_t, 2> vertex, bool leader) {
    int32_t kind = 0;
    ElementRef owner{};
    GTVTTP(vertex, kind, owner);
    // A leader of kind 2 is read in its owner's frame, yet a follower of the same kind is placed
    // in the panel's. This is why the caller has to say which role the vertex plays.
    if (leader && kind == 2) return owner;
    ElementRef frame{};
    if (kind == 1 || kind == 2) {
        GTOWN(vertex, kVertexPanel, frame);
    } else if (kind == 3 || kind == 4) {
        GTOWN(vertex, names::kStructure, frame);
    }
    return frame;
}

// A section vertex has its position worked out by GTSEPS, while a panel vertex has it stored and
// read directly. Other types give false.
bool source_position(std::span<const int32_t, 2> leader, Vec& source) {
    const DB_StackGuard kept;
    if (!go_to_reference(leader)) return false;
    const int32_t type = current_element_type();
    if (type == names::kSectionVertex) {
        int32_t status = 0;
        GTSEPS(leader, type, source, status);
        return status == 0;
    }
    return type == names::kPanelVertex && frame_reads::three_reals(names::kPosition, source);
}

// The offset of a section vertex that puts it at the point, from its place
// along the owning section (the current element is the vertex).
bool section_vertex_offset(const Vec& point, Vec& offset) {
    // The key and the distance belong to the vertex and must be read before CLIMB moves the
    // current element up to the section.
    int32_t key = 0;
    float distance = 0.0F;
    if (!read_integer(names::kPositionLine, key)) return false;
    DGETR(names::kDistance, distance);
    // DGETR returns no result, so a failed read shows only in the database error state.
    if (db_last_error() != 0) return false;
    int32_t status = 0;
    CLIMB(names::kSection, status);
    if (status != 0) return false;
    Vec start{};
    Matrix section{};
    if (!frame_reads::three_reals(names::kStartPosition, start)) return false;
    PINAOR(section, status);
    if (status != 0) return false;
    std::array<int32_t, 2> line{};
    std::array<int32_t, 2> set{};
    PIPLID(key, line, set, status);
    // The section's own orientation is the fallback. If the p-line is not found, it stays in use
    // with a zero p-line offset, and the vertex is measured from the section's start position.
    Matrix orientation = section;
    Vec pline_offset{};
    if (status == 0) {
        Vec unused{};
        PIPLOR(line, orientation, unused, status);
        if (status != 0) orientation = section;
        std::array<int32_t, 2> joint_line{};
        int32_t joint_key = key;
        PIJLID(joint_key, joint_line, set, status);
        float angle = 0.0F;
        if (status == 0) PIPOF3(line, joint_line, pline_offset, angle, status);
        // Missing p-line data is tolerated and the sum goes on; another failure ends the
        // calculation.
        if (status != 0 && status != kPlineDataMissing) return false;
    }
    // Clears what the tolerated lookups may have left, since CONVTX would otherwise take it for a
    // failed move.
    db_clear_error();
    Vec along{};
    // The distance runs along the section's own z axis. With an unrotated section starting at
    // (100, 0, 0), distance 500 and no p-line offset, the place is (100, 0, 500); a point at (110,
    // 20, 500) then lies (10, 20, 0) apart.
    MVMULT(along, section, Vec{0.0F, 0.0F, distance});
    const Vec on_section{start[0] + pline_offset[0] + along[0], start[1] + pline_offset[1] + along[1],
                         start[2] + pline_offset[2] + along[2]};
    const Vec apart{point[0] - on_section[0], point[1] - on_section[1], point[2] - on_section[2]};
    // The offset is held in the p-line's axes, so the difference is turned by the p-line
    // orientation and not by that of the section.
    MVMLTI(offset, orientation, apart);
    return true;
}

// Reads the leader's position, converts it from the leader's frame into the follower's, and writes
// it in the form the follower stores. Everything that can fail is done before the single write, so
// a false result from an earlier step leaves the follower as it was.
bool follow(std::span<const int32_t, 2> leader, std::span<const int32_t, 2> follower) {
    Vec source{};
    if (!source_position(leader, source)) return false;
    const ElementRef from = vertex_frame_of(leader, true);
    const ElementRef into = vertex_frame_of(follower, false);
    // A null frame means a kind of vertex that is not moved, or one whose frame was not found.
    if (is_null_reference(from) || is_null_reference(into)) return false;
    std::array<float, 12> transform{};
    int32_t status = 0;
    CSTRAM(transform, into, from, status);
    if (status != 0) return false;
    Vec point{};
    TRAVEC(point, transform, source);
    const DB_StackGuard kept;
    if (!go_to_reference(follower)) return false;
    const int32_t type = current_element_type();
    bool ok = false;
    if (type == names::kPanelVertex) {
        BPUTRA(names::kPosition, point, 3, follower, type, ok);
        return ok;
    }
    if (type != names::kSectionVertex) return false;
    Vec offset{};
    // A section vertex keeps its distance along the section; only the offset from that place is
    // changed.
    if (!section_vertex_offset(point, offset)) return false;
    BPUTRA(names::kOffset, offset, 3, follower, type, ok);
    return ok;
}

void trace_follow(std::span<const int32_t, 2> follower, std::span<const int32_t, 2> leader) {
    if (trace_flag(kVertexTrace) == 0) return;
    MRSREF(1, follower);
    MRSREF(2, leader);
    MSSAGE(kModule, kFollows, true);
}

}  // namespace
}  // namespace vertex_following

// Reports success only when the move worked and no database error is pending. The error state is
// cleared either way, so one pair's failure does not count against the next, and the message is
// issued here for every caller.
void CONVTX(std::span<const int32_t, 2> leader, std::span<const int32_t, 2> follower, int32_t& error) {
    const vertex_following::Trace trace("connect/CONVTX");
    error = vertex_following::follow(leader, follower) && db_last_error() == 0 ? 0 : 1;
    db_clear_error();
    if (error == 0) return;
    MRSREF(1, follower);
    MRSREF(2, leader);
    ERROR(vertex_following::kModule, vertex_following::kNotUpdated, true);
}

// A vertex with a leader is moved itself, and its own followers are not visited. One without a
// leader is taken as the leader, and its followers are moved one after another.
void RECONV(std::span<const int32_t, 2> vertex) {
    const vertex_following::Trace trace("connect/RECONV");
    namespace vf = vertex_following;
    ElementRef leader{};
    {
        const DB_StackGuard kept;
        if (!go_to_reference(vertex)) {
            MRSREF(1, vertex);
            return ERROR(vf::kModule, vf::kVertexFailed, true);
        }
        read_reference(vf::kLeaderAttribute, leader);
    }
    int32_t error = 0;
    if (!is_null_reference(leader)) {
        CONVTX(leader, vertex, error);
        vf::trace_follow(vertex, leader);
        if (error != 0) {
            MRSREF(1, leader);
            ERROR(vf::kModule, vf::kVertexFailed, true);
        }
        return;
    }
    ElementRef partner{};
    for (int count = 0; count < vf::kMostPartners; ++count) {
        int32_t status = 0;
        // The first call passes 1 and later ones 2, with the previous partner handed back in, so
        // partner has to keep its value from pass to pass.
        GTLNRF(vertex, count == 0 ? 1 : 2, partner, status);
        if (status != 0 || is_null_reference(partner)) break;
        CONVTX(vertex, partner, error);
        vf::trace_follow(partner, vertex);
        // The first follower that fails ends the loop, and those after it are not moved; CONVTX
        // has already reported it.
        if (error != 0) break;
    }
    // The search for a next partner may end on a failed status, and its error must not be left for
    // the caller.
    db_clear_error();
}

}  // namespace krv
