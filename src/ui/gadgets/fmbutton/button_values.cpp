// A button's stored value ("TRUE" or "FALSE") and its active state.
#include <cctype>
#include <string_view>

#include "platform/kandor/toolkit_calls.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Keeps a button's state as the text "TRUE" or "FALSE" in its VALUE string, written through one
// helper and read back through one test. FSGBTV also passes the state to a toggle button's widget,
// while FZBTGL and FZSBTV change the stored text alone. The active state is a separate word, set
// by FSGBAS on element and widget alike.
void store(int32_t button, bool on) {
    const std::string_view value = on ? kButtonTrue : kButtonFalse;
    HPUTS1(button, gadget_string::VALUE, value, narrow<int32_t>(value.size()));
}

// Compares the beginning, so padding after "TRUE" does no harm; an empty value reads as false.
bool stored_true(int32_t button) { return forms_string(button, gadget_string::VALUE).starts_with(kButtonTrue); }

}  // namespace

void FSGBTV(int32_t button, bool state) {
    if (!HQEXST(button)) return;
    store(button, state);
    const int32_t widget = HGETI1(button, gadget_word::WIDGET);
    // A push button's widget has no state to show, so it is left alone.
    if (HGETI1(button, button_word::MODE) == 1 && widget != 0) {
        kandor::UISTIN(widget, widget_property::VALUE, state ? 1 : 0);
    }
}

void FSGBAS(int32_t button, int32_t on) {
    if (!HQEXST(button)) return;
    // Only the lowest bit counts: 3 gives 1, 2 gives 0.
    const int32_t active = on & 1;
    if (const int32_t widget = HGETI1(button, gadget_word::WIDGET); widget != 0) {
        kandor::UISTIN(widget, widget_property::SENSITIVE, active);
    }
    HPUTI1(button, gadget_word::ACTIVE, active);
}

int32_t FQBTGS(int32_t button) { return stored_true(button) ? 1 : 0; }

void FZBTGL(int32_t button) {
    if (HQEXST(button)) store(button, !stored_true(button));
}

void FZSBTV(int32_t button, std::string_view text) {
    if (!HQEXST(button)) return;
    const std::string_view word = trim_right(text);
    // The equal length keeps the index inside kButtonTrue. "true  " is trimmed to four characters
    // and matches in any case; "T" or "YES" stores "FALSE".
    bool on = word.size() == kButtonTrue.size();
    for (std::size_t i = 0; on && i < word.size(); ++i) {
        on = std::toupper(static_cast<unsigned char>(word[i])) == kButtonTrue[i];
    }
    store(button, on);
}

}  // namespace krv
