// A text pane's element, its size and its editable setting.
#include <array>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/fmtextpane/text_pane_store.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Creates the element that the other pane routines work on, and changes its size and editable
// words. The element is complete without a widget: FZBTPN later builds one from these words.
// FSGTPS writes the element alone, while FSTTPE also passes its setting to a widget that already
// exists.
constexpr std::string_view kCountMember = "COUNT";
constexpr int32_t kReadOnly = 1;
constexpr int32_t kIntegerStorage = 0;

}  // namespace

void FDFTXP(int32_t form, std::string_view name, int32_t& gadget) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FDFTXP");
    gadget = 0;
    if (!HQEXST(form)) return;
    // The element starts with the six common strings and no line strings; the string list grows
    // when lines are added.
    HCRTEL(forms_record().main_area, pane_word::kWords, pane_word::kStrings, gadget);
    if (gadget == 0) return;
    HTYPEL(gadget, forms_kind::TEXTPANE);
    HINSEL(gadget, form, forms_tree::kLastChild);
    FZGDIN(gadget, HGETI1(form, form_word::BACKGROUND));
    HPUTS1(gadget, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    HPUTR1(gadget, pane_word::COLUMNS, 0.0F);
    HPUTR1(gadget, pane_word::ROWS, 0.0F);
    // The four values go into consecutive words from COUNT on, 18 to 21, so their order must
    // follow the enum in pane_word.
    const std::array<int32_t, 4> words{0, 1, 0, 0};  // lines, editable, line and column of the insertion point
    HPUTIA(gadget, pane_word::COUNT, words, narrow<int32_t>(words.size()));
    // The count word is already 0 here; this call is needed for the value text, which must read
    // "0" to match it.
    set_pane_count(gadget, 0);
    const int32_t dictionary = FZAGDY(gadget);
    FZADPB(dictionary, narrow<int32_t>(kCountMember.size()), kCountMember, kReadOnly, 0, kIntegerStorage,
           pane_word::COUNT, 0);
}

void FSGTPS(int32_t pane, float width, float height) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FSGTPS");
    if (!is_pane(pane)) return;
    // Both sizes are kept as reals, and FZBTPN drops the fraction when it builds the widget: 40.7
    // columns become 40.
    HPUTR1(pane, pane_word::COLUMNS, width);
    HPUTR1(pane, pane_word::ROWS, height);
}

void FSTTPE(int32_t pane, int32_t flag) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FSTTPE");
    if (!is_pane(pane)) return;
    // Only the lowest bit counts: a flag of 3 gives 1, a flag of 2 gives 0.
    const int32_t editable = (flag & 1) != 0 ? 1 : 0;
    // The word is stored even when a widget exists, because FZUTPI sends it again each time it
    // rewrites the text.
    HPUTI1(pane, pane_word::EDITABLE, editable);
    if (const int32_t widget = HGETI1(pane, gadget_word::WIDGET); widget != 0) {
        kandor::UISTIN(widget, kPaneEditableAttribute, editable);
    }
}

}  // namespace krv
