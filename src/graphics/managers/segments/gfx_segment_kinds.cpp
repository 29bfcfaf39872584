// The wrappers of segments that draw nothing themselves, of position
// attributes, of ghosts, of section planes and of section targets.
#include <memory>
#include <string>

#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

using namespace segment_attribute;

constexpr int32_t kMarkerId = 100;
// Must stay the key that gfx_define_marker builds from the id, (0, 100), or draw_marker would not
// find the marker it has to delete.
const GFX_SegmentName kMarkerKey{0, kMarkerId};
constexpr int32_t kPointMarker = 1;
constexpr int32_t kCrossMarker = 3;

// Works on the current segment, so the caller goes there first. The old marker is deleted in both
// cases, so switching on twice leaves one marker, at the segment's own origin.
void draw_marker(bool on, int32_t type) {
    pelvane::VRG_delete_primitive(primitive_kind::MARKER, kMarkerKey);
    if (on) gfx_define_marker(type, D3_Point(), kMarkerId);
}

// An attribute of the element a reference names, as text; empty when it
// cannot be read.
std::string attribute_text(const GFX_SegmentName& reference, const std::string& attribute) {
    // The element made by the factory is owned here and freed on return. Callers go back to their
    // own segment afterwards and do not count on the current segment surviving the lookup.
    MUVO_ElementFactory* factory = GFX_InteractionManager::instance()->getElementFactory();
    if (factory == nullptr) return {};
    const std::unique_ptr<MUVO_Element> element(factory->asMUVOElement(reference.data()));
    return element != nullptr ? element->getAttribAsString(attribute) : std::string();
}

// The null name addresses all primitives of the kind in the current segment; GFX_Target then
// switches single ones by their keys.
void show_prims(int32_t kind, int32_t on) { pelvane::VRG_set_prim_attribute(kind, pelvane::kNullName, 1, on); }

}  // namespace

void GFX_NonGraphicalSegment::highlightSegment() {
    GFX_Segment::highlightSegment();
    showMarker(true);
}

void GFX_NonGraphicalSegment::unhighlightSegment() {
    GFX_Segment::unhighlightSegment();
    showMarker(false);
}

void GFX_NonGraphicalSegment::showMarker(bool on) {
    if (!exists()) return;
    gfx_goto_segment(name_);
    // A tube-piece group draws into its element's segment when that hangs
    // below it.
    if (name_[0] < 0 && name_[0] != INT32_MIN) {
        // The group (-120, 7) belongs to the element (120, 7). INT32_MIN is excluded above because
        // its negation does not fit in 32 bits.
        const GFX_SegmentName element{-name_[0], name_[1]};
        if (pelvane::VRG_query_exist(element) != 0) {
            gfx_goto_segment(element);
            GFX_SegmentName owner{};
            // The element's segment stays current only when this group is its direct owner;
            // otherwise the marker goes into the group's own segment.
            if (pelvane::VRG_get_segment(segment_navigation::OWNER, owner) == 0 || owner != name_) {
                gfx_goto_segment(name_);
            }
        }
    }
    draw_marker(on, kCrossMarker);
}

// The owner is kept as a plain pointer and must outlive this wrapper. During construction the
// virtual gotoSegment resolves to this class's version, which makes the child if needed and leaves
// it current for saveLook. A null owner leaves the wrapper without a segment.
GFX_AttributeSegment::GFX_AttributeSegment(const DB_Attribute* attribute, GFX_Segment* owner, int32_t number)
    : owner_(owner), attribute_(attribute) {
    name_ = {number, 0};
    if (gotoSegment()) saveLook();
}

// The child is looked for among the owner's children, not by name alone, because (number, 0) tells
// attributes apart only within one element. A missing child is defined, so false means that the
// owner could not be reached.
bool GFX_AttributeSegment::gotoSegment() {
    if (owner_ == nullptr || !owner_->gotoSegment()) return false;
    GFX_SegmentName child{};
    if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child) != 0) {
        do {
            if (child == name_) return true;
        } while (pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child) != 0);
    }
    // The search leaves the last child current; without going back, the new segment would be
    // defined below that sibling.
    owner_->gotoSegment();
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, name_);
    return true;
}

// The marker comes first: showMarker also defines the child if it is missing, before the base
// class highlights it.
void GFX_AttributeSegment::highlightSegment() {
    showMarker(true);
    GFX_Segment::highlightSegment();
}

void GFX_AttributeSegment::unhighlightSegment() {
    showMarker(false);
    GFX_Segment::unhighlightSegment();
}

void GFX_AttributeSegment::showMarker(bool on) {
    if (!gotoSegment()) return;
    draw_marker(on, kPointMarker);
}

// The base constructor leaves the segment current, so the matrix can be set without going to it
// again.
GFX_GhostSegment::GFX_GhostSegment(const GFX_SegmentName& name, const D3_Transform& transform) : GFX_Segment(name) {
    gfx_set_matrix(transform);
}

// The start matrix is read from the segment itself, replacing one given through setStartMatrix,
// and move_ begins equal to it, so position() is valid before the first makeMove. The type plays
// no part.
void GFX_GhostSegment::startMove(int32_t /*type*/) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::startHandleMove");
    if (!reach()) return;
    gfx_get_matrix(own_start_);
    move_ = own_start_;
    pelvane::VRG_set_attribute(MOVING, 1);
    pelvane::VRG_set_attribute(DISPLAY_CLASS, 1);
    keepOwnerMatrix();
}

// Sets a fixed look and not the one kept by saveLook: translucency 65 and the other five
// attributes 0.
void GFX_SectionPlaneSegment::unhighlightSegment() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SectionPlaneSegment::unhighlightSegment");
    if (!reach()) return;
    pelvane::VRG_set_attribute(DISPLAY_CLASS, 0);
    pelvane::VRG_set_attribute(TRANSLUCENCY, 65);
    pelvane::VRG_set_attribute(EDGES, 0);
    pelvane::VRG_set_attribute(EDGE_COLOUR, 0);
    pelvane::VRG_set_attribute(COLOUR, 0);
    pelvane::VRG_set_attribute(STYLE_NUMBER, 0);
}

// All p-lines are hidden first, then those whose PKEY equals the justification are shown again by
// key. The non-graphical primitives are shown throughout.
GFX_Target::GFX_Target(const GFX_SegmentName& name, const D3_Transform& transform)
    : GFX_Segment(name), transform_(transform), justification_("NA") {
    if (!reach()) return;
    show_prims(primitive_kind::PLINE, 0);
    show_prims(primitive_kind::NON_GRAPHICAL, 1);
    // The justification is read once, at the first p-line found; a segment without p-lines keeps
    // "NA" and costs no lookup.
    bool justification_read = false;
    GFX_SegmentName key{};
    int32_t kind = 0;
    for (int32_t index = 0; pelvane::VRG_get_primitive(index, key, kind) != 0; ++index) {
        if (kind != primitive_kind::PLINE) continue;
        if (!justification_read) {
            justification_ = attribute_text(name_, "JUSL");
            if (justification_.empty()) justification_ = "NA";
            justification_read = true;
            // The loop's index counts primitives of the current segment, so the segment must be
            // current again after each lookup.
            gotoSegment();
        }
        // The p-line's key serves as the reference of the element that holds PKEY. An unreadable
        // PKEY is empty and cannot match, since justification_ is never empty here.
        const bool shown = attribute_text(key, "PKEY") == justification_;
        gotoSegment();
        if (shown) pelvane::VRG_set_prim_attribute(primitive_kind::PLINE, key, 1, 1);
    }
}

GFX_Target::~GFX_Target() {
    if (!reach()) return;
    show_prims(primitive_kind::PLINE, 1);
    show_prims(primitive_kind::NON_GRAPHICAL, 1);
}

}  // namespace krv
