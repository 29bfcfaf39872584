// The wrappers that make up one selected element's graphics, each
// operation applied to all of them in order.
#include <algorithm>
#include <memory>

#include "graphics/managers/segments/gfx_segment.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// Sets the value on the current segment and everything below it, depth first. Each call ends on
// the segment it began on, which the sibling step in the caller's loop relies on; a leaf returns
// before moving.
void set_pickable_tree(int32_t value) {
    pelvane::VRG_set_attribute(segment_attribute::PICKABLE, value);
    GFX_SegmentName child{};
    if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child) == 0) return;
    do {
        set_pickable_tree(value);
    } while (pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child) != 0);
    pelvane::VRG_goto_owner();
}

}  // namespace

// A name without a segment adds nothing, so the list can stay empty and front() null.
void GFX_SegmentList::addElementSegment(const GFX_SegmentName& name) {
    if (pelvane::VRG_query_exist(name) == 0) return;
    gfx_goto_segment(name);
    // A tube piece is wrapped by the group of its branch's pieces.
    GFX_SegmentName owner{};
    // For (120, 7) the group is (-120, 7); a name that is already negative is kept.
    const GFX_SegmentName group{name[0] > 0 ? -name[0] : name[0], name[1]};
    if (pelvane::VRG_get_segment(segment_navigation::OWNER, owner) != 0 && owner == group) pelvane::VRG_goto_owner();
    GFX_SegmentName current{};
    // The wrapper takes the name of the segment reached, so asking for (120, 7) may store (-120,
    // 7), and contains(), which compares exactly, then fails for (120, 7).
    pelvane::VRG_get_segment(segment_navigation::CURRENT, current);
    // This test moves the current segment, so the name to wrap has to be read before it.
    const bool non_graphical = gfx_element_is_non_graphical(name);
    std::unique_ptr<GFX_Segment> segment;
    if (non_graphical) {
        segment = std::make_unique<GFX_NonGraphicalSegment>(current);
    } else {
        segment = std::make_unique<GFX_Segment>(current);
    }
    segment->trimPrims();
    segments_.push_back(std::move(segment));
}

// The wrapper keeps the owner pointer. An owner from this same list stays valid as the list grows,
// because the vector moves only the unique_ptrs and not the wrappers.
void GFX_SegmentList::addAttributeSegment(const DB_Attribute* attribute, GFX_Segment* owner, int32_t number) {
    auto segment = std::make_unique<GFX_AttributeSegment>(attribute, owner, number);
    segment->trimPrims();
    segments_.push_back(std::move(segment));
}

// The flag is set before the highlight, which takes no argument and so can learn of it only from
// the wrapper.
void GFX_SegmentList::highlight(bool movable) {
    for (const auto& segment : segments_) {
        segment->setFlag(movable);
        segment->highlightSegment();
    }
}

void GFX_SegmentList::unhighlight() {
    for (const auto& segment : segments_) segment->unhighlightSegment();
}

// Calls the non-virtual overload that takes a colour, so one implementation serves all kinds of
// wrapper.
void GFX_SegmentList::setColour(int32_t colour) {
    for (const auto& segment : segments_) segment->highlightSegment(colour);
}

void GFX_SegmentList::setTranslucency(int32_t translucency, int32_t edges) {
    for (const auto& segment : segments_) segment->setTranslucency(translucency, edges);
}

void GFX_SegmentList::setDrawListColour(int32_t colour) {
    for (const auto& segment : segments_) segment->setDrawListColour(colour);
}

void GFX_SegmentList::setPickable(bool pickable) {
    for (const auto& segment : segments_) {
        // Wrappers whose segment cannot be reached are skipped; otherwise the tree would be set on
        // whichever segment happened to be current. Pickable is 1 and not pickable is 2, not 0.
        if (segment->gotoSegment()) set_pickable_tree(pickable ? 1 : 2);
    }
}

void GFX_SegmentList::startMove(int32_t type) {
    for (const auto& segment : segments_) segment->startMove(type);
}

// The transform counts from the start of the move, not from the last call: shifts of 10 and then
// 15 along x end at 15, not 25. startMove must therefore come first.
void GFX_SegmentList::makeMove(const D3_Transform& transform) {
    for (const auto& segment : segments_) segment->makeMove(transform);
}

void GFX_SegmentList::endMove() {
    for (const auto& segment : segments_) segment->endMove();
}

void GFX_SegmentList::quitMove() {
    for (const auto& segment : segments_) segment->quitMove();
}

bool GFX_SegmentList::contains(const GFX_SegmentName& name) const {
    return std::any_of(segments_.begin(), segments_.end(), [&](const auto& s) { return s->hasName(name); });
}

bool GFX_SegmentList::containsAbs(const GFX_SegmentName& name) const {
    return std::any_of(segments_.begin(), segments_.end(), [&](const auto& s) { return s->matchesAbs(name); });
}

// True for an empty list, where contains() and containsAbs() give false.
bool GFX_SegmentList::allNonGraphical() const {
    return std::all_of(segments_.begin(), segments_.end(), [](const auto& s) { return s->isNonGraphical(); });
}

}  // namespace krv
