// Menu fields bound by the tag of their callback text, and the gadgets and
// forms named "GFX..." handed to the current mode's manager.
#include <string_view>

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/graphics_objects.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {
namespace {

// The group letter and a separator come first; shorter texts have no tag.
constexpr std::size_t kTagStart = 2;

std::string_view after_prefix(std::string_view text) {
    return text.size() > kTagStart ? text.substr(kTagStart) : std::string_view{};
}

void bind_value_form_gadget(int32_t element, int32_t widget, std::string_view name) {
    const std::string_view rest = after_prefix(name);
    if (!rest.starts_with("GFX")) return;
    if (GFX_GraphicsManager* manager = gfx_current_manager()) manager->bindValueFormGadget(element, widget, rest);
}

}  // namespace

void gfx_menu_tag(int32_t field, int32_t widget, int32_t /*item_kind*/, std::string_view text) {
    if (text.empty()) return;
    const std::string_view tag = after_prefix(text);
    switch (text.front()) {
        case 'E': GFX_CommandTable::instance().bindEditTag(field, widget, tag); break;
        case 'S': GFX_CommandTable::instance().bindSettingsTag(field, widget, tag); break;
        case 'V': V3_ViewRegistry::instance().bindMenuField(field, widget, tag); break;
        default: break;
    }
}

void gfx_register_gadget(int32_t gadget, int32_t widget, int32_t /*kind*/, std::string_view name) {
    bind_value_form_gadget(gadget, widget, name);
}

void gfx_register_form(int32_t form, int32_t widget, int32_t /*form_type*/, std::string_view name) {
    bind_value_form_gadget(form, widget, name);
}

void gfx_noop(int32_t /*ignored*/) {}

}  // namespace krv
