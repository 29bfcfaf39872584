/*
 * Keeps a handle's segment tree in step with its placement, colour and drag state. Drawing stores
 * the transform first, then rebuilds the geometry and the aids, and leaves the shapes to the mode
 * handle's drawGeometry. A drag hides the geometry and puts a ghost in its place; each step moves
 * the ghost and empties the aids for new feedback. Picking turns the part numbers found under the
 * pixel back into move modes. Most calls work on the library's current segment, so a goto or a new
 * segment has to come before the attributes meant for it.
 */
#include "graphics/handles/gfx_handle.h"

#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/interaction/pick_tolerance.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
using namespace segment_attribute;

namespace {

constexpr int32_t kHandleShown = 1;
// startMove writes this to the geometry, and redraw writes kHandleShown back.
constexpr int32_t kHandleHidden = 2;

}  // namespace

// Falls back to the built-in tolerance while no interaction manager exists.
int32_t gfx_pick_tolerance() {
    const GFX_InteractionManager* manager = GFX_InteractionManager::instance();
    return manager != nullptr ? manager->pickTolerance() : kGfxPickTolerance;
}

GFX_Handle::GFX_Handle(int32_t segment_number, int32_t colour)
    : main_name_{segment_number, 0},
      geometry_name_{segment_number, kGeometryPart},
      ghost_name_{segment_number, kGhostPart},
      aid_name_{segment_number, kAidPart},
      feature_aid_name_{segment_number, kFeatureAidPart},
      colour_(colour),
      light_colour_(lighterColour(colour)),
      ghost_colour_(colour),
      feature_aid_colour_(colour),
      aid_colour_(colour) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::GFX_Handle");
    // main_ is still null here, so setColour works out the colours and returns before touching a
    // segment. Being called from the constructor, it runs this class's version, not an override.
    setColour(colour);
    feature_aid_colour_ = aid_colour_;
    // The parent must be current before the main segment is made, as the new segment hangs below
    // it.
    gfx_goto_segment(kGfxHandlesParent);
    main_ = std::make_unique<GFX_Segment>(main_name_);
    set(COLOUR, colour_);
    set(TAG, kHandleTag);
    // These two enter the list first and so win over modes a derived handle adds later when a pick
    // hits several parts.
    modes_.add(GFX_Movemode::NoMove());
    modes_.add(GFX_Movemode::LockMove());
    current_mode_ = GFX_Movemode::NoMove().clone();
}

GFX_Handle::~GFX_Handle() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::~GFX_Handle");
    // The call resolves to this class's erase, since the derived part is already gone. The
    // segments below the main one go before the main one itself.
    erase();
    main_->deleteSegment();
}

void GFX_Handle::create(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::create");
    erase();
    draw(transform);
}

bool GFX_Handle::draw(const D3_Transform& transform) {
    // The transform has to be stored before redraw, because aids made there take their placement
    // from it.
    setHandleTransform(transform);
    redraw();
    endMove(transform);
    return true;
}

void GFX_Handle::redraw() {
    // An existing geometry segment is emptied and reused; otherwise a new one is made below the
    // main segment and given its attributes once.
    if (geometrySegmentExists()) {
        gfx_goto_segment(geometry_name_);
        gfx_clear_segment_tree();
    } else {
        gfx_goto_segment(main_name_);
        geometry_ = std::make_unique<GFX_Segment>(geometry_name_);
        set(STYLE_NUMBER, aid_style_);
        set(MOVING, 1);
        set(LINE_STYLE, 1);
        set(TAG, kHandleTag);
    }
    set(VISIBILITY, kHandleShown);
    defineAidSeg();
    // The call without a part readies the whole aid segment, so part 15 is made after it. The base
    // versions leave that part current, not the geometry, when drawGeometry starts.
    defineAidSeg(15);
    drawGeometry();
}

void GFX_Handle::erase() {
    if (geometry_) geometry_->deleteSegment();
    geometry_.reset();
    releaseMoveSegments();
}

void GFX_Handle::releaseMoveSegments() {
    ++aid_writes_;
    // The ghost is handled apart because its pointer has another type and doesn't fit this list.
    for (std::unique_ptr<GFX_Segment>* segment : {&aid_, &feature_aid_}) {
        if (*segment) (*segment)->deleteSegment();
        segment->reset();
    }
    if (ghost_) ghost_->deleteSegment();
    ghost_.reset();
}

void GFX_Handle::makeGhostSeg() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::makeGhostSeg");
    // The old ghost goes first, as the new one takes the same segment name.
    if (ghost_) ghost_->deleteSegment();
    ghost_.reset();
    gfx_goto_segment(main_name_);
    ghost_ = std::make_unique<GFX_GhostSegment>(ghost_name_, transform_);
    set(COLOUR, ghost_colour_);
    set(STYLE_NUMBER, aid_style_);
    set(TAG, kHandleTag);
    ghost_->startMove(0);
}

const GFX_Movemode& GFX_Handle::pick(int32_t x, int32_t y, V3_View& view) {
    if (!geometrySegmentExists()) {
        current_mode_ = GFX_Movemode::NoMove().clone();
        return *current_mode_;
    }
    const int32_t hits = view.pick(x, y, gfx_pick_tolerance(), geometry_name_);
    const GFX_Movemode* kept = nullptr;
    int32_t kept_index = 0;
    GFX_SegmentName name{};
    // A hit named (s, 3012) in this handle looks up mode id 12. Hits from other handles and parts
    // without a mode are passed over, and of the rest the one lowest in the mode list is kept,
    // whatever order the hits come in.
    for (int32_t i = 0; i < hits && pelvane::VRG_pick_next_segment(name) != 0; ++i) {
        if (name[0] != main_name_[0]) continue;
        const GFX_Movemode* mode = modes_.find(name[1] - kGeometryPart);
        if (mode == nullptr) continue;
        const int32_t index = modes_.indexOf(mode->id());
        if (kept == nullptr || index < kept_index) {
            kept = mode;
            kept_index = index;
        }
    }
    std::unique_ptr<GFX_Movemode> picked = (kept != nullptr ? *kept : GFX_Movemode::NoMove()).clone();
    // prelight runs before current_mode_ changes, so an override can still compare the new mode
    // with the old one.
    prelight(*picked);
    current_mode_ = std::move(picked);
    return *current_mode_;
}

void GFX_Handle::startMove(int32_t x, int32_t y) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::startMove");
    if (geometrySegmentExists()) {
        gfx_goto_segment(geometry_name_);
        set(VISIBILITY, kHandleHidden);
    }
    makeGhostSeg();
    makeGhost(x, y);
}

void GFX_Handle::makeMove(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Handle::makeMove");
    moveGhost(transform);
    // Both aids are emptied at each step, so feedback from the last position doesn't remain; new
    // feedback has to be drawn after this call.
    defineFeatureAidSeg();
    defineAidSeg();
    defineAidSeg(15);
}

void GFX_Handle::moveGhost(const D3_Transform& transform) {
    if (ghost_) ghost_->makeMove(transform);
}

void GFX_Handle::setColour(int32_t colour) {
    ++aid_writes_;
    // Must run before colour_ changes: the ghost follows the new colour only if it matched the old
    // one, and a colour set through setGhostColour is kept. The aids then take the ghost's colour
    // either way.
    if (ghost_colour_ == colour_) ghost_colour_ = colour;
    colour_ = colour;
    aid_colour_ = ghost_colour_;
    feature_aid_colour_ = ghost_colour_;
    light_colour_ = lighterColour(colour);
    if (!exists(main_.get())) return;
    gfx_goto_segment(main_name_);
    set(COLOUR, colour_);
    if (geometrySegmentExists()) redraw();
}

D3_Point GFX_Handle::currentPosition() const {
    if (ghostSegmentExists()) return D3_Point() + ghost_->position();
    return transform_.apply(D3_Point());
}

D3_Point GFX_Handle::origin() const { return D3_Point() + transform_.shift(); }

int32_t GFX_Handle::lighterColour(int32_t colour) const {
    const auto word = static_cast<uint32_t>(colour);
    uint32_t result = word & 0xff000000U;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t channel = (word >> shift) & 0xffU;
        // 16575 is 65 times 255, so a channel of 0 becomes 165, 100 becomes 200 and 255 stays 255.
        // No result exceeds 255, so nothing spills into the next channel.
        result |= ((35U * channel + 16575U) / 100U) << shift;
    }
    return static_cast<int32_t>(result);
}

void GFX_Handle::setHandleTransform(const D3_Transform& transform) {
    ++aid_writes_;
    transform_ = transform;
    // The inverse is kept beside the transform for localPosition and toLocal; changing one without
    // the other would put local feedback in the wrong place.
    inverse_ = transform.inverse();
    // The aids hang beside the geometry, not inside it, and carry the
    // placement themselves: their feedback is drawn in the handle's axes.
    for (const GFX_Segment* aid : {aid_.get(), feature_aid_.get()}) {
        if (!exists(aid)) continue;
        gfx_goto_segment(aid->name());
        gfx_set_matrix(transform_);
    }
}

void GFX_Handle::setLocked(bool locked) {
    locked_ = locked;
    // The hook runs on every call, even when the value is the same as before.
    lockChanged();
}

void GFX_Handle::highlightGeometry(bool on) {
    if (!geometry_) return;
    geometry_->setFlag(on);
    if (on) {
        geometry_->highlightSegment();
    } else {
        geometry_->unhighlightSegment();
    }
}

bool GFX_Handle::ownsSegment(const GFX_SegmentName& name) const {
    // The main name's second number is 0, so every nonnegative part under this segment number
    // counts as the handle's own.
    return name[0] == main_name_[0] && name[1] >= main_name_[1];
}

void GFX_Handle::drawOriginMarker(int32_t colour) {
    gfx_set_colour(colour);
    gfx_define_marker(3, D3_Point(), 1);
}

}  // namespace krv
