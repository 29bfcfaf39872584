/*
 * Tells section-plane elements apart by their noun and leads from an element to its wrapper, its
 * segment, its attributes and back from a reference. The noun tests build on each other, and the
 * wrapper functions go through them and the liveness test first, so a wrapper is made only for a
 * live element of a section type. No state is kept between calls.
 */
#include "graphics/handles/section_planes/gfx_sp_elements.h"

#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_ref.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "platform/pelvane/pelvane.h"

namespace krv {

bool gfx_sp_live(const DB_Element& element) { return element.isOK() && element->isValid(); }

bool gfx_sp_is_plane(const DB_Noun* type) { return type == NOUN_SPLA || type == NOUN_PPLA || type == NOUN_FPLA; }

bool gfx_sp_is_section(const DB_Noun* type) { return gfx_sp_is_plane(type) || type == NOUN_WPOS; }

std::unique_ptr<MUVO_SectionElement> gfx_sp_section_of(const DB_Element& element) {
    // The liveness test has to come first: the || stops there, so type() is not asked of a null
    // element.
    if (!gfx_sp_live(element) || !gfx_sp_is_section(element->type())) return nullptr;
    return std::make_unique<MUVO_SectionElement>(element);
}

std::unique_ptr<MUVO_SectionElement> gfx_sp_section_of(const MUVO_Element* element) {
    if (element == nullptr) return nullptr;
    return gfx_sp_section_of(element->element());
}

std::array<int32_t, 2> gfx_sp_segment_of(const DB_Element& element) {
    if (!element.isOK()) return {};
    return gfx_element_segment_name(element->asPointer());
}

bool gfx_sp_segment_exists(const DB_Element& element) {
    // Without this test a null element's zero-filled name would be looked up as if it were a
    // segment.
    if (!element.isOK()) return false;
    const std::array<int32_t, 2> name = gfx_sp_segment_of(element);
    return pelvane::VRG_query_exist({name[0], name[1]}) != 0;
}

const DB_Attribute* gfx_sp_attribute(const char* name) { return DB_Attribute::findAttribute(std::string(name)); }

DB_Element gfx_sp_element(const int32_t* reference) {
    if (reference == nullptr) return DB_Element();
    return DB_Element(DB_Ref(reference));
}

}  // namespace krv
