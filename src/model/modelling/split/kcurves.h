#pragma once
// Panel outlines in the two forms the split works with, each a memory-area
// element of reals addressed from 1: the outline loop (x, y and radius per
// vertex, as FILOOP reads it) and the k-curve (x, y of a span's start and
// the bulge to the next span's start, the last span closing the curve), and
// the conversions between them and the set-operation library. The 3D forms
// (x, y, z and bulge per span) serve the macro language's profiles.
// Implemented in kcurves.cpp, kcurve_transfer.cpp and kcurves_3d.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The most vertices the first-span table of CORRL8 holds.
inline constexpr int32_t kFirstSpanTable = 100;

// The outline as a k-curve; coincident when two consecutive vertices lie at
// one point.
void ATOKCU(int32_t loop, int32_t vertices, int32_t kcurve, int32_t& spans, bool& coincident);
// The corner at current between previous and next with the vertex radius:
// the points that replace it (a, b), the bulge of the arc from a to b, and
// the arc's centre.
void CORNR(std::span<const float, 2> previous, std::span<const float, 2> current, std::span<const float, 2> next,
           float radius, std::span<float, 2> a, float& bulge, std::span<float, 2> b, std::span<float, 2> centre);
// True for a clockwise outline (loop or k-curve); status 1 for fewer than
// three entries, the sense then not set.
void POLSNS(int32_t outline, int32_t entries, bool& clockwise, int32_t& status);
// The k-curve run the other way, with the same arcs.
void REVKCU(int32_t kcurve);
// Entry index of reals_per_entry reals, taken cyclically (0 the last).
void GETSPA(int32_t element, int32_t index, int32_t& actual, std::span<float> values, int32_t reals_per_entry);
// Span index of the k-curve: start, bulge and end (the next span's start).
void GETARC(int32_t kcurve, int32_t index, std::span<float, 5> span);
// The k-curve as a new object of the set-operation library (spans 0: all).
void SPLZ2Q(int32_t kcurve, int32_t spans, int32_t& status);
// A polygon of corners with bulges as a k-curve of the object being built.
void KCUZ2Q(std::span<const float> x, std::span<const float> y, std::span<const float> bulge, int32_t corners,
            int32_t& status);
// The next k-curve of the object opened for reading, appended to element.
void SPLKCU(int32_t element, int32_t& status);
// For each vertex the index of its first span; status 1 when they do not
// match.
void CORRL8(int32_t loop, int32_t vertices, int32_t kcurve, int32_t spans,
            std::span<int32_t, kFirstSpanTable> first_span, int32_t& status);

// The element's outline as spans: made in the split's work area, reals per
// span 4 (x, y, z, bulge) or the loop's own when it holds spans already.
void DB2KCU(std::span<const int32_t, 2> element, std::span<const int32_t, 2> context, bool closed, int32_t& kcurve,
            int32_t& spans, std::span<float, 3> normal, int32_t& reals_per_span);
void ATOKC3(int32_t loop, int32_t vertices, int32_t kcurve, bool closed, int32_t reals_per_vertex, int32_t& spans,
            std::span<float, 3> normal);
void CORNR3(std::span<const float, 3> previous, std::span<const float, 3> current, std::span<const float, 3> next,
            float radius, std::span<float, 3> normal, std::span<float, 3> a, float& bulge, std::span<float, 3> b);

// The memory area the split's scratch elements are made in; the module's
// start gives its general work area.
void set_split_work_area(int32_t area);
int32_t split_work_area();

}  // namespace krv
