// BAR with its ADD lines, MENU .name [POPUP | MAIN] with the ADD lines of
// its fields: a form's menu bar and menus inside its definition. Entries
// name their menus, so a menu may be defined before or after its entry.
#include <string>

#include "database/project/command_abort.h"
#include "language/macro/macro_errors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "support/narrow.h"
#include "system/text/charset/escape_strings.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/gadgets/fmmenu/menu_bar.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kTitleLimit = 30;
constexpr int32_t kNoTitle = 102;
constexpr int32_t kTitleCut = 560;
constexpr int32_t kNoTarget = 589;
constexpr std::string_view kBarName = "BAR";

// The text shown for an entry or field, cut to its first 30 characters (an
// escape sequence's pair counts as shown) with (61, 560) when it is longer.
std::string shown_title(std::string text) {
    if (CHMBCL(text) <= kTitleLimit) return text;
    MRSINT(1, kTitleLimit);
    ERRUNT(61, kTitleCut);
    std::string cut(text.size(), ' ');
    int32_t next = 0;
    int32_t written = 0;
    int32_t taken = 0;
    if (!CHMBSS(text, kTitleLimit, next, cut, written, taken)) return text;
    cut.resize(static_cast<std::size_t>(written));
    return cut;
}

void append_entry(FormsCommandRecord& record) {
    MenuCommandParts& menus = record.menus;
    int32_t result = 0;
    FINBMF(record.current_gadget, menus.entry_title, menus.entry_menu, kAppend, "", result);
    menus.entry_title.clear();
    menus.entry_menu.clear();
    if (result != 0) {
        ZEKOPE(result);
        LABORT();
    }
}

void add_field(const FormsCommandRecord& record) {
    const MenuCommandParts& menus = record.menus;
    if (menus.field_target.empty()) MSSAGE(61, kNoTarget, true);
    if (menus.current_menu == 0) return;
    int32_t field = 0;
    int32_t result = 0;
    FAPMFL(menus.current_menu, menus.field_name, menus.field_text, menus.field_target, menus.field_kind, field,
           result);
    if (result != 0) {
        ZEKOPE(result);
        return;
    }
    if (menus.toggle_on) FSTMFT(field, 1, 0);
    if (menus.graphics_command) FSTMFC(field, 1);
}

void add_separator(const FormsCommandRecord& record) {
    const MenuCommandParts& menus = record.menus;
    if (menus.current_menu == 0) return;
    int32_t field = 0;
    int32_t result = 0;
    FAPMFL(menus.current_menu, menus.field_name, " ", " ", "SEPARATOR", field, result);
    if (result != 0) {
        ZEKOPE(result);
        return;
    }
    if (menus.graphics_command) FSTMFC(field, 1);
}

}  // namespace

void FBAR(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FBAR");
    FormsCommandRecord& record = forms_command_record();
    MenuCommandParts& menus = record.menus;
    switch (step) {
        case 2:
            menus.entry_title = command_text();
            if (menus.entry_title.empty()) {
                ERROR(61, kNoTitle, true);
                LABORT();
                return;
            }
            menus.entry_title = shown_title(menus.entry_title);
            break;
        case 3: menus.entry_menu = record.gadget_name; break;
        case 4:
            if (menus.help_given) break;
            if (menus.entry_title.empty()) menus.entry_title = "Help";
            menus.entry_menu = "HELP";
            menus.help_given = true;
            break;
        case 5:
            if (menus.window_given) break;
            if (menus.entry_title.empty()) menus.entry_title = "Window";
            menus.entry_menu = "WINDOW";
            menus.window_given = true;
            break;
        case 6: append_entry(record); break;
        case 7: finish_gadget(record.current_gadget); break;
        default:
            menus.help_given = false;
            menus.window_given = false;
            menus.entry_title.clear();
            menus.entry_menu.clear();
            record.own_name = std::string(kBarName);
            static_cast<void>(create_gadget(forms_kind::BAR, false));
            break;
    }
}

void MENU(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/MENU");
    FormsCommandRecord& record = forms_command_record();
    MenuCommandParts& menus = record.menus;
    switch (step) {
        case 1: menus.menu_type = menu_type::NONE; break;
        case 3: menus.menu_type = menu_type::POPUP; break;
        case 4: menus.menu_type = menu_type::MAIN; break;
        case 2: {
            int32_t menu = 0;
            int32_t result = 0;
            FDFMNU(record.current_form, record.gadget_name, menus.menu_type, menu, result);
            menus.current_menu = menu;
            if (menu == 0) {
                if (result != 0) ZEKOPE(result);
                LABORT();
            }
            break;
        }
        case 5: menus.current_menu = 0; break;
        default: break;
    }
}

void FMENU(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FMENU");
    FormsCommandRecord& record = forms_command_record();
    MenuCommandParts& menus = record.menus;
    switch (step) {
        case 1:
            menus.field_name.clear();
            menus.field_text.clear();
            menus.field_target.clear();
            menus.toggle_on = false;
            menus.graphics_command = false;
            menus.field_kind = "CALLBACK";
            break;
        case 2: add_separator(record); break;
        case 3: menus.field_text = shown_title(command_text()); break;
        case 4: menus.field_target = command_text(); break;
        case 5:
            menus.field_target = record.gadget_name;
            menus.field_kind = "MENU";
            break;
        case 6:
            menus.field_target = record.form_name;
            menus.field_kind = "FORM";
            break;
        case 7: add_field(record); break;
        case 9: menus.field_name = record.gadget_name; break;
        case 10: menus.field_kind = "TOGGLE"; break;
        case 11: menus.toggle_on = true; break;
        case 12: menus.graphics_command = true; break;
        default: break;
    }
}

}  // namespace krv
