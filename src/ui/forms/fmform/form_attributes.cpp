/*
 * Keeps a form's attributes as words and flag bits of its element in the forms store, and answers
 * questions about them. Setters that take a form check the element first and quietly do nothing
 * for anything else; the flag setters and queries go through one pair of bit helpers. Some state
 * is shared rather than held by the form: FSFSZE also writes the open definition's layout record,
 * which FZQFSZ reads back, and several queries look at the forms record.
 */
#include "ui/forms/fmform/form_attributes.h"

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {
namespace {

constexpr int32_t kWordBits = 32;

// Changes one bit and keeps the rest. The mask is unsigned so that bit 31 can be shifted and
// cleared without touching a sign.
void set_bit(int32_t form, int32_t bit, bool on) {
    if (!is_form_element(form) || bit < 0 || bit >= kWordBits) return;
    const auto mask = static_cast<uint32_t>(1) << static_cast<uint32_t>(bit);
    auto flags = static_cast<uint32_t>(HGETI1(form, form_word::FLAGS));
    flags = on ? (flags | mask) : (flags & ~mask);
    HPUTI1(form, form_word::FLAGS, static_cast<int32_t>(flags));
}

bool has_bit(int32_t form, int32_t bit) {
    if (bit < 0 || bit >= kWordBits) return false;
    const auto flags = static_cast<uint32_t>(forms_word(form, form_word::FLAGS));
    return ((flags >> static_cast<uint32_t>(bit)) & 1U) != 0;
}

}  // namespace

// Only 1 sets the bit; any other value, 2 or -1 included, clears it.
void FSFBAT(int32_t form, int32_t bit, int32_t on) { set_bit(form, bit, on == 1); }
bool FQFBAT(int32_t form, int32_t bit) { return has_bit(form, bit); }
void FSFRSZ(int32_t form) { set_bit(form, form_bit::RESIZABLE, true); }
bool VUXRSZ(int32_t form) { return has_bit(form, form_bit::RESIZABLE); }
void FSFNOQ(int32_t form) { set_bit(form, form_bit::QUIT, false); }
bool FQFQIT(int32_t form) { return has_bit(form, form_bit::QUIT); }

bool VUKLOK(int32_t form) {
    // The system forms are rebuilt by the forms layer itself, never by a user's
    // definition of the same name.
    if (forms_string(form, form_string::NAME).starts_with("VOSK")) return false;
    return has_bit(form, form_bit::REPLACEABLE);
}

// The word written depends on the element's kind, as forms and gadgets have separate layouts. On a
// form, value 1 also clears REPLACEABLE, so VUKLOK then answers false; a later 0 does not bring
// the bit back.
void FSGCTL(int32_t element, int32_t value) {
    if (!HQEXST(element)) return;
    if (HQTYPE(element) == forms_kind::FORM) {
        HPUTI1(element, form_word::CONTROLLED, value);
        if (value == 1) set_bit(element, form_bit::REPLACEABLE, false);
        return;
    }
    HPUTI1(element, gadget_word::CONTROLLED, value);
}

// The type is a single word, so the last of VFBLOK, VFMAIN, VFDOCM and VFDILG decides it. Flag
// bits set by an earlier one stay.
void VFBLOK(int32_t form) {
    if (is_form_element(form)) HPUTI1(form, form_word::TYPE, form_type::BLOCKING);
}

void VFMAIN(int32_t form) {
    if (is_form_element(form)) HPUTI1(form, form_word::TYPE, form_type::MAIN);
}

void VFDOCM(int32_t form, bool keep_state) {
    if (!is_form_element(form)) return;
    HPUTI1(form, form_word::TYPE, form_type::DOCUMENT);
    if (!keep_state) HPUTI1(form, form_word::DISPLAY_STATE, 0);
    set_bit(form, form_bit::RESIZABLE, true);
}

// Only adds: docking false leaves a DOCKING bit already set, and state 0 leaves the display state
// as it was.
void VFDILG(int32_t form, bool docking, int32_t state) {
    if (!is_form_element(form)) return;
    HPUTI1(form, form_word::TYPE, form_type::DIALOG);
    if (docking) {
        set_bit(form, form_bit::DOCKING, true);
        set_bit(form, form_bit::RESIZABLE, true);
    }
    if (state != 0) HPUTI1(form, form_word::DISPLAY_STATE, state);
}

// Ignored while a definition is in progress. A docking form takes any state but 0, other forms
// only 0 or 1: state 3 is stored for the first and dropped for the second.
void FSFDST(int32_t form, int32_t state) {
    if (!is_form_element(form) || forms_record().definition_state != kDefinitionIdle) return;
    const bool accepted = has_bit(form, form_bit::DOCKING) ? state != 0 : (state == 0 || state == 1);
    if (accepted) HPUTI1(form, form_word::DISPLAY_STATE, state);
}

void FQFDST(int32_t form, bool& docking, int32_t& state) {
    docking = has_bit(form, form_bit::DOCKING);
    state = forms_word(form, form_word::DISPLAY_STATE);
}

void VFCOLR(int32_t form, int32_t colour) {
    if (is_form_element(form)) HPUTI1(form, form_word::BACKGROUND, colour);
}

void FSFFCS(int32_t form, int32_t gadget) {
    if (is_form_element(form)) HPUTI1(form, form_word::FOCUS, gadget);
}

// Acts on document forms only; status is 0 whether or not anything was stored.
void FSFMXD(int32_t form, bool flag, int32_t& status) {
    status = 0;
    if (is_form_element(form) && forms_word(form, form_word::TYPE) == form_type::DOCUMENT) {
        HPUTI1(form, form_word::MAXIMISED, flag ? 1 : 0);
    }
}

// Takes characters and lines but stores fractions of the screen: 80 characters of 8 pixels on a
// screen 1920 wide give 640 / 1920, about 0.33. A screen measure of 0 leaves its word alone, which
// avoids the division.
void FSFSZE(int32_t form, float width, float height) {
    if (!is_form_element(form)) return;
    const LayoutMetrics metrics = layout_metrics();
    if (metrics.screen_width > 0.0F) {
        HPUTR1(form, form_word::WIDTH, metrics.character_width * width / metrics.screen_width);
    }
    if (metrics.screen_height > 0.0F) {
        HPUTR1(form, form_word::HEIGHT, metrics.line_height * height / metrics.screen_height);
    }
    // The layout keeps the size in characters and lines. start_definition_layout replaces the
    // whole record, so a size given before it is lost here.
    DefinitionLayout& layout = definition_layout();
    layout.extent_width = width;
    layout.extent_height = height;
}

void FSFPSN(int32_t form, float x, float y) {
    if (!is_form_element(form)) return;
    HPUTR1(form, form_word::X, x);
    HPUTR1(form, form_word::Y, y);
    set_bit(form, form_bit::POSITIONED, true);
}

int32_t FQFTKN(int32_t form) { return forms_word(form, form_word::TOKEN); }
int32_t FQFOBJ(int32_t element) { return forms_word(element, form_word::TOKEN); }
int32_t FQFWGT(int32_t form) { return forms_word(form, form_word::WINDOW); }
bool FQFMAI(int32_t form) { return forms_word(form, form_word::TYPE) == form_type::MAIN; }
bool VUXAPL(int32_t form) { return FQFMAI(form); }
bool VFXBLK(int32_t form) { return form > 0 && forms_word(form, form_word::TYPE) == form_type::BLOCKING; }

// A document form counts as one only while there is an application window; without it the answer
// is false whatever the type word says.
bool VUXDOC(int32_t form) {
    return forms_record().application_window != 0 && forms_word(form, form_word::TYPE) == form_type::DOCUMENT;
}

int32_t VFXMFM() { return forms_record().main_form; }
bool VUXCAN() { return forms_record().cancel_state; }

void FZQFSZ(float& width, float& height) {
    const DefinitionLayout& layout = definition_layout();
    width = layout.extent_width;
    height = layout.extent_height;
}

bool FQST52() { return forms_record().definition_state == kDefinitionOpen; }

// The range a code falls in picks the state it is compared with, the definition's or the blocking
// form's. The definition's range is tried first, so the two sets of constants must not overlap; a
// code in neither is false.
bool FQSTAT(int32_t code) {
    const FormsRecord& record = forms_record();
    if (code >= kDefinitionIdle && code <= kDefinitionOpen) return code == record.definition_state;
    if (code >= kNoBlockingForm && code <= kBlockingFormWaiting) return code == record.blocking_state;
    return false;
}

}  // namespace krv
