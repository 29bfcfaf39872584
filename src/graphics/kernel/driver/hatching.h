#pragma once
// Area fill by hatching: boundaries collected into a fill buffer with area
// numbers, an area table naming the FILL PRN of each area combination, and
// the buffer scanned with parallel lines per (hatch, colour) pair, the
// inside pieces drawn as short polylines.
// Implemented in hatching.cpp, fill_scan.cpp.
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace krv {

// A fill buffer's content, kept for its element.
struct FillBuffer {
    std::vector<float> coordinates;  // every boundary piece, in order
    std::vector<int32_t> pieces;     // (0, area) starts an area; n a polyline, -n a polyconic of n reals
    std::vector<int32_t> area_table; // FILL PRN of combination k (1 to its size), 0 none
    int32_t filling = 0;             // the PRN being filled
};

// An edge of a scan, its lower end first.
struct FillEdge {
    float x_low = 0.0F;
    float y_low = 0.0F;
    float x_high = 0.0F;
    float y_high = 0.0F;
    int32_t area = 0;
    float rise = 0.0F;  // y_high - y_low
    float run = 0.0F;   // x_high - x_low
};

// The lists a scan works in, kept from one fill to the next.
struct FillScratch {
    std::vector<FillEdge> edges;
    std::vector<const FillEdge*> active;
    std::vector<std::pair<float, int32_t>> crossings;
    std::vector<float> spans;
    std::vector<uint8_t> filled;  // by area combination, 0 included
};

// Hatch parameters: phase, spacing, angle in degrees.
struct HatchLines {
    float phase = 0.0F;
    float spacing = 1.0F;
    float angle = 0.0F;
};

// The hatch procedure (a FILL PRN's pair at a position, answering its
// lines) and the span procedure (y, the crossing pairs).
using HatchProcedure = std::function<HatchLines(int32_t hatch, int32_t colour)>;
using SpanProcedure = std::function<void(float y, std::span<const float> crossings)>;

// A new fill buffer element, and the buffer of an element (null if none).
void GKFBNW(int32_t& buffer);
FillBuffer* fill_buffer(int32_t buffer);
void delete_fill_buffer(int32_t buffer);
void GKFBCL(int32_t buffer);
void GKFBMP(int32_t buffer, std::span<const int32_t> map);
void GKFBAR(int32_t buffer, int32_t area);
// Appends a piece: the element's reals, a polyconic when the type is 3.
void GKFBAD(int32_t buffer, int32_t element, int32_t type);
void fill_buffer_add(FillBuffer& buffer, std::span<const float> reals, bool conic);
bool GKFBUS(FillBuffer& buffer, int32_t prn);

// Fills the buffer with every FILL PRN its area table uses.
void GKFILL(int32_t buffer, const HatchProcedure& hatch, const SpanProcedure& span);
// One scan of the buffer at a phase and spacing (the boundary as it stands).
void scan_fill(const FillBuffer& buffer, float phase, float spacing, const SpanProcedure& span);
// The driver's hatch procedure (pen of LINEAR PRN 8194 in the pair's colour)
// and span procedure (turned back by the hatch angle, out through GKPLN2).
HatchLines GKFHAT(int32_t hatch, int32_t colour);
void GKFSPN(float y, std::span<const float> crossings);
// Sends the spans GKFSPN gathered for the pass.
void flush_spans();
// FILL PRN 8195 takes the current output context's background colour.
void GKFBLK();
// LINEAR PRN n takes the colour (its pen prepared again when it changes).
void GKLCOL(int32_t prn, int32_t colour, int32_t& position);

}  // namespace krv
