#include <algorithm>

#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/plines/segment_picking.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_lines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;

namespace {

inline constexpr int32_t kCatalogueDatabase = 2;
// DISUPD's mark of a state that holds no candidate yet.
inline constexpr float kNoCandidate = 1.0E9F;
// The position code a candidate kept in the state is taken to have: the
// state carries its distance and parameter only.
inline constexpr int32_t kKeptCode = 4;
// An arc of this radius or less is searched by its lead lines alone.
inline constexpr float kSmallestArc = 0.1F;
inline constexpr float kTouching = 0.01F;
// A p-line whose segment starts this far or less from the joint line's is
// taken to be the joint line.
inline constexpr float kApart = 0.1F;

struct Search {
    bool clamp_start = false;
    bool clamp_end = false;
    bool plane = false;
};

Search search_of(std::span<const int32_t, 4> flags) { return {flags[0] != 0, flags[1] != 0, flags[2] != 0}; }

// The nearest approach of the pick line to a section's p-line clipped by
// the section's end planes; true when it beat the state.
bool section_candidate(std::span<const int32_t, 2> pline, const rd::Vec3& point, const rd::Vec3& direction,
                       const Search& search, float& best, float& best2, float& along, float& second,
                       int32_t& status) {
    const rd::Ref self = rd::current_reference();
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    GTSPLX(self, pline, start, end, status);
    if (status != 0) return false;
    rd::Vec3 d = mathlib::subtract(end, start);
    if (!mathlib::normalise(d)) d = rd::Vec3{0.0F, 0.0F, 0.0F};
    float t1 = 0.0F;
    float t2 = 0.0F;
    bool meet = false;
    int32_t k1 = 0;
    int32_t k2 = 0;
    float distance = 0.0F;
    DLNLN(point, direction, start, d, end, search.plane, search.clamp_start, search.clamp_end, t1, t2, meet, k2, k1,
          distance);
    int32_t i1 = best < kNoCandidate ? kKeptCode : 0;
    int32_t i2 = i1;
    if (!DISUPD(best, best2, i1, i2, distance, t1, k2, k1)) return false;
    std::array<float, 3> member_start{};
    std::array<float, 3> member_end{};
    int32_t failed = 0;
    GTPSPE(member_start, member_end, failed);
    std::array<float, 3> v{};
    std::array<float, 3> foot{};
    float off = 0.0F;
    PONLNP(start, d, member_start, v, off, foot);
    const rd::Vec3 nearest = mathlib::add(start, mathlib::scale(d, t2));
    along = mathlib::dot(mathlib::subtract(nearest, foot), d);
    second = distance;
    return true;
}

// Both position codes of the state: a state that holds a candidate keeps
// it under the inside code.
void state_codes(float best, int32_t& i1, int32_t& i2) { i1 = i2 = best < kNoCandidate ? kKeptCode : 0; }

// The nearest approach of the pick line to the segment from a to b, taken
// into the state when better; the parameter along the segment in t2.
bool straight_candidate(const rd::Vec3& point, const rd::Vec3& direction, const rd::Vec3& a, const rd::Vec3& b, const Search& search,
                        float& best, float& best2, int32_t& i1, int32_t& i2, float& t2, float& distance) {
    rd::Vec3 d = mathlib::subtract(b, a);
    if (!mathlib::normalise(d)) return false;
    float t1 = 0.0F;
    bool meet = false;
    int32_t k1 = 0;
    int32_t k2 = 0;
    DLNLN(point, direction, a, d, b, search.plane, search.clamp_start, search.clamp_end, t1, t2, meet, k2, k1,
          distance);
    return DISUPD(best, best2, i1, i2, distance, t1, k2, k1);
}

// A generic section's p-line, segment by segment along its spine. Where the
// p-line runs apart from the joint line, the joint line's segment is tried
// as well, so that a pick on the member's own line still finds it; won
// names the line whose segment gave the kept candidate.
bool generic_candidate(std::span<const int32_t, 2> pline, const rd::Vec3& point, const rd::Vec3& direction,
                       std::span<const int32_t, 4> flags, float& best, float& best2, rd::Ref& used, float& along,
                       float& second, rd::Ref& won, int32_t& status) {
    int32_t key = 0;
    rd::Ref set{};
    rd::Ref joint{};
    GTJLID(key, joint, set);
    rd::Ref line{pline[0], pline[1]};
    if (rd::is_null(line)) line = joint;
    rd::Ref spine{};
    for (const rd::Ref& member : rd::members_of(rd::current_reference())) {
        if (rd::type_of(member) == rd::type::kSpine) {
            spine = member;
            break;
        }
    }
    bool taken = false;
    const auto try_segment = [&](const rd::Ref& member, const SpineSegment& segment, const rd::Ref& of) {
        int32_t i1 = 0;
        int32_t i2 = 0;
        state_codes(best, i1, i2);
        const float before = best;
        float at = 0.0F;
        bool hit = false;
        std::array<float, 3> nearest{};
        DLNSEG(point, direction, segment, flags, best, best2, i1, i2, at, hit, nearest);
        if (best != before) {
            taken = true;
            used = member;
            along = at;
            second = best;
            won = of;
        }
    };
    for (const rd::Ref& member : rd::members_of(spine)) {
        if (rd::type_of(member) != rd::type::kSpinePoint) continue;
        SpineSegment segment;
        int32_t failed = 0;
        GSGPLD(member, line, false, segment, failed);
        if (failed != 0) continue;
        try_segment(member, segment, line);
        if (line == joint) continue;
        // GSGPLD carries the spine's y-direction onto each segment, so the
        // joint line's segment follows the spine as the p-line's does.
        SpineSegment along_joint;
        GSGPLD(member, joint, false, along_joint, failed);
        if (failed != 0) continue;
        if (mathlib::length(mathlib::subtract(along_joint.start, segment.start)) > kApart) {
            try_segment(member, along_joint, joint);
        }
    }
    status = rd::is_null(spine) ? kPlineDataMissing : 0;
    return taken;
}

}  // namespace

void DLNSEG(std::span<const float, 3> point, std::span<const float, 3> direction, const SpineSegment& segment,
            std::span<const int32_t, 4> flags, float& best, float& best2, int32_t& code1, int32_t& code2,
            float& along, bool& hit, std::span<float, 3> nearest) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/DLNSEG");
    const Search search = search_of(flags);
    const rd::Vec3 p = mathlib::load(point);
    const rd::Vec3 d = mathlib::load(direction);
    float t = 0.0F;
    float distance = 0.0F;
    const auto keep_on = [&](const rd::Vec3& a, const rd::Vec3& b, float passed) {
        if (!straight_candidate(p, d, a, b, search, best, best2, code1, code2, t, distance)) return;
        rd::Vec3 u = mathlib::subtract(b, a);
        mathlib::normalise(u);
        mathlib::store(nearest, mathlib::add(a, mathlib::scale(u, t)));
        along = passed + t;
    };
    if (segment.converted == kCurveStraight || segment.converted == kCurveUnusable) {
        keep_on(segment.start, segment.end, 0.0F);
    } else {
        const float lead_in = static_cast<float>(mathlib::length(mathlib::subtract(segment.arc_start, segment.start)));
        const float lead_out = static_cast<float>(mathlib::length(mathlib::subtract(segment.end, segment.arc_end)));
        keep_on(segment.start, segment.arc_start, 0.0F);
        if (segment.radius > kSmallestArc) {
            float s = 0.0F;
            float arc_along = 0.0F;
            bool touch = false;
            int32_t k1 = 0;
            int32_t k2 = 0;
            float d_arc = 0.0F;
            std::array<float, 3> x{};
            std::array<float, 3> tangent{};
            DLNARC(p, d, segment.arc_start, segment.arc_end, segment.bulge, segment.normal, segment.centre,
                   segment.radius, search.plane, search.clamp_start, search.clamp_end, s, arc_along, touch, k1, k2,
                   d_arc, x, tangent);
            if (DISUPD(best, best2, code1, code2, d_arc, s, k1, k2)) {
                std::copy(x.begin(), x.end(), nearest.begin());
                along = lead_in + arc_along;
            }
        }
        keep_on(segment.arc_end, segment.end, segment.length - lead_out);
    }
    hit = best < kTouching;
}

namespace {

// GVECPL's search, also naming the line whose candidate was kept: the p-line
// itself, or a generic section's joint line tried beside it.
void nearest_on_line(std::span<const int32_t, 2> pline, std::span<const float, 3> point,
                     std::span<const float, 3> direction, std::span<const int32_t, 4> flags, float& best,
                     std::span<int32_t, 2> element_used, float& along, float& second, float& best2, rd::Ref& won,
                     int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GVECPL");
    won = rd::Ref{pline[0], pline[1]};
    status = 0;
    const int32_t type = rd::current_type();
    if (type == rd::type::kGenericSection) {
        rd::Ref used{};
        if (generic_candidate(pline, mathlib::load(point), mathlib::load(direction), flags, best, best2, used, along,
                              second, won, status)) {
            std::copy(used.begin(), used.end(), element_used.begin());
        }
        return;
    }
    if (type != rd::type::kSection) {
        status = kPlineUnsuitableElement;
        return;
    }
    if (section_candidate(pline, mathlib::load(point), mathlib::load(direction), search_of(flags), best, best2,
                          along, second, status)) {
        const rd::Ref self = rd::current_reference();
        std::copy(self.begin(), self.end(), element_used.begin());
    }
}

}  // namespace

void GVECPL(std::span<const int32_t, 2> pline, std::span<const float, 3> point, std::span<const float, 3> direction,
            std::span<const int32_t, 4> flags, float& best, std::span<int32_t, 2> element_used, float& along,
            float& second, float& best2, int32_t& status) {
    rd::Ref won{};
    nearest_on_line(pline, point, direction, flags, best, element_used, along, second, best2, won, status);
}

void GVECPS(std::span<int32_t, 2> pline_found, std::span<const float, 3> point, std::span<const float, 3> direction,
            std::span<const int32_t, 4> flags, float& best, std::span<int32_t, 2> element_used, float& along,
            float& second, float& best2, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GVECPS");
    status = kPlineDataMissing;
    std::fill(pline_found.begin(), pline_found.end(), 0);
    int32_t key = 0;
    rd::Ref axis{};
    rd::Ref set{};
    GTNAID(key, axis, set);
    bool found = false;
    // A candidate that beats the state changes its distance, or on a tie
    // (a point has distance 0 to every line and its true distance in the
    // second word) its second word.
    const auto beaten = [&](float before, float before2) { return best != before || best2 != before2; };
    if (!rd::is_null(set) && MDBTYP(set) == kCatalogueDatabase) {
        for (const rd::Ref& pline : rd::members_of(set)) {
            const float before = best;
            const float before2 = best2;
            int32_t tried = 0;
            // A pick on a generic section's joint line, found beside another
            // p-line, is the joint line's and not that p-line's.
            rd::Ref won{};
            nearest_on_line(pline, point, direction, flags, best, element_used, along, second, best2, won, tried);
            if (tried == 0 && beaten(before, before2)) {
                std::copy(won.begin(), won.end(), pline_found.begin());
                found = true;
            }
        }
    }
    if (!found) {
        const float before = best;
        const float before2 = best2;
        int32_t tried = 0;
        GVECPL(rd::Ref{}, point, direction, flags, best, element_used, along, second, best2, tried);
        found = tried == 0 && beaten(before, before2);
        if (tried != 0 && !found) {
            status = tried;
            return;
        }
    }
    if (found) status = 0;
}

}  // namespace krv
