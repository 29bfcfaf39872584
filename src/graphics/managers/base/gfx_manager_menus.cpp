// The manager's popups: the handle and feature menus its frame fills, the
// selection's context menu built from the item list, and the routing of
// value-form gadgets to the module-wide form that binds them.
#include <memory>
#include <string>

#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/graphical/gfx_selection_commands.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace krv {
namespace {

// Each menu request empties both the entry list and the popup, fills the popup and shows it. The
// frame writes the handle and feature menus straight into the popup, while a context menu is first
// collected in menu_items_ and then carried over entry by entry, command pointers included.
// Because the popup receives pointers taken from those entries, the list stays filled after show()
// and is emptied when the next menu starts. Value-form gadgets take a separate path, on which a
// form name found inside the gadget's name picks the form.
constexpr int32_t kNothingCommand = 188;
constexpr int32_t kDeselectAllCommand = 199;
constexpr int32_t kHideCommand = 202;
constexpr int32_t kRemoveFromDrawListCommand = 203;
constexpr int32_t kNoSubmenu = 0;

std::string menu_text(std::string_view key) { return gfx_resource_text(key, {}); }

std::unique_ptr<MenuItem> table_entry(std::string_view key, int32_t number) {
    return std::make_unique<MenuCommand>(menu_text(key), gfx_find_command(number), false);
}

}  // namespace

// The list keeps ownership, so the returned pointer is good until clearMenu() runs. With 5
// entries, indexes 0 to 4 give an entry, while -1 and 5 give null.
MenuItem* GFX_GraphicsManager::menuEntry(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(menu_items_.size())) return nullptr;
    return menu_items_[static_cast<std::size_t>(index)].get();
}

void GFX_GraphicsManager::clearMenu() { menu_items_.clear(); }

void GFX_GraphicsManager::showHandleMenu(V3_View* /*view*/) {
    clearMenu();
    popup_->clear();
    if (!GFX_SelectedObjects::instance().isEmpty()) {
        if (frame_ == nullptr) createFrameOfRef();
        // The second test covers a creation that yields no frame. The popup is then shown without
        // entries, as it is for an empty selection.
        if (frame_ != nullptr) frame_->makeHandleMenu(*popup_);
    }
    popup_->show();
}

void GFX_GraphicsManager::showFeatureMenu(V3_View* /*view*/) {
    clearMenu();
    popup_->clear();
    if (!GFX_SelectedObjects::instance().isEmpty()) {
        if (frame_ == nullptr) createFrameOfRef();
        if (frame_ != nullptr) frame_->makeFeatureMenu(*popup_, updateMovable() ? 1 : 0);
    }
    popup_->show();
}

// Appends in a fixed order without clearing: the object's own items, the shared selection items,
// then the object's tail. The count returned is that of the whole list, including entries that
// were there before the call. A null object adds nothing and gives 0.
int32_t GFX_GraphicsManager::fillContextMenu(GFX_Graphical* object) {
    if (object == nullptr) return 0;
    object->addContextMenuItems(menu_items_);
    makeSelectionContextMenu(object);
    object->addContextMenuTail(menu_items_);
    return static_cast<int32_t>(menu_items_.size());
}

void GFX_GraphicsManager::makeSelectionContextMenu(GFX_Graphical* object) {
    menu_items_.push_back(table_entry("ID_PRESENTATION_DE_SELECT_ALL", kDeselectAllCommand));
    if (auto* graphical = dynamic_cast<GFX_MUVOGraphicalObject*>(object)) {
        // This command is allocated for this one entry and passed with true, whereas table_entry
        // passes false with a command looked up in the command table. An object that fails the
        // cast has no held element to deselect, so it gets no such entry.
        menu_items_.push_back(std::make_unique<MenuCommand>(
            menu_text("ID_PRESENTATION_DE_SELECT_CURRENT"),
            new GFX_RemoveCurrentSelectionComm(this, graphical->heldElement()), true));
    }
    menu_items_.push_back(std::make_unique<MenuSeparator>());
    menu_items_.push_back(table_entry("ID_PRESENTATION_HIDE", kHideCommand));
    menu_items_.push_back(table_entry("ID_PRESENTATION_REMOVE_FROM_DRAW_LIST", kRemoveFromDrawListCommand));
    menu_items_.push_back(std::make_unique<MenuSeparator>());
}

void GFX_GraphicsManager::showSelectionPopup(V3_View* /*view*/, GFX_Graphical* object, bool with_select_string) {
    if (with_select_string) {
        // This item goes straight into the popup, so neither menu_items_ nor menuEntry knows of
        // it. A current object that is null or not a pipe element fails the cast and adds nothing.
        if (auto* pipe = dynamic_cast<MUVO_PipeElement*>(GFX_SelectedObjects::instance().currentObject())) {
            popup_->addItem(gfx_resource_text("ID_PRESENTATION_SELECT_STRING", {pipe->getAttribAsString("FULLTYPE")}),
                            gfx_find_command(kNothingCommand), editCommandCallback, true);
            popup_->addSeparator();
        }
    }
    fillContextMenu(object);
    // Holds the id of the open pull-right, or kNoSubmenu at the top level. The entries A, start S,
    // B, end, C put A, S and C at the top and B under S.
    int32_t submenu = kNoSubmenu;
    for (const std::unique_ptr<MenuItem>& item : menu_items_) {
        if (item->isSeparator()) {
            if (submenu != kNoSubmenu) {
                popup_->addSeparatorTo(submenu);
            } else {
                popup_->addSeparator();
            }
        } else if (item->isStartSub()) {
            submenu = submenu != kNoSubmenu ? popup_->addPullrightTo(submenu, item->text, true)
                                            : popup_->addPullright(item->text, true);
        } else if (item->isEndSub()) {
            submenu = kNoSubmenu;
        } else if (submenu != kNoSubmenu) {
            popup_->addItemTo(submenu, item->text, item->command(), editCommandCallback, true);
        } else {
            popup_->addItem(item->text, item->command(), editCommandCallback, true);
        }
    }
}

void GFX_GraphicsManager::showContextMenu(GFX_Graphical* object, bool with_select_string) {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.update();
    clearMenu();
    popup_->clear();
    showSelectionPopup(registry.currentView(), object, with_select_string);
    popup_->show();
}

void GFX_GraphicsManager::bindValueFormGadget(int32_t /*form*/, int32_t gadget, std::string_view name) {
    // The first name found decides: a gadget of the position form may name
    // the offset form too.
    struct Binding {
        std::string_view form;
        // A function pointer, so building the table calls no instance(); a form is fetched once
        // its name has matched.
        GFX_SetValue& (*instance)();
    };
    static const Binding kBindings[] = {
        {"GFXSETCONSTRAINEDMOVE", [] () -> GFX_SetValue& { return GFX_SetConstrainedMove::instance(); }},
        {"GFXSETDIRECTION", [] () -> GFX_SetValue& { return GFX_SetDirection::instance(); }},
        {"GFXSETPOSITION", [] () -> GFX_SetValue& { return GFX_SetPosition::instance(); }},
        {"GFXSETOFFSET", [] () -> GFX_SetValue& { return GFX_SetOffset::instance(); }},
        {"GFXSETROTATION", [] () -> GFX_SetValue& { return GFX_SetAngle::instance(); }},
        {"GFXSETINCREMENT", [] () -> GFX_SetValue& { return GFX_SetIncrement::instance(); }},
        {"GFXSETLEGLENGTH", [] () -> GFX_SetValue& { return GFX_SetLegLength::instance(); }},
        {"GFXSETANGLE", [] () -> GFX_SetValue& { return GFX_SetAngle::instance(); }},
        {"GFXSETDISTANCE", [] () -> GFX_SetValue& { return GFX_SetDistance::instance(); }},
        {"GFXSETSLOPEANGLE", [] () -> GFX_SetValue& { return GFX_SetSlopeAngle::instance(); }},
    };
    for (const Binding& binding : kBindings) {
        // The match is case-sensitive and may sit anywhere in the name. A name that contains none
        // of the forms binds nothing.
        if (name.find(binding.form) != std::string_view::npos) {
            binding.instance().bindGadget(gadget, name);
            return;
        }
    }
}

void GFX_GraphicsManager::refreshIncrementForm() { GFX_SetIncrement::instance().display(); }

}  // namespace krv
