// The factory of graphical objects, the base object's segments and its
// moves.
#include "graphics/managers/graphical/gfx_graphical.h"

#include <climits>
#include <cstdlib>

#include "database/dictionary/element_types.h"
#include "graphics/drawlist/movable/krv_movable.h"
#include "graphics/managers/gfx_trace.h"
#include "model/elements/wrappers/muvo_attr_element.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// The reference word as a segment word: an implied tube's group carries
// the negated word, and the most negative word has no positive twin.
int32_t positive_word(int32_t word) { return word == INT_MIN ? INT_MAX : std::abs(word); }

}  // namespace

// The null test must stay first, since the other two call through the pointer.
bool gfx_element_alive(const MUVO_Element* element) {
    return element != nullptr && element->exists() && element->Valid();
}

// Reads two words from the reference. For example, {-7, 42} gives {7, 42}, so a tube's name needs
// its first word negated again by the caller.
GFX_SegmentName gfx_element_segment_name(const int32_t* reference) {
    return {positive_word(reference[0]), positive_word(reference[1])};
}

GFX_Graphical::GFX_Graphical() : segments_(std::make_unique<GFX_SegmentList>()) {}

GFX_Graphical::~GFX_Graphical() { MTR_Entry trace(kGfxTraceChannel, "GFX_Graphical::~GFX_Graphical"); }

// Works on its own copy, which the new object takes over; the caller owns the returned object. The
// casts are tried in order and the first that fits wins, so moving one can change the class chosen
// for an element that fits several. An element that fits none gets the base object.
GFX_Graphical* GFX_MUVOGraphicalObject::create(const MUVO_Element* element) {
    if (element == nullptr) return nullptr;
    MUVO_Element* copy = element->objectCopy();
    if (copy == nullptr) return nullptr;
    if (dynamic_cast<MUVO_AttrElement*>(copy) != nullptr) return new GFX_MUVOGraphicalAttrObject(copy);
    if (dynamic_cast<MUVO_SectionElement*>(copy) != nullptr) return new GFX_MUVOGraphicalSPObject(copy);
    if (dynamic_cast<MUVO_TubiElement*>(copy) != nullptr) return new GFX_MUVOGraphicalTubiObject(copy);
    if (dynamic_cast<MUVO_PipeElement*>(copy) != nullptr) return new GFX_MUVOGraphicalPipeObject(copy);
    if (dynamic_cast<MUVO_StruElement*>(copy) != nullptr) return new GFX_MUVOGraphicalStruObject(copy);
    return new GFX_MUVOGraphicalObject(copy);
}

GFX_MUVOGraphicalObject::GFX_MUVOGraphicalObject(MUVO_Element* element) : element_(element) {}

GFX_MUVOGraphicalObject::~GFX_MUVOGraphicalObject() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_MUVOGraphicalObject::~GFX_MUVOGraphicalObject");
}

// Checked afresh on each call, so the answer can turn null once the element is deleted. Code that
// needs the copy regardless uses heldElement().
MUVO_Element* GFX_MUVOGraphicalObject::element() const {
    return gfx_element_alive(element_.get()) ? element_.get() : nullptr;
}

void GFX_MUVOGraphicalObject::addVRGsegments() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_MUVOGraphicalObject::addVRGsegments");
    if (const MUVO_Element* e = element()) addSegmentsOf(*e, false);
}

// Climbs from the named segment through its owners until one is in the list. The climb ends when
// the library reports no owner or either word of the owner's name is zero. Each lookup starts from
// the current segment, so the goto must come before it, and the current segment is left changed.
bool GFX_MUVOGraphicalObject::ownerListed(const GFX_SegmentName& name) const {
    gfx_goto_segment(name);
    GFX_SegmentName owner{};
    while (pelvane::VRG_get_segment(segment_navigation::OWNER, owner) != 0 && owner[0] != 0 && owner[1] != 0) {
        if (segments_->contains(owner)) return true;
        gfx_goto_segment(owner);
    }
    return false;
}

// Walks the element and its members depth first. The covered flag is passed by value, so what one
// branch finds does not affect its siblings. Members under a covered element are still visited,
// because a top-level one among them is added in any case.
void GFX_MUVOGraphicalObject::addSegmentsOf(const MUVO_Element& element, bool covered) {
    const int32_t* reference = element.getRef();
    if (element.isTopLevelObject()) {
        covered = true;
        addVRGsegment(&element);
    } else if (!covered) {
        const GFX_SegmentName plain{positive_word(reference[0]), reference[1]};
        // An element with reference {7, 42} is looked for as {7, 42} and as the tube group {-7,
        // 42}. Negating is free of overflow because positive_word never returns INT_MIN.
        const GFX_SegmentName group{-plain[0], reference[1]};
        const bool has_plain = pelvane::VRG_query_exist(plain) != 0;
        // With neither segment present, covered stays false and the members are searched for
        // segments of their own.
        if (has_plain || pelvane::VRG_query_exist(group) != 0) {
            // A member drawn inside a segment already listed adds nothing.
            covered = ownerListed(has_plain ? plain : group);
            if (!covered) addVRGsegment(&element);
        }
    }
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    // Stops only the descent; the element's own segment has been dealt with above.
    if (factory != nullptr && !factory->isSignificantElement(reference)) return;
    std::unique_ptr<MUVO_Element> member(element.firstMember());
    // The walk ends past the last member, before any branch-end point.
    while (member != nullptr && dynamic_cast<const MUVO_AttrElement*>(member.get()) == nullptr) {
        addSegmentsOf(*member, covered);
        // nextElement() is evaluated before reset deletes the old member, so the walk never steps
        // from a deleted wrapper.
        member.reset(member->nextElement());
    }
}

void GFX_MUVOGraphicalObject::addVRGsegment(const MUVO_Element* element) {
    GFX_SegmentName name = gfx_element_segment_name(element->getRef());
    // Implied tubes are drawn under the negated first word, so {7, 42} becomes {-7, 42}.
    if (element->getDBType() == NOUN_TUBI) name[0] = -name[0];
    segments_->addElementSegment(name);
}

bool GFX_MUVOGraphicalObject::checkIsMovable() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_MUVOGraphicalObject::checkIsMovable");
    const bool answer = element_ != nullptr && element_->getIsMovable();
    // Segments are highlighted again only when the answer changes. As movable_ starts true, a
    // first call on a movable element leaves the highlight alone.
    if (answer != movable_) {
        movable_ = answer;
        highlight();
    }
    return movable_;
}

void GFX_MUVOGraphicalObject::startMove(int32_t type) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_MUVOGraphicalObject::startMove");
    segments_->startMove(type);
}

void GFX_MUVOGraphicalObject::makeMove(const D3_Transform& transform) { segments_->makeMove(transform); }

void GFX_MUVOGraphicalObject::quitMove() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_MUVOGraphicalObject::quitMove");
    segments_->quitMove();
}

// Offers the move to the database first and settles the segments according to the answer. Having
// no adapter for the element counts as a refusal.
void GFX_MUVOGraphicalObject::endMove(const D3_Transform& transform) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_MUVOGraphicalObject::endMove");
    const std::unique_ptr<KRV_Movable> adapter(KRV_MovableElement::create(element_.get()));
    if (adapter != nullptr && adapter->move(transform)) {
        updateGraphics(transform);
        return;
    }
    // The database refused: the segments go back and show that the
    // element cannot be moved.
    quitMove();
    // Must be cleared before highlight(), which passes this flag on. It stays false until
    // checkIsMovable finds the element movable again.
    movable_ = false;
    highlight();
    updateGraphics(D3_Transform());
}

bool GFX_MUVOGraphicalObject::updateGraphics(const D3_Transform& transform) {
    // The segments' move is ended even for an identity transform; only the returned value differs.
    segments_->endMove();
    return !transform.isIdentity();
}

void GFX_MUVOGraphicalObject::highlight() { segments_->highlight(movable_); }
// Shows the movable look without changing movable_, so a later highlight() goes back to the real
// state.
void GFX_MUVOGraphicalObject::highlightAsMovable() { segments_->highlight(true); }
void GFX_MUVOGraphicalObject::unhighlight() { segments_->unhighlight(); }
void GFX_MUVOGraphicalObject::setColour(int32_t colour) { segments_->setColour(colour); }
void GFX_MUVOGraphicalObject::setTranslucency(int32_t translucency, int32_t edges) {
    segments_->setTranslucency(translucency, edges);
}
void GFX_MUVOGraphicalObject::setPickable(bool pickable) { segments_->setPickable(pickable); }
void GFX_MUVOGraphicalObject::setDrawListColour(int32_t colour) { segments_->setDrawListColour(colour); }
bool GFX_MUVOGraphicalObject::containsSegment(const GFX_SegmentName& name) const { return segments_->contains(name); }
bool GFX_MUVOGraphicalObject::containsSegmentAbs(const GFX_SegmentName& name) const {
    return segments_->containsAbs(name);
}
bool GFX_MUVOGraphicalObject::graphicsGone() const { return segments_->allNonGraphical(); }

}  // namespace krv
