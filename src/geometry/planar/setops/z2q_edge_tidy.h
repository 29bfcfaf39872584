#pragma once
// The edges after the result's loops are chosen: each keeps its one live
// side in the side-1 place, arcs whose ends have left their circle are
// refitted or straightened, and consecutive edges of a loop that go on
// along one line or one circle are joined back into one. An edge's start
// is its side 2's vertex, its end side 1's.
// Implemented in z2q_edge_tidy.cpp.
#include <cstdint>

namespace krv {

// Tidies every edge from first_edge to the last.
void TYEDS2(const int32_t& first_edge);
// Joins the continuing edges of every loop from first_loop on and deletes
// loops of a single side.
void CONED2(const int32_t& first_loop);
// Moves the arc's centre so that both ends lie on its circle, or makes the
// edge straight; a moved centre is a new vertex.
void ADJC2D(const double& x0, const double& y0, const double& x1, const double& y1, const double& cx,
            const double& cy, const int32_t& edge);
// Whether P1 and the middle of the side lie on the line P0 to P2.
void EXTL2D(const double& x0, const double& y0, const double& x1, const double& y1, const double& x2,
            const double& y2, const int32_t& side, bool& result);
// Whether P2 and the middle of the side lie on the circle about C through
// P1, the arc from P0 to P2 staying in one quadrant.
void EXTA2D(const double& x0, const double& y0, const double& x1, const double& y1, const double& cx,
            const double& cy, const double& x2, const double& y2, const int32_t& side, bool& result);

}  // namespace krv
