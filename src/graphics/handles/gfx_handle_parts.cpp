// The handle's aid and feature aid segments and the numbered parts of its
// segments, which the mode handles draw their arrows, rings and feedback in.
#include "graphics/handles/gfx_handle.h"

#include "graphics/managers/gfx_trace.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
using namespace segment_attribute;

// Acts on whichever segment is current, so each caller must go to or define its segment first.
void GFX_Handle::set(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

bool GFX_Handle::openPart(int32_t offset, int32_t part) const {
    // Counted before the lookup, so even a failed open of an aid part changes aidWrites. On
    // failure the current segment stays what it was.
    if (offset == kAidPart || offset == kFeatureAidPart) ++aid_writes_;
    const GFX_SegmentName name = partName(offset, part);
    if (pelvane::VRG_query_exist(name) == 0) return false;
    pelvane::VRG_goto(name);
    return true;
}

bool GFX_Handle::deletePart(int32_t offset, int32_t part) const {
    // The counter is mutable, so this const method can still report that the aid's content may
    // have changed.
    if (offset == kAidPart || offset == kFeatureAidPart) ++aid_writes_;
    const GFX_SegmentName name = partName(offset, part);
    if (pelvane::VRG_query_exist(name) == 0) return false;
    pelvane::VRG_delete_segment(name);
    return true;
}

bool GFX_Handle::redefinePart(const GFX_Segment* owner, int32_t offset, int32_t part) const {
    if (offset == kAidPart || offset == kFeatureAidPart) ++aid_writes_;
    if (!exists(owner)) return false;
    // The old part is removed so that its name can be defined anew. For an aid part, this call
    // adds a second count to the one above, so aidWrites should be compared for equality, not read
    // as a number of edits.
    deletePart(offset, part);
    // The owner must be current because the new part is defined as its first child; the two
    // attributes then land on the part.
    gfx_goto_segment(owner->name());
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, partName(offset, part));
    set(MOVING, 1);
    set(TAG, kHandleTag);
    return true;
}

bool GFX_Handle::defineAidPart(int32_t part) {
    // The parent is made on demand, unlike for geometry and ghost parts, where a missing owner
    // makes the definition fail.
    if (!aidSegmentExists()) makeAidUnderMain(aid_, kAidPart);
    return redefinePart(aid_.get(), kAidPart, part);
}

bool GFX_Handle::defineFeatureAidPart(int32_t part) {
    if (!featureAidSegmentExists()) makeAidUnderMain(feature_aid_, kFeatureAidPart);
    return redefinePart(feature_aid_.get(), kFeatureAidPart, part);
}

bool GFX_Handle::openAid() const {
    // Opening counts as a write, since the caller may draw into the segment from here on.
    ++aid_writes_;
    if (!aidSegmentExists()) return false;
    gfx_goto_segment(aid_name_);
    return true;
}

bool GFX_Handle::openFeatureAid() const {
    ++aid_writes_;
    if (!featureAidSegmentExists()) return false;
    gfx_goto_segment(feature_aid_name_);
    return true;
}

// Always starts over: an aid segment that exists is deleted and replaced by an empty one.
void GFX_Handle::makeAidSegment() { makeAidUnderMain(aid_, kAidPart); }
void GFX_Handle::makeFeatureAidSegment() { makeAidUnderMain(feature_aid_, kFeatureAidPart); }

// The aids hang below the main segment beside the geometry, not inside it:
// the geometry is hidden for the whole drag, and the feedback drawn in the
// aids must show then. They take the handle's placement as the geometry does.
void GFX_Handle::makeAidUnderMain(std::unique_ptr<GFX_Segment>& segment, int32_t offset) {
    ++aid_writes_;
    // The old segment goes before the new one is built under the same name. Assigning the new
    // pointer then frees the old object.
    if (segment) segment->deleteSegment();
    gfx_goto_segment(main_name_);
    segment = std::make_unique<GFX_Segment>(partName(offset, 0));
    // Later placements are passed on by setHandleTransform, but a segment made now has missed the
    // earlier ones and must take the stored transform here.
    gfx_set_matrix(transform_);
}

void GFX_Handle::setAidLook(int32_t colour) const {
    set(MOVING, 1);
    set(VISIBILITY, 1);
    set(STYLE_NUMBER, aid_style_);
    set(DISPLAY_CLASS, 2);
    set(TRANSLUCENCY, 1);
    set(COLOUR, colour);
    set(TAG, kHandleTag);
}

void GFX_Handle::prepareAidPart(std::unique_ptr<GFX_Segment>& segment, int32_t offset, int32_t part,
                                int32_t colour) {
    // A part that exists is emptied in place and keeps its segment; one that doesn't is defined
    // below the aid, which is made first if needed.
    if (openPart(offset, part)) {
        gfx_clear_segment_tree();
    } else {
        // Without an owner redefinePart would return false and leave another segment current, and
        // the look set below would land on that one.
        if (!exists(segment.get())) makeAidUnderMain(segment, offset);
        redefinePart(segment.get(), offset, part);
    }
    setAidLook(colour);
}

void GFX_Handle::prepareAidSegment(std::unique_ptr<GFX_Segment>& segment, int32_t offset, int32_t colour) {
    ++aid_writes_;
    // Reuses the segment where it can, so its placement stays; a new one gets its matrix from
    // makeAidUnderMain.
    if (exists(segment.get())) {
        gfx_goto_segment(segment->name());
        gfx_clear_segment_tree();
    } else {
        makeAidUnderMain(segment, offset);
    }
    // The look is set on both paths, so a colour or style changed since the last call takes effect
    // on a reused segment too.
    setAidLook(colour);
}

void GFX_Handle::defineAidSeg(int32_t part) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::defineAidSeg");
    // Part 15 of the aid is segment (s, 1015).
    prepareAidPart(aid_, kAidPart, part, aid_colour_);
}

void GFX_Handle::defineAidSeg() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::defineAidSeg");
    prepareAidSegment(aid_, kAidPart, aid_colour_);
}

void GFX_Handle::defineFeatureAidSeg(int32_t part) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::defineFeatureAidSeg");
    // The same part number gives (s, 2015) here, so aid and feature aid parts don't collide as
    // long as part numbers stay below 1000.
    prepareAidPart(feature_aid_, kFeatureAidPart, part, feature_aid_colour_);
}

void GFX_Handle::defineFeatureAidSeg() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::defineFeatureAidSeg");
    prepareAidSegment(feature_aid_, kFeatureAidPart, feature_aid_colour_);
}

}  // namespace krv
