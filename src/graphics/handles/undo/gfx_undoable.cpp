/*
 * Pairs a database mark with the selection, current element, handle transform and interaction
 * mode, and gives them back when the mark is undone or redone. The constructor records the state
 * before an operation and setRedoState the one after it. undo and redo move the database first and
 * restore the screen only if that worked, since restoreState asks the database which recorded
 * elements still exist. The mode steps build their own order from the same protected helpers.
 */
#include "graphics/handles/undo/gfx_undoable.h"

#include "database/objects/undo/undoable_db_part.h"
#include "graphics/drawlist/krv_observable.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

// The elements of the list that still exist, in list order.
MUVO_ElementList existing_members(const MUVO_ElementList& list) {
    // The list itself keeps the position of the walk, so nothing inside the loop may start another
    // walk over the same list. The result gets fresh copies and shares no element with the
    // recorded list.
    MUVO_ElementList kept;
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        if (GFX_Undoable::stillExists(e)) kept.addObjectToList(e->objectCopy());
    }
    return kept;
}

}  // namespace

// A wrapper's own test tells only that it names an element; a deleted one
// must be asked of the database.
bool GFX_Undoable::stillExists(const MUVO_Element* element) {
    // The order of the tests matters: element() is dereferenced only once the wrapper is known to
    // be non-null and to name an element.
    return element != nullptr && element->exists() && element->element()->isValid();
}

int32_t GFX_Undoable::currentMode() {
    // existing() may give null, in which case the mode is recorded as NONE.
    const GFX_InteractionManager* manager = GFX_InteractionManager::existing();
    return manager != nullptr ? manager->currentMode() : interaction_mode::NONE;
}

// The caller owns the copy; a null element gives a null pointer, so optional elements need no test
// before the call.
std::unique_ptr<MUVO_Element> GFX_Undoable::copyOf(const MUVO_Element* element) {
    return std::unique_ptr<MUVO_Element>(element != nullptr ? element->objectCopy() : nullptr);
}

GFX_Undoable::GFX_Undoable(GFX_GraphicsManager* manager)
    : manager_(manager), interaction_mode_(currentMode()) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Undoable::GFX_Undoable");
    // dbMark dereferences this part, so it must be in place before any mark, undo or redo.
    setDBPart(std::make_unique<UndoableDBPart>());
    // Not the virtual form: a mode step's constructor records its own state
    // after this one.
    recordUndoState();
    error_ = MR_Message();
}

// The manager pointer is shared, not owned, while the current elements are duplicated. error_ is
// not carried over, so the copy starts without the other step's message.
GFX_Undoable::GFX_Undoable(const GFX_Undoable& other)
    : Undoable(),
      undo_selection_(other.undo_selection_),
      undo_current_(copyOf(other.undo_current_.get())),
      handle_transform_(other.handle_transform_),
      manager_(other.manager_),
      interaction_mode_(other.interaction_mode_),
      redo_selection_(other.redo_selection_),
      redo_current_(copyOf(other.redo_current_.get())),
      redo_handle_transform_(other.redo_handle_transform_),
      redo_recorded_(other.redo_recorded_) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Undoable::GFX_Undoable");
    setDBPart(std::make_unique<UndoableDBPart>(other.dbMark()));
}

GFX_Undoable::~GFX_Undoable() { const MTR_Entry trace(kGfxTraceChannel, "GFX_Undoable::~ GFX_Undoable"); }

void GFX_Undoable::recordSelection(MUVO_ElementList& list, std::unique_ptr<MUVO_Element>& current) {
    const GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    selection.getSelectedObjects(list);
    // The old current element is dropped first, so an empty selection always leaves current null,
    // whatever the selection object reports as its current element.
    current.reset();
    if (!list.empty()) current = copyOf(selection.currentElementElement());
}

void GFX_Undoable::recordUndoState() {
    handle_transform_ = manager_ != nullptr ? manager_->handleTransform() : D3_Transform();
    recordSelection(undo_selection_, undo_current_);
    interaction_mode_ = currentMode();
}

void GFX_Undoable::setUndoState() { recordUndoState(); }

// A further call overwrites the earlier after state. Until the flag is set here, restoreState uses
// the state from before the operation even for a redo.
void GFX_Undoable::setRedoState() {
    recordSelection(redo_selection_, redo_current_);
    redo_handle_transform_ = manager_ != nullptr ? manager_->handleTransform() : D3_Transform();
    redo_recorded_ = true;
}

bool GFX_Undoable::mark(const std::string& text) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Undoable::mark");
    const bool marked = dbMark().mark(text);
    if (!marked) error_ = dbMark().returnError();
    return marked;
}

void GFX_Undoable::reMark() {
    setClosed(true);
    // The text is copied first because description returns a reference to the string held by the
    // very mark that is about to be set again.
    const std::string text = description();
    mark(text);
}

bool GFX_Undoable::changedSinceMark() { return dbMark().changedSinceMark(); }
bool GFX_Undoable::clearMark() { return dbMark().clearMark(); }
const std::string& GFX_Undoable::description() const { return dbMark().description(); }

std::unique_ptr<Undoable> GFX_Undoable::copy() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Undoable::copy");
    return std::make_unique<GFX_Undoable>(*this);
}

const MR_Message& GFX_Undoable::dbUndoMessage() const { return dbMark().returnError(); }

bool GFX_Undoable::moveDatabase(bool forward) {
    const bool moved = forward ? dbMark().redo() : dbMark().undo();
    // The message is replaced only on failure; a successful move leaves an earlier one in place.
    if (!moved) error_ = dbUndoMessage();
    return moved;
}

void GFX_Undoable::restoreState(bool after) const {
    if (manager_ == nullptr) return;
    // For example, restoreState(true) with redo_recorded_ false gives back the undo selection,
    // current element and transform together, never a mixture of the two sides.
    const bool use_after = after && redo_recorded_;
    const MUVO_ElementList& list = use_after ? redo_selection_ : undo_selection_;
    const MUVO_Element* current = use_after ? redo_current_.get() : undo_current_.get();
    // A deleted current element becomes null, while the surviving members of the selection are
    // still restored.
    if (!stillExists(current)) current = nullptr;
    manager_->restoreSelection(existing_members(list), current, use_after ? redo_handle_transform_ : handle_transform_);
}

void GFX_Undoable::restoreInteractionMode() const {
    GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    if (interaction->currentMode() != interaction_mode_) interaction->switchToHandle(interaction_mode_);
}

bool GFX_Undoable::undo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Undoable::undo");
    // NAVIGATE is made current before the database moves. The observers are then notified, the
    // selection is given back, and only at the end does the step's own mode return.
    GFX_InteractionManager::instance()->switchToHandle(interaction_mode::NAVIGATE);
    if (!moveDatabase(false)) return false;
    KRV_Observable::instance()->Notify(nullptr);
    restoreState(false);
    restoreInteractionMode();
    return true;
}

bool GFX_Undoable::redo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Undoable::redo");
    GFX_InteractionManager::instance()->switchToHandle(interaction_mode::NAVIGATE);
    if (!moveDatabase(true)) return false;
    KRV_Observable::instance()->Notify(nullptr);
    restoreState(true);
    restoreInteractionMode();
    return true;
}

void GFX_Undoable::print(std::ostream& stream) const {
    stream << "GFX_Undoable: " << className() << '\n';
    stream << "   m_interactionMode " << interaction_mode_ << '\n';
    stream << "   Current mode      " << currentMode() << '\n';
    stream << "GFX_Undoable  " << description() << "\n   SIZE OF SELECTION : " << undo_selection_.size() << '\n';
    int count = 0;
    for (const MUVO_Element* e = undo_selection_.getFirst(); e != nullptr; e = undo_selection_.getNext()) {
        // Deleted elements are counted but not printed, so the numbers are positions in the
        // recorded selection: with the second of three gone, 1 and 3 appear.
        ++count;
        if (stillExists(e)) stream << "   element " << count << " is " << e->getDBName() << '\n';
    }
}

// The model editor adds no state of its own; recording, undo and redo are the base class's.
GFX_ME_Undoable::GFX_ME_Undoable(GFX_GraphicsManager* manager) : GFX_Undoable(manager) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_Undoable::GFX_ME_Undoable");
}

GFX_ME_Undoable::~GFX_ME_Undoable() = default;

}  // namespace krv
