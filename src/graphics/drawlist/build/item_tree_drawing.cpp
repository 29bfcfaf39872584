#include "graphics/drawlist/build/item_primitives.h"

namespace krv {

void SGDRAW(int32_t, std::span<const float, 12>, int32_t, bool, bool) {}

void draw_item(bool, PrimitiveMatrix, int32_t, int32_t, int32_t, int32_t, bool, ItemParameters&, bool) {}

void draw_solid_primitive(int32_t, int32_t, int32_t, bool, PrimitiveMatrix, ItemParameters&, bool, bool) {}

CutPlanesRecord& cut_planes() {
    static CutPlanesRecord record;
    return record;
}

void clear_cut_planes() {
    for (CutPlane& plane : cut_planes().planes) plane.known = false;
}

std::span<const float, 3> cut_plane_1_point() { return cut_planes().planes[0].point; }
std::span<const float, 3> cut_plane_1_normal() { return cut_planes().planes[0].normal; }
std::span<const float, 3> cut_plane_2_point() { return cut_planes().planes[1].point; }
std::span<const float, 3> cut_plane_2_normal() { return cut_planes().planes[1].normal; }

void collect_cut_planes(int32_t, bool& collar_found) { collar_found = false; }

PendingExtrusionRecord& pending_extrusion() {
    static PendingExtrusionRecord record;
    return record;
}

void cut_pyramid_edge(std::span<float, 3>, std::span<float, 3>, const std::array<CutPlane, 2>&) {}

void build_extrusion_outline(float, int32_t, const std::array<CutPlane, 2>&, bool, int32_t& element, bool& produced) {
    element = 0;
    produced = false;
}

}  // namespace krv
