// ---- Spatial map and p-line data --------------------------------------------------------
// The spatial map is not built: it holds no element, so every query finds
// nothing; p-lines have no point data yet.
#include "geometry/backend/pline_point_data.h"
#include "geometry/backend/spatial_map_query.h"

namespace krv {

void MAPVO2(std::span<const float, 6> /*box*/, int32_t& list, std::span<const int32_t> /*types*/,
            int32_t /*count*/, bool /*inside*/) {
    list = 0;
}

void PAPDAT(std::span<const int32_t, kPlineRequestWords> /*request*/, std::span<int32_t, 4> /*elements*/,
            int32_t& status) {
    status = 132;
}

}  // namespace krv

// ---- P-line frames ----------------------------------------------------------------
// No section or joint has p-lines yet, so no element is served by them; the
// origin and snap positions that the item classes read answer that their
// data are missing.
#include "geometry/backend/pline_frames.h"
#include "geometry/backend/pline_routines.h"

namespace krv {

void PIPLID(int32_t /*key*/, int32_t& id, int32_t& status) {
    id = 0;
    status = kPlineUnsuitableElement;
}

void PIPLOR(int32_t /*id*/, std::span<float, 9> /*orientation*/, std::span<float, 3> /*origin*/, int32_t& status) {
    status = kPlineUnsuitableElement;
}

void PIPLDP(std::span<const int32_t, 2> /*element*/, std::span<float, 3> /*position*/,
            std::span<float, 9> /*orientation*/, int32_t& status) {
    status = kPlineUnsuitableElement;
}

void PICOPS(std::span<float, 3> /*position*/, int32_t& status) { status = kPlineDataMissing; }
void PINAPS(std::span<float, 3> /*position*/, int32_t& status) { status = kPlineUnsuitableElement; }
void PINAOR(std::span<float, 9> /*orientation*/, int32_t& status) { status = kPlineUnsuitableElement; }
void PICAOR(std::span<float, 9> /*orientation*/, int32_t& status) { status = kPlineUnsuitableElement; }

void PISNPS(std::span<const int32_t, 2> /*element*/, std::span<float, 3> /*position*/, int32_t& status) {
    status = kPlineDataMissing;
}

}  // namespace krv

// ---- Loops ---------------------------------------------------------------------
// Loops have no shapes yet: no loop holds a vertex.
#include "geometry/backend/loop_vertices.h"

namespace krv {

void LOOPVP(int32_t /*number*/, std::span<float, 3> position, int32_t& status) {
    std::fill(position.begin(), position.end(), 0.0F);
    status = 1;
}

int32_t NLOOPT() { return 0; }

}  // namespace krv

// ---- Boxes below elements ------------------------------------------------------
// Nothing below an element has a box yet.
#include <algorithm>

#include "geometry/backend/element_boxes.h"

namespace krv {

void BOXALL(std::span<const int32_t, 2> /*reference*/, std::span<float, 6> box, int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = 1;
}

}  // namespace krv

// ---- P-line, member-line and section-frame routines -------------------------
// Sections, joints and spines have no p-line data yet: each routine answers
// that its data are missing and leaves its outputs as they were. An attached
// member's structure is taken to share its frame; joint fittings read
// nothing.
#include "geometry/backend/pline_routines.h"

namespace krv {

void GTDIRS(std::span<float, 3> /*start*/, std::span<float, 3> /*end*/, std::span<float, 3> /*reference*/,
            std::span<float, 3> /*axis*/, int32_t& status) {
    status = kPlineDataMissing;
}

void GTMLEX(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*end*/,
            std::span<float, 3> /*point*/, int32_t& status) {
    status = kPlineDataMissing;
}

void PIPLST(std::span<const int32_t, 2> /*pline*/, std::span<float, 3> /*point*/, int32_t& status) {
    status = kPlineDataMissing;
}

void PIPLEN(std::span<const int32_t, 2> /*pline*/, std::span<float, 3> /*point*/, int32_t& status) {
    status = kPlineDataMissing;
}

void GJLORI(std::span<const int32_t, 2> /*element*/, std::span<const float, 9> /*orientation*/,
            std::span<float, 9> /*turned*/, float& /*x*/, float& /*y*/, int32_t& status) {
    status = kPlineDataMissing;
}

void GTPLID(int32_t /*key*/, std::span<int32_t, 2> /*pline*/, std::span<int32_t, 2> /*set*/) {}

void GPDATA(std::span<const int32_t, 2> /*pline*/, std::span<float> /*pline_data*/,
            std::span<float> /*neutral_axis*/, std::span<float> /*joint_line*/, int32_t& status) {
    status = kPlineDataMissing;
}

void SSTRAN(std::span<const int32_t, 2> /*element*/, std::span<float, 12> transform) {
    std::fill(transform.begin(), transform.end(), 0.0F);
    transform[0] = transform[4] = transform[8] = 1.0F;
}

void GSJFDT(int32_t& status) { status = 0; }

}  // namespace krv

// ---- Values the computed attributes read -------------------------------------------
// No element has a world box, p-line or spine yet: the world box reaches the
// end of the data at once, the box of a hierarchy finds no geometry and the p-line and
// spine values do not serve the element; the p-line cache holds nothing.
#include <algorithm>

#include "geometry/backend/computed_values.h"

namespace krv {

void BOXWOR(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<float, 6> box, int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = -1;
}

void BOXAL2(int32_t /*type*/, std::span<const float, 12> /*transform*/, int32_t /*level*/, std::span<float, 6> box,
            int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = 1;
}

void PIPLFL(int32_t /*pline*/, std::span<int32_t, 2> pair, bool& first, bool& second, int32_t& status) {
    std::fill(pair.begin(), pair.end(), 0);
    first = second = false;
    status = kPlineUnsuitableElement;
}

void PISTPT(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<float, 18> points,
            int32_t& status) {
    std::fill(points.begin(), points.end(), 0.0F);
    status = kPlineUnsuitableElement;
}

void PLXTXT(std::span<const int32_t, 2> /*key*/, std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = kPlineUnsuitableElement;
}

void PATANG(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, float& angle,
            int32_t& status) {
    angle = 0.0F;
    status = kPlineUnsuitableElement;
}

void GTPSPE(std::span<float, 3> start, std::span<float, 3> end, int32_t& status) {
    std::fill(start.begin(), start.end(), 0.0F);
    std::fill(end.begin(), end.end(), 0.0F);
    status = kPlineUnsuitableElement;
}

void PLLINI() {}

}  // namespace krv
