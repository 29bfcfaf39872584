// The fields of a menu (or of a menu bar): checked, named, linked in place,
// read and set by name or label, and cleared from a field on.
#include <limits>
#include <string>

#include "platform/kandor/gadget_widgets.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "language/macro/macro_errors.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menu_codes.h"
#include "ui/gadgets/fmmenu/menus.h"

namespace krv {
namespace {

// Adds, finds, changes and removes the fields of a menu or bar. Both ways of adding run through
// add_field: FZCKMF checks the names and finds the position, a submenu is made when the type asks
// for one, and FZINMF creates and links the field. Look-ups by name or label go through field_by,
// and walks over a whole menu through menu_fields_from. Fields and their toolkit items live apart,
// so a change here also drops the items it makes stale and clears the menu's BUILT word, for
// FZBMNU to make them later.
constexpr std::string_view kSeparatorType = "SEPARATOR";
constexpr std::string_view kGeneratedPrefix = "**";

int32_t field_by(int32_t menu, std::string_view text, int32_t index) {
    // Empty text finds nothing, even if a field's string is blank. An unnamed new field therefore
    // passes the name check in FZCKMF and gets its name in FZINMF.
    if (text.empty()) return 0;
    return FSHMFS(menu, narrow<int32_t>(text.size()), text, index);
}

void link_field(int32_t field, int32_t menu, std::string_view position_word, int32_t position_field) {
    if (position_word == kAppend) {
        HINSEL(field, menu, forms_tree::kLastChild);
    } else if (position_word == kAfter && position_field != 0) {
        HINSEL(field, position_field, forms_tree::kNextSibling);
    } else if (position_word == kBefore && position_field != 0) {
        HINSEL(field, position_field, forms_tree::kPreviousSibling);
    } else {
        // Also the way out for kAfter and kBefore without a position field: the new field then
        // becomes the menu's first.
        HINSEL(field, position_field != 0 ? position_field : menu, forms_tree::kFirstChild);
    }
}

}  // namespace

// Lists the fields in the order FZNXMB gives them, from first to the end; 0 takes them all, and a
// first that is not in the menu gives an empty list. The result is a copy of the handles, so
// callers can delete fields while going through it.
std::vector<int32_t> menu_fields_from(int32_t menu, int32_t first) {
    std::vector<int32_t> fields;
    bool flag = false;
    int32_t field = 0;
    bool collecting = first == 0;
    for (FZNXMB(menu, forms_kind::MENUFIELD, flag, field); flag; FZNXMB(menu, forms_kind::MENUFIELD, flag, field)) {
        if (field == first) collecting = true;
        if (collecting) fields.push_back(field);
    }
    return fields;
}

namespace {

using FieldSetter = void (*)(int32_t field, int32_t flag, int32_t update);

// A flag set on the named field; on a separator, the separator's own flag
// stays off its item and the fields up to the next separator follow it.
bool set_group_flag(int32_t menu, std::string_view name, int32_t index, bool value, FieldSetter setter) {
    const int32_t field = field_by(menu, name, index);
    if (field == 0) return false;
    const int32_t flag = value ? 1 : 0;
    if (!field_has_type(field, kSeparatorType)) {
        setter(field, flag, 1);
        return true;
    }
    // An update of 0 changes only the separator's word. For separator, A, B, separator, C,
    // switching off the first separator switches off A and B on screen as well, while C keeps its
    // flag.
    setter(field, flag, 0);
    for (const int32_t member : FZMFGP(field)) setter(member, flag, 1);
    return true;
}

}  // namespace

void FZCKMF(int32_t menu, std::string_view name, std::string_view label, std::string_view position_name,
            int32_t& position_field, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZCKMF");
    position_field = 0;
    result = 0;
    if (!HQEXST(menu)) return;
    if (is_menu(menu)) FZMNDF(menu, "");
    if (field_by(menu, name, menu_field_string::NAME) != 0) {
        result = menu_error(kMenuNotDefined, {});
        return;
    }
    // Labels must be unique only within a bar; a menu may hold the same label twice.
    if (HQTYPE(menu) == forms_kind::BAR && field_by(menu, label, menu_field_string::LABEL) != 0) {
        result = menu_error(kMenuLabelTwice, {"'" + std::string(label) + "'", toolkit_name(menu)});
        return;
    }
    // Without a position name the position field stays 0, which is no error; a name that is not
    // found is one.
    if (position_name.empty()) return;
    position_field = field_by(menu, position_name, menu_field_string::NAME);
    if (position_field == 0) {
        result = menu_error(kMenuPositionNotFound, {std::string(position_name) + " in " + toolkit_name(menu)});
    }
}

int32_t FZINMF(int32_t menu, std::string_view name, std::string_view label, std::string_view action,
               int32_t value, std::string_view type, std::string_view position_word, int32_t position_field) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FZINMF");
    if (!HQEXST(menu)) return 0;
    std::string own_name(name);
    if (own_name.empty()) {
        // The count is never reset, so a generated name is never given twice.
        const int32_t count = HGETI1(menu, menu_word::NAME_COUNTER);
        // At the top of the range the field is refused, since adding 1 would overflow. Otherwise
        // the first unnamed field of a menu whose counter is 0 becomes "**1", the next "**2". The
        // counter is stored before the field is made, so a failed creation uses up its number.
        if (count == std::numeric_limits<int32_t>::max()) return 0;
        HPUTI1(menu, menu_word::NAME_COUNTER, count + 1);
        own_name = std::string(kGeneratedPrefix) + std::to_string(count + 1);
    }
    int32_t field = 0;
    FZCRMF(type, own_name, label, action, value, field);
    if (field == 0) return 0;
    link_field(field, menu, position_word, position_field);
    return field;
}

namespace {

void add_field(int32_t menu, std::string_view name, std::string_view label, std::string_view action,
               std::string_view position_name, std::string_view type, std::string_view position_word,
               int32_t& field, int32_t& result) {
    field = 0;
    int32_t position_field = 0;
    // Checked before anything is made, so a refused field leaves no submenu behind.
    FZCKMF(menu, name, label, position_name, position_field, result);
    if (result != 0) return;
    int32_t submenu = 0;
    if (type == "MENU") {
        int32_t error = 0;
        // For a MENU field the action is the submenu's name, and the submenu takes the type of the
        // menu it hangs from. If it can't be had, the error is reported and the field is still
        // added, with 0 as its submenu.
        FZCRMN(menu, action, FQMTYP(menu), kReference, submenu, error);
        if (error != 0) {
            ZEKOPE(error);
            submenu = 0;
        }
    }
    field = FZINMF(menu, name, label, action, submenu, type, position_word, position_field);
    if (field == 0) {
        result = menu_error(kMenuNotDefined, {});
        return;
    }
    // FZBMNU makes items only for fields that have none, so a field put in the middle would get
    // its item after those already there. Dropping the items from the position on lets them be
    // made again in field order; with no position field that means all of them. An appended field
    // comes last anyway and needs none of this.
    if (position_word != kAppend) FZUNMF(menu, position_field);
    HPUTI1(menu, menu_word::BUILT, 0);
}

}  // namespace

void FAPMFL(int32_t menu, std::string_view name, std::string_view label, std::string_view action,
            std::string_view type, int32_t& field, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FAPMFL");
    add_field(menu, name, label, action, "", type, kAppend, field, result);
}

void FINMFL(int32_t menu, std::string_view name, std::string_view label, std::string_view action,
            std::string_view position_name, std::string_view type, std::string_view position_word, int32_t& field,
            int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FINMFL");
    add_field(menu, name, label, action, position_name, type, position_word, field, result);
}

std::vector<int32_t> FZMFGP(int32_t separator) {
    std::vector<int32_t> group;
    int32_t next = separator;
    // Ends at the next separator or after the last sibling, so a separator followed directly by
    // another gives an empty group. Siblings of other kinds are stepped over and do not end it.
    while (HQTREE(next, forms_tree::kNextSibling, next) && next != 0) {
        if (HQTYPE(next) != forms_kind::MENUFIELD) continue;
        if (field_has_type(next, kSeparatorType)) break;
        group.push_back(next);
    }
    return group;
}

bool FSMFTS(int32_t menu, std::string_view name, int32_t index, bool state) {
    const int32_t field = field_by(menu, name, index);
    if (field == 0) return false;
    // FSTMFT changes TOGGLE fields only, yet the result is true for whatever field was found: it
    // tells that the name exists, not that a state was set.
    FSTMFT(field, state ? 1 : 0, 1);
    return true;
}
bool FSMFAS(int32_t menu, std::string_view name, int32_t index, bool active) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FSMFAS");
    return set_group_flag(menu, name, index, active, FSTMFA);
}
bool FSMFVS(int32_t menu, std::string_view name, int32_t index, bool visible) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FSMFVS");
    return set_group_flag(menu, name, index, visible, FSTMFV);
}

bool FQMFTS(int32_t menu, std::string_view name, int32_t index, bool& state) {
    const int32_t field = field_by(menu, name, index);
    // The result tells whether the field was found; the state is false both for a missing field
    // and for one that is not a toggle.
    state = field != 0 && FQUMFT(field);
    return field != 0;
}
bool FQMFAS(int32_t menu, std::string_view name, int32_t index, bool& active) {
    const int32_t field = field_by(menu, name, index);
    active = field != 0 && FQUMFA(field);
    return field != 0;
}
bool FQMFVS(int32_t menu, std::string_view name, int32_t index, bool& visible) {
    const int32_t field = field_by(menu, name, index);
    visible = field != 0 && FQUMFV(field);
    return field != 0;
}
bool FQMFSB(int32_t menu, std::string_view name, int32_t index, int32_t& submenu) {
    const int32_t field = field_by(menu, name, index);
    submenu = FQUMFS(field);
    return field != 0;
}

bool FQMFSL(int32_t menu, std::string_view label, int32_t& submenu) {
    return FQMFSB(menu, label, menu_field_string::LABEL, submenu);
}
bool FSMFAL(int32_t menu, std::string_view label, bool active) {
    return FSMFAS(menu, label, menu_field_string::LABEL, active);
}
bool FSMFTL(int32_t menu, std::string_view label, bool state) {
    return FSMFTS(menu, label, menu_field_string::LABEL, state);
}
bool FQMFTL(int32_t menu, std::string_view label, bool& state) {
    return FQMFTS(menu, label, menu_field_string::LABEL, state);
}

int32_t FQMFNO(int32_t menu) {
    if (!HQEXST(menu)) return 0;
    return narrow<int32_t>(menu_fields_from(menu, 0).size());
}

// Finds what opens the menu, by way of its REFERRER word. A popup base is itself the user and has
// its own widget; under a menu or bar, the user is the field whose VALUE word holds this menu.
// Both results stay 0 when the menu has no living referrer.
void FQMUSR(int32_t menu, int32_t& user, int32_t& widget) {
    user = 0;
    widget = 0;
    if (!is_menu(menu)) return;
    const int32_t referrer = HGETI1(menu, menu_word::REFERRER);
    if (!HQEXST(referrer)) return;
    if (HQTYPE(referrer) == forms_kind::POPUPBASE) {
        user = referrer;
        widget = HGETI1(referrer, popup_base_word::WIDGET);
        return;
    }
    user = FSHMFI(referrer, menu, menu_field_word::VALUE);
    widget = FQUMFW(user);
}

bool FCLMFL(int32_t menu, std::string_view name, int32_t index) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FCLMFL");
    if (!HQEXST(menu)) return false;
    const bool popup = FQMTYP(menu) == menu_type::POPUP;
    if (popup) {
        int32_t user = 0;
        int32_t widget = 0;
        FQMUSR(menu, user, widget);
        if (user != 0 && widget != 0) {
            // The popup's items are cleared in one call on its widget. FZUNMN sets the fields'
            // widget words to 0, so FDLMFL below finds no widget to destroy a second time. This
            // comes before the name look-up, so the items go even when the name is not found; the
            // fields that stay can get new ones at the next build.
            FZUNMN(menu);
            kandor::UICLMN(widget);
        }
    }
    int32_t first = 0;
    if (!name.empty()) {
        first = field_by(menu, name, index);
        if (first == 0) return false;
    }
    const std::vector<int32_t> fields = menu_fields_from(menu, first);
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        // Read before FDLMFL, since the link to the submenu is deleted with the field. The submenu
        // itself is kept.
        const int32_t submenu = FQUMFS(*it);
        if (is_menu(submenu)) {
            // The submenu's items were made under this field's widget, which FDLMFL is about to
            // destroy, so their handles are forgotten first. For a popup with a widget, the FZUNMN
            // above has already reached the submenus.
            if (!popup) FZUNMN(submenu);
            // Other menus may open the same submenu, so the link is cleared only if it points to
            // this menu.
            if (HGETI1(submenu, menu_word::REFERRER) == menu) HPUTI1(submenu, menu_word::REFERRER, 0);
        }
        FDLMFL(*it);
    }
    return true;
}

}  // namespace krv
