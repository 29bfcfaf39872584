/*
 * Opens, finishes and abandons the definition of a form. FDFFRM marks a definition open, creates
 * the form's element, object, dictionary and user data, and pushes the form on the context stack
 * so that later commands can find it. The gadgets' extent gathers in the shared definition layout,
 * from which FFIFRM computes the final size. Either FFIFRM or abandon_form_definition must follow,
 * since both pop the stack and set the state back to idle, and FDFFRM refuses to start until then.
 */
#include "ui/forms/fmform/form_definition.h"

#include <algorithm>
#include <array>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "support/narrow.h"
#include "ui/forms/fmform/form_display.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmuserdat/user_data.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_walks.h"

namespace krv {
namespace {

// A view names the gadget it is tied to in its string 7; the gadget's handle
// goes to the view's word 23.
constexpr int32_t kViewPartnerString = 7;
constexpr int32_t kViewPartnerWord = 23;

// The form's object: a global FORM variable of the form's name that only
// killing the form may delete.
int32_t make_form_object(std::string_view name, int32_t form) {
    // The token is also stored in the object itself as member FTKN. Returns 0 when no object could
    // be made, and FDFFRM then stores that 0 in the form's token word.
    const int32_t token = make_held_object(name, "FORM", form);
    if (token == 0) return 0;
    ZEKSOR(token, "FTKN", static_cast<double>(token));
    ZEKSOB(token, "REFER", false);
    return token;
}

// Runs when the definition is finished because a view may name a gadget that was defined after it.
// Views with an empty partner string are left untouched.
void tie_views(int32_t form) {
    for (const int32_t kind : {forms_kind::G3D, forms_kind::GM3D, forms_kind::G2D}) {
        bool flag = false;
        int32_t view = 0;
        for (FZNXMB(form, kind, flag, view); view != 0; FZNXMB(form, kind, flag, view)) {
            const std::string partner = forms_string(view, kViewPartnerString);
            if (partner.empty()) continue;
            // A view element may have fewer than 23 integer words, so it is lengthened before word
            // 23 is written.
            if (HQLNIR(view) < kViewPartnerWord) HLENIR(view, kViewPartnerWord);
            HPUTI1(view, kViewPartnerWord, VFGNAM(form, partner));
        }
    }
}

}  // namespace

// The token is checked before it is held or given its ELT member, so a failed creation returns 0
// without touching the object.
int32_t make_held_object(std::string_view name, std::string_view type, int32_t element) {
    const int32_t token = ZEKCV(name, narrow<int32_t>(name.size()), type, narrow<int32_t>(type.size()), true);
    bool is_error = false;
    bool is_undefined = false;
    bool is_untyped = false;
    ZEKBAD(token, is_error, is_undefined, is_untyped);
    if (token == 0 || is_error) return 0;
    ZEKHLD(token);
    ZEKSOR(token, "ELT", static_cast<double>(element));
    return token;
}

void FDFFRM(std::string_view name, int32_t& form) {
    form = 0;
    FormsRecord& record = forms_record();
    if (record.definition_state == kDefinitionOpen) return;
    record.definition_state = kDefinitionOpen;
    FFCREZ(name, form);
    if (form == 0) return;
    HPUTI1(form, form_word::TOKEN, make_form_object(name, form));
    // The leading 3 is the length of the entry, counting itself; FQUCFM tests for it before it
    // trusts the other two words. The gadget is 0 because none has been defined yet.
    const std::array<int32_t, 3> bead{3, form, 0};
    FZSPUS(record.context_stack, bead);
    int32_t dictionary = 0;
    FZAFDY(form, dictionary);
    FZADUD(form);
    start_definition_layout(form);
}

// The clean-up at the end runs even when the element is not a form, so the definition is closed in
// either case; the result is then 0.
void FFIFRM(int32_t form, int32_t& result) {
    result = 0;
    if (is_form_element(form)) {
        const LayoutMetrics m = layout_metrics();
        const DefinitionLayout& layout = definition_layout();
        const float content_width = 2.0F * layout.horizontal_margin + layout.extent_width;
        const float content_height =
            2.0F * layout.vertical_margin + layout.extent_height + HGETRF(form, form_word::MENU_HEIGHT);
        // Characters and lines become pixels here, then screen fractions below. With margins of 1,
        // an extent of 40, characters 8 wide and borders of 2, the width is 8 * 42 + 4 = 340, or
        // 0.34 of a screen 1000 wide.
        const float window_width = m.character_width * content_width + m.border_left + m.border_right;
        const float window_height = m.line_height * content_height + m.border_top + m.border_bottom;
        float x = HGETRF(form, form_word::X);
        float y = HGETRF(form, form_word::Y);
        float width = HGETRF(form, form_word::WIDTH);
        float height = HGETRF(form, form_word::HEIGHT);
        // The stored size acts as a minimum: a stored 0.5 wins over a computed 0.34, while a
        // stored 0.2 gives way to it. A screen size of 0 skips the division and keeps the stored
        // value.
        if (m.screen_width > 0.0F) width = std::max(window_width / m.screen_width, width);
        if (m.screen_height > 0.0F) height = std::max(window_height / m.screen_height, height);
        const int32_t type = HGETI1(form, form_word::TYPE);
        // Main and document forms live in the application window, which
        // the user sizes; every other form must fit the screen.
        if (type != form_type::MAIN && type != form_type::DOCUMENT) {
            // A form that overruns the right or bottom edge is moved back by the overrun: x 0.8
            // with width 0.3 becomes 0.7.
            if (x + width > 1.0F) x = 1.0F - width;
            if (y + height > 1.0F) y = 1.0F - height;
            // The two bits add up, so a form too large both ways gives 3. The size is reported,
            // not reduced.
            if (width > 1.0F) result += kFormTooWide;
            if (height > 1.0F) result += kFormTooTall;
        }
        HPUTR1(form, form_word::X, x);
        HPUTR1(form, form_word::Y, y);
        HPUTR1(form, form_word::WIDTH, width);
        HPUTR1(form, form_word::HEIGHT, height);
        tie_views(form);
    }
    FormsRecord& record = forms_record();
    FZSPOP(record.context_stack);
    record.definition_state = kDefinitionIdle;
    DefinitionLayout& layout = definition_layout();
    layout.form = 0;
    layout.gadget = 0;
}

void abandon_form_definition() {
    FormsRecord& record = forms_record();
    if (record.definition_state != kDefinitionOpen) return;
    // The layout still names the form being defined, which is how the form is found without an
    // argument.
    const int32_t form = definition_layout().form;
    FZSPOP(record.context_stack);
    record.definition_state = kDefinitionIdle;
    VUKILL(form, false);
}

}  // namespace krv
