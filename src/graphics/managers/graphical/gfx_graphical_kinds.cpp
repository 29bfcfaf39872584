// The segments of implied tubes, of branch-end points and of section
// planes, and the section planes' own moves.
#include <map>

#include "database/dictionary/element_types.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "model/elements/wrappers/muvo_attr_element.h"
#include "model/elements/wrappers/wrapper_trace.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

void GFX_MUVOGraphicalTubiObject::addVRGsegments() {
    const MUVO_Element* tube = element();
    if (tube == nullptr) return;
    GFX_SegmentName name = gfx_element_segment_name(tube->getRef());
    name[0] = -name[0];
    segments_->addElementSegment(name);
}

GFX_MUVOGraphicalAttrObject::GFX_MUVOGraphicalAttrObject(MUVO_Element* element) : GFX_MUVOGraphicalObject(element) {}

int32_t GFX_MUVOGraphicalAttrObject::attributeSegmentNumber(const DB_Attribute* attribute) {
    // One child segment name per position attribute for the module's life,
    // so that every object of the attribute draws into the same one.
    static std::map<const DB_Attribute*, int32_t> numbers;
    const auto [at, added] = numbers.try_emplace(attribute, 0);
    if (added) at->second = css_next_segment_number();
    return at->second;
}

void GFX_MUVOGraphicalAttrObject::addVRGsegments() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_MUVOGraphicalAttrObject::addVRGsegments");
    const auto* point = dynamic_cast<const MUVO_AttrElement*>(element());
    if (point == nullptr) return;
    if (segment_ == nullptr) segment_ = std::make_unique<GFX_Segment>(gfx_element_segment_name(point->getRef()));
    const DB_Attribute* attribute = point->attribute();
    segments_->addAttributeSegment(attribute, segment_.get(), attributeSegmentNumber(attribute));
    GFX_Segment* child = segments_->front();
    if (child == nullptr || !child->gotoSegment()) return;
    // The point sits in its host's segment, which carries the host's frame,
    // read once: the point's world position is that frame's of its local
    // one. While the traces that show each read are on, or the kernel's
    // short ways off, the position reads the frame again.
    const D3_Transform host = point->getHostTransform();
    const bool read_again = !krv::db_kernel_shortcuts_taken() || MTR_Entry::TestFlag(krv::kDatabaseAccessFlag) ||
                            MTR_Entry::TestFlag(kWrapperTraceChannel);
    const D3_Point at = read_again ? point->getPosition() : host.apply(point->getLocalPosition());
    const D3_Vector offset = host.inverse().apply(at) - D3_Point();
    gfx_set_matrix(D3_Transform(D3_IdentityMatrix, offset));
}

GFX_MUVOGraphicalSPObject::GFX_MUVOGraphicalSPObject(MUVO_Element* element) : GFX_MUVOGraphicalObject(element) {}

bool GFX_MUVOGraphicalSPObject::isPlane() const {
    return heldElement() != nullptr && heldElement()->getDBType() == NOUN_SPLA;
}

void GFX_MUVOGraphicalSPObject::addVRGsegments() {
    const MUVO_Element* section = element();
    if (section == nullptr) return;
    if (segment_ == nullptr) segment_ = std::make_unique<GFX_Segment>(gfx_element_segment_name(section->getRef()));
    segments_->addElementSegment(segment_->name());
}

void GFX_MUVOGraphicalSPObject::startMove(int32_t type) {
    if (!isPlane()) GFX_MUVOGraphicalObject::startMove(type);
}

void GFX_MUVOGraphicalSPObject::makeMove(const D3_Transform& transform) {
    if (!isPlane()) GFX_MUVOGraphicalObject::makeMove(transform);
}

void GFX_MUVOGraphicalSPObject::deleteGraphics() {
    if (segment_ == nullptr || !segment_->exists()) return;
    segment_->gotoSegment();
    gfx_clear_segment_tree();
    gfx_set_matrix(D3_Transform());
}

}  // namespace krv
