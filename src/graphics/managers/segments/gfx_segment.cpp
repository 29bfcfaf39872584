/*
 * Wraps one named display segment and changes its look and matrix through pelvane calls that act
 * on whichever segment is current. The attribute setters therefore go to the segment first and do
 * nothing when it does not exist. The edge colour and style number read at construction are put
 * back by unhighlightSegment when the draw list holds the element itself. A move runs from
 * startMove through repeated makeMove calls to endMove or quitMove, all relying on the matrices
 * kept at the start.
 */
#include "graphics/managers/segments/gfx_segment.h"

#include <array>
#include <climits>
#include <cstdlib>

#include "graphics/drawlist/add/display_settings.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/managers/gfx_trace.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

using namespace segment_attribute;

constexpr int32_t kHighlightStyle = 17;
constexpr int32_t kOffListStyle = 15;
constexpr int32_t kNormalClass = 1;
constexpr int32_t kSecondClass = 2;

// Acts on the current segment, so the caller must have gone to the right one first.
void set(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

// The reference a segment name stands for: a tube-piece group is named
// with its element's first word negated.
int32_t magnitude(int32_t word) { return word == INT_MIN ? INT_MAX : std::abs(word); }

bool current_is(const GFX_SegmentName& name) {
    GFX_SegmentName current{};
    return pelvane::VRG_get_segment(segment_navigation::CURRENT, current) != 0 && current == name;
}

// Visits the direct children only. Going to a child changes the current segment, so the walk ends
// by returning to the owner; with no child there is nothing to return from.
void set_line_style_on_children(int32_t style) {
    GFX_SegmentName child{};
    if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child) == 0) return;
    do {
        set(LINE_STYLE, style);
    } while (pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child) != 0);
    pelvane::VRG_goto_owner();
}

}  // namespace

// A segment that already exists is taken over as it is. Otherwise, and for an all-zero name, a new
// one is defined below whichever segment is current, so the caller must be at the intended parent.
GFX_Segment::GFX_Segment(const GFX_SegmentName& name) : name_(name) {
    if (name_ == GFX_SegmentName{} || pelvane::VRG_query_exist(name_) == 0) {
        pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, name_);
    }
    // Asked again after the define, so the look is read only from a segment that is really there.
    if (exists()) {
        gfx_goto_segment(name_);
        saveLook();
    }
}

// Reads from the current segment, which is why the constructor goes to it first.
void GFX_Segment::saveLook() {
    saved_edge_colour_ = pelvane::VRG_get_attribute(EDGE_COLOUR);
    saved_style_ = pelvane::VRG_get_attribute(STYLE_NUMBER);
}

bool GFX_Segment::exists() const { return pelvane::VRG_query_exist(name_) != 0; }

// Skips the move when the segment is already current. False means it does not exist and the
// current segment was left alone.
bool GFX_Segment::gotoSegment() {
    if (!exists()) return false;
    if (!current_is(name_)) gfx_goto_segment(name_);
    return true;
}

bool GFX_Segment::reach() { return gotoSegment(); }

// Ignores signs, so a tube group {-7, 12} matches its element {7, 12}.
bool GFX_Segment::matchesAbs(const GFX_SegmentName& name) const {
    return magnitude(name_[0]) == magnitude(name[0]) && magnitude(name_[1]) == magnitude(name[1]);
}

void GFX_Segment::highlightSegment() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::highlightSegment()");
    if (!reach()) return;
    // The colour goes to the edges, and the segment's own colour is untouched. The overload with a
    // colour does the reverse and changes nothing else.
    const int32_t colour = movable_ ? kGfxMovableHighlight : kGfxFixedHighlight;
    set(DISPLAY_CLASS, movable_ ? kNormalClass : kSecondClass);
    set(STYLE_NUMBER, kHighlightStyle);
    set(EDGES, 1);
    set(EDGE_COLOUR, colour);
}

void GFX_Segment::highlightSegment(int32_t colour) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::highlightSegment(int)");
    if (!reach()) return;
    set(COLOUR, colour);
}

// Rebuilds the normal look from the draw list's present entry, so changes made to that entry
// during the highlight show up. Only the edge colour and style number come from the look saved at
// construction.
void GFX_Segment::unhighlightSegment() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::unhighlightSegment");
    if (!reach()) return;
    unsetStyle();
    // A tube group carries a negated first word, so its element is looked up by the positive
    // reference.
    const std::array<int32_t, 2> element{magnitude(name_[0]), magnitude(name_[1])};
    std::array<int32_t, 2> top{};
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    bool visible = false;
    // There are three outcomes. For a segment {-7, 12} the lookup uses {7, 12}: not listed gives
    // the plain off-list look; a top of {7, 12} means it is listed itself and takes the entry's
    // values, in the second class because the first word is negative; any other top means it is
    // shown through an owner.
    if (!LADITM(element, top, colour, translucency, edges, visible)) {
        set(DISPLAY_CLASS, kNormalClass);
        set(EDGES, 0);
        set(EDGE_COLOUR, 0);
        set(STYLE_NUMBER, kOffListStyle);
    } else if (top == element) {
        set(DISPLAY_CLASS, name_[0] < 0 ? kSecondClass : kNormalClass);
        set(TRANSLUCENCY, translucency);
        set(EDGES, edges ? 1 : 0);
        set(EDGE_COLOUR, saved_edge_colour_);
        set(COLOUR, colour);
        set(STYLE_NUMBER, saved_style_);
        set(VISIBILITY, visible ? 1 : 2);
    } else {
        // Listed through an owner: everything is inherited from it.
        for (const int32_t attribute : {DISPLAY_CLASS, TRANSLUCENCY, EDGES, EDGE_COLOUR, COLOUR, STYLE_NUMBER, VISIBILITY}) {
            set(attribute, 0);
        }
    }
}

// Style 0 takes the line style off again, as the trace text shows.
void GFX_Segment::setStyle(int32_t style) {
    MTR_Entry trace(kGfxTraceChannel, style == 0 ? "GFX_Segment::unsetStyle" : "GFX_Segment::setStyle");
    if (!reach()) return;
    set(LINE_STYLE, style);
    set_line_style_on_children(style);
    // The walk over the children moves the current segment, so callers that set more attributes
    // rely on this return.
    gfx_goto_segment(name_);
}

void GFX_Segment::setTranslucency(int32_t translucency, int32_t edges) {
    if (!reach()) return;
    set(TRANSLUCENCY, translucency);
    set(EDGES, edges);
}

void GFX_Segment::setStyleNumber(int32_t number) {
    if (!reach()) return;
    set(STYLE_NUMBER, number);
}

// Asks for the owner of the current segment, so it must be called while this one is current.
// Without an owner the identity is kept, and makeMove then applies its transform directly.
void GFX_Segment::keepOwnerMatrix() {
    GFX_SegmentName owner{};
    pelvane::Matrix floats{};
    if (pelvane::VRG_get_segment(segment_navigation::OWNER, owner) == 0) {
        owner_start_ = D3_Transform();
        return;
    }
    pelvane::VRG_get_matrix(owner, pelvane::kNullName, floats);
    gfx_floats_to_transform(floats, owner_start_);
}

void GFX_Segment::startMove(int32_t type) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::startMove");
    if (!reach()) return;
    // Each later makeMove starts from this matrix, and quitMove returns to it.
    gfx_get_matrix(own_start_);
    move_ = own_start_;
    // The type selects only how the segment looks while it moves; a type outside 0 to 3 leaves the
    // look alone, and the move works the same.
    switch (type) {
        case 0: setStyle(1); break;
        case 1:
            setStyle(2);
            set(TRANSLUCENCY, 1);
            break;
        case 2:
            setStyle(2);
            set(TRANSLUCENCY, 50);
            break;
        case 3: setStyle(2); break;
        default: break;
    }
    gfx_goto_segment(name_);
    keepOwnerMatrix();
}

// The transform counts from the start of the move, not from the last call. With an owner at the
// identity and a segment at x = 10, shifts of 5 and then 8 put it at 15 and then 18, not 23.
void GFX_Segment::makeMove(const D3_Transform& transform) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::makeMove");
    if (!exists()) return;
    // The transform is given in the space above the owner. Wrapping it in the owner's matrix and
    // its inverse restates it in the owner's space, so that owner times move_ equals transform
    // times the starting position.
    move_ = owner_start_.inverse() * transform * owner_start_ * own_start_;
    gotoSegment();
    gfx_set_matrix(move_);
}

void GFX_Segment::endMove() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::endMove");
    if (!exists()) return;
    // Clears the line style and translucency that startMove set before highlighting again. The
    // matrix stays where the last makeMove put it.
    unhighlightSegment();
    highlightSegment();
}

void GFX_Segment::quitMove() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::quitMove");
    if (!reach()) return;
    // The matrix kept at the start, not the moves undone one by one.
    gfx_set_matrix(own_start_);
    // Kept in step with the matrix on display, since column reads its axes from move_.
    move_ = own_start_;
    endMove();
}

void GFX_Segment::trimPrims() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::trimPrims");
    if (!reach()) return;
    pelvane::VRG_set_prim_attribute(primitive_kind::PLINE, pelvane::kNullName, 1, 0);
}

// The object outlives its segment; later calls find that it no longer exists and do nothing.
void GFX_Segment::deleteSegment() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_Segment::deleteSegment");
    if (exists()) pelvane::VRG_delete_segment(name_);
}

// The direction of the segment's own axis c, from 0 to 2, as turned by the latest move.
D3_Vector GFX_Segment::column(int c) const {
    const D3_Matrix& r = move_.rotation();
    return D3_Vector(r(0, c), r(1, c), r(2, c));
}

bool GFX_Segment::isNonGraphical() {
    // A segment that does not exist counts as having no graphics.
    if (!reach()) return true;
    return gfx_segment_tree_non_graphical();
}

void GFX_Segment::setDrawListColour(int32_t colour) {
    if (!exists()) return;
    SETCOL(name_, colour);
}

// The int overload of highlightSegment changes only the colour, so the style number, translucency
// and line style set before it stay in force. An unknown type changes nothing.
void GFX_Segment::setHighlightType(int32_t type) {
    if (!exists()) return;
    switch (type) {
        case 0:
            setStyleNumber(10);
            setTranslucency(1, 2);
            setStyle(2);
            unhighlightSegment();
            break;
        case 1:
            setStyleNumber(20);
            setStyle(1);
            highlightSegment(2);
            break;
        case 2:
            setStyleNumber(10);
            setTranslucency(50, 2);
            setStyle(2);
            highlightSegment(4);
            break;
        case 3:
            setStyleNumber(30);
            setTranslucency(50, 1);
            setStyle(2);
            highlightSegment(4);
            break;
        default: break;
    }
}

// The segment is deleted while the holder still knows its name. The holder is null afterwards, so
// a second release does nothing.
void GFX_SegmentPtr::release(std::unique_ptr<GFX_Segment>& holder) {
    if (holder == nullptr) return;
    holder->deleteSegment();
    holder.reset();
}

}  // namespace krv
