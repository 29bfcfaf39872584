// Properties written through FMPROP objects: one ASSIGN method per type of
// value, each refusing read-only properties and handing the value to the
// setter of the element's class.
#include <cmath>

#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmobjects/property_access.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr int32_t kFirstGadgetKind = 2;
constexpr int32_t kLastGadgetKind = 56;

// FSTPNY uses this to refuse objects that are neither forms nor gadgets. Bars, menus and popup
// menus are shut out by name because their kinds may fall within the range.
bool is_gadget(int32_t kind) {
    return kind >= kFirstGadgetKind && kind <= kLastGadgetKind && kind != forms_kind::BAR && kind != forms_kind::MENU &&
           kind != forms_kind::POPUP;
}

// Text slots and word slots are numbered by separate constants, so an index identifies a property
// only together with its storage.
bool at(const PropertyRecord& record, int32_t index, int32_t storage) {
    return record.index == index && record.storage == storage;
}

// The property of the object, refused when it is read-only: 0 with the
// property, else the ERROR object.
int32_t assignable(int32_t token, ResolvedProperty& property) {
    if (const int32_t refused = resolve_property(token, property); refused != 0) return refused;
    // A property that cannot be found is reported before a read-only one, and both before the
    // methods look at the value.
    if (property.record.read_only != 0) return forms_object_error(property_message::READ_ONLY);
    return 0;
}

int32_t unset() { return forms_object_error(property_message::UNSET); }

}  // namespace

// The order of the tests matters. Forms and input modes go to their own setters first, because the
// gadget constants mean nothing for their indexes. Callback and tag come before the view test, so
// views share the common gadget routines for them; whatever is left goes to the view or gadget
// family.
int32_t FSTPST(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSTPST");
    ResolvedProperty property;
    if (const int32_t refused = assignable(tokens[0], property); refused != 0) return refused;
    std::string text;
    if (!string_value(tokens[1], text)) return unset();
    const int32_t element = property.element;
    const PropertyRecord& record = property.record;
    const int32_t kind = HQTYPE(element);
    int32_t result = 0;
    if (kind == forms_kind::FORM) {
        FZSFPS(element, record.index, record.storage, text, result);
    } else if (kind == forms_kind::INMODE) {
        FZSIPS(element, record.index, record.storage, text, result);
    } else if (at(record, gadget_string::CALLBACK, member_storage::TEXT)) {
        // Buttons have a callback routine of their own; every other kind reaching this point takes
        // the general one.
        if (kind == forms_kind::BUTTON) {
            FSGBCB(element, text);
        } else {
            FSGCBK(element, text);
        }
    } else if (at(record, gadget_string::TAG, member_storage::TEXT)) {
        FSGTTL(element, text);
    } else if (is_view_kind(kind)) {
        FZSVPS(element, record.index, record.storage, text, result);
    } else if (at(record, gadget_word::COLOUR, member_storage::INTEGER)) {
        // A view never gets here, so its colour is handled by FZSVPS. For other gadgets the text
        // must be a colour name: an unknown one gives 0 and is refused with 620.
        const int32_t colour = colour_by_name(text);
        if (colour < 1) return forms_object_error(property_message::REFUSED);
        FSGCOL(element, colour);
    } else {
        // The gadget setters take the value's token, not the text already read, and read the
        // variable themselves.
        FZSGPS(element, record.index, record.storage, tokens[1], result);
    }
    return result;
}

// Follows the same order of classes as FSTPST, with the value read once as a double. Only the
// gadget family gets the token.
int32_t FSTPRL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSTPRL");
    ResolvedProperty property;
    if (const int32_t refused = assignable(tokens[0], property); refused != 0) return refused;
    double value = 0.0;
    if (!ZEKGRV(tokens[1], value)) return unset();
    const int32_t element = property.element;
    const PropertyRecord& record = property.record;
    const int32_t kind = HQTYPE(element);
    int32_t result = 0;
    if (kind == forms_kind::FORM) {
        FZSFPR(element, record.index, record.storage, value, result);
    } else if (kind == forms_kind::INMODE) {
        // REPORT takes a gadget, which FSTPGD assigns, so a number is refused as the wrong type.
        if (record.index == input_mode_word::REPORT) return forms_object_error(property_message::WRONG_TYPE);
        FZSIPR(element, record.index, record.storage, value, result);
    } else if (is_view_kind(kind)) {
        FZSVPR(element, record.index, record.storage, value, result);
    } else if (at(record, gadget_word::COLOUR, member_storage::INTEGER)) {
        // The negated test refuses NaN as well and keeps the conversion below within an int32_t. A
        // value of 3.7 sets colour 3.
        if (!(std::fabs(value) < 2.0e9)) return forms_object_error(property_message::REFUSED);
        FSGCOL(element, static_cast<int32_t>(std::trunc(value)));
    } else {
        FZSGPR(element, record.index, record.storage, tokens[1], result);
    }
    return result;
}

// Active and visible are tested before the view kinds, so views and other gadgets change them
// through the same two routines. Moving the view test up would send them to FZSVPB instead.
int32_t FSTPBO(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSTPBO");
    ResolvedProperty property;
    if (const int32_t refused = assignable(tokens[0], property); refused != 0) return refused;
    bool value = false;
    if (!ZEKGBV(tokens[1], value)) return unset();
    const int32_t element = property.element;
    const PropertyRecord& record = property.record;
    const int32_t kind = HQTYPE(element);
    int32_t result = 0;
    if (kind == forms_kind::FORM) {
        FZSFPB(element, record.index, record.storage, value, result);
    } else if (kind == forms_kind::INMODE) {
        FZSIPB(element, record.index, record.storage, value, result);
    } else if (at(record, gadget_word::ACTIVE, member_storage::LOGICAL)) {
        FSGAST(element, value ? 1 : 0);
    } else if (at(record, gadget_word::VISIBLE, member_storage::LOGICAL)) {
        FSGVIS(element, value ? 1 : 0);
    } else if (is_view_kind(kind)) {
        FZSVPB(element, record.index, record.storage, value, result);
    } else {
        FZSGPB(element, record.index, record.storage, tokens[1], result);
    }
    return result;
}

int32_t FSTPAR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSTPAR");
    ResolvedProperty property;
    // The property is resolved directly, not through assignable, because assignable would turn a
    // read-only property into error 614.
    if (const int32_t refused = resolve_property(tokens[0], property); refused != 0) return refused;
    // Macros may rely on an array given to a read-only property passing
    // silently: it changes nothing and reports nothing.
    if (property.record.read_only != 0) return 0;
    const int32_t element = property.element;
    const PropertyRecord& record = property.record;
    const int32_t kind = HQTYPE(element);
    int32_t result = 0;
    if (kind == forms_kind::FORM) {
        // The array's token is passed on unread in every branch; unlike the other value methods,
        // this one makes no test of its own for an unset value.
        FZSFPA(element, record.index, record.storage, tokens[1], result);
    } else if (kind == forms_kind::INMODE) {
        // The input mode setter takes the whole record, so it also sees the stride and count,
        // which the other array setters are not given.
        FZSIPA(element, record, tokens[1], result);
    } else if (is_view_kind(kind)) {
        FZSVPA(element, record.index, record.storage, tokens[1], result);
    } else {
        FZSGPA(element, record.index, record.storage, tokens[1], result);
    }
    return result;
}

int32_t FSTPIM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSTPIM");
    ResolvedProperty property;
    // The property is still resolved first, so a missing or read-only one gives its own error, 567
    // or 614, before the general refusal.
    if (const int32_t refused = assignable(tokens[0], property); refused != 0) return refused;
    // Input modes are made current by a view's method, never assigned.
    return forms_object_error(property_message::WRONG_TYPE);
}

int32_t FSTPGD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSTPGD");
    ResolvedProperty property;
    if (const int32_t refused = assignable(tokens[0], property); refused != 0) return refused;
    int32_t gadget = 0;
    // The return can be ignored: an unset member leaves gadget at 0, which is refused below.
    object_element(tokens[1], gadget);
    const int32_t element = property.element;
    const PropertyRecord& record = property.record;
    const int32_t kind = HQTYPE(element);
    // The ERROR object is made before it is known to be needed, so that the many refusals can
    // share it. Each path that does not return it must delete it with ZEKDVT, or the unused object
    // stays behind.
    const int32_t wrong = forms_object_error(property_message::WRONG_TYPE);
    if (record.storage != member_storage::INTEGER || gadget == 0 || !HQEXST(gadget)) return wrong;
    const int32_t given = HQTYPE(gadget);
    if (kind == forms_kind::FORM) {
        // Keyboard focus on a form is accepted only for these five kinds; any other gadget is
        // refused with 618 and the form is left unchanged.
        const bool focusable = given == forms_kind::TOGGLE || given == forms_kind::BUTTON ||
                               given == forms_kind::ALPHA || given == forms_kind::TEXT ||
                               given == forms_kind::TEXTPANE;
        if (record.index != form_word::FOCUS || !focusable) return wrong;
        FSFFCS(element, gadget);
        ZEKDVT(wrong);
        return 0;
    }
    int32_t status = 0;
    if (kind == forms_kind::INMODE && record.index == input_mode_word::REPORT) {
        // Any status but 0 counts as the wrong type here; the view prompt below tells two failures
        // apart.
        FSIRPG(element, gadget, status);
        if (status != 0) return wrong;
        ZEKDVT(wrong);
        return 0;
    }
    if (is_view_kind(kind) && record.index == view_word::PROMPT) {
        FZSVPG(element, gadget, status);
        // Status 2 means that no setter takes this gadget, so the prepared 618 is returned. Status
        // 1 means the gadget was refused, so the 618 is deleted and a 620 made in its place.
        if (status == 2) return wrong;
        ZEKDVT(wrong);
        return status == 1 ? forms_object_error(property_message::REFUSED) : 0;
    }
    return wrong;
}

// The value's type is not tested here. What it is taken for depends on the property: a menu object
// for a popup, or the variable itself for a text field's value.
int32_t FSTPNY(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FSTPNY");
    ResolvedProperty property;
    if (const int32_t refused = assignable(tokens[0], property); refused != 0) return refused;
    const int32_t element = property.element;
    const PropertyRecord& record = property.record;
    const int32_t kind = HQTYPE(element);
    int32_t result = 0;
    int32_t menu = 0;
    if (kind == forms_kind::FORM) {
        // Any other property of a form is left as it is without a word.
        if (record.index != form_word::POPUP || record.storage != member_storage::INTEGER) return 0;
        // An object with an unset element gives menu 0, which is passed to FSTPOP like any other.
        object_element(tokens[1], menu);
        FSTPOP(element, menu, result);
        return result;
    }
    if (!is_gadget(kind)) return forms_object_error(property_message::WRONG_KIND);
    // The popup test comes before the kind test below, so every gadget kind can be given a popup
    // menu, not just text fields.
    if (at(record, gadget_word::POPUP, member_storage::INTEGER)) {
        object_element(tokens[1], menu);
        FSTPOP(element, menu, result);
        return result;
    }
    if (kind != forms_kind::TEXT) return forms_object_error(property_message::WRONG_KIND);
    if (!at(record, gadget_string::VALUE, member_storage::TEXT)) return forms_object_error(property_message::REFUSED);
    // The text field gets the variable's token, not a text, so the conversion is left to FSGFTK,
    // which reports through result.
    FSGFTK(element, tokens[1], result);
    return result;
}

}  // namespace krv
