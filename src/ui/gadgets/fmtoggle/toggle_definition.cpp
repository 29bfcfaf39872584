// A toggle's element with its defaults and members, its two values, and
// whether it is on.
#include <string>
#include <string_view>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmtoggle/toggle_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Defines toggles and answers whether one is on. There is no separate on flag: a toggle is on when
// its value text equals its on text, so changing either text can change the state. FDFTGL gives a
// new toggle the texts ON and OFF and starts it off, FSGTST replaces both texts, and toggle_is_on
// compares them.
constexpr int32_t kToggleWords = 16;
// Strings 7 and 8 hold the on and off texts, 9 to 11 the three pixmap names that FZBTOG reads.
constexpr int32_t kToggleStrings = 11;
constexpr std::string_view kOn = "ON";
constexpr std::string_view kOff = "OFF";
// A member's codes: read-only, stride and the text storage type.
constexpr int32_t kReadOnly = 1;
constexpr int32_t kTextMember = 3;

void put_text(int32_t element, int32_t index, std::string_view text) {
    HPUTS1(element, index, text, narrow<int32_t>(text.size()));
}

}  // namespace

bool toggle_is_on(int32_t toggle) {
    if (!HQEXST(toggle)) return false;
    const std::string on = forms_string(toggle, toggle_string::ON);
    // After FSGTST with "YES" and "NO" the value is "NO" and the answer false; it turns true once
    // the value becomes "YES". If both texts are the same and not empty, the toggle counts as on
    // from the start.
    return !on.empty() && forms_string(toggle, gadget_string::VALUE) == on;
}

void FDFTGL(int32_t form, std::string_view name, int32_t& gadget) {
    const RoutineTrace<kFormsFlag> trace("fmtoggle/FDFTGL");
    gadget = 0;
    if (!is_form_element(form)) return;
    HCRTEL(forms_record().main_area, kToggleWords, kToggleStrings, gadget);
    if (gadget == 0) return;
    // A toggle defined while an old-style radio group is open is one of its
    // buttons.
    const DefinitionLayout& layout = definition_layout();
    int32_t parent = form;
    // The group must still exist and be a radio group; otherwise the toggle goes directly under
    // the form.
    if (layout.defining_radio && HQEXST(layout.radio_group) && HQTYPE(layout.radio_group) == forms_kind::RADIO) {
        parent = layout.radio_group;
        if (forms_has_word(parent, kind_word::GROUP_COUNT)) {
            // The group's own count has to follow its children: a third button takes it from 2 to
            // 3.
            HPUTI1(parent, kind_word::GROUP_COUNT, HGETI1(parent, kind_word::GROUP_COUNT) + 1);
        }
    }
    HINSEL(gadget, parent, forms_tree::kLastChild);
    HTYPEL(gadget, forms_kind::TOGGLE);
    // The background comes from the form even when the parent is a radio group.
    FZGDIN(gadget, forms_word(form, form_word::BACKGROUND));
    put_text(gadget, gadget_string::NAME, name);
    HPUTI1(gadget, toggle_word::PIXMAP, 0);
    put_text(gadget, toggle_string::ON, kOn);
    put_text(gadget, toggle_string::OFF, kOff);
    put_text(gadget, gadget_string::VALUE, kOff);
    // Without a dictionary the toggle is still defined, just without these two members.
    if (const int32_t dictionary = FZAGDY(gadget); dictionary != 0) {
        for (const auto& [member, string] : {std::pair{std::string_view("ONVALUE"), toggle_string::ON},
                                             std::pair{std::string_view("OFFVALUE"), toggle_string::OFF}}) {
            // The member is given the string's number, 7 or 8, and not the text itself.
            FZADPB(dictionary, narrow<int32_t>(member.size()), member, kReadOnly, 0, kTextMember, string, 0);
        }
    }
}

void FSGTST(int32_t toggle, std::string_view on, std::string_view off) {
    const RoutineTrace<kFormsFlag> trace("fmtoggle/FSGTST");
    // The kind matters because string 7 means something else elsewhere: in a text pane it is the
    // first line.
    if (!HQEXST(toggle) || HQTYPE(toggle) != forms_kind::TOGGLE) return;
    put_text(toggle, toggle_string::ON, on);
    put_text(toggle, toggle_string::OFF, off);
    // New texts always switch the element off, since the old value might match neither of them.
    put_text(toggle, gadget_string::VALUE, off);
}

}  // namespace krv
