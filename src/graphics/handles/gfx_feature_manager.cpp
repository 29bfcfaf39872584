/*
 * Holds the current feature in a raw pointer whose owner is either owned_current_ or the possibles
 * list, and keeps its drawing in step with it. A new feature comes in through makeCurrent, which
 * wipes the old highlight, releases the old feature and draws the new one. The drawing lives in
 * library segments below one root, and attribute calls act on whichever segment is current, so
 * they have to follow a goto or a define. The highlighting flag decides whether a remade segment
 * starts hidden.
 */
#include "graphics/handles/gfx_feature_manager.h"

#include <algorithm>

#include "graphics/drawlist/css/element_segments.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_handle.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/views/v3_popup.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
using namespace segment_attribute;

namespace {

// Written as the tag of the segments made here and tested by gfx_segment_is_aid, so both uses must
// keep the same value.
constexpr int32_t kFeatureAidTag = -2;
constexpr int32_t kFeatureShown = 1;
constexpr int32_t kFeatureHidden = 2;
// Command numbers, used as keys into GFX_CommandTable when the menu is built.
constexpr int32_t kMoveSelectionHere = 185;
constexpr int32_t kHandleSelectionHere = 339;
constexpr int32_t kCancel = 190;

bool exists(const GFX_SegmentName& name) { return pelvane::VRG_query_exist(name) != 0; }

// Takes no segment name: it changes the segment that is current in the library.
void set(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

// A new child of the owner, made current.
void define_child(const GFX_SegmentName& owner, const GFX_SegmentName& name) {
    // FIRST_CHILD is relative to the current segment, so the owner has to be current before the
    // define.
    gfx_goto_segment(owner);
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, name);
}

void add_command_item(V3_Popup& popup, const char* key, int32_t number) {
    // The items share one callback; the command looked up by number is what tells them apart.
    popup.addItem(kandor::UI_get_resource_string(key), GFX_CommandTable::instance().find(number),
                  editCommandCallback, true);
}

}  // namespace

// The existence test comes first, so that a tag is not asked of a segment that is gone.
bool gfx_segment_is_aid(const GFX_SegmentName& name) { return exists(name) && gfx_segment_tag(name) == kFeatureAidTag; }

// Built at the first call. The constructor defines segments, so the library must be ready by then.
GFX_FeatureManager& GFX_FeatureManager::instance() {
    static GFX_FeatureManager manager;
    return manager;
}

// The number is taken once and kept for the life of the manager. The feature, possibles and part
// segments use it as their first word, so a rebuilt drawing gets the same names as before.
GFX_FeatureManager::GFX_FeatureManager() : root_name_{css_next_segment_number(), 0} {
    ensureRoot();
    makeFeatureSegment();
    set(MOVING, 1);
}

// Defined here rather than in the header, where GFX_Feature is an incomplete type that a
// unique_ptr could not destroy.
GFX_FeatureManager::~GFX_FeatureManager() = default;

// The library may be started again under the singleton (a new session, the
// tests): its drawing is then made again where it belongs.
void GFX_FeatureManager::ensureRoot() {
    if (!exists(kGfxFeaturesParent)) {
        // The parent goes beside the handles when they exist; otherwise it becomes a child of
        // whichever segment is current.
        if (exists(kGfxHandlesParent)) {
            gfx_goto_segment(kGfxHandlesParent);
            pelvane::VRG_define_segment(segment_navigation::NEXT_SIBLING, kGfxFeaturesParent);
        } else {
            pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, kGfxFeaturesParent);
        }
    }
    if (!exists(root_name_)) define_child(kGfxFeaturesParent, root_name_);
}

// ---- The current feature ----------------------------------------------------------------

bool GFX_FeatureManager::isPossible(const GFX_Feature* feature) const {
    // Compares addresses, not contents: a clone of a candidate does not count as one.
    return std::any_of(possibles_.begin(), possibles_.end(), [&](const auto& p) { return p.get() == feature; });
}

void GFX_FeatureManager::setCurrent(std::unique_ptr<GFX_Feature> feature) {
    // Taken before the call because the order in which arguments are evaluated is not fixed: the
    // move could empty the pointer before get() reads it.
    GFX_Feature* raw = feature.get();
    makeCurrent(raw, std::move(feature));
}

void GFX_FeatureManager::makeCurrent(GFX_Feature* feature, std::unique_ptr<GFX_Feature> owned) {
    // Choosing the same candidate again leaves its drawing and anything it wraps alone. Null goes
    // on, since it also has to clear the candidates.
    if (feature != nullptr && feature == current_) return;
    if (current_ != nullptr) {
        // Must run while current_ is still set: highlightFeature returns at once without a current
        // feature, and the old drawing would stay.
        highlightFeature(false);
        // Frees a feature the manager owns. For a candidate this pointer is empty and possibles_
        // keeps the object.
        owned_current_.reset();
        current_ = nullptr;
    }
    current_ = feature;
    owned_current_ = std::move(owned);
    if (current_ != nullptr) {
        current_->setSize(feature_size_);
        highlightFeature(true);
    } else if (!possibles_.empty()) {
        // Ending up without a feature also drops the candidates, whereas a new feature leaves them
        // in place.
        deletePossibles();
    }
}

void GFX_FeatureManager::deletePossibles() {
    possibles_.clear();
    // Remaking the segment deletes the old one, and the markers go with it.
    makePossiblesSegment();
}

void GFX_FeatureManager::clearPossibles() {
    if (current_ != nullptr && isPossible(current_)) {
        // The candidates are about to be destroyed, so current_ must let go of one first or it
        // would dangle. A current feature owned by the manager stays.
        highlightFeature(false);
        current_ = nullptr;
    }
    if (!possibles_.empty()) deletePossibles();
}

void GFX_FeatureManager::setPointFeature(const D3_Point& point) {
    setCurrent(std::make_unique<GFX_PointFeature>(point));
}

void GFX_FeatureManager::setDirectionFeature(const D3_Point& point, const D3_Vector& direction) {
    setCurrent(std::make_unique<GFX_DirectionFeature>(point, direction));
}

void GFX_FeatureManager::setNullFeature(const D3_Point& point) {
    setCurrent(std::make_unique<GFX_NullFeature>(point));
}

std::unique_ptr<GFX_Feature> GFX_FeatureManager::newFailFeature() const { return std::make_unique<GFX_FailFeature>(); }

bool GFX_FeatureManager::hasFeature() const { return current_ != nullptr && current_->isSnappable(); }

bool GFX_FeatureManager::isSnapped() const { return current_ != nullptr && current_->isPointOrDirectionKind(); }

const GFX_Feature* GFX_FeatureManager::currentFeature() const {
    return current_ != nullptr ? &current_->innermost() : nullptr;
}

GFX_Feature* GFX_FeatureManager::currentFeature() { return current_ != nullptr ? &current_->innermost() : nullptr; }

void GFX_FeatureManager::unwrapCurrent() {
    if (current_ != nullptr) current_->unwrap();
}

void GFX_FeatureManager::wrapCurrent(std::unique_ptr<GFX_Feature> feature) {
    // Without a current feature the one given is destroyed on return; given null, an earlier wrap
    // stays in place.
    if (current_ == nullptr || feature == nullptr) return;
    // Each drag step wraps its own result: one held from the step before
    // would otherwise chain under it.
    current_->unwrap();
    current_->setInner(std::move(feature));
}

void GFX_FeatureManager::wrapFailure(const D3_Point& position, const D3_Point& start) {
    std::unique_ptr<GFX_Feature> fail = newFailFeature();
    // The two points feed currentPosition and currentReference, because a wrapped feature answers
    // for the current one.
    fail->setPointA(position);
    fail->setPointB(start);
    fail->setTransform(D3_Transform());
    wrapCurrent(std::move(fail));
    // Draws again, since the wrap changes what the current feature stands for. Without a current
    // feature wrapCurrent has discarded the fail feature and nothing is drawn.
    highlightFeature(true);
}

D3_Point GFX_FeatureManager::currentPosition() const { return current_ != nullptr ? current_->pointA() : D3_Point(); }

D3_Point GFX_FeatureManager::currentReference() const { return current_ != nullptr ? current_->pointB() : D3_Point(); }

D3_Vector GFX_FeatureManager::currentDirection() const {
    return current_ != nullptr ? current_->direction() : D3_Vector();
}

bool GFX_FeatureManager::getFeatureTransform(D3_Transform& transform) const {
    if (current_ == nullptr) {
        transform = D3_Transform();
        return false;
    }
    transform = current_->transform();
    return true;
}

// On false the caller's transform is left as it was, unlike getFeatureTransform, which overwrites
// it with the identity.
bool GFX_FeatureManager::applyFeatureTransform(D3_Transform& transform) const {
    if (current_ == nullptr || current_->transform().isIdentity()) return false;
    transform = current_->transform() * transform;
    return true;
}

bool GFX_FeatureManager::featureName(std::string& name) const {
    if (current_ == nullptr) {
        name.clear();
        return false;
    }
    name = current_->getDescription();
    return true;
}

bool GFX_FeatureManager::featureSegment(GFX_SegmentName& name) const {
    if (!highlighting_ || current_ == nullptr) return false;
    // From here on false can come with name already filled in, so a caller must go by the return
    // value.
    current_->getElementRef(name);
    return name[0] != 0 && name[1] != 0;
}

bool GFX_FeatureManager::setFeatureCursor(V3_View& view) const {
    return current_ != nullptr && current_->setViewCursor(view);
}

void GFX_FeatureManager::setHighlightColour(int32_t colour) {
    // Stored as well as applied, because segments made later read it and those missing now are
    // skipped below.
    highlight_colour_ = colour;
    for (const GFX_SegmentName& name : {featureSegmentName(), possiblesSegmentName()}) {
        if (!exists(name)) continue;
        gfx_goto_segment(name);
        set(COLOUR, colour);
    }
}

// ---- Highlight ------------------------------------------------------------------------------

void GFX_FeatureManager::highlightFeature(bool on) {
    // openFeatureSegment leaves a new, empty segment current, so a highlight replaces the earlier
    // drawing instead of adding to it.
    if (current_ == nullptr || !openFeatureSegment()) return;
    if (on) {
        current_->highlight();
    } else {
        gfx_clear_segment_tree();
    }
    pelvane::VRG_update(0);
}

void GFX_FeatureManager::setHighlight(bool on) {
    ensureDrawing();
    for (const GFX_SegmentName& name : {featureSegmentName(), possiblesSegmentName()}) {
        if (!exists(name)) continue;
        gfx_goto_segment(name);
        set(VISIBILITY, on ? kFeatureShown : kFeatureHidden);
    }
    if (on != highlighting_) {
        // Has to change before clearTargets, which remakes the feature segment: that reads the
        // flag, and with the old value the new segment would not be hidden.
        highlighting_ = on;
        if (!on) clearTargets();
    }
    pelvane::VRG_update(0);
}

void GFX_FeatureManager::clearTargets() {
    // The current feature stays current although its highlight is removed with the targets.
    targets_.clear();
    highlightFeature(false);
}

void GFX_FeatureManager::displayPossibles() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_FeatureManager::displayPossibles");
    const int32_t n = static_cast<int32_t>(possibles_.size());
    for (int32_t k = 1; k <= n; ++k) {
        // Parts are filled from the back of the list: with three candidates, part 1 shows
        // possibles_[2] and part 3 shows possibles_[0]. The define leaves the part current, ready
        // for the marker.
        definePossiblePart(k);
        possibles_[static_cast<std::size_t>(n - k)]->drawMarker();
    }
}

void GFX_FeatureManager::makeFeatureMenu(V3_Popup& popup, int32_t /*tag*/) {
    // For a feature that is not a point the popup is left untouched, without even the cancel item.
    if (current_ == nullptr || !current_->isPointKind()) return;
    add_command_item(popup, "ID_PRESENTATION_MOVE_SELECTION_HERE", kMoveSelectionHere);
    add_command_item(popup, "ID_PRESENTATION_HANDLE_SELECTION_HERE", kHandleSelectionHere);
    popup.addSeparator();
    add_command_item(popup, "ID_PRESENTATION_CANCEL", kCancel);
}

// ---- Segments -------------------------------------------------------------------------------

void GFX_FeatureManager::makeFeatureSegment() {
    ensureRoot();
    // The name is used again, so the old segment has to go before the define.
    if (exists(featureSegmentName())) pelvane::VRG_delete_segment(featureSegmentName());
    define_child(root_name_, featureSegmentName());
    set(TAG, kFeatureAidTag);
    set(COLOUR, highlight_colour_);
    // The hidden state was lost with the old segment; without this, a redraw while highlighting is
    // off would show up.
    if (!highlighting_) set(VISIBILITY, kFeatureHidden);
}

void GFX_FeatureManager::makePossiblesSegment() {
    ensureRoot();
    if (exists(possiblesSegmentName())) pelvane::VRG_delete_segment(possiblesSegmentName());
    define_child(root_name_, possiblesSegmentName());
    set(COLOUR, highlight_colour_);
    set(MOVING, 1);
    set(TAG, kFeatureAidTag);
    if (!highlighting_) set(VISIBILITY, kFeatureHidden);
}

void GFX_FeatureManager::ensureDrawing() {
    if (!exists(root_name_)) makeFeatureSegment();
}

bool GFX_FeatureManager::openFeatureSegment() {
    ensureDrawing();
    // The root can exist without this segment, a case ensureDrawing does not repair; the caller
    // then draws nothing.
    if (!exists(featureSegmentName())) return false;
    makeFeatureSegment();
    return true;
}

// Makes the existing segment current with its contents kept, where openFeatureSegment puts an
// empty one in its place.
bool GFX_FeatureManager::openPossiblesSegment() const {
    if (!exists(possiblesSegmentName())) return false;
    gfx_goto_segment(possiblesSegmentName());
    return true;
}

void GFX_FeatureManager::definePossiblePart(int32_t k) {
    // Part k is numbered 100 + k, so k = 1 gives 101. An earlier part of that number is replaced,
    // and the new one is left current for drawing.
    const GFX_SegmentName part{root_name_[0], kPossiblesPart + k};
    if (!exists(possiblesSegmentName())) makePossiblesSegment();
    if (exists(part)) pelvane::VRG_delete_segment(part);
    define_child(possiblesSegmentName(), part);
    set(TAG, kFeatureAidTag);
    set(MOVING, 1);
    set(DISPLAY_CLASS, 2);
}

void GFX_FeatureManager::defineFeaturePart(int32_t k) {
    // Numbered 10 + k. Here k has to stay below 90, because 10 + 90 is 100, the number of the
    // possibles segment.
    const GFX_SegmentName part{root_name_[0], kFeaturePart + k};
    if (!exists(featureSegmentName())) makeFeatureSegment();
    if (exists(part)) pelvane::VRG_delete_segment(part);
    define_child(featureSegmentName(), part);
    set(MOVING, 1);
    set(TAG, kFeatureAidTag);
}

// Does not create the part: on false it is absent and the current segment has not been changed.
bool GFX_FeatureManager::openFeaturePart(int32_t k) const {
    const GFX_SegmentName part{root_name_[0], kFeaturePart + k};
    if (!exists(part)) return false;
    gfx_goto_segment(part);
    return true;
}

bool GFX_FeatureManager::openPossiblePart(int32_t k) const {
    const GFX_SegmentName part{root_name_[0], kPossiblesPart + k};
    if (!exists(part)) return false;
    gfx_goto_segment(part);
    return true;
}

}  // namespace krv
