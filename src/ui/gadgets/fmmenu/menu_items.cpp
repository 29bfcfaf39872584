// The toolkit items of a menu's fields: made when the menu is about to
// open, destroyed or forgotten when the menu changes.
#include <algorithm>
#include <vector>

#include "graphics/managers/graphics_objects.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"

namespace krv {
namespace {

// Makes toolkit items from menu fields and forgets or destroys them again. FZBMNU runs when a menu
// is about to open and has FZBMFL make an item for each field whose WIDGET word is 0, so that word
// decides what is still to be built. Changes to a menu go through FZUNMF or FZUNMN, which set the
// words back to 0. The ItemKind value tells gfx_menu_tag which sort of item it is given.
enum ItemKind : int32_t { kCommandItem = 0, kToggleItem = 1, kSeparatorItem = 2, kPullRightItem = 3 };

// Menus may open each other in a ring (each a pull-right of the other), so
// every menu is forgotten once.
void forget_items(int32_t menu, std::vector<int32_t>& seen) {
    if (!is_menu(menu) || std::find(seen.begin(), seen.end(), menu) != seen.end()) return;
    seen.push_back(menu);
    for (const int32_t field : menu_fields_from(menu, 0)) {
        HPUTI1(field, menu_field_word::WIDGET, 0);
        forget_items(FQUMFS(field), seen);
    }
    HPUTI1(menu, menu_word::BUILT, 0);
}

}  // namespace

void FZBMFL(int32_t parent_widget, int32_t field) {
    if (!HQEXST(field) || HQTYPE(field) != forms_kind::MENUFIELD) return;
    const std::string type(trim_right(forms_string(field, menu_field_string::TYPE)));
    const std::string label = forms_string(field, menu_field_string::LABEL);
    const std::string name = toolkit_name(field);
    int32_t widget = 0;
    ItemKind kind = kCommandItem;
    if (type == "SEPARATOR") {
        widget = kandor::UIAMNS(parent_widget, name);
        kind = kSeparatorItem;
    } else if (type == "MENU") {
        widget = kandor::UIAPLR(parent_widget, field, name, label);
        kind = kPullRightItem;
    } else if (type == "TOGGLE") {
        widget = kandor::UIAMNT(parent_widget, field, name, label, 0);
        // The item is made with state 0, so a toggle that is on has to be set afterwards.
        if (widget != 0 && FQUMFT(field)) kandor::UISTIN(widget, widget_property::VALUE, 1);
        kind = kToggleItem;
    } else {
        // Every other type word, such as CALLBACK, FORM, HELP or WINDOW, gets a plain command
        // item; the types differ only when FUSMNU handles the pick.
        widget = kandor::UIAMNI(parent_widget, field, name, label);
    }
    // Stored even when it is 0, so a field whose item could not be made is tried again at the next
    // FZBMNU.
    FSTMFW(field, widget);
    if (widget == 0) return;
    if (!FQUMFA(field)) kandor::UISTIN(widget, widget_property::SENSITIVE, 0);
    if (!FQUMFV(field)) kandor::UISTIN(widget, widget_property::MAPPED, 0);
    if (FQUMFC(field) != 0) {
        gfx_menu_tag(field, widget, kind, trim_right(forms_string(field, menu_field_string::ACTION)));
    }
}

void FZBMNU(int32_t parent_widget, int32_t menu) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZBMNU");
    if (!is_menu(menu)) return;
    for (const int32_t field : menu_fields_from(menu, 0)) {
        // Skipping fields that have an item lets a menu open repeatedly without doubling its
        // entries.
        if (FQUMFW(field) == 0) FZBMFL(parent_widget, field);
    }
    HPUTI1(menu, menu_word::BUILT, 1);
}

void FZUNMN(int32_t menu) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZUNMN");
    std::vector<int32_t> seen;
    forget_items(menu, seen);
}

void FZUNMF(int32_t menu, int32_t first_field) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZUNMF");
    if (!HQEXST(menu)) return;
    bool reached = first_field == 0;
    // The menu itself counts as seen. Otherwise a submenu leading back to it would also zero the
    // widgets of the fields before first_field, whose items still exist, and the next build would
    // make them twice.
    std::vector<int32_t> seen{menu};
    for (const int32_t field : menu_fields_from(menu, 0)) {
        if (field == first_field) reached = true;
        if (!reached) continue;
        FDLMFI(field);
        // Submenu items were made under this field's widget, just destroyed, so their handles are
        // only forgotten.
        forget_items(FQUMFS(field), seen);
    }
    if (is_menu(menu)) HPUTI1(menu, menu_word::BUILT, 0);
}

void FZUMFW(int32_t menu) {
    if (!HQEXST(menu)) return;
    // Forgets this menu's own widgets without destroying them; submenus and the BUILT word are
    // left as they are.
    for (const int32_t field : menu_fields_from(menu, 0)) HPUTI1(field, menu_field_word::WIDGET, 0);
}

}  // namespace krv
