// Paragraphs: their record, their widget (a text pane, or a label holding a
// picture) and the text shown in it.
#include <cmath>
#include <string>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmpara/paragraph_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Keeps each paragraph as an element in the forms memory and, once it is shown, as a toolkit
// widget whose number is stored in the element's WIDGET word. The PIXMAP word decides the branch
// taken throughout: a text pane showing the VALUE string, or a label whose picture is loaded from
// the file that VALUE names. Defining a paragraph or setting its text or size changes the element
// alone. Building then makes the widget from the element, and updating refreshes a widget that
// exists already, so a WIDGET word of 0 makes an update do nothing.
constexpr int32_t kPixmapSlot = 'X';
constexpr int32_t kTextPaneMode = 't';
constexpr std::string_view kBackgroundMember = "BACKGROUND";
constexpr int32_t kIntegerMember = 0;
// An empty tag is one blank, so that the toolkit reserves no label line.
constexpr std::string_view kNoTag = " ";

bool is_pixmap_paragraph(int32_t paragraph) { return HGETI1(paragraph, paragraph_word::PIXMAP) > 0; }

// A paragraph stands lower than a button of the same row by half the
// difference of their heights, so that their texts line up.
int32_t label_offset() {
    const WorkstationRecord& w = workstation_record();
    const float button = adjustment(w, MeasuredWidget::text_button).vertical;
    const float label = adjustment(w, MeasuredWidget::label).vertical;
    // The difference is cut to a whole number before it is halved, and the half is cut again: 11.5
    // against 6.0 gives 5, then 2.
    return static_cast<int32_t>(button - label) / 2;
}

}  // namespace

// The paragraph stays 0 when the form does not exist or no element could be created, so callers
// can test it for success.
void FDFPGR(int32_t form, std::string_view name, int32_t& paragraph) {
    const RoutineTrace<kFormsFlag> trace("fmpara/FDFPGR");
    paragraph = 0;
    if (!HQEXST(form)) return;
    HCRTEL(forms_record().main_area, paragraph_word::kWords, paragraph_word::kStrings, paragraph);
    if (paragraph == 0) return;
    HTYPEL(paragraph, forms_kind::PARAGRAPH);
    HINSEL(paragraph, form, forms_tree::kLastChild);
    HPUTS1(paragraph, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    FZGDIN(paragraph, 0);
    // PIXMAP at 0 makes every new paragraph a text paragraph, and the size stays 0 by 0 until
    // FSGPSZ sets it.
    for (const int32_t word : {paragraph_word::PIXMAP, paragraph_word::WIDTH, paragraph_word::HEIGHT}) {
        HPUTI1(paragraph, word, 0);
    }
    // The dictionary entry ties the name BACKGROUND to the COLOUR word, the same word from which
    // FZBPGR colours the text pane.
    const int32_t dictionary = FZAGDY(paragraph);
    FZADPB(dictionary, narrow<int32_t>(kBackgroundMember.size()), kBackgroundMember, 0, 0, kIntegerMember,
           gadget_word::COLOUR, 0);
}

// A widget on the screen keeps its old content until FZEPGR runs; FEDPGR does both steps. For a
// pixmap paragraph this string is the file name.
void FSGPTX(int32_t paragraph, std::string_view text) {
    if (HQEXST(paragraph)) HPUTS1(paragraph, gadget_string::VALUE, text, narrow<int32_t>(text.size()));
}

void FSGPSZ(int32_t paragraph, float width, float height) {
    // HEIGHT is the paragraph's last word, so an element that has it has WIDTH as well. Sizes are
    // rounded to the nearest whole number, 20.5 becoming 21.
    if (!forms_has_word(paragraph, paragraph_word::HEIGHT)) return;
    HPUTI1(paragraph, paragraph_word::WIDTH, static_cast<int32_t>(std::lround(width)));
    HPUTI1(paragraph, paragraph_word::HEIGHT, static_cast<int32_t>(std::lround(height)));
}

// The text is filled in for both kinds; the return value tells whether it is to be read as text or
// as a file name.
bool FQGPTX(int32_t paragraph, std::string& text) {
    text = forms_string(paragraph, gadget_string::VALUE);
    return forms_word(paragraph, paragraph_word::PIXMAP) == 0;
}

void FZSPGT(int32_t widget, std::string_view text) {
    if (widget != 0) static_cast<void>(kandor::UISTCH(widget, widget_text::VALUE, text));
}

// A non-zero status comes only from loading a picture. When the toolkit makes no widget, the
// status may still be 0, and the sign of it is the 0 left in the WIDGET word.
void FZBPGR(int32_t paragraph, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmpara/FZBPGR");
    status = 0;
    if (!forms_has_word(paragraph, paragraph_word::HEIGHT)) return;
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(paragraph, parent, x, y);
    y += label_offset();
    const std::string name = toolkit_name(paragraph);
    const std::string text = forms_string(paragraph, gadget_string::VALUE);
    int32_t widget = 0;
    if (!is_pixmap_paragraph(paragraph)) {
        widget = kandor::UIATXP(parent, paragraph, name, x, y, HGETI1(paragraph, paragraph_word::WIDTH),
                                HGETI1(paragraph, paragraph_word::HEIGHT), kNoTag);
        // Stored before the test, so that a failed creation leaves 0 here and not the number of an
        // earlier widget.
        HPUTI1(paragraph, gadget_word::WIDGET, widget);
        if (widget == 0) return;
        // The pane is as wide as the paragraph's laid-out text: no wider than
        // the room the gadgets beside it leave.
        const auto laid_out = static_cast<int32_t>(
            std::lround(HGETRF(paragraph, gadget_word::WIDTH) * workstation_record().character_width));
        // The laid-out width is counted in characters and turned into pixels: 12.5 characters of 8
        // pixels give 100. When it comes to 0, the pane keeps the width it was created with.
        if (laid_out > 0) kandor::UISTIN(widget, kandor::property::kWidth, laid_out);
        kandor::UISTIN(widget, kTextPaneMode, 1);
        if (const int32_t colour = HGETI1(paragraph, gadget_word::COLOUR); colour > 0) {
            kandor::UISTIN(widget, widget_property::COLOUR, colour);
        }
        FZSPGT(widget, text);
    } else {
        widget = kandor::UIALBL(parent, name, x, y, kNoTag);
        if (widget != 0) {
            // A name of one character is the definition's placeholder.
            status = text.size() > 1 ? FDFPXS(widget, text, kPixmapSlot) : kPixmapNotFound;
            // A picture that cannot be loaded costs the label its place: it is destroyed and a new
            // one showing the TAG string takes over. The status keeps the loader's code, so the
            // caller still learns of the failure.
            if (status > 0) {
                kandor::UIDEST(widget);
                widget = kandor::UIALBL(parent, name, x, y, forms_string(paragraph, gadget_string::TAG));
            }
        }
        // Written after the possible replacement, so the word never names the destroyed label.
        HPUTI1(paragraph, gadget_word::WIDGET, widget);
        if (widget == 0) return;
    }
    set_widget_placement(paragraph, widget);
    // Only the off states are sent to the toolkit; an active, visible paragraph keeps the widget
    // as it was created.
    if (HGETI1(paragraph, gadget_word::ACTIVE) == 0) kandor::UISTIN(widget, widget_property::SENSITIVE, 0);
    if (HGETI1(paragraph, gadget_word::VISIBLE) == 0) kandor::UISTIN(widget, widget_property::MAPPED, 0);
    if (HGETI1(paragraph, gadget_word::CONTROLLED) == 1) FZGCOR(paragraph);
}

// Works on the existing widget and changes neither its size nor its place. A paragraph not yet
// built is left alone with status 0, and FZBPGR will pick up its current text.
void FZEPGR(int32_t paragraph, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmpara/FZEPGR");
    status = 0;
    if (!HQEXST(paragraph)) return;
    const int32_t widget = HGETI1(paragraph, gadget_word::WIDGET);
    if (widget == 0) return;
    const std::string text = forms_string(paragraph, gadget_string::VALUE);
    if (!is_pixmap_paragraph(paragraph)) {
        FZSPGT(widget, text);
        return;
    }
    status = text.size() > 1 ? FDFPXS(widget, text, kPixmapSlot) : kPixmapNotFound;
    // Here the label is kept when the picture fails, and shows the paragraph's name, so the WIDGET
    // word stays valid.
    if (status > 0) static_cast<void>(kandor::UISTCH(widget, widget_text::LABEL, forms_string(paragraph, gadget_string::NAME)));
}

// The text must be stored first, because FZEPGR takes no text and reads it back from the element.
void FEDPGR(int32_t paragraph, std::string_view text, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmpara/FEDPGR");
    FSGPTX(paragraph, text);
    FZEPGR(paragraph, status);
}

}  // namespace krv
