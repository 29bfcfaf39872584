// The entries graphical objects add to the selection's context menu:
// selecting an ancestor, what is connected or attached, the straight leg,
// the handle choices of pipe components and the steps of section planes.
#include <memory>
#include <string>
#include <string_view>

#include "database/dictionary/element_types.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/commands/section_plane_commands.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/graphical/gfx_selection_commands.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "platform/kandor/resource_texts.h"

namespace krv {
namespace {

int32_t menu_size(const GFX_MenuItems& menu) { return static_cast<int32_t>(menu.size()); }

std::string resource(std::string_view key) { return kandor::UI_get_resource_string(key); }

// The entry takes over the command it is given, so callers pass a fresh one and keep no pointer to
// it.
void add_entry(GFX_MenuItems& menu, std::string text, Command* command) {
    menu.push_back(std::make_unique<MenuCommand>(std::move(text), command, true));
}

void add_separator(GFX_MenuItems& menu) { menu.push_back(std::make_unique<MenuSeparator>()); }

// The number of members of the element's owner, counted no further than
// what the answer needs.
int32_t sibling_count(const MUVO_Element& element, int32_t enough) {
    // The wrappers that owner(), firstMember() and nextElement() hand back belong to the caller,
    // so each goes straight into a unique_ptr. An element without an owner counts as 0, not as 1
    // for itself.
    const std::unique_ptr<MUVO_Element> owner(element.owner());
    if (owner == nullptr) return 0;
    int32_t count = 0;
    // nextElement() is asked before reset frees the member it is asked of, so the walk never steps
    // from a deleted wrapper. With enough = 3 and five members it stops at 3; with two members it
    // runs to the end and gives 2. The element itself is among those counted.
    for (std::unique_ptr<MUVO_Element> member(owner->firstMember()); member != nullptr && count < enough;
         member.reset(member->nextElement())) {
        ++count;
    }
    return count;
}

}  // namespace

// Adds one entry for each ancestor, nearest first, by asking each ancestor in turn for its own
// until none is left. The builders of the plain, pipe and structure menus share it and open and
// close the submenu around the call themselves.
void GFX_MUVOGraphicalObject::addAncestorEntries(GFX_MenuItems& menu) {
    MUVO_Element* own = element();
    if (own == nullptr) return;
    GFX_GraphicsManager* manager = gfx_current_manager();
    for (std::unique_ptr<MUVO_Element> ancestor(own->getAncestor(NOUN_WORL)); ancestor != nullptr;
         ancestor.reset(ancestor->getAncestor(NOUN_WORL))) {
        const std::string text = ancestor->getAttribAsString("TYPE") + "  " + ancestor->getAttribAsString("FLNM");
        // The command copies the ancestor in its constructor, so the loop may free this wrapper on
        // the next step while the entry lives on.
        add_entry(menu, text, new GFX_SelectAncestor(manager, ancestor.get()));
    }
}

int32_t GFX_MUVOGraphicalObject::addContextMenuItems(GFX_MenuItems& menu) {
    MUVO_Element* own = element();
    // This lookup only tests whether there is an ancestor. Without one the submenu would open
    // empty, so nothing is added, not even the separator. addAncestorEntries starts its own walk
    // from the element again.
    const std::unique_ptr<MUVO_Element> ancestor(own != nullptr ? own->getAncestor(NOUN_WORL) : nullptr);
    if (ancestor == nullptr) return menu_size(menu);
    menu.push_back(std::make_unique<MenuStartSub>(resource("ID_PRESENTATION_SELECT")));
    addAncestorEntries(menu);
    menu.push_back(std::make_unique<MenuEndSub>());
    add_separator(menu);
    // The result is the length of the whole menu, including what was in it before the call, not
    // the number of entries added here.
    return menu_size(menu);
}

int32_t GFX_MUVOGraphicalObject::addContextMenuTail(GFX_MenuItems& menu) { return menu_size(menu); }

int32_t GFX_MUVOGraphicalPipeObject::addContextMenuItems(GFX_MenuItems& menu) {
    // The cast also gives null for a null element, so this one test covers both an object without
    // an element and one whose element is no pipe element.
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element());
    if (pipe == nullptr) return menu_size(menu);
    GFX_GraphicsManager* manager = gfx_current_manager();
    // No ancestor is needed to open this submenu, unlike the plain object's: the connected and leg
    // entries fill it in any case. MenuStartSub and MenuEndSub must stay paired, or later entries
    // would land inside the submenu.
    menu.push_back(std::make_unique<MenuStartSub>(resource("ID_PRESENTATION_SELECT")));
    add_entry(menu, resource("ID_PRESENTATION_CONNECTED"), new GFX_SelectConnected(manager, pipe));
    add_entry(menu, resource("ID_PRESENTATION_LEG"), new GFX_SelectLeg(manager, pipe));
    add_separator(menu);
    addAncestorEntries(menu);
    menu.push_back(std::make_unique<MenuEndSub>());
    add_separator(menu);
    return menu_size(menu);
}

// Offers the change between the constrained and the 3D handle. It uses existing() so that building
// a menu does not bring the interaction manager into being.
int32_t GFX_MUVOGraphicalPipeObject::addContextMenuTail(GFX_MenuItems& menu) {
    GFX_InteractionManager* interaction = GFX_InteractionManager::existing();
    if (dynamic_cast<const MUVO_PipeElement*>(element()) == nullptr || interaction == nullptr) return menu_size(menu);
    // With a single mode there is no other handle to change to. A pipe component that allows modes
    // 5 and 2 passes: in mode 5 it gets the 3D entry, in mode 2 the constrained one, and in any
    // other mode, such as navigate, neither.
    if (interaction->getAvailableModesCurrentSelectionSet().size() <= 1) return menu_size(menu);
    if (interaction->currentMode() == interaction_mode::PIPE_COMPONENT) {
        add_entry(menu, "Use 3D Handle", new GFX_SwitchToDifferentHandle(interaction_mode::MODEL_EDITOR));
        add_separator(menu);
    } else if (interaction->currentMode() == interaction_mode::MODEL_EDITOR) {
        add_entry(menu, "Use Constrained Handle", new GFX_SwitchToDifferentHandle(interaction_mode::PIPE_COMPONENT));
        add_separator(menu);
    }
    return menu_size(menu);
}

int32_t GFX_MUVOGraphicalStruObject::addContextMenuItems(GFX_MenuItems& menu) {
    const MUVO_Element* structure = dynamic_cast<const MUVO_StruElement*>(element());
    if (structure == nullptr) return menu_size(menu);
    menu.push_back(std::make_unique<MenuStartSub>(resource("ID_PRESENTATION_SELECT")));
    // The same command serves pipes and structures, since it takes any element and leaves it to
    // the current manager to find what belongs to it. There is no leg entry here, because
    // GFX_SelectLeg accepts pipe elements only.
    add_entry(menu, resource("ID_PRESENTATION_ATTACHED"), new GFX_SelectConnected(gfx_current_manager(), structure));
    add_separator(menu);
    addAncestorEntries(menu);
    menu.push_back(std::make_unique<MenuEndSub>());
    add_separator(menu);
    return menu_size(menu);
}

int32_t GFX_MUVOGraphicalSPObject::addContextMenuItems(GFX_MenuItems& menu) {
    const MUVO_Element* section = element();
    const DB_Noun* type = section != nullptr ? section->getDBType() : nullptr;
    // The commands act on the current mode's section-plane manager, which
    // they find when they run. The entries own them: nothing else keeps
    // them.
    if (type == NOUN_SPLA) {
        add_entry(menu, resource("ID_PRESENTATION_EDIT_STEPS"), new GFX_InternalEditSPComm());
        add_separator(menu);
    } else if (type == NOUN_WPOS) {
        add_entry(menu, resource("ID_PRESENTATION_INSERT_STEP_AFTER"), new GFX_InsertStepAfterSPComm());
        add_entry(menu, resource("ID_PRESENTATION_INSERT_STEP_BEFORE"), new GFX_InsertStepBeforeSPComm());
        // A plane keeps at least two vertices.
        if (sibling_count(*section, 3) > 2) {
            add_entry(menu, resource("ID_PRESENTATION_DELETE_STEP"), new GFX_DeleteStepSPComm());
        }
        add_entry(menu, resource("ID_PRESENTATION_EXIT"), new GFX_WholeEditSPComm());
    } else {
        return 0;
    }
    return menu_size(menu);
}

}  // namespace krv
