// Rebuilding the windows of restored forms: the widget links the file
// carried are stale, so every form and member forgets them first; then the
// forms that were on screen are built and shown again, the main form by
// the main-form swap.
#include <string>
#include <vector>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/fmsave/save_file_state.h"
#include "ui/gadgets/fmselector/selector_gadget.h"
#include "ui/gadgets/forms_save_file.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Members of these kinds and above are no gadgets.
constexpr int32_t kFirstNonGadgetKind = forms_kind::SLIDER;
// The toolkit's global integer set after each form is shown again.
constexpr int32_t kToolkitShowGlobal = 86;
constexpr int32_t kToolkitShowValue = 2;
// A 2D view that shows a plot file of its own.
constexpr int32_t kPlotFileView = 1;
// The pen offset of a plot file shown again: none.
constexpr int32_t kNoPenOffset = 0;

// Gives for example "Show form 385 name MAIN"; the lead has to end with its own blank.
std::string form_line(std::string_view lead, int32_t form) {
    return std::string(lead) + std::to_string(form) + " name " +
           std::string(trim_right(forms_string(form, form_string::NAME)));
}

// Collects the direct children before the caller touches them, so work on one member can't break
// the sibling walk. An element without children gives an empty list.
std::vector<int32_t> members_of(int32_t element) {
    std::vector<int32_t> members;
    int32_t member = 0;
    for (bool found = HQTREE(element, forms_tree::kFirstChild, member); found;
         found = HQTREE(member, forms_tree::kNextSibling, member)) {
        members.push_back(member);
    }
    return members;
}

// A bar's entries and the menus they open forget their items.
void forget_bar(int32_t bar) {
    // The number is overwritten, not used to destroy a widget, since it came with the file and
    // names nothing in the present windows.
    HPUTI1(bar, gadget_word::WIDGET, 0);
    for (const int32_t entry : menu_fields_from(bar, 0)) {
        FSTMFW(entry, 0);
        FZUNMN(FQUMFS(entry));
    }
}

// Bars, menus and popup bases are picked out by kind before the range test, so they get their own
// treatment and don't reach FZUNGD. Of the rest, kinds strictly between FORM and SLIDER go there
// and others are left alone.
void forget_form(int32_t form) {
    if (save_file_override()) save_file_record(form_line("Unmap form ", form));
    HPUTI1(form, form_word::WINDOW, 0);
    for (const int32_t member : members_of(form)) {
        // The list was taken beforehand, so a member may have gone while an earlier one was
        // handled.
        if (!HQEXST(member)) continue;
        const int32_t type = HQTYPE(member);
        if (type == forms_kind::BAR) {
            forget_bar(member);
        } else if (type == forms_kind::MENU) {
            FZUNMN(member);
            HPUTI1(member, menu_word::BUILT, 0);
        } else if (type == forms_kind::POPUPBASE) {
            HPUTI1(member, popup_base_word::WIDGET, 0);
        } else if (type > forms_kind::FORM && type < kFirstNonGadgetKind) {
            FZUNGD(form, member, type);
        }
    }
}

// Sets error on the main-form path alone; for other forms the caller's initial 0 stands.
void show_again(int32_t form, int32_t& error) {
    if (save_file_override()) save_file_record(form_line("Show form ", form));
    FormsRecord& record = forms_record();
    if (form == record.main_form) {
        // The form is taken down and the record's main form cleared before FSTMFM is called, so
        // the swap starts with no main form on record instead of finding this same form there.
        VUFDEL(form, 0);
        record.main_form = 0;
        FSTMFM(form, error);
    } else {
        VFBUIL(form);
        if (form == record.prompt_form) FSTSTL(" ");
    }
    // Done after both branches, thus once for each form shown.
    kandor::UISTGI(kToolkitShowGlobal, kToolkitShowValue);
}

}  // namespace

// Clears the widget link whatever the kind, then undoes what particular kinds hold besides it. The
// form matters for selectors alone, whose treatment depends on whether it is on screen.
void FZUNGD(int32_t form, int32_t gadget, int32_t type) {
    const RoutineTrace<kFormsFlag> trace("fmsave/FZUNGD");
    if (!HQEXST(gadget)) return;
    HPUTI1(gadget, gadget_word::WIDGET, 0);
    switch (type) {
    case forms_kind::G2D: {
        // Both links are cleared before the plot file is shown again, so FADVPL doesn't meet the
        // old numbers. It runs just for subtype 1 with a nonblank file name, and its result is
        // dropped: a plot that fails doesn't stop the restore.
        HPUTI1(gadget, view2d_word::WORKSTATION, 0);
        HPUTI1(gadget, view2d_word::PICTURE, 0);
        const std::string file(trim_right(forms_string(gadget, view2d_string::PLOT_FILE)));
        if (forms_word(gadget, view_word::SUBTYPE) == kPlotFileView && !file.empty()) {
            int32_t result = 0;
            FADVPL(gadget, file, kNoPenOffset, result);
        }
        break;
    }
    case forms_kind::G3D:
    case forms_kind::GM3D:
        // The old view number is zeroed before F3BWDL is given the gadget.
        HPUTI1(gadget, view3d_word::VIEW_NUMBER, 0);
        F3BWDL(gadget);
        break;
    case forms_kind::SELECTOR:
        // A selector of style 0, or one on a form not on screen, needs nothing beyond the cleared
        // widget word.
        if (FZFMCL(form) == kFormOnScreen && forms_word(gadget, selector_word::STYLE) != 0) VFGMOD(gadget);
        break;
    case forms_kind::LIST:
        if (FISOPT(gadget)) FDLELT(gadget, forms_kind::CYCLEITEM);
        break;
    default:
        break;
    }
}

// Works in two full passes: all forms forget their links before the first is shown, so no form is
// built while another still carries numbers from the file. The application window, when asked for,
// is built ahead of both.
void FRECFM(bool build_window, int32_t& error) {
    const RoutineTrace<kFormsFlag> trace("fmsave/FRECFM");
    error = 0;
    if (build_window) FZBWIN();
    int32_t index = 0;
    bool more = false;
    int32_t form = 0;
    for (FZNXFM(index, more, form); more; FZNXFM(index, more, form)) {
        if (is_form_element(form)) forget_form(form);
    }
    // The second walk has to start again from 0, as the first left the index at its end.
    index = 0;
    more = false;
    for (FZNXSF(index, more, form); more; FZNXSF(index, more, form)) {
        if (!is_form_element(form)) continue;
        int32_t swap_error = 0;
        show_again(form, swap_error);
        // An error doesn't end the loop, and a later success doesn't erase it: results 0, 57, 0
        // return 57.
        if (swap_error != 0) error = swap_error;
    }
    // Printed even when error is set. The main form is read from the record afresh because
    // show_again clears it before the swap.
    if (save_file_override()) {
        save_file_record("Restore complete " + std::to_string(forms_record().main_form) + " is main form.");
    }
}

}  // namespace krv
