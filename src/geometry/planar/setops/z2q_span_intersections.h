#pragma once
// Where two spans meet, in the intersection codes of the edge-intersection
// phase: no meeting, one or two simple points, or a colinear overlap named
// by its two ends. Span 1 runs from A to B, span 2 from C to D; an arc's
// circle is passed after its ends. The work area's linearTolerance decides
// every nearness.
// Implemented in z2q_straight_spans.cpp and z2q_arc_spans.cpp.
#include <cstdint>

#include "geometry/planar/setops/z2q_geometry.h"

namespace krv {

// End bits and overlap kinds of an intersection code.
inline constexpr int32_t kStartOfEdge1 = 0x10;
inline constexpr int32_t kFinishOfEdge1 = 0x20;
inline constexpr int32_t kStartOfEdge2 = 0x40;
inline constexpr int32_t kFinishOfEdge2 = 0x80;
inline constexpr int32_t kKindMask = 7;
inline constexpr int32_t kCongruent = 1;
inline constexpr int32_t kAntiCongruent = 3;

// Two straight spans; for an overlap (n = 2) only its first end is returned as p.
void PINTSS(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d, Z2QPoint& p, int32_t& n,
            int32_t& k1, int32_t& k2);
// Straight span 1 and arc span 2.
void PINTSA(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d, const Z2QCircle& circle2,
            Z2QPoint& p1, Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2);
// Arc span 1 and straight span 2: PINTSA with the edges exchanged.
void PINTAS(const Z2QPoint& a, const Z2QPoint& b, const Z2QCircle& circle1, const Z2QPoint& c, const Z2QPoint& d,
            Z2QPoint& p1, Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2);
// Two arcs.
void PINTAA(const Z2QPoint& a, const Z2QPoint& b, const Z2QCircle& circle1, const Z2QPoint& c, const Z2QPoint& d,
            const Z2QCircle& circle2, Z2QPoint& p1, Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2);
// The resolver of candidates and end coincidences that PINTSA and PINTAA share;
// count is the number of ends found on the other span.
void COLINS(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& c, const Z2QPoint& d, const int32_t& count,
            Z2QPoint& p1, Z2QPoint& p2, int32_t& n, int32_t& k1, int32_t& k2);

// The code with the end bits of the two edges exchanged (0x10 with 0x40, 0x20 with 0x80).
constexpr int32_t z2q_exchange_edge_bits(int32_t code) {
    return ((code & kStartOfEdge1) != 0 ? kStartOfEdge2 : 0) | ((code & kFinishOfEdge1) != 0 ? kFinishOfEdge2 : 0) |
           ((code & kStartOfEdge2) != 0 ? kStartOfEdge1 : 0) | ((code & kFinishOfEdge2) != 0 ? kFinishOfEdge1 : 0);
}

}  // namespace krv
