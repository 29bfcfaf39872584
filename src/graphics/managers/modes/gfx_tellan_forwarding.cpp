// The Tellan manager's operations that act on its current sub-manager,
// with the same arguments and result.
#include "graphics/managers/modes/gfx_tellan_graphics_manager.h"

namespace krv {

// current_ is dereferenced unchecked in these operations. The constructor points it at the
// draw-list manager, the two use...Manager methods move it between the sub-managers, and the
// destructor nulls it, so a call is valid only between construction and destruction. The target is
// looked up again at each call, and nothing here remembers which sub-manager took an earlier one.
void GFX_Tellan_GraphicsManager::redrawHandle(V3_View* view) { current_->redrawHandle(view); }

void GFX_Tellan_GraphicsManager::setAxisLength(double length) { current_->setAxisLength(length); }

void GFX_Tellan_GraphicsManager::showFeatureMenu(V3_View* view) { current_->showFeatureMenu(view); }

// A hit in pickHandle has already made the section planes current, so a drag started after it goes
// to them. On a miss, the drag goes to whichever sub-manager was current before.
bool GFX_Tellan_GraphicsManager::StartDragHandle(int32_t x, int32_t y, V3_View* view) {
    return current_->StartDragHandle(x, y, view);
}

// This reaches the sub-manager that started the drag only if current_ has not changed since
// StartDragHandle.
void GFX_Tellan_GraphicsManager::StopDragHandle() { current_->StopDragHandle(); }

// A move is a cycle of start, makeMove steps and endMove or quitMove, each sent on separately.
// Switching sub-managers inside the cycle would start the move in one and end it in the other.
void GFX_Tellan_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag, const D3_Point& start,
                                           const GFX_Movemode* second, const D3_Vector& vector) {
    current_->startMove(mode, flag, start, second, vector);
}

void GFX_Tellan_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag) { current_->startMove(mode, flag); }

// This goes to the current sub-manager, whereas setRotation calls startRotate on the section
// planes whichever one is current.
void GFX_Tellan_GraphicsManager::startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) {
    current_->startRotate(rotation, flag, axis);
}

void GFX_Tellan_GraphicsManager::makeMove(double* value, V3_View* view) { current_->makeMove(value, view); }

// The point and vector overloads stay separate so that a position is never handed on as a
// displacement.
void GFX_Tellan_GraphicsManager::makeMove(const D3_Vector& vector, V3_View* view) { current_->makeMove(vector, view); }

void GFX_Tellan_GraphicsManager::makeMove(const D3_Point& position, V3_View* view) {
    current_->makeMove(position, view);
}

void GFX_Tellan_GraphicsManager::makeMove(V3_View* view) { current_->makeMove(view); }

void GFX_Tellan_GraphicsManager::endMove() { current_->endMove(); }

void GFX_Tellan_GraphicsManager::quitMove() { current_->quitMove(); }

void GFX_Tellan_GraphicsManager::nudgeMove(double direction, V3_View* view) { current_->nudgeMove(direction, view); }

void GFX_Tellan_GraphicsManager::quitHandleEvent() { current_->quitHandleEvent(); }

// Only the current sub-manager is asked. The switching methods make the same call on the outgoing
// one before they change current_.
void GFX_Tellan_GraphicsManager::ClearSelection() { current_->ClearSelection(); }

int32_t GFX_Tellan_GraphicsManager::fillContextMenu(GFX_Graphical* object) { return current_->fillContextMenu(object); }

void GFX_Tellan_GraphicsManager::makeSelectionContextMenu(GFX_Graphical* object) {
    current_->makeSelectionContextMenu(object);
}

// startBoxSelect made the draw list current, so the end of the box reaches the manager that began
// it, unless a press or a picked handle has switched to the section planes in between.
void GFX_Tellan_GraphicsManager::endBoxSelect(int32_t x, int32_t y, V3_View* view, bool extend, bool subtract) {
    current_->endBoxSelect(x, y, view, extend, subtract);
}

bool GFX_Tellan_GraphicsManager::stopBoxPopup(int32_t x, int32_t y, V3_View* view, bool extend, bool subtract) {
    return current_->stopBoxPopup(x, y, view, extend, subtract);
}

// The cube operations make no switch to the draw list first: the call goes to whichever
// sub-manager the last press, handle pick or box selection left current.
void GFX_Tellan_GraphicsManager::selectInCube(V3_View* view) { current_->selectInCube(view); }

void GFX_Tellan_GraphicsManager::setCubeVisible(bool visible) { current_->setCubeVisible(visible); }

void GFX_Tellan_GraphicsManager::endCubeSelect(bool keep) { current_->endCubeSelect(keep); }

bool GFX_Tellan_GraphicsManager::selectItem(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) {
    return current_->selectItem(x, y, view, extend, menu_pick);
}

// The sub-manager was chosen at the press, not from x and y here. A press on a plane that is
// released over a model segment still ends in the section-plane manager.
void GFX_Tellan_GraphicsManager::StopSelect(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) {
    current_->StopSelect(x, y, view, extend, menu_pick);
}

void GFX_Tellan_GraphicsManager::SwitchFeatureHighlighting() { current_->SwitchFeatureHighlighting(); }

void GFX_Tellan_GraphicsManager::reselect() { current_->reselect(); }

void GFX_Tellan_GraphicsManager::discardSelection(bool keep) { current_->discardSelection(keep); }

void GFX_Tellan_GraphicsManager::boxSelectWhole(bool wholly) { current_->boxSelectWhole(wholly); }

void GFX_Tellan_GraphicsManager::hideOrRemoveSelection(bool hide) { current_->hideOrRemoveSelection(hide); }

// The setting goes to one sub-manager only, and a switch does not carry it over. isWhollyWithin
// likewise answers for the current one alone.
void GFX_Tellan_GraphicsManager::setWhollyWithin(bool wholly) { current_->setWhollyWithin(wholly); }

void GFX_Tellan_GraphicsManager::clipToSelectCube() { current_->clipToSelectCube(); }

void GFX_Tellan_GraphicsManager::selectAllWithCube() { current_->selectAllWithCube(); }

void GFX_Tellan_GraphicsManager::selectAll() { current_->selectAll(); }

void GFX_Tellan_GraphicsManager::setCubeHandles(bool wire) { current_->setCubeHandles(wire); }

bool GFX_Tellan_GraphicsManager::isWhollyWithin() { return current_->isWhollyWithin(); }

D3_Transform GFX_Tellan_GraphicsManager::handleTransform() { return current_->handleTransform(); }

void GFX_Tellan_GraphicsManager::remakeHandle(V3_View* view, const D3_Transform& transform) {
    current_->remakeHandle(view, transform);
}

void GFX_Tellan_GraphicsManager::makeHandleOnItem(V3_View* view) { current_->makeHandleOnItem(view); }

void GFX_Tellan_GraphicsManager::clearHandles() { current_->clearHandles(); }

void GFX_Tellan_GraphicsManager::setTemporaryHandleOnly(bool handle_only) {
    current_->setTemporaryHandleOnly(handle_only);
}

void GFX_Tellan_GraphicsManager::cancelBoxSelect() { current_->cancelBoxSelect(); }

void GFX_Tellan_GraphicsManager::quitAndResetViews() { current_->quitAndResetViews(); }

// The section-plane event state calls this once a press has ended, so the cursor is set by the
// sub-manager which that press made current.
void GFX_Tellan_GraphicsManager::updateCursor(V3_View* view) { current_->updateCursor(view); }

void GFX_Tellan_GraphicsManager::showPickedName(int32_t x, int32_t y, V3_View* view) {
    current_->showPickedName(x, y, view);
}

void GFX_Tellan_GraphicsManager::showSelectionPopup(V3_View* view, GFX_Graphical* object, bool with_select_string) {
    current_->showSelectionPopup(view, object, with_select_string);
}

MUVO_Element* GFX_Tellan_GraphicsManager::setCurrentElement() { return current_->setCurrentElement(); }

void GFX_Tellan_GraphicsManager::showContextMenu(GFX_Graphical* object, bool with_select_string) {
    current_->showContextMenu(object, with_select_string);
}

void GFX_Tellan_GraphicsManager::dragPositionTo(bool handle_only, const GFX_Movemode* mode, int32_t feature_pick_mode) {
    current_->dragPositionTo(handle_only, mode, feature_pick_mode);
}

// The axis comes first here, but second in startRotate, dragRotateTo and fixRotateTo. Both
// parameters have the same type, so the compiler does not catch a swap.
void GFX_Tellan_GraphicsManager::setDirection(const GFX_Movemode* axis, const GFX_Movemode* rotation) {
    current_->setDirection(axis, rotation);
}

void GFX_Tellan_GraphicsManager::dragRotateTo(bool handle_only, const GFX_Movemode* rotation, const GFX_Movemode* axis,
                                              int32_t feature_pick_mode) {
    current_->dragRotateTo(handle_only, rotation, axis, feature_pick_mode);
}

// The mode is a reference here and must exist. The operations that take a mode by pointer hand it
// on unchecked, null included.
void GFX_Tellan_GraphicsManager::setConstrainedMove(const GFX_Movemode& mode) { current_->setConstrainedMove(mode); }

void GFX_Tellan_GraphicsManager::fixPosition(bool handle_only, const GFX_Movemode* mode, const D3_Point& position) {
    current_->fixPosition(handle_only, mode, position);
}

void GFX_Tellan_GraphicsManager::fixPositionTo(bool handle_only, const GFX_Movemode* mode) {
    current_->fixPositionTo(handle_only, mode);
}

void GFX_Tellan_GraphicsManager::setPosition(bool absolute, double value) { current_->setPosition(absolute, value); }

void GFX_Tellan_GraphicsManager::fixRotateTo(bool handle_only, const GFX_Movemode* rotation, const GFX_Movemode* axis) {
    current_->fixRotateTo(handle_only, rotation, axis);
}

// The frame comes from the current sub-manager, so calls made before and after a switch are
// answered by different managers.
GFX_FrameOfRef* GFX_Tellan_GraphicsManager::createFrameOfRef() { return current_->createFrameOfRef(); }

}  // namespace krv
