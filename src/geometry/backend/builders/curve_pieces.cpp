/*
 * Builds a curve as a combination of straights and conic pieces from a stream of vertices. CRCURV
 * asks LNXPOI for one vertex at a time, and the mode decides whether they come from p-points, list
 * members or two catalogue points. It slides a window of three vertices along the stream, and
 * CurveBuilder adds the piece belonging to the middle one. The counter carries the reading
 * position between calls, so it starts at 1 and must be passed back as it was left.
 */
#include <array>
#include <cmath>

#include "database/changes/catalogue_ppoints.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/piping_context.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/backend/shared_items.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_forms_items.h"
#include "model/catalogue/catalogue_values.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

namespace ea = element_access;

using Point = std::array<float, 3>;

inline constexpr int32_t kFirstMember = 11547609;
inline constexpr int32_t kNextMember = 942746;
inline constexpr int32_t kPointsCode = 545848;
inline constexpr int32_t kVertexPositionCode = 545713;
inline constexpr int32_t kTextType = 942752;
inline constexpr int32_t kControlPointType = 856622;
inline constexpr int32_t kPlainPointType = 719964;
inline constexpr int32_t kMostPoints = 6;
inline constexpr int32_t kControlOffset = 100;
// The counter once the wrapped vertex has been delivered.
inline constexpr int32_t kNoMoreVertices = -1;
// Compared with the sum of the coordinate differences, not with the true distance.
inline constexpr float kShortestStraight = 0.0001F;

void put(std::span<float, 3> out, const Point& p) { std::copy(p.begin(), p.end(), out.begin()); }

// The members' vertices: the counter-th member (skipping texts), and once
// the list ends the first member again, with the end flag.
bool member_vertex(std::span<float, 3> position, int32_t& kind, bool& end, int32_t& counter) {
    if (counter == kNoMoreVertices) return false;
    bool wrapped = false;
    for (;;) {
        // The list position stays on the member last read: the next is one
        // step on, however long the list.
        DFIND(counter == 1 ? kFirstMember : kNextMember, 1);
        // A failure on the first step means an empty list, and a second failure ends the search,
        // so a list holding nothing but texts does not loop for ever.
        if (ea::pending_error()) {
            // The list ended: once round to the first member.
            if (wrapped || counter == 1) break;
            wrapped = true;
            counter = 1;
            continue;
        }
        const int32_t type = ea::element_type();
        if (type == kTextType) {
            // Going up returns to the list's owner, from which the next DFIND steps on; the vertex
            // path below does the same.
            ea::go_up();
            ++counter;
            continue;
        }
        std::array<double, 3> at{};
        ea::real_array(at, kVertexPositionCode, 3);
        ea::go_up();
        for (std::size_t i = 0; i < 3; ++i) position[i] = static_cast<float>(at[i]);
        // Kind 2 is a control point that shapes the curve, kind 0 a plain point that draws no
        // piece when it is the middle vertex, and kind 1 any other member.
        kind = type == kPlainPointType ? 0 : type == kControlPointType ? 2 : 1;
        end = wrapped;
        counter = wrapped ? kNoMoreVertices : counter + 1;
        return true;
    }
    counter = kNoMoreVertices;
    return false;
}

// The p-points named by the current catalogue line, of the piping element
// under construction, in that element's frame.
bool ppoint_vertex(std::span<float, 3> position, int32_t& kind, bool& end, int32_t& counter) {
    std::array<int32_t, kMostPoints> numbers{};
    int32_t count = kMostPoints;
    DGETIA(kPointsCode, numbers, count);
    if (ea::pending_error()) return false;
    // Refuses a counter beyond the list, and a list longer than the array can hold.
    if (counter < 1 || counter > count || count > kMostPoints) return false;
    int32_t number = numbers[static_cast<std::size_t>(counter - 1)];
    kind = 1;
    // An offset of 100 marks a control point: 103 means p-point 3 used as a control, 3 the same
    // point used as a vertex.
    if (number >= kControlOffset) {
        kind = 2;
        number -= kControlOffset;
    }
    end = counter == count;
    ++counter;
    // The next call reads the numbers from the catalogue line again, so that place must be kept
    // while DGOTO moves to the piping element.
    const DB_StackGuard keep;
    DGOTO(ovx_piping_context().element);
    if (ea::pending_error()) return false;
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(number, position, direction, bore, connection, 0, status);
    ea::pending_error();
    return true;
}

float length_of(const Point& a, const Point& b) { return std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]); }

Point midpoint(const Point& a, const Point& b) {
    return {(a[0] + b[0]) / 2.0F, (a[1] + b[1]) / 2.0F, (a[2] + b[2]) / 2.0F};
}

struct CurveBuilder {
    int32_t mode = 0;
    int32_t owner = 0;
    int32_t shared = 0;

    void straight(const Point& from, const Point& to) const {
        const float apart = std::fabs(to[0] - from[0]) + std::fabs(to[1] - from[1]) + std::fabs(to[2] - from[2]);
        // Also refuses a non-finite vertex.
        if (!(apart >= kShortestStraight)) return;
        gm_AddMember(GMCSTR(from, to), shared, owner);
    }

    void bezier(const Point& from, const Point& control, const Point& to) const {
        float weight = 1.0F;
        // Outside mode 2 the weight is chord over legs. With two equal legs of 10 at a right angle
        // it is 14.142 / 20 = 0.7071, which makes the piece an exact quarter circle.
        if (mode != 2) {
            const float legs = length_of(from, control) + length_of(control, to);
            weight = legs > 0.0F ? length_of(from, to) / legs : 1.0F;
        }
        gm_AddMember(GMCBZR(from, to, control, weight), shared, owner);
    }

    // The piece of the window whose current vertex is the second.
    void window(const std::array<Point, 3>& p, const std::array<int32_t, 3>& k, bool next_is_last) const {
        switch (k[1]) {
            case 1:
                straight(p[0], p[1]);
                // A p-point list does not wrap round, so its last point is never the middle one
                // and its straight has to be added here.
                if (mode == 1 && next_is_last && k[2] == 1) straight(p[1], p[2]);
                break;
            case 2: {
                // Between two neighbouring control points the pieces meet halfway, so the curve
                // runs on from one to the next.
                const Point from = k[0] == 2 ? midpoint(p[0], p[1]) : p[0];
                const Point to = k[2] == 2 ? midpoint(p[1], p[2]) : p[2];
                bezier(from, p[1], to);
                break;
            }
            default:
                break;
        }
    }
};

}  // namespace

// One context is shared by the whole program; its element must be set before vertices are read in
// mode 1.
OVX_PipingContext& ovx_piping_context() {
    static OVX_PipingContext context;
    return context;
}

bool LNXPOI(std::span<float, 3> position, int32_t& kind, bool& end, int32_t mode, int32_t& counter) {
    end = false;
    switch (mode) {
        case 1:
            return ppoint_vertex(position, kind, end, counter);
        case 2:
        case 3:
            return member_vertex(position, kind, end, counter);
        case 4: {
            if (counter < 1 || counter > 2) return false;
            std::array<float, 3> value{};
            DPARAM(counter == 1 ? name_code("PSTA") : name_code("PEND"), value);
            put(position, value);
            kind = 1;
            end = counter == 2;
            ++counter;
            return true;
        }
        default:
            return false;
    }
}

void CRCURV(int32_t mode, int32_t& id) {
    // Created before any vertex is read, so a stream that fails part way leaves id naming a
    // combination with the pieces added so far.
    id = gm_CreateCombination(5);
    if (id == 0) return;
    const CurveBuilder builder{mode, id, ovx_shared_transform()};
    std::array<Point, 3> p{};
    std::array<int32_t, 3> k{};
    int32_t counter = 1;
    bool end = false;
    int32_t delivered = 0;
    while (!end && delivered < 2) {
        if (!LNXPOI(p[static_cast<std::size_t>(delivered)], k[static_cast<std::size_t>(delivered)], end, mode,
                    counter)) {
            return;
        }
        ++delivered;
    }
    if (delivered < 2) return;
    // The stream held just two vertices, so there is no window to slide. A single member met again
    // after wrapping gives a zero length, which straight refuses.
    if (end) {
        if (k[1] == 1 && k[0] <= 1) builder.straight(p[0], p[1]);
        return;
    }
    while (!end) {
        if (!LNXPOI(p[2], k[2], end, mode, counter)) return;
        builder.window(p, k, end);
        // Leaves before the shift, so that p[1] and p[2] are still the last pair for the closing
        // straight.
        if (end) break;
        p[0] = p[1];
        p[1] = p[2];
        k[0] = k[1];
        k[1] = k[2];
    }
    // Closes the loop: for members A, B, C the windows draw AB and BC, and this adds CA.
    if (mode == 3) builder.straight(p[1], p[2]);
}

}  // namespace krv
