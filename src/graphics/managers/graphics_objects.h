#pragma once
// What the forms layer tells the graphics object layer: the forms and
// gadgets it controls, its 3D views' events, the main form's swaps, and
// the buttons the graphics toolbar may act on, and the menu items bound to
// its commands.
// Implemented in entry/ (menu_tags.cpp, toolbar_buttons.cpp,
// main_form_entries.cpp); the 3D views' entries in views/view_registry.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

void gfx_register_form(int32_t form, int32_t widget, int32_t form_type, std::string_view toolkit_name);
void gfx_register_gadget(int32_t gadget, int32_t widget, int32_t kind, std::string_view toolkit_name);
void gfx_main_form_hidden(int32_t main_form);
void gfx_main_form_set(int32_t main_form);
void gfx_view_event(int32_t view, int32_t code);
void gfx_view_kill(int32_t view);
void gfx_views_kill_all();
// A pressed button without a callback: true when its name is one of the
// graphics toolbar's and the toolbar acted.
bool gfx_toolbar_button(int32_t button);
// A menu field's item bound by its callback text (item kinds 0 command, 1
// toggle, 2 separator, 3 pull-right are not looked at): a text beginning
// "E", "S" or "V" binds it to the edit, settings or view command that the
// text after its first two characters tags; any other keeps its callback.
void gfx_menu_tag(int32_t field, int32_t widget, int32_t item_kind, std::string_view callback_text);
// The module's command cases that have nothing to do here.
void gfx_noop(int32_t ignored);

}  // namespace krv
