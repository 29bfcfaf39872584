// A text field's value: checked and stored from the widget's text, converted
// to and from a typed field's object, read and set by the object store.
#include <algorithm>
#include <array>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/text_helpers.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/fmtext/text_field_errors.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The most of a STRING value that a field takes.
constexpr std::size_t kLongestValueText = 4096;
// 583 and 618 are raised under kFieldModule, 779 under kMethodModule; a number has to go with its
// own module.
constexpr int32_t kFormatMissing = 583;
constexpr int32_t kWrongType = 618;
constexpr int32_t kMethodModule = 2;
constexpr int32_t kMethodFailed = 779;
constexpr std::size_t kTypeNameLength = 120;

// While a field hides its characters the engine's entry traces, which show
// the texts handed to it, are off: a password must not reach a trace line.
class QuietEngine {
public:
    // Reads ECHO once, so the destructor undoes exactly what was done here, on every return path.
    // Guards may nest, as when FZFITX calls FZCNTV: the inner one puts back the setting it found
    // and the outer one restores the first.
    explicit QuietEngine(int32_t field) : quiet_(HGETI1(field, text_word::ECHO) == 0) {
        if (quiet_) saved_ = MTRSFL(kMacroEngineFlag, 0);
    }
    ~QuietEngine() {
        if (quiet_) MTRSFL(kMacroEngineFlag, saved_);
    }
    // A copy would restore the trace flag a second time, perhaps while another guard still needs
    // it off.
    QuietEngine(const QuietEngine&) = delete;
    QuietEngine& operator=(const QuietEngine&) = delete;

private:
    bool quiet_;
    int32_t saved_ = 0;
};

bool is_typed(int32_t field) { return HGETI1(field, text_word::TYPE) == text_code::TYPED; }

// Trailing blanks are cut because the result is compared with type names and used as a method
// name.
std::string datatype(int32_t field) { return std::string(trim_right(forms_string(field, text_string::DATATYPE))); }

void store_value_text(int32_t field, std::string_view text) {
    HPUTS1(field, gadget_string::VALUE, text, narrow<int32_t>(text.size()));
}

void show_text(int32_t field, std::string_view text) {
    if (const int32_t widget = HGETI1(field, gadget_word::WIDGET); widget != 0) {
        static_cast<void>(kandor::UISTCH(widget, widget_text::VALUE, text));
    }
}

std::string shown_text(int32_t field) {
    const int32_t widget = HGETI1(field, gadget_word::WIDGET);
    // Before the widget exists, the stored VALUE string stands in for what would be shown.
    if (widget == 0) return forms_string(field, gadget_string::VALUE);
    std::vector<char> text(4096, ' ');
    int32_t length = 0;
    kandor::UIGTCH(widget, widget_text::VALUE, text, length);
    // The clamp keeps the reported length within the 4096 characters of the buffer.
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 4096)));
}

int32_t error_with_name(int32_t field, int32_t number) {
    MRSNCH(1, toolkit_name(field), -1);
    return ZEKCEO(kFieldModule, number, false);
}

// The FORMAT object, 0 for none; result the error when the name is wrong.
int32_t format_object(int32_t field, int32_t& result) {
    result = 0;
    const std::string given = forms_string(field, text_string::FORMAT);
    std::string_view name = trim_left(trim_right(given));
    // A blank FORMAT, the default, returns 0 with result 0. A wrong name also returns 0, so
    // callers have to look at result to tell the two apart.
    if (name.empty()) return 0;
    // "!!name" is a global variable; "!name" or a bare name a local one,
    // else the global of that name.
    const bool global_only = name.starts_with("!!");
    while (name.starts_with('!')) name.remove_prefix(1);
    std::array<char, kTypeNameLength> type{};
    const auto length = narrow<int32_t>(name.size());
    int32_t token = global_only || name.empty() ? 0 : ZEKGTO(name, length, false, type);
    if (token == 0 && !name.empty()) token = ZEKGTO(name, length, true, type);
    // The name must lead to an object whose type starts with FORMAT. A text of exclamation marks
    // alone leaves no name, so neither lookup runs and error 583 follows.
    if (token == 0 || !std::string_view(type.data(), type.size()).starts_with("FORMAT")) {
        result = error_with_name(field, kFormatMissing);
        return 0;
    }
    return token;
}

// The method on the object with the FORMAT as its argument when given.
int32_t invoke(std::string_view method, int32_t object, int32_t format, std::string_view type, int32_t& result) {
    const std::array<int32_t, 2> arguments{object, format};
    int32_t value = 0;
    // The array has two places in either case, but the count of 1 keeps an absent FORMAT from
    // being passed as an argument.
    if (ZEKMIN(method, arguments, format != 0 ? 2 : 1, value) == 1) {
        result = 0;
        return value;
    }
    // After a failed call a nonzero value is taken as the method's own error and handed on.
    // Otherwise a general error naming the type is made, so result is set to an error on both
    // paths.
    if (value != 0) {
        result = value;
    } else {
        MRSNCH(1, type, -1);
        result = ZEKCEO(kMethodModule, kMethodFailed, false);
    }
    return 0;
}

// Compares just as many characters as DATATYPE has, so a DATATYPE that is the beginning of a
// longer type name accepts that type too.
bool same_type(int32_t field, int32_t value) {
    const std::string wanted = datatype(field);
    std::array<char, kTypeNameLength> type{};
    ZEKGTY(value, type);
    return trim_right(std::string_view(type.data(), type.size())).substr(0, wanted.size()) == wanted;
}

// The value's text through its STRING method; "Unset" for an unset result.
std::string text_of_value(int32_t field, int32_t value, int32_t format, int32_t& result) {
    const int32_t string = invoke("STRING", value, format, datatype(field), result);
    // An empty text can also be a proper value, so callers test result and not the text.
    if (result != 0) return {};
    return ZEKIST(string) ? argument_text(string, kLongestValueText) : std::string(kUnsetText);
}

void mark_in_error(int32_t field) {
    if (const int32_t widget = HGETI1(field, gadget_word::WIDGET); widget != 0) {
        // Only the widget's colour changes; the element's COLOUR word keeps the normal one, which
        // mark_normal puts back.
        kandor::UISTIN(widget, widget_property::COLOUR, kFieldInErrorColour);
        kandor::UISTIN(widget, widget_property::FOCUS, 1);
    }
}

void mark_normal(int32_t field) {
    // Clearing the flag makes FZVTFM pass over the field and lets FMOTXT react to the next change.
    HPUTI1(field, text_word::MODIFIED, 0);
    if (const int32_t widget = HGETI1(field, gadget_word::WIDGET); widget != 0) {
        kandor::UISTIN(widget, widget_property::COLOUR, HGETI1(field, gadget_word::COLOUR));
    }
}

// The field's callback (string 3) or validation (string 9) run with the
// word; 0 when it has none.
int32_t run_field_callback(int32_t field, int32_t string, std::string_view action, bool straight) {
    const std::string text(trim_right(forms_string(field, string)));
    if (text.empty()) return 0;
    // The forms record has one callback element for this, so it is filled with the field and the
    // text right before each run.
    const int32_t callback = forms_record().callback_element;
    FSTCBK(callback, field, text);
    return straight ? FEXACT(callback, action) : FEXCBK(callback, action);
}

int32_t run_select(int32_t field) { return run_field_callback(field, gadget_string::CALLBACK, "SELECT", false); }

}  // namespace

// Takes a text into the field: checked by code when coded, turned into a value and back into text
// when typed. With check the outcome is also shown in the widget. A typed text that fails to
// convert leaves the stored one as it was.
int32_t FZFITX(int32_t field, std::string_view given, bool check) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZFITX");
    if (!HQEXST(field)) return 0;
    const QuietEngine quiet(field);
    int32_t result = 0;
    if (!is_typed(field)) {
        std::string text(given);
        int32_t stored = 0;
        FZVTXT(field, text, stored, result);
        // The text is kept even when it failed: the user's typing is not lost.
        const std::string_view kept = std::string_view(text).substr(0, static_cast<std::size_t>(std::max(stored, 0)));
        if (check) show_text(field, kept);
        store_value_text(field, kept);
    } else {
        int32_t value = 0;
        FZCNTV(field, given, 1, value, result);
        // Writing the value back as text replaces what was typed with the form that the value's
        // STRING method and FORMAT give.
        if (result == 0) FZTXAS(field, value, check ? 1 : 0, result);
    }
    // Validation comes last, so its callback finds the new text already stored. An error from it
    // is returned, but the stored text is not put back.
    if (result == 0) result = run_field_callback(field, text_string::VALIDATECALL, "VALIDATE", true);
    return result;
}

void FZCNTV(int32_t field, std::string_view text, int32_t flags, int32_t& value, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZCNTV");
    value = 0;
    result = 0;
    const QuietEngine quiet(field);
    const std::string type = datatype(field);
    // The text "Unset" becomes an unset value of the field's type without calling a conversion
    // method. An empty text does not take this way and goes to the method below.
    if (!text.empty() && TXTEQU(trim_right(text), kUnsetText) != 0) {
        value = ZEKCV(" ", 1, type, narrow<int32_t>(type.size()), false);
        ZEKUNS(value);
        return;
    }
    const int32_t string = new_local_string(text);
    int32_t format = 0;
    if ((flags & 1) != 0) {
        format = format_object(field, result);
        if (result != 0) return;
    }
    // The type's name serves as the method: a DATATYPE of REAL calls REAL on the string object.
    value = invoke(type, string, format, type, result);
}

void FZTXAS(int32_t field, int32_t value, int32_t flags, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZTXAS");
    result = 0;
    // All steps that can fail come before the store, so an error leaves both the stored text and
    // the widget unchanged.
    if (!same_type(field, value)) {
        result = ZEKCEO(kFieldModule, kWrongType, false);
        return;
    }
    const int32_t format = format_object(field, result);
    if (result != 0) return;
    const std::string text = text_of_value(field, value, format, result);
    if (result != 0) return;
    store_value_text(field, text);
    // Bit 0 means showing the text here, whereas in FZCNTV and FZCNVT it means using FORMAT. This
    // routine applies FORMAT whatever the flags are.
    if ((flags & 1) != 0) show_text(field, text);
}

void FZCNVT(int32_t field, int32_t value, int32_t flags, int32_t& string, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZCNVT");
    string = 0;
    result = 0;
    if (!same_type(field, value)) {
        result = ZEKCEO(kFieldModule, kWrongType, false);
        return;
    }
    // An unset STRING gets its text directly and its STRING method is not called.
    if (datatype(field) == "STRING" && !ZEKIST(value)) {
        string = new_local_string(kUnsetText);
        return;
    }
    int32_t format = 0;
    if ((flags & 1) != 0) {
        format = format_object(field, result);
        if (result != 0) return;
    }
    string = invoke("STRING", value, format, datatype(field), result);
}

void FQGFTX(int32_t field, std::string& text, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FQGFTX");
    status = 0;
    text = forms_string(field, gadget_string::VALUE);
    // A coded field's stored text is already the answer; just typed fields go through the
    // conversions.
    if (!HQEXST(field) || !is_typed(field)) return;
    int32_t value = 0;
    FZCNTV(field, text, 1, value, status);
    if (status != 0) return;
    int32_t string = 0;
    // The stored text was written with FORMAT and is read with it above; flags 0 then give the
    // text without FORMAT.
    FZCNVT(field, value, 0, string, status);
    text = status != 0 ? std::string() : argument_text(string, kLongestValueText);
}

int32_t FQGFTK(int32_t field) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FQGFTK");
    const std::string text = forms_string(field, gadget_string::VALUE);
    if (!is_typed(field)) return new_local_string(text);
    int32_t value = 0;
    int32_t result = 0;
    FZCNTV(field, text, 1, value, result);
    // An error token is returned in place of the value, so the caller gets one or the other
    // through the same number.
    return result != 0 ? result : value;
}

int32_t FQGFST(int32_t field) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FQGFST");
    const std::string text = forms_string(field, gadget_string::VALUE);
    if (!is_typed(field)) return new_local_string(text);
    int32_t value = 0;
    int32_t result = 0;
    FZCNTV(field, text, 1, value, result);
    if (result != 0) return result;
    int32_t string = 0;
    FZCNVT(field, value, 0, string, result);
    return result != 0 ? result : string;
}

void FSGFTK(int32_t field, int32_t token, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FSGFTK");
    result = 0;
    if (!is_typed(field)) {
        // A coded field takes nothing but a STRING, and its DATATYPE must say so as well. The text
        // is stored without the coded check or the callbacks, which FZSTXV does run.
        if (!same_type(field, token) || datatype(field) != "STRING") {
            result = ZEKCEO(kFieldModule, kWrongType, false);
            return;
        }
        store_value_text(field, ZEKIST(token) ? argument_text(token, kLongestValueText) : std::string());
    } else {
        FZTXAS(field, token, 0, result);
        if (result != 0) return;
    }
    // The widget was not written above, neither for a coded field nor by FZTXAS with flags 0, so
    // the gadget is marked here after the store.
    VFGMOD(field);
}

void FZSTXV(int32_t field, int32_t token, int32_t flag, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZSTXV");
    result = 0;
    if (!same_type(field, token)) {
        result = ZEKCEO(kFieldModule, kWrongType, false);
        return;
    }
    const std::string text = text_of_value(field, token, 0, result);
    if (result != 0) return;
    // The value goes in as text through the same path as typed input, so the coded check and
    // VALIDATECALL apply to it.
    result = FZFITX(field, text, true);
    if (result == 0) {
        mark_normal(field);
        if ((flag & 1) != 0) result = run_select(field);
        return;
    }
    if (FQOVIS(field)) {
        // On screen the user sees the error at once and the field stays to mend.
        HPUTI1(field, text_word::MODIFIED, 1);
        mark_in_error(field);
        // The error is opened here and result cleared, so the caller sees success. The modified
        // flag set above makes FZVTFM check the field again. For a field not on screen the error
        // is returned instead.
        ZEKOPE(result);
        result = 0;
    }
}

void FZCLTX(int32_t field) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZCLTX");
    if (!HQEXST(field)) return;
    const std::string_view text = is_typed(field) ? kUnsetText : std::string_view();
    // The modified flag and the colour stay as they are, and no check or callback runs.
    store_value_text(field, text);
    show_text(field, text);
}

int32_t FMOTXT(int32_t field, int32_t /*code*/) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FMOTXT");
    // Only the first change since the field was last marked normal does any work; later ones end
    // here.
    if (!HQEXST(field) || HGETI1(field, text_word::MODIFIED) == 1) return 0;
    HPUTI1(field, text_word::MODIFIED, 1);
    const int32_t widget = HGETI1(field, gadget_word::WIDGET);
    if (widget == 0) return 0;
    kandor::UISTIN(widget, widget_property::COLOUR, kModifiedFieldColour);
    // Codes above 2, the dimensions and numbers, skip the handling of "Unset"; typed, TEXT and
    // WORD fields go on.
    if (HGETI1(field, text_word::TYPE) > text_code::WORD) return 0;
    // Typing into a field that shows "Unset" leaves only what was typed.
    const std::string text = shown_text(field);
    if (text.size() < 4) return 0;
    // Comparing at most five characters covers both cases. "Unset7" matches on 5 and leaves "7";
    // "Unse", after a deletion, matches on 4 and leaves an empty field. Shorter texts were let
    // through above.
    const std::size_t m = std::min<std::size_t>(text.size(), kUnsetText.size());
    if (TXTEQU(std::string_view(text).substr(0, m), kUnsetText.substr(0, m)) != 0) show_text(field, text.substr(m));
    return 0;
}

int32_t FUSTXT(int32_t field, int32_t /*code*/) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FUSTXT");
    if (!HQEXST(field)) return 0;
    // A field that hides its characters is checked on every activation.
    if (HGETI1(field, text_word::MODIFIED) != 1 && HGETI1(field, text_word::ECHO) != 0) return 0;
    const int32_t result = FZFITX(field, shown_text(field), true);
    if (result != 0) {
        // The modified flag is not cleared on this path, so a changed field is checked again at
        // the next activation.
        mark_in_error(field);
        return result;
    }
    // The field is marked normal before its SELECT callback runs, so the callback finds the flag
    // cleared, and an error from it does not mark the field.
    mark_normal(field);
    return run_select(field);
}

void FZVTFM(int32_t form, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZVTFM");
    result = 0;
    if (!HQEXST(form) || HGETI1(form, form_word::WINDOW) == 0) return;
    int32_t gadget = 0;
    // The walk starts from gadget 0 and ends when FZNXGD gives 0 again.
    for (FZNXGD(form, forms_kind::TEXT, gadget); gadget != 0; FZNXGD(form, forms_kind::TEXT, gadget)) {
        if (HGETI1(gadget, text_word::MODIFIED) != 1) continue;
        result = FZFITX(gadget, shown_text(gadget), true);
        // Stopping here leaves the later fields marked as modified, so the next pass still checks
        // them.
        if (result != 0) {
            mark_in_error(gadget);
            return;
        }
        mark_normal(gadget);
        if (const int32_t widget = HGETI1(gadget, gadget_word::WIDGET); widget != 0) {
            kandor::UISTIN(widget, widget_property::EDITED, 0);
        }
        result = run_select(gadget);
        // A callback's result ends the walk too, but this field is already normal, so a repeated
        // pass goes on to the fields after it.
        if (result != 0) return;
    }
}

void FZVTFF(int32_t list, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZVTFF");
    result = 0;
    if (!HQEXST(list)) return;
    const FormsRecord& record = forms_record();
    for (int32_t word = HQLNIR(list); word >= 1 && result == 0; --word) {
        const int32_t form = HGETI1(list, word);
        // The form is the current one while its fields' callbacks run.
        const std::array<int32_t, 3> bead{3, form, 0};
        FZSPUS(record.context_stack, bead);
        FZVTFM(form, result);
        int32_t top = 0;
        int32_t gadget = 0;
        FQUCFM(top, gadget);
        // The callbacks may have changed the current form. The bead is popped only while this form
        // is still on top, so that another form's entry is not removed. This happens before the
        // loop tests result, hence after an error as well.
        if (top == form) FZSPOP(record.context_stack);
    }
}

}  // namespace krv
