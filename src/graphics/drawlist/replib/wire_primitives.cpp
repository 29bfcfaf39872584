// Wire shapes, arrows, datum symbols, arcs and centre lines.
#include <array>

#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/drawlist/replib/local_frames.h"
#include "graphics/drawlist/replibx/unit_flag.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using Point = std::array<float, 3>;

// In radians, the same unit as the sweep in ArcFrame.
constexpr float kFullTurn = 6.2831855F;
constexpr float kSmallestHead = 0.001F;
constexpr float kDatumConeShare = 0.2F;
constexpr float kDatumConeHeight = 0.9F;

// The flag passed on is always true, so a caller must first settle its own unit flag on the
// matrix, as WDWLCY, WDPVOL and WDDATU do.
void line(PrimitiveMatrix matrix, const Point& start, const Point& end) {
    WDLINE(kPlainIdentifier, true, matrix, start, end);
}

// A cone of that height and top diameter on the frame, itself placed by the
// matrix when the unit flag is set.
void cone(bool unit, PrimitiveMatrix matrix, const FrameMatrix& frame, float diameter, float height) {
    // With the flag clear the frame is used alone. Either way WDSNOU receives a local copy, so the
    // caller's frame is not written to.
    FrameMatrix placement = unit ? placed(frame, matrix) : frame;
    WDSNOU(true, placement, 0.0F, diameter, height, false);
}

void arc(PrimitiveMatrix matrix, const ArcFrame& arc, const PrimitiveIdentifier& identifier) {
    const FrameMatrix placement = placed(arc.frame, matrix);
    // Only radius and sweep are sent; the centre, the plane and the starting direction all come
    // from the placement.
    std::array<float, 2> data{arc.radius, arc.sweep};
    VRGORX(kPrimitiveArc, identifier, {}, data, placement, draw_now());
}

}  // namespace

void WDCIRC(std::span<const float, 16> matrix, PrimitivePoint centre, float diameter) {
    const Trace trace("replib/WDCIRC");
    std::array<float, 16> placement{};
    std::copy(matrix.begin(), matrix.end(), placement.begin());
    // The centre goes through the whole matrix, then replaces the translation in a copy, so the
    // axes are kept and the caller's matrix is unchanged. An unrotated matrix at (10, 0, 0) with
    // the centre (0, 0, 5) places the circle at (10, 0, 5).
    const Point moved = mapped_point(matrix, centre);
    std::copy(moved.begin(), moved.end(), placement.begin() + 12);
    std::array<float, 2> data{diameter / 2.0F, kFullTurn};
    VRGORX(kPrimitiveArc, {kPlainIdentifier, 0}, {}, data, placement, draw_now());
}

void WDWLCY(bool unit, PrimitiveMatrix matrix, float diameter, float height) {
    const Trace trace("replib/WDWLCY");
    // This has to come before the circles, because WDCIRC takes no unit flag and uses the matrix
    // as it finds it.
    apply_unit_flag(unit, matrix);
    const float z = height / 2.0F;
    const float r = diameter / 2.0F;
    WDCIRC(matrix, Point{0.0F, 0.0F, -z}, diameter);
    WDCIRC(matrix, Point{0.0F, 0.0F, z}, diameter);
    // The lines join the two circles at their quarter points: a diameter of 20 and a height of 30
    // put the first at (10, 0), running from -15 to 15.
    for (const auto& [x, y] : std::array<std::array<float, 2>, 4>{{{r, 0.0F}, {-r, 0.0F}, {0.0F, r}, {0.0F, -r}}}) {
        line(matrix, {x, y, -z}, {x, y, z});
    }
}

void WDPVOL(bool unit, PrimitiveMatrix matrix, float side_x, float side_y, float side_z) {
    const Trace trace("replib/WDPVOL");
    apply_unit_flag(unit, matrix);
    const float a = side_x / 2.0F;
    const float b = side_y / 2.0F;
    const float c = side_z / 2.0F;
    // The corners go round the rectangle in order, so each neighbouring pair is an edge.
    const std::array<std::array<float, 2>, 4> corners{{{-a, -b}, {a, -b}, {a, b}, {-a, b}}};
    for (const float z : {-c, c}) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto& from = corners[i];
            // The remainder closes the rectangle: after corner 3 comes corner 0.
            const auto& to = corners[(i + 1) % corners.size()];
            line(matrix, {from[0], from[1], z}, {to[0], to[1], z});
        }
    }
    for (const auto& [x, y] : corners) line(matrix, {x, y, -c}, {x, y, c});
}

void WDARRO(bool unit, PrimitiveMatrix matrix, float length, float proportion) {
    const Trace trace("replib/WDARRO");
    // Both tests are phrased so that a length or proportion that is not a number draws nothing.
    if (!(length > 0.0F) || !(proportion >= 0.0F && proportion <= 1.0F)) return;
    // The unit flag is passed on unsettled here, since WDLINE and the cone helper each deal with
    // it themselves.
    WDLINE(kPlainIdentifier, unit, matrix, Point{}, Point{0.0F, 0.0F, length});
    if (proportion < kSmallestHead) return;
    const float head = length * proportion;
    const Point x{1.0F, 0.0F, 0.0F};
    const Point y{0.0F, 1.0F, 0.0F};
    const Point z{0.0F, 0.0F, 1.0F};
    // The cone's origin lies half a head short of the tip: a length of 100 and a proportion of 0.2
    // give a head of 20 with its origin at 90.
    cone(unit, matrix, frame_of(x, y, z, Point{0.0F, 0.0F, length * (1.0F - proportion / 2.0F)}), head, head);
}

void WDDATU(bool unit, PrimitiveMatrix matrix, float size) {
    const Trace trace("replib/WDDATU");
    if (!(size > 0.0F)) return;
    apply_unit_flag(unit, matrix);
    line(matrix, Point{}, {size, 0.0F, 0.0F});
    line(matrix, Point{}, {0.0F, size, 0.0F});
    line(matrix, Point{}, {0.0F, 0.0F, size});
    // Local Z of the cone onto +Y.
    const FrameMatrix on_y = frame_of(Point{1.0F, 0.0F, 0.0F}, Point{0.0F, 0.0F, -1.0F}, Point{0.0F, 1.0F, 0.0F},
                                      Point{0.0F, kDatumConeHeight * size, 0.0F});
    // For a size of 50 the cone is 10 high and 10 across, with its origin at 45 on Y, half its
    // height short of the line's end.
    cone(unit, matrix, on_y, kDatumConeShare * size, kDatumConeShare * size);
}

void WDARC(bool unit, PrimitiveMatrix matrix, PrimitivePoint first, PrimitivePoint middle, PrimitivePoint last) {
    const Trace trace("replib/WDARC");
    // Segment coordinates as for every other primitive: an arc item of the
    // modelling library is already placed by its segment's matrix.
    apply_unit_flag(unit, matrix);
    ArcFrame through;
    // Without a usable circle the middle point is dropped and the chord is drawn instead.
    if (!arc_through(first, middle, last, through)) {
        WDLINE(kPlainIdentifier, true, matrix, first, last);
        return;
    }
    arc(matrix, through, {kPlainIdentifier, 0});
}

void WDPARC(const PrimitiveIdentifier& identifier, bool unit, PrimitiveMatrix matrix, PrimitivePoint start,
            PrimitivePoint middle, PrimitivePoint end) {
    const Trace trace("replib/WDPARC");
    apply_unit_flag(unit, matrix);
    ArcFrame through;
    if (!arc_through(start, middle, end, through)) {
        // The fallback keeps the caller's identifier, so the p-line is identified the same way
        // whether it comes out as an arc or straight. It passes true because the flag is already
        // settled.
        WDPLI2(identifier, true, matrix, start, end, Point{});
        return;
    }
    arc(matrix, through, identifier);
}

void WDCLIN(PrimitiveMatrix matrix, PrimitivePoint start, PrimitivePoint end) {
    const Trace trace("replib/WDCLIN");
    // The segment must take the matrix before the line is drawn, because the false flag below has
    // the matrix reset to the identity.
    pelvane::GLSMAT(matrix);
    WDLINE(kPlainIdentifier, false, matrix, start, end);
}

}  // namespace krv
