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

// ---- P-line points and snap positions --------------------------------------------
// Points along p-lines are not built: no element is placed by p-line data and
// no node has a snap position yet.
#include "geometry/backend/pline_frames.h"
#include "geometry/backend/pline_routines.h"

namespace krv {

void PIPLDP(std::span<const int32_t, 2> /*element*/, std::span<float, 3> /*position*/,
            std::span<float, 9> /*orientation*/, int32_t& status) {
    status = kPlineUnsuitableElement;
}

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

// ---- Member-line extents, joint p-line ends and section data -------------------
// Joints and member-line extents have no data yet: each routine answers that
// its data are missing and leaves its outputs as they were. An attached
// member's structure is taken to share its frame; joint fittings read
// nothing.
#include "geometry/backend/pline_routines.h"

namespace krv {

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

void SSTRAN(std::span<const int32_t, 2> /*element*/, std::span<float, 12> transform) {
    std::fill(transform.begin(), transform.end(), 0.0F);
    transform[0] = transform[4] = transform[8] = 1.0F;
}

void GSJFDT(int32_t& status) { status = 0; }

}  // namespace krv

// ---- Values the computed attributes read -------------------------------------------
// No element has a world box yet: the world box reaches the end of the data
// at once and the box of a hierarchy finds no geometry; the p-line start
// points and angles do not serve the element.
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

void PISTPT(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<float, 18> points,
            int32_t& status) {
    std::fill(points.begin(), points.end(), 0.0F);
    status = kPlineUnsuitableElement;
}

void PATANG(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, float& angle,
            int32_t& status) {
    angle = 0.0F;
    status = kPlineUnsuitableElement;
}

}  // namespace krv
