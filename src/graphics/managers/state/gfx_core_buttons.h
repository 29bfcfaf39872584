#pragma once
// The main form's undo and redo buttons, and the helpers that find a named
// gadget of a form and set a toggle or a button on it.
// Implemented in gfx_core_buttons.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

class GFX_CoreButtons {
public:
    static GFX_CoreButtons& instance();
    // The widgets of the form's "COREUNDOBUTTON" and "COREREDOBUTTON";
    // true when both exist.
    bool bind(int32_t form);
    // Both stored, the undo stacks emptied and the buttons refreshed.
    void set(int32_t undo_widget, int32_t redo_widget);
    // Each button sensitive exactly while its stack holds a step.
    void refresh();
    // The tooltips; an empty text leaves the button as it is.
    void setUndoText(std::string_view text);
    void setRedoText(std::string_view text);
    int32_t undoWidget() const { return undo_widget_; }
    int32_t redoWidget() const { return redo_widget_; }

private:
    int32_t undo_widget_ = 0;
    int32_t redo_widget_ = 0;
};

// The toolkit widget of the form's gadget of that name; 0 when there is none.
int32_t gfx_find_gadget_widget(int32_t form, std::string_view name);
// The form's toggle button of that name set on or off, when it has one.
void gfx_set_toggle_button(int32_t form, std::string_view name, bool on);
// The form's button of that name made active or not, when it has one.
void gfx_set_button_active(int32_t form, std::string_view name, bool active);

}  // namespace krv
