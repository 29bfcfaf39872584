// Killing forms: a form's views, output windows, selector entries, tracking,
// window, list entry, macro-language objects and element all go.
#include <array>
#include <string>
#include <vector>

#include "graphics/kernel/interface/forms_kernel_calls.h"
#include "graphics/managers/graphics_objects.h"
#include "language/macro/macro_variables.h"
#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmtrack/tracking.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/fmutils/forms_walks.h"

namespace krv {
namespace {

// The macro-language objects of an input mode.
constexpr std::array<int32_t, 2> kInputModeObjects{4, 5};

// A 2D view's kernel workstation and picture, and the view types whose
// picture is the view's own to delete.
constexpr int32_t kViewType = 16;
constexpr int32_t kViewWorkstation = 25;
constexpr int32_t kViewPicture = 26;
constexpr std::array<int32_t, 2> kOwnPictureTypes{1, 4};

// The workstation is closed before the picture is deleted. Only view types 1 and 4 delete their
// picture; for other types it is left alone.
void close_2d_view(int32_t view) {
    const int32_t workstation = forms_word(view, kViewWorkstation);
    if (workstation != 0) GKCLWS(workstation);
    const int32_t type = forms_word(view, kViewType);
    if (type == kOwnPictureTypes[0] || type == kOwnPictureTypes[1]) GKDLPC(forms_word(view, kViewPicture));
}

// A zero token is ignored, so callers can pass on words that were never filled.
void release(int32_t token) {
    if (token == 0) return;
    ZEKRLS(token);
    static_cast<void>(ZEKDVT(token));
}

// The views' registrations go; the objects of their input modes are
// gathered to be released with the form's own.
void close_views(int32_t form, std::vector<int32_t>& tokens) {
    for (const int32_t kind : {forms_kind::G2D, forms_kind::G3D, forms_kind::GM3D}) {
        int32_t view = 0;
        // Each kind is walked from a view of 0 until FZNXGD answers 0.
        while (FZNXGD(form, kind, view) != 0) {
            if (kind == forms_kind::G2D) {
                close_2d_view(view);
            } else {
                gfx_view_kill(view);
            }
            bool flag = false;
            int32_t mode = 0;
            for (FZNXMB(view, forms_kind::INMODE, flag, mode); mode != 0; FZNXMB(view, forms_kind::INMODE, flag, mode)) {
                // Words 4 and 5 of each input mode are only copied here. VUKILL releases them near
                // its end, after the form has been hidden and its window dealt with.
                for (const int32_t word : kInputModeObjects) tokens.push_back(forms_word(mode, word));
            }
        }
    }
}

void drop_selectors(int32_t form) {
    const int32_t root = forms_record().selectors_root;
    if (!HQEXST(root)) return;
    // Walking backwards keeps the index right when an entry is cut out: removing word 3 of 5 moves
    // words 4 and 5 down, and both have been looked at already.
    for (int32_t i = HQLNIR(root); i >= 1; --i) {
        const int32_t entry = HGETI1(root, i);
        int32_t owner = 0;
        if (HQEXST(entry) && HQTREE(entry, forms_tree::kParent, owner) && owner == form) HEXTIR(root, i, -1);
    }
}

void release_form_variables(int32_t form) {
    const int32_t dictionary = forms_word(form, form_word::DICTIONARY);
    if (!HQEXST(dictionary)) return;
    int32_t p = 0;
    // The position p starts at 0 and is carried from one call to the next; 0 again means that no
    // variable entry is left. The token to release is the first word that FZGDYB fills in.
    for (FZFTDY(dictionary, dictionary_entry::VARIABLE, p); p != 0; FZFTDY(dictionary, dictionary_entry::VARIABLE, p)) {
        std::array<int32_t, 5> out{};
        if (FZGDYB(dictionary, p, out) == dictionary_entry::VARIABLE) release(out[0]);
    }
}

void destroy_window(int32_t form) {
    const int32_t window = HGETI1(form, form_word::WINDOW);
    // The application's client window is not destroyed, but the form's WINDOW word is cleared in
    // either case, so the form no longer refers to it.
    if (window != 0 && !is_application_client(window)) kandor::UIDEST(window);
    HPUTI1(form, form_word::WINDOW, 0);
}

}  // namespace

// Takes one form apart and deletes its element last, since the steps before it still read the
// form's words. Forms shown from it are hidden along with it but not killed. A handle that names
// no form is ignored.
void VUKILL(int32_t form, bool keep_window) {
    if (!is_form_element(form)) return;
    FormsRecord& record = forms_record();
    // Queued gadget refreshes are carried out first, for all forms, while this form's gadgets and
    // window still exist.
    VFUPDA();
    int32_t current = 0;
    int32_t gadget = 0;
    // The current form is noted before the teardown starts, and its context entry is popped
    // further down only if it was this form.
    FQUCFM(current, gadget);
    std::vector<int32_t> tokens;
    close_views(form, tokens);
    FZFRIO(form);
    drop_selectors(form);
    FZTKDL(form);
    if (HGETI1(form, form_word::WINDOW) != 0) {
        if (HGETI1(form, form_word::SLOT) != 0) {
            // A form on screen is hidden through the ordinary path, which restores its saved
            // values, unlinks it from its parent and runs neither OK nor CANCEL.
            FHDFRM(form, true);
            if (!keep_window) destroy_window(form);
        } else if (!keep_window || FQFBAT(form, form_bit::DOCKING)) {
            // Off screen, a docking form loses its window even when the caller asked to keep
            // windows; any other form loses it only when windows are not kept.
            destroy_window(form);
        }
    }
    if (HQEXST(record.forms_root)) {
        if (const int32_t p = forms_word_position(record.forms_root, form, 1); p != 0) HEXTIR(record.forms_root, p, -1);
    }
    if (current == form) FZSPOP(record.context_stack);
    release(HGETI1(form, form_word::TOKEN));
    release_form_variables(form);
    for (const int32_t token : tokens) release(token);
    // The record must not go on naming a main form whose element is about to be deleted.
    if (record.main_form == form) record.main_form = 0;
    FZDLEL(form);
}

// Kills forms from the end of the list until the list is empty. The flag is handed to VUKILL as
// keep_window: with all set, the main window is unmapped first and the forms' windows are not
// destroyed one by one, apart from those of docking forms that are off screen.
void FZKILL(bool all) {
    FormsRecord& record = forms_record();
    if (all && record.application_window != 0) {
        const int32_t window = forms_word(record.application_window, appwin_word::MAIN_WINDOW);
        if (window != 0) kandor::UISTIN(window, widget_property::MAPPED, 0);
    }
    const int32_t root = record.forms_root;
    while (HQEXST(root) && HQLNIR(root) > 0) {
        // The length is read afresh on each pass, because VUKILL takes the form's entry out of
        // this same list.
        const int32_t index = HQLNIR(root);
        const int32_t entry = HGETI1(root, index);
        if (is_form_element(entry)) {
            VUKILL(entry, all);
            // A kill that left its entry would come round again for ever.
            if (HQLNIR(root) == index && HGETI1(root, index) == entry) HEXTIR(root, index, -1);
            continue;
        }
        // An entry that is not a form is removed before it is reported, so the loop moves on
        // whatever the entry was.
        HEXTIR(root, index, -1);
        const std::string where = "FZKILL- vlist( " + std::to_string(index) + " ) element  " + std::to_string(entry);
        if (HQEXST(entry)) {
            forms_diagnostic(where + " type  " + std::to_string(HQTYPE(entry)) + " is not a FORM!!");
        } else {
            forms_diagnostic(where + " is non-existent!!");
        }
    }
    gfx_views_kill_all();
}

}  // namespace krv
