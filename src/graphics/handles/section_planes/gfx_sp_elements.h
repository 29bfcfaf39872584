#pragma once
// What the section-plane manager's files share about the plane elements:
// which types are planes, their wrappers, their segments' names and the
// attributes they are read and written through.
// Implemented in gfx_sp_elements.cpp.
#include <array>
#include <cstdint>
#include <memory>

#include "database/objects/db_element.h"

class DB_Attribute;
class D3_Point;
class D3_Vector;
class DB_Noun;
class MUVO_Element;
class MUVO_SectionElement;

namespace krv {

// Not null and still in the database.
bool gfx_sp_live(const DB_Element& element);
// SPLA, PPLA or FPLA.
bool gfx_sp_is_plane(const DB_Noun* type);
// A plane or a stepped plane's point.
bool gfx_sp_is_section(const DB_Noun* type);
// The section wrapper of an element that exists and is a plane or point;
// null otherwise.
std::unique_ptr<MUVO_SectionElement> gfx_sp_section_of(const DB_Element& element);
std::unique_ptr<MUVO_SectionElement> gfx_sp_section_of(const MUVO_Element* element);
// The segment named by the element's reference (both words made positive).
std::array<int32_t, 2> gfx_sp_segment_of(const DB_Element& element);
bool gfx_sp_segment_exists(const DB_Element& element);
// The attribute of the name, or null when the dictionary has none.
const DB_Attribute* gfx_sp_attribute(const char* name);
// The element the reference names, null when there is none.
DB_Element gfx_sp_element(const int32_t* reference);

// The clip plane a plane stands for: a horizontal or free plane's point and
// normal, a stepped plane's of exactly two points its first point and
// normal; false, nothing written, for any other and for a plane of no
// direction. Implemented in gfx_sp_clipping.cpp.
bool gfx_sp_clip_plane_of(const MUVO_Element& plane, D3_Point& point, D3_Vector& normal);

}  // namespace krv
