// The loops of extrusions, revolutions, panels, linear joints, polygons and
// spines, read for the panel and structure commands and the model-change
// routines. Every kernel error met on the way is cleared: a vertex that
// cannot be read counts with what was read of it.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/boxes/box_reads.h"
#include "geometry/backend/loop_vertices.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/catalogue_values.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
// Named, not anonymous: the folder's files are compiled together.
namespace extrusion_loops {

using namespace boxes;
using Types = std::initializer_list<int32_t>;
using LoopTrace = RoutineTrace<kGeneralCommandsFlag>;

// Extrusions, revolutions and panels, model and catalogue: their loop is a
// member.
constexpr Types kOwnerTypes{name_code("EXTR"), name_code("NXTR"), name_code("SEXT"),
                            name_code("NSEX"), name_code("REVO"), name_code("NREV"),
                            name_code("SREV"), name_code("NSRE"), name_code("PANE")};

// Loop types on which find_loop can stop. The type decides both the layout of a row and which
// members count as vertices.
constexpr int32_t kModelLoop = name_code("LOOP");
constexpr int32_t kPanelLoopType = name_code("PLOO");
constexpr int32_t kCatalogueLoop = name_code("SLOO");
constexpr int32_t kCatalogueProfile = name_code("SPRO");
constexpr int32_t kLinearJoint = name_code("PALJ");
constexpr int32_t kPolygon = name_code("POGO");
constexpr int32_t kBoundary = name_code("BOUN");
constexpr int32_t kDrawing = name_code("DRAW");
constexpr int32_t kSpine = name_code("SPINE");

// Vertex types. A through-point is not a vertex of its own: it only shapes the arc between the
// vertices on either side of it.
constexpr int32_t kVertex = name_code("VERT");
constexpr int32_t kPanelVertex = name_code("PAVE");
constexpr int32_t kCatalogueVertex = name_code("SVER");
constexpr int32_t kProfileVertex = name_code("SPVE");
constexpr int32_t kPoint = name_code("POIN");
constexpr int32_t kIntersectionPoint = name_code("IPOI");
constexpr int32_t kThroughPoint = name_code("TANP");
constexpr int32_t kSpinePointType = name_code("POINSP");

// Model vertices hold their radius as an attribute, while catalogue vertices hold x, y and radius
// as parameters that YPARAM evaluates.
constexpr int32_t kVertexRadius = name_code("FRAD");
constexpr int32_t kParameterX = name_code("PX");
constexpr int32_t kParameterY = name_code("PY");
constexpr int32_t kParameterRadius = name_code("PRAD");

bool one_of(int32_t type, Types types) {
    for (const int32_t t : types) {
        if (t == type) return true;
    }
    return false;
}

// Makes the loop current: the current element when it is of one of
// loop_types (as the loop itself), else the first member of one of
// member_types of an owner. False, with the current element anywhere, when
// there is none.
bool find_loop(Types loop_types, Types member_types) {
    // The element itself is tested before its members, so a command works alike with the loop or
    // its owner current. An element that is neither gives false without a descent.
    const int32_t type = type_here();
    if (one_of(type, loop_types)) return true;
    if (!one_of(type, kOwnerTypes)) return false;
    DBEFOR();
    failed();
    while (to_next_member()) {
        if (one_of(type_here(), member_types)) return true;
        // A rejected member is left again before the next is tried; a match returns with that
        // member still current, as the callers' walks need.
        back_up();
    }
    return false;
}

// Calls visit(type) with each member of the current element current in turn.
template <typename Visit>
void each_loop_member(Visit&& visit) {
    each_member([&] {
        visit(type_here());
        return true;
    });
}

// The point starts at zero, so a position that cannot be read counts as the origin.
Point position_here() {
    Point p{};
    read_point(kPosition, p);
    return p;
}

// A model vertex's x and y, or a catalogue vertex's parameters.
std::array<float, 2> plane_position(int32_t type) {
    if (type == kCatalogueVertex || type == kProfileVertex) return {YPARAM(kParameterX), YPARAM(kParameterY)};
    const Point p = position_here();
    return {p[0], p[1]};
}

Point difference(const Point& a, const Point& b) {
    Point d{};
    VSUB3(d, a, b);
    return d;
}

// unit((b - a) x (c - b)); false when the three lie in a line.
bool normal_of(const Point& a, const Point& b, const Point& c, Point& normal) {
    // The order of the points sets the sense: (0,0,0), (1,0,0), (1,1,0) gives (1,0,0) x (0,1,0) =
    // (0,0,1), and the reverse order gives (0,0,-1).
    VCROSS(normal, difference(b, a), difference(c, b));
    int32_t error = 0;
    VNORM(normal, error);
    return error == 0;
}

float loop_dot(std::span<const float, 3> a, std::span<const float, 3> b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The rows being written, and the last three vertices for the normal.
class LoopRows {
public:
    // The count, the flag and the normal are the caller's own variables, updated as rows arrive,
    // so the object must not outlive them. The row width is a copy and must be settled before
    // construction.
    LoopRows(int32_t area, int32_t& nv, int32_t nw, bool& have_normal, std::span<float, 3> normal)
        : area_(area), nv_(nv), nw_(nw), have_normal_(have_normal), normal_(normal) {}

    // Three words, for loops written with a width of 3; the overload below writes four and belongs
    // to a width of 4.
    void row(float x, float y, float value) {
        const std::array<float, 3> words{x, y, value};
        append(words);
    }
    void row(const Point& p, float value) {
        const std::array<float, 4> words{p[0], p[1], p[2], value};
        append(words);
    }
    // A vertex in three dimensions: from the third on, the normal of the
    // last three is taken while there is none.
    void vertex(const Point& p) {
        // The window slides by one vertex each call, so when the first three lie in a line the
        // next call tries vertices 2, 3 and 4, and so on until a corner turns up.
        last_[0] = last_[1];
        last_[1] = last_[2];
        last_[2] = p;
        if (++vertices_ < 3 || have_normal_) return;
        // Worked out in a local, so that three points in a line leave the caller's normal
        // untouched.
        Point n{};
        if (!normal_of(last_[0], last_[1], last_[2], n)) return;
        std::copy(n.begin(), n.end(), normal_.begin());
        have_normal_ = true;
    }
    // The first normal wins, whether it came from the caller, from three vertices or from an
    // earlier arc; later ones are ignored so that the signs of a loop's arcs share one reference.
    void take_normal(std::span<const float, 3> n) {
        if (have_normal_) return;
        std::copy(n.begin(), n.end(), normal_.begin());
        have_normal_ = true;
    }
    std::span<const float, 3> normal() const { return normal_; }
    bool written() const { return nv_ > 0; }

private:
    void append(std::span<const float> words) {
        // Positions in the area count from 1 and move on by the row width: with a width of 4 the
        // rows start at 1, 5 and 9.
        HADDRA(area_, position_, words, nw_);
        position_ += nw_;
        ++nv_;
    }

    int32_t area_;
    int32_t& nv_;
    int32_t nw_;
    bool& have_normal_;
    std::span<float, 3> normal_;
    int32_t position_ = 1;
    int vertices_ = 0;
    std::array<Point, 3> last_{};
};

// The arc value of the span from the previous vertex through the
// through-point to this one: the bulge of the arc's half, positive, and
// negative when the arc turns against the loop's normal. 0 when the three
// lie in a line (no circle).
float arc_value(const Point& from, const Point& through, const Point& to, std::span<const float, 3> loop_normal) {
    Point centre{};
    float radius = 0.0F;
    float w = 0.0F;
    CIR3PT(from, through, to, centre, radius, w);
    // Returning here also keeps the division below from being 0 / 0.
    if (w == 0.0F) return 0.0F;
    // This is the half-angle formula: for w = tan(a) it gives tan(a / 2) without finding the
    // angle. With w = 1 the value is 1.41421 - 1 = 0.41421, and w = -1 gives the same, as the sign
    // is settled next.
    float value = std::abs((std::sqrt(1.0F + w * w) - 1.0F) / w);
    Point turn{};
    if (normal_of(from, through, to, turn) && loop_dot(loop_normal, turn) < 0.0F) value = -value;
    return value;
}

// A row holds a vertex and the arc value of the span that leaves it, which is known only at the
// next vertex, so each row is written one vertex late. For vertex A, through-point T, vertex B,
// the row of A is written on reaching B with the arc through T, and the row of B follows after the
// walk with 0.
void polygon_with_arcs(LoopRows& rows) {
    bool pending = false;  // a vertex whose row waits for the next span
    Point previous{};
    float value = 0.0F;
    bool through_seen = false;
    Point through{};
    each_loop_member([&](int32_t type) {
        if (type == kThroughPoint) {
            through = position_here();
            // A through-point ahead of the first vertex has no span to bend and is dropped,
            // because pending is still false.
            through_seen = pending;
            return;
        }
        if (type != kPoint && type != kIntersectionPoint) return;
        const Point p = position_here();
        if (through_seen) value = arc_value(previous, through, p, rows.normal());
        if (pending) rows.row(previous, value);
        rows.vertex(p);
        previous = p;
        // Reset for each span, or a straight span after an arc would inherit its value.
        value = 0.0F;
        through_seen = false;
        pending = true;
    });
    // The last vertex has no successor in the walk to write it; an empty loop has nothing pending
    // and writes no row.
    if (pending) rows.row(previous, value);
}

// Each spine point gives one segment, and a segment gives one row, or three when an arc lies
// between its start and its end.
void spine(LoopRows& rows) {
    Point current{};
    each_loop_member([&](int32_t type) {
        if (type != kSpinePointType) return;
        SpineSegment segment;
        int32_t error = 0;
        GSGDAT(reference_here(), segment, error);
        db_clear_error();
        if (error != 0) {
            // A segment that cannot be evaluated still counts: it gives a straight row at the end
            // of the last good segment, or at the origin when there was none.
            rows.row(current, 0.0F);
            rows.vertex(current);
            return;
        }
        current = segment.end;
        float value = segment.bulge;
        const bool arc = segment.converted == kCurveCentre || segment.converted == kCurveThrough;
        if (arc) {
            // The arc's normal must be offered before the sign test. Where no normal was known,
            // the arc is then compared with itself, the product is positive and a bulge of 0.5 is
            // written as -0.5.
            rows.take_normal(segment.normal);
            if (loop_dot(rows.normal(), segment.normal) > 0.0F) value = -value;
        }
        if (segment.converted == kCurveCentre) {
            // A straight run to the arc, the arc itself, and a straight run on from it: only the
            // middle row carries the bulge, because a value belongs to the span that leaves its
            // vertex.
            rows.row(segment.start, 0.0F);
            rows.vertex(segment.start);
            rows.row(segment.arc_start, value);
            rows.vertex(segment.arc_start);
            rows.row(segment.arc_end, 0.0F);
            rows.vertex(segment.arc_end);
        } else {
            rows.row(segment.start, value);
            rows.vertex(segment.start);
        }
    });
}

}  // namespace extrusion_loops

// Writes the loop at or under the current element to the area as nv rows of nw words and reports
// its type. Without a loop, nv and ltype stay 0 and nw stays 3. A normal supplied with have_normal
// set fixes the sense in which arcs are signed; otherwise the one found on the way, if any, is
// returned.
void FILOOP(int32_t area, int32_t& nv, int32_t& ltype, int32_t& nw, bool& have_normal, std::span<float, 3> normal) {
    using namespace extrusion_loops;
    const LoopTrace trace("extrulib/FILOOP");
    nv = 0;
    nw = 3;
    ltype = 0;
    // A supplied normal is brought to unit length; one that cannot be is treated as not given, and
    // the vertices may then provide it.
    if (have_normal) {
        int32_t error = 0;
        VNORM(normal, error);
        have_normal = error == 0;
    } else {
        std::fill(normal.begin(), normal.end(), 0.0F);
    }
    const DB_StackGuard keep;
    if (find_loop({kModelLoop, kPanelLoopType, kCatalogueLoop, kCatalogueProfile, kLinearJoint, kPolygon, kBoundary,
                   kDrawing, kSpine},
                  {kSpine, kPolygon, kPanelLoopType, kModelLoop, kCatalogueLoop})) {
        ltype = type_here();
        // Flat loops need x, y and radius; the other types are placed in space and need x, y, z
        // and a value.
        nw = ltype == kCatalogueProfile || ltype == kCatalogueLoop || ltype == kModelLoop || ltype == kPanelLoopType ? 3 : 4;
        LoopRows rows(area, nv, nw, have_normal, normal);
        if (ltype == kCatalogueProfile || ltype == kCatalogueLoop) {
            each_loop_member([&](int32_t type) {
                if (type == kCatalogueVertex || type == kProfileVertex) {
                    rows.row(YPARAM(kParameterX), YPARAM(kParameterY), YPARAM(kParameterRadius));
                }
            });
        } else if (ltype == kModelLoop || ltype == kPanelLoopType) {
            each_loop_member([&](int32_t type) {
                if (type != kVertex && type != kPanelVertex) return;
                const Point p = position_here();
                rows.row(p[0], p[1], real_or(kVertexRadius, 0.0F));
            });
        } else if (ltype == kLinearJoint) {
            each_loop_member([&](int32_t type) {
                // Rows are in space, but the vertices are not offered for a normal, so a linear
                // joint leaves the normal as it was.
                if (type == kPanelVertex) rows.row(position_here(), real_or(kVertexRadius, 0.0F));
            });
        } else if (ltype == kPolygon) {
            each_loop_member([&](int32_t type) {
                if (type != kPoint && type != kIntersectionPoint) return;
                const Point p = position_here();
                // The spans of this type are all straight: through-points are skipped and the
                // value is 0.
                rows.row(p, 0.0F);
                rows.vertex(p);
            });
        } else if (ltype == kBoundary || ltype == kDrawing) {
            polygon_with_arcs(rows);
        } else {
            spine(rows);
        }
    }
    db_clear_error();
}

// Gives the box around the loop's vertices in its own plane. Radii are not considered, and without
// a loop or a vertex all four limits are 0.
void LOOPSZ(float& xmin, float& xmax, float& ymin, float& ymax) {
    using namespace extrusion_loops;
    const LoopTrace trace("extrulib/LOOPSZ");
    xmin = xmax = ymin = ymax = 0.0F;
    const DB_StackGuard keep;
    if (find_loop({kPanelLoopType, kCatalogueProfile}, {kPanelLoopType, kModelLoop, kCatalogueLoop})) {
        bool first = true;
        each_loop_member([&](int32_t type) {
            if (type != kVertex && type != kPanelVertex && type != kCatalogueVertex && type != kProfileVertex) return;
            const auto [x, y] = plane_position(type);
            // The first vertex sets all four limits, or the initial zeros would draw the origin
            // into the box: (2,1) and (5,4) give x from 2 to 5 and y from 1 to 4.
            if (first) {
                xmin = xmax = x;
                ymin = ymax = y;
                first = false;
                return;
            }
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
        });
    }
    db_clear_error();
}

namespace extrusion_loops {

// Shared by NLOOPT and LOOPVP, so that the range check on a vertex number and the walk that looks
// it up agree on the loop.
constexpr Types kCountedLoops{kPanelLoopType};
constexpr Types kCountedMembers{kPanelLoopType, kModelLoop, kCatalogueLoop};

// Catalogue profile vertices are left out, matching the two lists above, which do not admit a
// profile.
bool counted_vertex(int32_t type) { return type == kPanelVertex || type == kVertex || type == kCatalogueVertex; }

}  // namespace extrusion_loops

// Counts the loop's vertices and returns 0 when there is no loop. The guard puts the current
// element back, which LOOPVP relies on when it searches again afterwards.
int32_t NLOOPT() {
    using namespace extrusion_loops;
    const LoopTrace trace("extrulib/NLOOPT");
    int32_t count = 0;
    const DB_StackGuard keep;
    if (find_loop(kCountedLoops, kCountedMembers)) {
        each_loop_member([&](int32_t type) { count += counted_vertex(type) ? 1 : 0; });
    }
    db_clear_error();
    return count;
}

// Vertices are numbered from 1. The third coordinate stays 0, since the position lies in the
// loop's plane; a number out of range gives status 1 and a zero position.
void LOOPVP(int32_t number, std::span<float, 3> position, int32_t& status) {
    using namespace extrusion_loops;
    const LoopTrace trace("extrulib/LOOPVP");
    std::fill(position.begin(), position.end(), 0.0F);
    status = 0;
    if (number < 1 || number > NLOOPT()) {
        status = 1;
        return;
    }
    const DB_StackGuard keep;
    if (find_loop(kCountedLoops, kCountedMembers)) {
        int32_t seen = 0;
        each_member([&] {
            const int32_t type = type_here();
            // The type is tested first, so other members do not advance the count: for number 2
            // among vertex, other, vertex, seen goes 1, 1, 2 and the third member is taken.
            if (!counted_vertex(type) || ++seen < number) return true;
            const auto [x, y] = plane_position(type);
            position[0] = x;
            position[1] = y;
            // Returning false ends the walk at the vertex that was asked for.
            return false;
        });
    }
    db_clear_error();
}

}  // namespace krv
