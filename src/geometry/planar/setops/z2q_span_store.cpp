// Storing one span of a k-curve: its arc centre snapped where an end lies
// just short of an axis-extreme point, the arc cut at those points, and the
// edge linked onto the newest loop.
#include <cmath>
#include <cstdlib>

#include "geometry/planar/setops/z2q_chain_editing.h"
#include "geometry/planar/setops/z2q_driver.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_primitives.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {
namespace {

constexpr double kSameSpanPoint = 1e-8;
constexpr double kStraightBulge = 1e-8;
constexpr double kSnapDivisor = 1e-8;

// The centre moved along the chord's bisector so that an end just short of
// the circle's top, bottom or side point becomes that point. A chord (nearly)
// along the axis the move divides by leaves the centre where it is.
void snap_centre(double x1, double y1, double x2, double y2, double bulge, double& cx, double& cy) {
    const double tol = z2q_work_area().linearTolerance;
    const bool across_y = std::fabs(y2 - y1) >= kSnapDivisor;
    const bool across_x = std::fabs(x2 - x1) >= kSnapDivisor;
    const double s = bulge < 0.0 ? -1.0 : 1.0;
    const double w = (y1 - cy >= 0.0 ? s : -s) * (x1 - cx);
    if (w > 0.0 && w < tol && across_y) {
        cx = x1;
        cy = (y1 + y2 + (x2 - x1) * (x2 - x1) / (y2 - y1)) / 2.0;
    } else {
        const double w2 = (cx - x1 >= 0.0 ? s : -s) * (y1 - cy);
        if (w2 > 0.0 && w2 < tol && across_x) {
            cy = y1;
            cx = (x1 + x2 + (y2 - y1) * (y2 - y1) / (x2 - x1)) / 2.0;
        }
    }
    const double g = (cy - y2 >= 0.0 ? s : -s) * (x2 - cx);
    if (g > 0.0 && g < tol && across_y) {
        cx = x2;
        cy = (y1 + y2 - (x2 - x1) * (x2 - x1) / (y2 - y1)) / 2.0;
    } else {
        const double g2 = (x2 - cx >= 0.0 ? s : -s) * (y2 - cy);
        if (g2 > 0.0 && g2 < tol && across_x) {
            cy = y2;
            cx = (x1 + x2 - (y2 - y1) * (y2 - y1) / (x2 - x1)) / 2.0;
        }
    }
}

// r less the distance of the midpoint of P and Q from the centre: the sagitta.
double sagitta(double r, double px, double py, double qx, double qy, double cx, double cy) {
    return r - std::hypot((px + qx) / 2.0 - cx, (py + qy) / 2.0 - cy);
}

}  // namespace

void CSPGM2(const double& x1, const double& y1, int32_t& v1, double& x2, double& y2, const double& bulge) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("CSPGM2", &w.errorWord);
    if (std::fabs(x1 - x2) < kSameSpanPoint && std::fabs(y1 - y2) < kSameSpanPoint) return;
    int32_t centre = 0;
    double cx = 0.0, cy = 0.0, r = 0.0;
    int32_t chops = 0;
    double xs[4] = {};
    double ys[4] = {};
    int32_t chop_vertices[4] = {};
    if (std::fabs(bulge) > kStraightBulge) {
        const double t = (bulge - 1.0 / bulge) / 4.0;
        const double mx = (x1 + x2) / 2.0;
        const double my = (y1 + y2) / 2.0;
        cx = mx + t * (y2 - y1);
        cy = my - t * (x2 - x1);
        double r2 = 0.0;
        RADSQ(x1, y1, cx, cy, r2);
        r = std::sqrt(r2);
        if (r - std::hypot(mx - cx, my - cy) >= w.linearTolerance) {
            snap_centre(x1, y1, x2, y2, bulge, cx, cy);
            r = std::hypot(x1 - cx, y1 - cy);
            centre = z2q_new_vertex(cx, cy);
            if (w.errorWord != 0 || centre == 0) return;
            ASPLIT(bulge, x1, y1, x2, y2, cx, cy, chops, xs, ys);
            for (int32_t i = 0; i < chops; ++i) {
                chop_vertices[i] = z2q_new_vertex(xs[i], ys[i]);
                if (std::abs(w.trace.general) >= 2) {
                    Z2QLine line;
                    line << i + 1 << " CHOP POINT " << xs[i] << ys[i];
                    line.write();
                }
                if (w.errorWord != 0) return;
            }
        }
    }
    const int32_t end = z2q_new_vertex(x2, y2);
    if (w.errorWord != 0 || end == 0) return;
    const int32_t edge = z2q_new_edge(centre);
    if (w.errorWord != 0 || edge == 0) return;
    const int32_t loop = w.lastLoop;
    const int32_t side = side1_of(edge);
    const int32_t old_last = loop_word(loop, LoopField::lastSide);
    side_word(side, SideField::vertex) = end;
    side_word(side, SideField::next) = -loop;
    side_word(side, SideField::previous) = old_last;
    side_word(side, SideField::flags) = 0;
    side_word(side2_of(edge), SideField::vertex) = v1;
    side_word(side2_of(edge), SideField::flags) = kDeleted;
    loop_word(loop, LoopField::lastSide) = side;
    if (old_last > 0) {
        side_word(old_last, SideField::next) = side;
    } else {
        loop_word(loop, LoopField::firstSide) = side;
    }
    for (int32_t i = 0; i < chops; ++i) {
        const int32_t piece = ICHED2(edge, chop_vertices[i]);
        if (i == 0 && piece != 0 && sagitta(r, x1, y1, xs[0], ys[0], cx, cy) < w.linearTolerance) {
            edge_word(piece, EdgeField::centre) = 0;
        }
        if (i == chops - 1 && sagitta(r, xs[i], ys[i], x2, y2, cx, cy) < w.linearTolerance) {
            edge_word(edge, EdgeField::centre) = 0;
        }
    }
    v1 = end;
}

}  // namespace krv
