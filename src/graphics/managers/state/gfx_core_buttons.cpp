/*
 * Finds gadgets of a form by name and drives the widgets behind them, keeping one shared pair of
 * widgets for undo and redo. bind() or set() supplies the pair; refresh() and the tooltip setters
 * then act on it and skip a widget that is 0. Sensitivity is read from the UndoManager at the
 * moment of the call, so refresh() has to run again whenever the stacks change.
 */
#include "graphics/managers/state/gfx_core_buttons.h"

#include "database/objects/undo/undo_manager.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The gadget of the form by name; 0 when there is none.
int32_t named_gadget(int32_t form, std::string_view name) {
    if (form == 0) return 0;
    bool found = false;
    int32_t gadget = 0;
    FSHGAD(form, name, found, gadget);
    return found ? gadget : 0;
}

}  // namespace

GFX_CoreButtons& GFX_CoreButtons::instance() {
    static GFX_CoreButtons buttons;
    return buttons;
}

// Both fields are overwritten even when the answer is false, so a form with just one of the
// buttons still has that one driven. Sensitivity is not touched until refresh() runs.
bool GFX_CoreButtons::bind(int32_t form) {
    undo_widget_ = gfx_find_gadget_widget(form, "COREUNDOBUTTON");
    redo_widget_ = gfx_find_gadget_widget(form, "COREREDOBUTTON");
    return undo_widget_ != 0 && redo_widget_ != 0;
}

void GFX_CoreButtons::set(int32_t undo_widget, int32_t redo_widget) {
    undo_widget_ = undo_widget;
    redo_widget_ = redo_widget;
    // The new widgets are stored before the clear, so whatever an observer does to the buttons in
    // answer to it, as GFX_UndoObserver::postClearAll() does, lands on them and not on the old
    // pair.
    UndoManager::instance().clearAll();
    refresh();
}

void GFX_CoreButtons::refresh() {
    const UndoManager& undo = UndoManager::instance();
    if (undo_widget_ != 0) kandor::UI_set_int(undo_widget_, kandor::property::kSensitive, undo.canUndo() ? 1 : 0);
    if (redo_widget_ != 0) kandor::UI_set_int(redo_widget_, kandor::property::kSensitive, undo.canRedo() ? 1 : 0);
}

void GFX_CoreButtons::setUndoText(std::string_view text) {
    if (undo_widget_ != 0 && !text.empty()) kandor::UI_set_char(undo_widget_, kandor::property::kTooltip, text);
}

void GFX_CoreButtons::setRedoText(std::string_view text) {
    if (redo_widget_ != 0 && !text.empty()) kandor::UI_set_char(redo_widget_, kandor::property::kTooltip, text);
}

int32_t gfx_find_gadget_widget(int32_t form, std::string_view name) {
    const int32_t gadget = named_gadget(form, name);
    return gadget != 0 ? HGETI1(gadget, gadget_word::WIDGET) : 0;
}

void gfx_set_toggle_button(int32_t form, std::string_view name, bool on) {
    if (const int32_t button = named_gadget(form, name); button != 0) FSGBTV(button, on);
}

void gfx_set_button_active(int32_t form, std::string_view name, bool active) {
    if (const int32_t button = named_gadget(form, name); button != 0) FSGBAS(button, active ? 1 : 0);
}

}  // namespace krv
