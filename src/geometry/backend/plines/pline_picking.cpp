#include <algorithm>

#include "database/objects/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "geometry/backend/computed_values.h"
#include "geometry/backend/plines/awaited_frames.h"
#include "geometry/backend/plines/member_transforms.h"
#include "geometry/backend/plines/pline_points.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/values/mathlib_lines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;
using rd::Ref;
using rd::Vec3;

namespace {

inline constexpr int32_t kPickUnsuitable = 210;
inline constexpr int32_t kPickMissing = 211;
inline constexpr int32_t kCatalogueDatabase = 2;
// DISUPD's mark of a state that holds no candidate yet.
inline constexpr float kNoCandidate = 1.0E9F;
// The position code a candidate kept in the state is taken to have: the
// state carries its distance and parameter only.
inline constexpr int32_t kKeptCode = 4;

struct Search {
    bool clamp_start = false;
    bool clamp_end = false;
    bool plane = false;
};

Search search_of(std::span<const int32_t, 4> flags) { return {flags[0] != 0, flags[1] != 0, flags[2] != 0}; }

// The nearest approach of the pick line to a section's p-line clipped by
// the section's end planes; true when it beat the state.
bool section_candidate(std::span<const int32_t, 2> pline, const Vec3& point, const Vec3& direction,
                       const Search& search, float& best, float& best2, float& along, float& second,
                       int32_t& status) {
    const Ref self = rd::current_reference();
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    GTSPLX(self, pline, start, end, status);
    if (status != 0) return false;
    Vec3 d = mathlib::subtract(end, start);
    if (!mathlib::normalise(d)) d = Vec3{0.0F, 0.0F, 0.0F};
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
    const Vec3 nearest = mathlib::add(start, mathlib::scale(d, t2));
    along = mathlib::dot(mathlib::subtract(nearest, foot), d);
    second = distance;
    return true;
}

}  // namespace

void GVECPL(std::span<const int32_t, 2> pline, std::span<const float, 3> point, std::span<const float, 3> direction,
            std::span<const int32_t, 4> flags, float& best, std::span<int32_t, 2> element_used, float& along,
            float& second, float& best2, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GVECPL");
    status = 0;
    if (rd::current_type() != rd::type::kSection) {
        status = kPickUnsuitable;
        return;
    }
    if (section_candidate(pline, mathlib::load(point), mathlib::load(direction), search_of(flags), best, best2,
                          along, second, status)) {
        const Ref self = rd::current_reference();
        std::copy(self.begin(), self.end(), element_used.begin());
    }
}

void GVECPS(std::span<int32_t, 2> pline_found, std::span<const float, 3> point, std::span<const float, 3> direction,
            std::span<const int32_t, 4> flags, float& best, std::span<int32_t, 2> element_used, float& along,
            float& second, float& best2, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GVECPS");
    status = kPickMissing;
    std::fill(pline_found.begin(), pline_found.end(), 0);
    int32_t key = 0;
    Ref axis{};
    Ref set{};
    GTNAID(key, axis, set);
    bool found = false;
    if (!rd::is_null(set) && MDBTYP(set) == kCatalogueDatabase) {
        for (const Ref& pline : rd::members_of(set)) {
            const float before = best;
            int32_t tried = 0;
            GVECPL(pline, point, direction, flags, best, element_used, along, second, best2, tried);
            if (tried == 0 && best != before) {
                std::copy(pline.begin(), pline.end(), pline_found.begin());
                found = true;
            }
        }
    }
    if (!found) {
        const float before = best;
        int32_t tried = 0;
        GVECPL(Ref{}, point, direction, flags, best, element_used, along, second, best2, tried);
        found = tried == 0 && best != before;
        if (tried != 0 && !found) {
            status = tried;
            return;
        }
    }
    if (found) status = 0;
}

}  // namespace krv
