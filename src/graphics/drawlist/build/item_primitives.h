#pragma once
// Drawing an element's item tree of the modelling library primitive by
// primitive into the open segment: solids become library shapes (holes as
// their variant kinds), curves become lines, arcs, curves and markers,
// extrusions become outlines of their profiles, and items with no shape of
// their own are faceted first. The swept-section type has a path of its own.
//
// The cut planes and the pending extrusion are shared by one element build;
// the element model builder clears the planes before and after each build.
// Implemented in item_tree_drawing.cpp, item_drawing.cpp,
// solid_item_primitives.cpp, extrusion_outline.cpp, cut_planes.cpp and
// section_path.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "graphics/drawlist/replibx/primitive_definition.h"

namespace krv {

using ItemParameters = std::array<float, 10>;

// Draws the tree of the item placed by the element transform (rotation by
// columns, then the shift) for an element of that type. plain_kind false
// draws every primitive as its variant.
void SGDRAW(int32_t item, std::span<const float, 12> element_transform, int32_t element_type, bool plain_kind,
            bool now);

// One item of a tree; iterator 0 when the item is drawn outside a walk.
void draw_item(bool unit, PrimitiveMatrix matrix, int32_t item, int32_t iterator, int32_t item_kind,
               int32_t element_type, bool plain_kind, ItemParameters& parameters, bool now);

// One solid primitive (the parameters may be adjusted in place).
void draw_solid_primitive(int32_t item, int32_t kind, int32_t iterator, bool unit, PrimitiveMatrix matrix,
                          ItemParameters& parameters, bool variant, bool now);

// Plane 1 takes normals with a negative Z, plane 2 the others.
struct CutPlane {
    std::array<float, 3> point{};
    std::array<float, 3> normal{};
    bool known = false;
};
struct CutPlanesRecord {
    std::array<CutPlane, 2> planes{};
};
CutPlanesRecord& cut_planes();
void clear_cut_planes();
// The static point and normal of plane 1 and plane 2.
std::span<const float, 3> cut_plane_1_point();
std::span<const float, 3> cut_plane_1_normal();
std::span<const float, 3> cut_plane_2_point();
std::span<const float, 3> cut_plane_2_normal();

// The plane of a cut surface placed by that transform: its shift and its
// rotation applied to (1, 0, 0), the outward normal of the plane x = 0 that
// the modelling library cuts along; and a plane taken into the frame of a
// transform (the point relative to its shift, both by its inverse rotation).
CutPlane cut_plane_of(std::span<const float, 12> transform);
CutPlane plane_in_frame(const CutPlane& plane, std::span<const float, 12> transform);

// Collects the cut planes of the tree's cut surfaces; collar_found tells
// whether the tree holds a collar.
void collect_cut_planes(int32_t item, bool& collar_found);

// The item's facets drawn as one body (a faceting failure draws nothing).
void draw_facetted_item(int32_t item, bool unit, PrimitiveMatrix matrix, bool variant, bool now);

// The point of the arc span from start through its bulge to end at its middle.
std::array<float, 3> arc_middle(float start_x, float start_y, float bulge, float end_x, float end_y);

// The extrusion pending for the profile item that follows it, with the cut
// planes taken into its frame (the shared planes stay in the tree's frame,
// so that every extrusion of a tree is cut by the same planes).
struct PendingExtrusionRecord {
    bool pending = false;
    float height = 0.0F;
    std::array<CutPlane, 2> planes{};
};
PendingExtrusionRecord& pending_extrusion();

// Moves the bottom point of a pyramid side edge onto plane 1 and the top
// point onto plane 2 (each when known and not parallel to the edge).
void cut_pyramid_edge(std::span<float, 3> bottom, std::span<float, 3> top, const std::array<CutPlane, 2>& planes);

// The outline record of the profile item extruded by height between the
// planes (those unknown give 0 and the height): a scratch element of 12
// reals a point. produced is false, and no element is made, for a profile
// of 3 points or fewer.
void build_extrusion_outline(float height, int32_t profile_item, const std::array<CutPlane, 2>& planes, bool variant,
                             int32_t& element, bool& produced);

}  // namespace krv
