// An input mode shown on its view (its prompt in the view's prompt gadget or
// the status line, its cursor on the canvas), its report gadget, and the
// plain accessors of its words and texts.
#include <algorithm>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/gadgets/fmpara/paragraph_gadget.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Shows an input mode on its view and reads or sets the mode's stored words and texts. FDSINM is
// the one routine here that touches the display; the setters change only the element, so a new
// prompt or cursor appears when FDSINM next runs. The accessors go through is_input_mode, so a
// number that is not an input mode is ignored by the setters and reads as 0 or empty text.
constexpr std::size_t kPromptLimit = 256;
constexpr int32_t kNoModeCursor = 1;

// The order matters: existence is settled before the kind is asked for.
bool is_input_mode(int32_t mode) { return mode != 0 && HQEXST(mode) && HQTYPE(mode) == forms_kind::INMODE; }

void read_text(int32_t mode, int32_t index, std::span<char> text, int32_t& length) {
    const std::string stored = is_input_mode(mode) ? forms_string(mode, index) : std::string();
    put_padded(text, stored);
    // The length is that of the text as delivered, not as stored: 300 characters read into a span
    // of 256 give 256. Something that is no input mode gives only padding and length 0.
    length = narrow<int32_t>(std::min(stored.size(), text.size()));
}

int32_t read_word(int32_t mode, int32_t word) { return is_input_mode(mode) ? forms_word(mode, word) : 0; }

}  // namespace

// Needs a view that already has its widget; otherwise it only writes a diagnostic. A mode that is
// no input mode is accepted and puts the view back to a blank prompt and cursor 1.
void FDSINM(int32_t mode, int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fminmode/FDSINM");
    if (forms_word(view, gadget_word::WIDGET) == 0) {
        forms_diagnostic("FDSINM - edit ZUZ prompt for unmapped form");
        return;
    }
    int32_t colour = 0;
    std::string text = " ";
    int32_t cursor = kNoModeCursor;
    if (is_input_mode(mode)) {
        colour = forms_word(mode, input_mode_word::PROMPT_COLOUR);
        text = forms_string(mode, input_mode_string::PROMPT);
        // Cut before the branch below, so the prompt gadget and the status line get the same text.
        if (text.size() > kPromptLimit) text.resize(kPromptLimit);
        cursor = forms_word(mode, input_mode_word::CURSOR);
    }
    FSGVCU(view, cursor);
    const int32_t prompt = FQVCUR(view);
    if (prompt != 0 && HQEXST(prompt)) {
        // Colour 0 means the mode has no colour of its own, and the gadget keeps the one it has.
        // An equal colour is not set again.
        if (colour != 0 && colour != forms_word(prompt, gadget_word::COLOUR)) FSGCOL(prompt, colour);
        int32_t status = 0;
        FEDPGR(prompt, text, status);
    } else {
        FSTSTL(text);
    }
}

void FSIRPG(int32_t mode, int32_t gadget, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fminmode/FSIRPG");
    status = 0;
    // A missing gadget gets kind 0 and so fails the kind test below without HQTYPE being asked
    // about it.
    const int32_t kind = gadget != 0 && HQEXST(gadget) ? HQTYPE(gadget) : 0;
    if (!is_input_mode(mode) || (kind != forms_kind::PARAGRAPH && kind != forms_kind::TEXT)) {
        // The old REPORT word stays when the call is refused. Gadget 0 is refused too, so this
        // routine cannot be used to take a report gadget away.
        status = 1;
        return;
    }
    HPUTI1(mode, input_mode_word::REPORT, gadget);
}

void FSINCB(int32_t mode, std::string_view text) {
    if (is_input_mode(mode)) HPUTS1(mode, input_mode_string::CALLBACK, text, narrow<int32_t>(text.size()));
}

std::string input_mode_callback(int32_t mode) {
    // Trailing blanks are trimmed, so a callback stored as blanks reads as empty.
    return is_input_mode(mode) ? std::string(trim_right(forms_string(mode, input_mode_string::CALLBACK))) : std::string();
}

void FQINNM(int32_t mode, std::span<char> text, int32_t& length) { read_text(mode, input_mode_string::NAME, text, length); }

void FSINPR(int32_t mode, std::string_view text) {
    if (is_input_mode(mode)) HPUTS1(mode, input_mode_string::PROMPT, text, narrow<int32_t>(text.size()));
}

void FQVPRM(int32_t mode, std::span<char> text, int32_t& length) {
    read_text(mode, input_mode_string::PROMPT, text, length);
}

void FSINCU(int32_t mode, int32_t cursor) {
    if (is_input_mode(mode)) HPUTI1(mode, input_mode_word::CURSOR, cursor);
}

int32_t FQINCU(int32_t mode) { return read_word(mode, input_mode_word::CURSOR); }
// A result of 0 can mean no input mode or, as FDFINM sets it at first, a mode without a report
// gadget; FQVPR2 has the same double meaning for the colour.
int32_t FQVPR1(int32_t mode) { return read_word(mode, input_mode_word::REPORT); }
int32_t FQVPCB(int32_t mode) { return read_word(mode, input_mode_word::DATA); }
int32_t FQVDCB(int32_t mode) { return read_word(mode, input_mode_word::INPUT); }
int32_t FQVPR2(int32_t mode) { return read_word(mode, input_mode_word::PROMPT_COLOUR); }

void FQVINM(int32_t mode, std::span<char> text, int32_t& length) {
    read_text(mode, input_mode_string::HANDLER, text, length);
}

}  // namespace krv
