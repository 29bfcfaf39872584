#pragma once
// The main form's undo and redo buttons, and the toggle buttons the
// graphics layer sets on a form by name.
// Implemented in graphics/managers/pending.cpp until the undo observer is built.
#include <cstdint>
#include <string_view>

namespace krv {

class GFX_CoreButtons {
public:
    static GFX_CoreButtons& instance();
    // The widgets of the form's "COREUNDOBUTTON" and "COREREDOBUTTON";
    // true when both exist.
    bool bind(int32_t form);
    int32_t undoWidget() const { return undo_widget_; }
    int32_t redoWidget() const { return redo_widget_; }

private:
    int32_t undo_widget_ = 0;
    int32_t redo_widget_ = 0;
};

// The form's toggle button of that name set on or off, when it has one.
void gfx_set_toggle_button(int32_t form, std::string_view name, bool on);

}  // namespace krv
