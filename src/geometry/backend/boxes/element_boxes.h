#pragma once
// Boxes of single elements and of catalogue geometry, from attributes and
// closed forms, without building a solid. A box is six reals (xmin, ymin,
// zmin, xmax, ymax, zmax) in the frame of the transform T (twelve reals:
// the element's own frame in the target frame). FLAGS are the three
// representation words (logicals, true -1): words 1 and 2 set when a boxed
// element or primitive has the level 1 or 2 in OBST, word 3 when the
// catalogue read an element parameter while such a primitive was boxed.
// Every routine keeps the kernel's current element and clears the errors it
// meets.
// Implemented in element_box.cpp, vertex_boxes.cpp, catalogue_boxes.cpp and
// section_boxes.cpp.
#include <cstdint>
#include <span>

namespace krv {

using BoxFlags = std::span<int32_t, 3>;

// ---- Elements
// The box of the current element of the type, afresh: ierr 0 with a box,
// -1 when the element gave nothing to box (or a dimension that is not a
// number), a positive status passed on from the routine that failed.
void BOXELE(int32_t type, std::span<const float, 12> t, std::span<float, 6> box, BoxFlags flags, int32_t& ierr);
// To the geometry set of the current element's catalogue component: ierr 0
// there, else the catalogue's status or 1.
void MBXCMP(int32_t& ierr);
// The vertices of a polyhedron or polygon element; ierr -1 without one.
void MBXPOH(std::span<const float, 12> t, int32_t type, std::span<float, 6> box, int32_t& ierr);
// The points the members of a linear joint stand on; ierr -1 without one.
void MBXSJO(std::span<const float, 12> t, std::span<float, 6> box, int32_t& ierr);
// The loop vertices of an extrusion, revolution or panel swept out; ierr -1
// without one.
void MBXXTR(std::span<const float, 12> t, std::span<float, 6> box, int32_t& ierr);
// Kept for its callers: traces its entry and does nothing else.
void SWINSU(int32_t unused);

// ---- Catalogue geometry
// The primitives of the current geometry set: those with a representation
// level when any has one, else all of them; ierr -1 when none gave a box.
void MBXCAT(std::span<const float, 12> t, std::span<float, 6> box, BoxFlags flags, int32_t& ierr);
// Merges the box of the current catalogue primitive; nothing for a type it
// does not know or a query that fails.
void MBXCPR(std::span<const float, 12> t, std::span<float, 6> box, int32_t& first);
// A catalogue extrusion, revolution or profile from its loop vertices;
// ierr 1 without a vertex.
void MBXSXT(std::span<const float, 12> t, int32_t primitive_type, float top, std::span<float, 6> box,
            int32_t& ierr);
// The current catalogue component: its origin, geometry sets and p-points.
void BOXCAT(std::span<const float, 12> t, std::span<float, 6> box);

// ---- Sections, joints and fittings
// The current section-like element: ierr 0 with a box, 1 or -1 without.
void MBXSTL(std::span<const float, 12> t, int32_t type, std::span<float, 6> box, BoxFlags flags, int32_t skip,
            int32_t& ierr);
// The section data of the current element: the frame of its catalogue
// geometry in its own, its end positions and directions and the catalogue
// element; ierr 1 when the frames cannot be found.
void GTSTDT(int32_t type, std::span<float, 12> frame, std::span<float, 3> start, std::span<float, 3> start_direction,
            std::span<float, 3> end, std::span<float, 3> end_direction, std::span<int32_t, 2> catalogue,
            int32_t& ierr);
// The profile primitives of the current catalogue element swept from p1 to
// p2 between the end planes of normals d1 and d2; ierr -1 when none boxed.
void MBXGST(std::span<const float, 12> t, std::span<const float, 3> p1, std::span<const float, 3> d1,
            std::span<const float, 3> p2, std::span<const float, 3> d2, std::span<float, 6> box, BoxFlags flags,
            int32_t skip, int32_t& ierr);
// A tapered or offset rectangle, and annular sector, between two planes.
void MBXTRE(std::span<const float, 12> t, std::span<const float, 4> plane1, std::span<const float, 4> plane2,
            float xlen, float ylen, float len, float dx, float dy, float dxlen, float dylen, std::span<float, 6> box);
void MBXTAE(std::span<const float, 12> t, std::span<const float, 4> plane1, std::span<const float, 4> plane2,
            float rad, float width, float ang, float len, float dx, float dy, float drad, float dwid,
            std::span<float, 6> box);
// The vertices of the current catalogue profile projected onto both planes;
// ierr -1 without one.
void MBXSPR(std::span<const float, 12> t, std::span<const float, 4> plane1, std::span<const float, 4> plane2,
            std::span<float, 6> box, int32_t& ierr);

}  // namespace krv
