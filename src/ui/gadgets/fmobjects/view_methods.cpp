// The methods that act on one element and hand the work to its kind:
// clearing, a text pane's lines and cursor, the views' colours, saved
// settings and size, popup menus, refreshing and whether it is shown.
#include <array>
#include <cmath>
#include <string>

#include "language/macro/macro_variables.h"
#include "platform/kandor/kandor.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmmenu/menu_bar.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmobjects/property_access.h"
#include "ui/gadgets/fmselector/selector_gadget.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Each method follows one pattern: checked_element turns the first token into an element or
// returns the refusal, the kind is tested, the arguments are read, and the routine of that kind
// does the work. Checks come before changes, so a refused call leaves the element as it was. The
// result is 0, a new local value, or an error token. Background and highlight colours share
// colour_name, and saving and restoring a view share saved_view, with only a word number or a flag
// between them.
constexpr std::size_t kLineLimit = 256;
constexpr std::size_t kColourNameLimit = 24;
constexpr int32_t kNotResizable = 601;
constexpr int32_t kNoColourName = 604;
constexpr int32_t kNoSuchLine = 609;
constexpr int32_t kPlotFileViewType = 1;
constexpr int32_t kWholeList = 1;
constexpr int32_t kSavedSlots = 4;

int32_t wrong_kind() { return forms_object_error(forms_object_message::WRONG_KIND); }

// A REAL argument truncated; false when unset or when it fits no whole number.
bool whole_argument(int32_t token, int32_t& value) {
    double real = 0.0;
    value = 0;
    // The conversion runs only if a real was read.
    return ZEKGRV(token, real) && whole_number(real, value);
}

int32_t colour_name(int32_t view, int32_t word) {
    if (!is_view_kind(element_kind(view))) return wrong_kind();
    std::array<char, kColourNameLimit> name{};
    const int32_t length = kandor::CTQNAM(HGETI1(view, word), name);
    // A length of 0 or less means there is no name to return, and it must be caught before the
    // cast to an unsigned size.
    if (length <= 0) return forms_object_error(kNoColourName);
    return new_local_string(std::string_view(name.data(), static_cast<std::size_t>(length)));
}

// SAVEVIEW and RESTOREVIEW: an unset slot does nothing on any element; a
// slot outside 1 to 4, NaN and huge values included, does nothing either.
int32_t saved_view(std::span<const int32_t> tokens, bool save) {
    int32_t view = 0;
    if (const int32_t refused = checked_element(tokens[0], view); refused != 0) return refused;
    double slot = 0.0;
    if (!ZEKGRV(tokens[1], slot)) return 0;
    const int32_t kind = element_kind(view);
    if (!is_view_kind(kind)) return wrong_kind();
    // The range is tested on the real before it is converted: 4.7 is cut to slot 4, while 5.0 and
    // 0.9 do nothing. NaN fails both comparisons, and the negation turns that into a return.
    if (!(slot >= 1.0 && slot < kSavedSlots + 1.0)) return 0;
    const auto number = static_cast<int32_t>(std::trunc(slot));
    // Two-dimensional views have their own save and restore routines; every other view kind goes
    // to the V3 pair.
    if (kind == forms_kind::G2D) {
        save ? FV2SAV(view, number) : FV2RES(view, number);
    } else {
        save ? V3SAVE(view, number) : V3REST(view, number);
    }
    return 0;
}

}  // namespace

int32_t FMVBGR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMVBGR");
    int32_t view = 0;
    if (const int32_t refused = checked_element(tokens[0], view); refused != 0) return refused;
    return colour_name(view, view_word::BACKGROUND);
}

int32_t FMVHLT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMVHLT");
    int32_t view = 0;
    if (const int32_t refused = checked_element(tokens[0], view); refused != 0) return refused;
    return colour_name(view, view_word::HIGHLIGHT);
}

int32_t FMGSVV(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGSVV");
    int32_t field = 0;
    if (const int32_t refused = checked_element(tokens[0], field); refused != 0) return refused;
    if (element_kind(field) != forms_kind::TEXT) return wrong_kind();
    // The callback runs only if the third token delivers true; the default is a silent change of
    // value.
    bool run_callback = false;
    ZEKGBV(tokens[2], run_callback);
    int32_t result = 0;
    FZSTXV(field, tokens[1], run_callback ? 1 : 0, result);
    // The result of FZSTXV is handed to the macro unchanged, as are those of FDLARQ and FSTPOP
    // further down.
    return result;
}

int32_t FMGCLS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGCLS");
    int32_t list = 0;
    if (const int32_t refused = checked_element(tokens[0], list); refused != 0) return refused;
    if (!is_list_kind(element_kind(list))) return wrong_kind();
    // The mode decides what goes: this call clears the selection, whereas FMGCLR passes kWholeList
    // to the same routine.
    FZCLLV(list, kClearSelection);
    return 0;
}

int32_t FMGCLR(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGCLR");
    int32_t gadget = 0;
    if (const int32_t refused = checked_element(tokens[0], gadget); refused != 0) return refused;
    switch (element_kind(gadget)) {
        case forms_kind::LIST:
        case forms_kind::SELECTOR: FZCLLV(gadget, kWholeList); break;
        case forms_kind::TEXT: FZCLTX(gadget); break;
        case forms_kind::TEXTPANE: FCLTPV(gadget); break;
        case forms_kind::ALPHA: VACLEA(gadget); break;
        case forms_kind::G2D:
            // A plot file view is a G2D element like the others, so the kind alone does not tell
            // it apart and its view type has to be asked.
            if (FQMBTY(gadget) == kPlotFileViewType) {
                V2PCLE(gadget);
            } else {
                FCLVEW(gadget);
            }
            break;
        case forms_kind::BAR: {
            // The field name is optional. The count is tested before tokens[1] is touched, and
            // without an argument FCLBMF receives an empty name.
            const std::string name = count > 1 ? argument_text(tokens[1], kLineLimit) : std::string();
            if (!FCLBMF(gadget, name)) {
                return forms_object_error(forms_object_message::NO_SUCH_FIELD, name + " in " + toolkit_name(gadget));
            }
            break;
        }
        default: return wrong_kind();
    }
    return 0;
}

int32_t FMGTPL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGTPL");
    int32_t pane = 0;
    if (const int32_t refused = checked_element(tokens[0], pane); refused != 0) return refused;
    if (element_kind(pane) != forms_kind::TEXTPANE) return wrong_kind();
    int32_t line = 0;
    std::string text;
    // The result starts as a failure, so a line argument that is unset or fits no whole number
    // ends in the same error as a line that FQUTPL refuses.
    int32_t result = 1;
    if (whole_argument(tokens[1], line)) FQUTPL(pane, line, text, result);
    if (result != 0) return forms_object_error(kNoSuchLine);
    // The min is needed because resize to a larger size would pad a short text with null
    // characters.
    text.resize(std::min(text.size(), kLineLimit));
    return new_local_string(text);
}

int32_t FMSTPL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSTPL");
    int32_t pane = 0;
    if (const int32_t refused = checked_element(tokens[0], pane); refused != 0) return refused;
    if (element_kind(pane) != forms_kind::TEXTPANE) return wrong_kind();
    int32_t line = 0;
    // As in FMGTPL, the failure is preset, so nothing is written to the pane unless the line
    // number could be read.
    int32_t result = 1;
    if (whole_argument(tokens[1], line)) FSTTPL(pane, line, argument_text(tokens[2], kLineLimit), result);
    return result != 0 ? forms_object_error(kNoSuchLine) : 0;
}

int32_t FMGTPP(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGTPP");
    int32_t pane = 0;
    if (const int32_t refused = checked_element(tokens[0], pane); refused != 0) return refused;
    if (element_kind(pane) != forms_kind::TEXTPANE) return wrong_kind();
    int32_t line = 0;
    int32_t column = 0;
    int32_t result = 0;
    FQUTPP(pane, line, column, result);
    const int32_t position = ZEKCV(" ", 1, "ARRAY", 5, false);
    int32_t refused = 0;
    // The array holds the line at 1 and the column at 2, the same layout that FMSTPP accepts as
    // its single argument.
    ZEKINE(position, 1, new_local_real(line), refused);
    ZEKINE(position, 2, new_local_real(column), refused);
    return position;
}

int32_t FMSTPP(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSTPP");
    int32_t pane = 0;
    if (const int32_t refused = checked_element(tokens[0], pane); refused != 0) return refused;
    if (element_kind(pane) != forms_kind::TEXTPANE) return wrong_kind();
    int32_t line = 0;
    int32_t column = 0;
    bool given = false;
    if (count == 2) {
        // The number of elements is tested before either is fetched. An array with more than two
        // is accepted and the rest ignored; a shorter one is refused.
        given = ZEKNSE(tokens[1]) >= 2 && whole_argument(ZEKGET(tokens[1], 1), line) &&
                whole_argument(ZEKGET(tokens[1], 2), column);
    } else {
        // Without an array, line and column come as two separate arguments.
        given = whole_argument(tokens[1], line) && whole_argument(tokens[2], column);
    }
    if (!given) return forms_object_error(forms_object_message::OPTION_UNKNOWN);
    // The pane is touched only after both numbers were read, so an unusable argument has no effect
    // on it.
    FRTTPV(pane);
    int32_t result = 0;
    FSTTPP(pane, line, column, result);
    return result != 0 ? forms_object_error(forms_object_message::OPTION_UNKNOWN) : 0;
}

int32_t FMGEDT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGEDT");
    int32_t gadget = 0;
    if (const int32_t refused = checked_element(tokens[0], gadget); refused != 0) return refused;
    // An argument that delivers no boolean makes the gadget read-only, because the flag starts as
    // false.
    bool editable = false;
    ZEKGBV(tokens[1], editable);
    switch (element_kind(gadget)) {
        case forms_kind::TEXTPANE: FSTTPE(gadget, editable ? 1 : 0); break;
        case forms_kind::TEXT: FSGFED(gadget, editable ? 1 : 0); break;
        default: return wrong_kind();
    }
    return 0;
}

int32_t FMRMRQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMRMRQ");
    int32_t window = 0;
    if (const int32_t refused = checked_element(tokens[0], window); refused != 0) return refused;
    if (element_kind(window) != forms_kind::ALPHA) return wrong_kind();
    int32_t result = 0;
    FDLARQ(window, result);
    return result;
}

int32_t FMSTPU(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSTPU");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    int32_t menu = 0;
    // An unset menu object is no error: the popup the element already has stays. Removing one is
    // the task of FMRMPU.
    if (!object_element(tokens[1], menu) || element == 0) return 0;
    int32_t result = 0;
    FSTPOP(element, menu, result);
    return result;
}

int32_t FMRMPU(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMRMPU");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    // An element that is gone has no popup to remove, so the call ends quietly with success.
    if (!HQEXST(element)) return 0;
    // Forms and gadgets keep the popup handle in different words, so the kind of element must be
    // known before writing. Only the link is set to 0; the menu itself is not deleted here.
    HPUTI1(element, is_form_element(element) ? form_word::POPUP : kGadgetPopupWord, 0);
    return 0;
}

int32_t FMGPPU(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGPPU");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    int32_t menu = 0;
    if (HQEXST(element)) {
        menu = HGETI1(element, is_form_element(element) ? kFormPickedPopupWord : kGadgetPickedPopupWord);
    }
    // The stored handle may belong to a menu that has since gone, so it is tested again. The macro
    // then gets an unset MENU object, as it does when the element itself is missing.
    return FZCFMO(HQEXST(menu) ? menu : 0, "MENU");
}

int32_t FSVVEW(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSVVEW");
    return saved_view(tokens, true);
}

int32_t FRTVEW(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FRTVEW");
    return saved_view(tokens, false);
}

int32_t FMGRFR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGRFR");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    if (!HQEXST(element)) return 0;
    const int32_t form = form_of_element(element);
    // Nothing is redrawn unless the form is on screen; the call still counts as successful.
    if (!is_form_element(form) || FZFMCL(form) != kFormOnScreen) return 0;
    const int32_t kind = element_kind(element);
    if (is_view_kind(kind)) {
        FRFVEW(element);
    } else if (kind == forms_kind::SELECTOR) {
        int32_t style = 0;
        int32_t mode = 0;
        FQUSEL(element, style, mode);
        // A selector is redrawn through VFGUPD only when FQUSEL reports mode 0. In other modes it
        // gets just the FRFGDT call below.
        if (mode == 0) VFGUPD(form, element);
    } else if (element != form) {
        VFGUPD(form, element);
    }
    // This runs for every element but the form itself, in addition to the redraw above, so a view
    // receives both FRFVEW and FRFGDT.
    if (element != form) FRFGDT(element);
    return 0;
}

int32_t FGTDIS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FGTDIS");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    // Existence is tested before the type is asked. Elements that are neither a form nor a gadget,
    // such as menus, are refused.
    if (!HQEXST(element) || !(FQUTYP(element, "FORM") || FQUTYP(element, "GADGET"))) return wrong_kind();
    const int32_t form = form_of_element(element);
    // A gadget counts as displayed when its form is on screen; its own visibility is not looked at
    // here.
    return new_local_boolean(is_form_element(form) && FZFMCL(form) == kFormOnScreen);
}

int32_t FSTSIZ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSTSIZ");
    int32_t view = 0;
    if (const int32_t refused = checked_element(tokens[0], view); refused != 0) return refused;
    if (!HQEXST(view) || !FQUTYP(view, "VIEW")) return wrong_kind();
    double width = 0.0;
    double height = 0.0;
    // NaN and infinity are refused in the same way as an unset size, before anything is converted
    // to float.
    if (!ZEKGRV(tokens[1], width) || !ZEKGRV(tokens[2], height) || !std::isfinite(width) || !std::isfinite(height)) {
        return forms_object_error(forms_object_message::OPTION_UNKNOWN);
    }
    const int32_t form = form_of_element(view);
    // This test precedes FSGVSZ, so a form that cannot be resized keeps the view's old size.
    if (!VUXRSZ(form)) return forms_object_error(kNotResizable);
    // The new size is given to the view first, and the routine of its kind then resizes it within
    // the form.
    FSGVSZ(view, static_cast<float>(width), static_cast<float>(height));
    switch (element_kind(view)) {
        case forms_kind::G2D: FRSG2D(form, view); break;
        case forms_kind::ALPHA: FRSALP(form, view); break;
        default: FRSG3D(form, view); break;
    }
    return 0;
}

}  // namespace krv
