// The methods of gadgets beyond lists, views and input modes: the kind name,
// the value and name texts, focus, tooltips, pixmaps, a radio group's button
// by value, and entries added to menu bars and views.
#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fmmenu/menu_bar.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/fmnewradio/radio_group.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// These routines run gadget methods called from macros, some of which menus share. Each takes the
// object from tokens[0] through checked_element and hands a refusal straight back, then checks the
// kind or count it needs before acting. A query returns what new_local_string or a similar call
// gives it; an action returns 0 or an error. Nothing is kept here between calls, since texts and
// widget numbers live in the gadget's element.
constexpr std::size_t kGadgetTextLimit = 256;
constexpr int32_t kAlreadyBuilt = 107;
constexpr int32_t kViewAddRefused = 559;
constexpr int32_t kNotAGadget = 563;
constexpr int32_t kPlotPenOffset = 5121;
constexpr int32_t kPlotView = 1;
constexpr int32_t kTooltipAttribute = 97;

std::string gadget_text(int32_t token) { return argument_text(token, kGadgetTextLimit); }

std::string kind_name(int32_t element) {
    std::string name(forms_kind_name(HQTYPE(element)));
    // Drops the trailing blanks of the kind's name. For a name that is all blanks the search gives
    // npos, and npos + 1 wraps to 0, so the whole text goes and the result is empty.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// A menu name an entry opens, checked as forms names are; 0 or the check's error.
int32_t menu_name_refusal(int32_t token) {
    // The name is fetched as words and not as a string because that is the form FCHNAM checks.
    std::vector<int32_t> words(kGadgetTextLimit, 0);
    int32_t length = 0;
    ZEKGSV(token, words, narrow<int32_t>(words.size()), length);
    int32_t error = 0;
    FCHNAM(length, words, error);
    return error;
}

// Shared by FMGINB and FMGINA, which differ in the where text alone. The tokens are the bar, the
// existing entry to insert next to, then the new entry's text and its menu.
int32_t FZGINS(std::string_view where, std::span<const int32_t> tokens, int32_t count) {
    int32_t bar = 0;
    if (const int32_t refused = checked_element(tokens[0], bar); refused != 0) return refused;
    // The count includes the bar, so 4 means three strings. The test has to come before tokens[3]
    // is read.
    if (count != 4) return forms_object_error(forms_object_message::WRONG_COUNT);
    if (const int32_t refused = menu_name_refusal(tokens[3]); refused != 0) return refused;
    int32_t result = 0;
    // The order changes here: tokens[1], the neighbouring entry, goes last, in the place FMGADD
    // fills with an empty text when it appends.
    FINBMF(bar, gadget_text(tokens[2]), gadget_text(tokens[3]), where, gadget_text(tokens[1]), result);
    return result;
}

}  // namespace

int32_t FGTGTP(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FGTGTP");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    // Existence is tested first, so FQUTYP is not asked about an element that is gone.
    if (!HQEXST(element) || !FQUTYP(element, "GADGET")) return forms_object_error(kNotAGadget);
    return new_local_string(kind_name(element));
}

int32_t FTRGST(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FTRGST");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    switch (element_kind(element)) {
        // Kind 0 gives an empty text and not an error, so such a reference can still be turned
        // into a string.
        case 0: return new_local_string("");
        case forms_kind::TEXT: return FQGFST(element);
        // Calls FRTTPV before the stored VALUE is read by the return below; the break is what
        // leads there. TEXT above returns its own result and skips that read.
        case forms_kind::TEXTPANE: FRTTPV(element); break;
        default: break;
    }
    return new_local_string(forms_string(element, gadget_string::VALUE));
}

int32_t FMGQST(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGQST");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    if (!HQEXST(element)) return new_local_string("");
    std::string text = toolkit_name(element) + " [" + kind_name(element) + "]";
    // The minimum keeps resize from padding a short text. A text over 256 characters is cut at the
    // end, so a very long name loses the closing bracket.
    text.resize(std::min(text.size(), kGadgetTextLimit));
    return new_local_string(text);
}

int32_t FMGFCS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGFCS");
    int32_t gadget = 0;
    if (const int32_t refused = checked_element(tokens[0], gadget); refused != 0) return refused;
    switch (element_kind(gadget)) {
        case forms_kind::TOGGLE:
        case forms_kind::RGROUP:
        case forms_kind::SELECTOR:
        case forms_kind::LIST:
        case forms_kind::BUTTON:
        case forms_kind::ALPHA:
        case forms_kind::TEXT:
        case forms_kind::TEXTPANE: break;
        // The name is asked for only when the element exists; otherwise the message gets an empty
        // one.
        default: return forms_object_error(forms_object_message::WRONG_KIND, HQEXST(gadget) ? toolkit_name(gadget) : "");
    }
    // A form not on the screen has no focus to give.
    if (FQUMPD(gadget) != 0) FSGFCS(gadget);
    // A form that is not on the screen also ends here, so the macro sees success although no focus
    // moved.
    return 0;
}

int32_t FMGSTT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGSTT");
    int32_t gadget = 0;
    if (const int32_t refused = checked_element(tokens[0], gadget); refused != 0) return refused;
    switch (element_kind(gadget)) {
        case forms_kind::LIST:
        case forms_kind::RGROUP:
        case forms_kind::TOGGLE:
        case forms_kind::TEXT:
        case forms_kind::BUTTON: break;
        default: return forms_object_error(forms_object_message::WRONG_KIND);
    }
    const std::string text = gadget_text(tokens[1]);
    // The text is stored whether or not the gadget has a widget yet; the widget is changed
    // separately below.
    HPUTS1(gadget, gadget_string::TOOLTIP, text, narrow<int32_t>(text.size()));
    const int32_t widget = HGETI1(gadget, gadget_word::WIDGET);
    // An empty tooltip leaves the widget's as it was.
    if (widget != 0 && !text.empty()) kandor::UISTCH(widget, kTooltipAttribute, text);
    return 0;
}

int32_t FFNRBT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FFNRBT");
    int32_t group = 0;
    if (const int32_t refused = checked_element(tokens[0], group); refused != 0) return refused;
    if (element_kind(group) != forms_kind::RGROUP) return forms_object_error(forms_object_message::WRONG_KIND);
    // This call is made for its true or false alone, to learn whether the argument has a value.
    // With a limit of 0 neither the word nor the length is used afterwards.
    std::vector<int32_t> words(1, 0);
    int32_t length = 0;
    if (!ZEKGSV(tokens[1], words, 0, length)) return forms_object_error(forms_object_message::OPTION_MISSING);
    if (FZSERG(group, gadget_text(tokens[1])) != 0) return forms_object_error(forms_object_message::OPTION_UNKNOWN);
    return 0;
}

int32_t FMGPIX(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGPIX");
    int32_t gadget = 0;
    if (const int32_t refused = checked_element(tokens[0], gadget); refused != 0) return refused;
    if (!HQEXST(gadget)) return forms_object_error(forms_object_message::WRONG_KIND);
    // Pixmaps can be added only while the gadget has no widget. The two message parts must be set
    // before forms_object_error is called, as it is given just the number.
    if (HGETI1(gadget, gadget_word::WIDGET) != 0) {
        const std::string name = toolkit_name(gadget);
        MRSNCH(1, "pixmap", 6);
        MRSNCH(2, name, narrow<int32_t>(name.size()));
        return forms_object_error(kAlreadyBuilt);
    }
    int32_t result = 0;
    // Slot n takes tokens[n + 1]. With two files count is 3, so slots 0 and 1 are filled and the
    // loop stops at slot 2.
    for (int32_t slot = 0; slot + 1 < count && slot < 3; ++slot) {
        const std::string file = gadget_text(tokens[static_cast<std::size_t>(slot + 1)]);
        // An empty name skips its slot without moving the later ones: "" followed by a file sets
        // slot 1 alone.
        if (file.empty()) continue;
        // A failure does not stop the loop, so the remaining files are still tried and the last
        // failure is the one returned.
        if (const int32_t status = FAGPXM(gadget, true, slot, file); status != 0) result = status;
    }
    return result;
}

int32_t FMGADD(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGADD");
    int32_t gadget = 0;
    if (const int32_t refused = checked_element(tokens[0], gadget); refused != 0) return refused;
    const int32_t kind = element_kind(gadget);
    // This test must stay ahead of the general view branch, which also accepts G2D and would send
    // plot views to call_view_add_plug.
    if (kind == forms_kind::G2D && HGETI1(gadget, view_word::SUBTYPE) == kPlotView) {
        if (count != 2) return forms_object_error(forms_object_message::WRONG_COUNT);
        if (type_name_of(tokens[1]) != "STRING") return forms_object_error(forms_object_message::WRONG_TYPE);
        int32_t result = 0;
        FADVPL(gadget, gadget_text(tokens[1]), kPlotPenOffset, result);
        return result != 0 ? forms_object_error(forms_object_message::OPTION_UNKNOWN) : 0;
    }
    if (kind == forms_kind::G2D || kind == forms_kind::G3D || kind == forms_kind::GM3D) {
        // The plug gets the number of arguments first and then the tokens without the gadget: a
        // count of 3 gives 2, tokens[1], tokens[2]. The braces matter, since parentheses would
        // make count - 1 zeros.
        std::vector<int32_t> arguments{count - 1};
        arguments.insert(arguments.end(), tokens.begin() + 1, tokens.begin() + count);
        int32_t status = 0;
        call_view_add_plug(gadget, arguments, status);
        // Negative statuses become one common error; zero and positive ones go back unchanged.
        return status < 0 ? forms_object_error(kViewAddRefused) : status;
    }
    if (kind == forms_kind::BAR) {
        // ADD is also registered with a single string, so a bar has to refuse that form itself. It
        // needs an entry text and a menu name.
        if (count != 3) return forms_object_error(forms_object_message::WRONG_COUNT);
        if (type_name_of(tokens[1]) != "STRING" || type_name_of(tokens[2]) != "STRING") {
            return forms_object_error(forms_object_message::WRONG_TYPE);
        }
        // The menu name is checked before FINBMF runs, so a bad name leaves the bar unchanged.
        if (const int32_t refused = menu_name_refusal(tokens[2]); refused != 0) return refused;
        int32_t result = 0;
        FINBMF(gadget, gadget_text(tokens[1]), gadget_text(tokens[2]), "APPEND", "", result);
        return result;
    }
    return forms_object_error(forms_object_message::WRONG_KIND);
}

int32_t FMGINB(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGINB");
    return FZGINS(kBefore, tokens, count);
}

int32_t FMGINA(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGINA");
    return FZGINS(kAfter, tokens, count);
}

}  // namespace krv
