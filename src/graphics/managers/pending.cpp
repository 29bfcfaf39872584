// ---- Graphics layer start-up -------------------------------------------------------
// No graphics manager is built: there is nothing to start.
#include "graphics/managers/graphics_start.h"

namespace krv {

void gfx_module_start() {}

}  // namespace krv

// ---- Forms and views of the graphics object layer -------------------------------------
// No graphics object layer is built: nothing registers, and it has no views
// (the view registry's entries fall back to the forms layer, view_registry.cpp).
#include "graphics/managers/graphics_objects.h"

namespace krv {

void gfx_register_form(int32_t /*form*/, int32_t /*widget*/, int32_t /*form_type*/, std::string_view /*toolkit_name*/) {}
void gfx_register_gadget(int32_t /*gadget*/, int32_t /*widget*/, int32_t /*kind*/, std::string_view /*toolkit_name*/) {}
void gfx_main_form_hidden(int32_t /*main_form*/) {}
void gfx_main_form_set(int32_t /*main_form*/) {}
void gfx_view_kill(int32_t /*view*/) {}
void gfx_views_kill_all() {}
// No graphics toolbar exists yet: no button is one of its.
bool gfx_toolbar_button(int32_t /*button*/) { return false; }
// No graphics command table exists yet: a bound item runs no command.
void gfx_menu_tag(int32_t /*field*/, int32_t /*widget*/, int32_t /*item_kind*/, std::string_view /*name*/) {}

}  // namespace krv

// ---- The view commands' menu states ----------------------------------------------------
// No view command is bound to a menu field yet: there is no state to show.
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {

void V3_ViewRegistry::updateMenuStates() {}

}  // namespace krv
