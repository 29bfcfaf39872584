#pragma once
// The entry of the geometry back end: the modelling-library tree of the
// current element (or of the implied tube of a piping component) with the
// twelve reals that place it, and the questions asked of whole elements and
// everything below them. Each routine leaves the caller's current element
// and stacks as it found them. Logicals are -1 (true) and 0.
// Implemented in element_geometry.cpp, implied_tube.cpp, element_clashes.cpp
// (GTBDTR) and element_item_builder.cpp.
#include <cstdint>
#include <span>

#include "database/objects/db_ref.h"
#include "geometry/values/d3_transform.h"

namespace krv {

// The code: 4 built by the element scan, 6 the same for the two p-point set
// types, 1 or 2 built by the primitive builder, -1 the type has no geometry,
// 0 nothing came out. id 0 with every code but 4, 6, 1 and 2.
int32_t GTGEOM(int32_t& id, std::span<float, 12> transform);
// The implied tube of the current piping component as a complex
// combination placed by the identity: 3 when a piece was built, else 0 and
// id 0.
int32_t GTTUBG(int32_t& id, std::span<float, 12> transform);
// Whether the type is built by the primitive builder in its owner's frame.
bool JSPCL(int32_t type);
// The default callback: the current element's TUFL, true when unreadable;
// label 0.
bool SLWANT(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& logical1, int32_t& logical2,
            int32_t& logical3, int32_t& logical4, int32_t& logical5, std::span<int32_t, 2> reference,
            int32_t& type, int32_t& kind, int32_t& label);
// One union of the trees of the element and of everything below it, each
// placed in world co-ordinates; pieces that cannot be placed are left out.
int32_t GTBDTR(std::span<const int32_t, 2> reference, int32_t type);

namespace cachelayer {
// The element's tree through the element scan; 0 on failure.
int32_t CRGMID(std::span<const int32_t, 2> reference, std::span<float, 12> transform);
}  // namespace cachelayer

// The element's item built and scanned into modelling-library items;
// transform receives the placement (the caller passes the identity). 0 when
// the element has no item.
int32_t ovx_build_element_item(const DB_Ref& element, D3_Transform& transform);

}  // namespace krv
