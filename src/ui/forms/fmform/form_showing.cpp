// Showing a form: the check that decides its parent and records the request,
// and the completion that runs its INIT callback and puts it on screen.
#include <array>
#include <string>

#include "language/macro/command_engine.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmposition/form_extents.h"

namespace krv {
namespace {

constexpr int32_t kFormsModule = 61;
// A refusal is added to this base to make the message number, so refusals 1 to 5 become messages
// 495 to 499.
constexpr int32_t kFirstShowRefusal = 494;
constexpr int32_t kHasInitCallback = 582;

namespace refusal {
constexpr int32_t kPending = 1;
constexpr int32_t kNoParent = 2;
constexpr int32_t kWaiting = 3;
constexpr int32_t kNotBlocking = 4;
constexpr int32_t kOtherParent = 5;
}  // namespace refusal

// Below zero to stand apart from the refusals, which are positive, and from 0, which means that a
// show was recorded.
constexpr int32_t kOnScreen = -1;
// Gadgets above this kind are no place to show a form from.
constexpr int32_t kLastPlacingKind = forms_kind::SLIDER;

bool blocking(int32_t form) { return HGETI1(form, form_word::TYPE) == form_type::BLOCKING; }

// The INIT callback as it would run (blanks do not count).
std::string init_callback(int32_t form) {
    return std::string(trim_left(trim_right(forms_string(form, form_string::INIT))));
}

// The parent and gadget of a plain show: the current form and gadget of the
// forms context stack, when that form is on screen.
void current_parent(int32_t& parent, int32_t& gadget) {
    FQUCFM(parent, gadget);
    // Without a current form on screen there is nothing to hang the new form on, so it is shown
    // with no parent.
    if (!is_form_on_screen(parent)) {
        parent = 0;
        gadget = 0;
        return;
    }
    if (!HQEXST(gadget)) {
        gadget = 0;
        return;
    }
    const int32_t kind = HQTYPE(gadget);
    if (kind == forms_kind::CYCLEITEM) {
        int32_t owner = 0;
        // A cycle item is replaced by the gadget that owns it, which then serves as the place to
        // show the form from.
        gadget = HQTREE(gadget, forms_tree::kParent, owner) ? owner : 0;
    } else if (kind > kLastPlacingKind) {
        gadget = 0;
    }
}

// A refused INIT form drops its request: a request left pending would
// refuse every later plain show.
void drop_request() {
    FormsRecord& record = forms_record();
    record.pending_show = {};
    record.definition_state = kDefinitionIdle;
}

}  // namespace

// Decides whether a form can be shown and under which parent. It answers 0 with the request
// recorded for FZSHOW, a positive refusal, or -1 when there is nothing left to show. A refusal
// leaves an earlier pending request as it was.
int32_t FCHFDS(int32_t form, int32_t mode, int32_t parent, int32_t gadget) {
    FormsRecord& record = forms_record();
    // A handle that names no form has nothing to show.
    if (!is_form_element(form)) return kOnScreen;
    const bool is_blocking = blocking(form);
    // While a blocking form is up only another blocking form may be shown, and none at all once
    // one is being waited for.
    if (record.blocking_state != kNoBlockingForm) {
        if (!is_blocking) return refusal::kNotBlocking;
        if (record.blocking_state == kBlockingFormWaiting) return refusal::kWaiting;
        if (parent == -1) return refusal::kNoParent;
    }
    // Document and docking forms stand alone: whatever parent or gadget the caller gives, theirs
    // stays 0.
    const bool exempt = HGETI1(form, form_word::TYPE) == form_type::DOCUMENT || FQFBAT(form, form_bit::DOCKING);
    int32_t new_parent = 0;
    int32_t new_gadget = 0;
    if (mode == show_mode::kAtGadget) {
        if (!exempt) {
            new_parent = parent;
            new_gadget = gadget;
        }
    } else if (mode == show_mode::kChild) {
        if (!exempt) new_parent = parent;
    } else {
        if (record.definition_state == kDefinitionShowPending) return refusal::kPending;
        if (mode == show_mode::kWait && !is_blocking) return refusal::kWaiting;
        // A plain show takes its parent from the context stack only when the caller gave 0. The
        // main form is left without a parent.
        if (parent == 0 && form != record.main_form && !exempt) current_parent(new_parent, new_gadget);
    }
    if (is_form_on_screen(form)) {
        // A form already under the wanted parent, or shown from itself, stays where it is and is
        // at most popped up. No request is recorded, so its INIT callback does not run again.
        if (HGETI1(form, form_word::PARENT) == new_parent || new_parent == form) {
            if (!exempt) {
                VUDICO(form);
                VUPOP(form);
            }
            return kOnScreen;
        }
        if (is_blocking) return refusal::kOtherParent;
        FHDFRM(form, true);
        // The hide just done took the form's descendants off screen too, and the new parent may be
        // one of them. If A had shown B and is now to be shown from B, hiding A hides B, and A
        // goes on without a parent.
        if (is_form_on_screen(new_parent)) {
            FZPSNP(form, new_parent, new_gadget);
        } else {
            new_parent = 0;
            new_gadget = 0;
        }
    } else if (new_parent != 0) {
        FZPSNP(form, new_parent, new_gadget);
    }
    record.definition_state = kDefinitionShowPending;
    record.pending_show = {form, new_parent, mode, new_gadget};
    return 0;
}

int32_t FZSHOW() {
    FormsRecord& record = forms_record();
    // The request is copied because the INIT callback below may record or clear another one in the
    // shared record.
    const PendingShow request = record.pending_show;
    const int32_t form = request.form;
    int32_t status = 0;
    if (is_form_element(form)) {
        // The parent is set before INIT so that the callback can see it; a failed INIT sets it
        // back to 0.
        HPUTI1(form, form_word::PARENT, request.parent);
        const std::string init = init_callback(form);
        if (init.size() >= 2) {
            const std::array<int32_t, 3> bead{3, form, 0};
            FZSPUS(record.context_stack, bead);
            FSTCBK(record.callback_element, form, init);
            const int32_t error = FEXACT(record.callback_element, "INIT");
            FZSPOP(record.context_stack);
            // Only a positive answer from INIT stops the show; zero and negative answers let it go
            // on.
            if (error > 0) status = error;
        }
        if (status == 0) {
            if (is_form_element(request.parent)) {
                // The parent learns of its child only after INIT has succeeded. FZHDFF takes this
                // word out again when the form is hidden.
                HPUTI1(request.parent, HQLNIR(request.parent) + 1, form);
            }
            // The values are saved after INIT has run, so a later cancel goes back to what INIT
            // set and not to what stood before it.
            VFINRS(form, kSaveValues);
            VFBUIL(form);
            if (HGETI1(form, form_word::SLOT) == 0) VUFREE(form);
            if (request.mode == show_mode::kWait) {
                // The waiting state is in place before ZEKWAT is called. FZHDFF reports it when
                // the form is hidden.
                record.blocking_state = kBlockingFormWaiting;
                ZEKWAT();
            } else if (blocking(form)) {
                record.blocking_state = kBlockingFormShown;
            } else {
                record.blocking_state = kNoBlockingForm;
            }
        } else {
            HPUTI1(form, form_word::PARENT, 0);
        }
    }
    drop_request();
    FCLFXP();
    return status;
}

// Shows the pending form only if it has no INIT callback to run. Otherwise the request is dropped,
// an error is raised and the answer is false.
bool FDSFRM() {
    const int32_t form = forms_record().pending_show.form;
    // One character is no callback here.
    if (init_callback(form).size() < 2) return FZSHOW() == 0;
    drop_request();
    ERROR(kFormsModule, kHasInitCallback, true);
    return false;
}

// Checks and shows a form in one call. The answer is 0 on success, also when the form was on
// screen already, and otherwise an error.
int32_t FDSCOR(int32_t form) {
    const int32_t check = FCHFDS(form, show_mode::kPlain, 0, 0);
    if (check > 0) return ZEKCEO(kFormsModule, kFirstShowRefusal + check, true);
    if (check < 0) return 0;
    if (!init_callback(form).empty()) {
        // FCHFDS has recorded the request by now, so refusing the form here has to take it back.
        drop_request();
        return ZEKCEO(kFormsModule, kHasInitCallback, true);
    }
    return FZSHOW();
}

}  // namespace krv
