// Setters and queries of the common view words.
#include <algorithm>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmcanv/view_element.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {


// Keeps the settings that views share in the words and strings of the view's own element. The
// helpers ask has_view_words first, so on an unsuitable element a setter stores nothing and a
// query answers 0 or an empty text; FZSVPG alone reports the refusal, through its status. Most
// routines touch the stored value and nothing else. The cursor is the exception: it also lives in
// the canvas widget, and FSGVDC, FSGVCU and FQVCTY differ in which of the two they use.
void put_word(int32_t view, int32_t word, int32_t value) {
    if (has_view_words(view)) HPUTI1(view, word, value);
}

// A 0 can be the stored value or the sign of an unsuitable view; callers that must tell them apart
// have to test the view themselves.
int32_t get_word(int32_t view, int32_t word) { return has_view_words(view) ? HGETI1(view, word) : 0; }

void put_text(int32_t view, int32_t index, std::string_view text) {
    if (!has_view_words(view)) return;
    // An empty text is kept as one blank, as the defaults keep it.
    if (text.empty()) text = " ";
    HPUTS1(view, index, text, narrow<int32_t>(text.size()));
}

// The buffer has a fixed size, so a longer text is cut and the length counts only what fits: 300
// stored characters in a buffer of 256 give 256. An unsuitable view gives length 0.
void get_text(int32_t view, int32_t index, std::span<char> text, int32_t& length) {
    const std::string stored = has_view_words(view) ? forms_string(view, index) : std::string();
    put_padded(text, stored);
    length = narrow<int32_t>(std::min(stored.size(), text.size()));
}

}  // namespace

void FSGVSB(int32_t view, int32_t subtype) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVSB");
    put_word(view, view_word::SUBTYPE, subtype);
}

// Both numbers go out in one write from CONTENTS on, which relies on CONTENTS_SECOND being the
// very next word; FSVWGT reads them back by their two names.
void FSGVCO(int32_t view, const ContentsPair& contents) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVCO");
    if (has_view_words(view)) HPUTIA(view, view_word::CONTENTS, contents, 2);
}

// An unsuitable view gives the pair (0, 0), the same answer as a view whose contents were cleared
// by FCLVEW.
void FSVWGT(int32_t view, ContentsPair& contents) {
    contents = {get_word(view, view_word::CONTENTS), get_word(view, view_word::CONTENTS_SECOND)};
}

// Stores the colour only; nothing is sent to the canvas from here.
void FSGVBC(int32_t view, int32_t colour) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVBC");
    put_word(view, view_word::BACKGROUND, colour);
}

// The view commands' names of the colour setters.
void VUCOLR(int32_t view, int32_t colour) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/VUCOLR");
    FSGVBC(view, colour);
}

// Hands the colour back twice, as the result and through the argument, and overwrites the argument
// with 0 when the view is unsuitable.
int32_t FQVBGC(int32_t view, int32_t& colour) {
    colour = get_word(view, view_word::BACKGROUND);
    return colour;
}

void FSGVHC(int32_t view, int32_t colour) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVHC");
    put_word(view, view_word::HIGHLIGHT, colour);
}

void VUHLIT(int32_t view, int32_t colour) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/VUHLIT");
    FSGVHC(view, colour);
}

int32_t FQVHLC(int32_t view, int32_t& colour) {
    colour = get_word(view, view_word::HIGHLIGHT);
    return colour;
}

// Changes the stored cursor and, when the canvas is already built, the one on screen too. Before
// that only the word is set. FSGVCU changes the widget alone, so the cursor kept here survives it.
void FSGVDC(int32_t view, int32_t cursor) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVDC");
    if (const int32_t canvas = view_canvas(view); canvas > 0) {
        kandor::UISTIN(canvas, kCanvasCursorAttribute, cursor);
    }
    put_word(view, view_word::CURSOR, cursor);
}

// Writes the word without telling the application. FSLVIN makes the same write between the
// MODE_FINISHED and MODE_STARTED events, so use that one when the plug must hear of the change.
void FSGVIN(int32_t view, int32_t mode) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVIN");
    put_word(view, view_word::INMODE, mode);
}

int32_t FQVPMD(int32_t view) { return get_word(view, view_word::INMODE); }

// Makes a paragraph gadget the view's prompt, storing both its number and its name. Status 2 means
// the view or gadget is unsuitable, 1 that they do not share a form, and 0 that both were stored;
// nothing is stored on a refusal.
void FZSVPG(int32_t view, int32_t gadget, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FZSVPG");
    status = 0;
    if (!has_view_words(view) || !HQEXST(gadget) || HQTYPE(gadget) != forms_kind::PARAGRAPH) {
        status = 2;
        return;
    }
    int32_t container = 0;
    int32_t form = 0;
    int32_t owner = 0;
    FZELPK(gadget, form, owner);
    // The view's parent in the tree must be the form FZELPK found for the gadget. A view without a
    // parent is refused in the same way.
    if (!HQTREE(view, forms_tree::kParent, container) || container != form) {
        status = 1;
        return;
    }
    HPUTI1(view, view_word::PROMPT, gadget);
    const std::string name = forms_string(gadget, gadget_string::NAME);
    // The name is cut to 256 characters, and put_text turns an empty one into a single blank.
    put_text(view, view_string::PROMPT_NAME, std::string_view(name).substr(0, kViewNameLength));
}

// Answers with the prompt gadget's number, not with a cursor; FQVCTY is the query for the canvas's
// cursor.
int32_t FQVCUR(int32_t view) { return get_word(view, view_word::PROMPT); }

void FSGVOV(int32_t view, int32_t flag) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVOV");
    put_word(view, view_word::OVERLAY, flag);
}

int32_t FQVOVL(int32_t view) { return get_word(view, view_word::OVERLAY); }

// Changes the name alone. The PROMPT word keeps the gadget set before, whereas FZSVPG sets the two
// together.
void FSGVPR(int32_t view, std::string_view name) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVPR");
    put_text(view, view_string::PROMPT_NAME, name);
}

void FQVPRN(int32_t view, std::span<char> text, int32_t& length) {
    get_text(view, view_string::PROMPT_NAME, text, length);
}

// FSLVDF later runs this text as a callback. An empty text is stored as one blank, which is below
// its two-character minimum, so FSLVDF then sets input mode 0 instead.
void FSGVDF(int32_t view, std::string_view text) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVDF");
    put_text(view, view_string::DEFAULT_CALL, text);
}

void FQVDFC(int32_t view, std::span<char> text, int32_t& length) {
    get_text(view, view_string::DEFAULT_CALL, text, length);
}

int32_t FQVWGT(int32_t view) { return view_canvas(view); }

void FSGVCU(int32_t view, int32_t cursor) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSGVCU");
    const int32_t canvas = view_canvas(view);
    // The toolkit is asked first, so a cursor that is already showing is not set again.
    if (canvas > 0 && kandor::UIGTIN(canvas, kCanvasCursorAttribute) != cursor) {
        kandor::UISTIN(canvas, kCanvasCursorAttribute, cursor);
    }
}

// Reads the widget and not the CURSOR word, so it shows a cursor set by FSGVCU as well; 0 while no
// canvas is built.
int32_t FQVCTY(int32_t view) {
    const int32_t canvas = view_canvas(view);
    return canvas > 0 ? kandor::UIGTIN(canvas, kCanvasCursorAttribute) : 0;
}

}  // namespace krv
