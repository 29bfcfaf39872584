// Error reports until the forms layer exists: there is no graphics mode yet,
// so every report goes to the channel "ERROR"; there is no status line.
#include "ui/forms/forms_alerts.h"

#include "runtime/messages/message_routines.h"

namespace krv {

void ERROR3(std::string_view text) { ERROR2(text); }

// No status line exists until the alerts are built.
void FHDPRM() {}

}  // namespace krv

// ---- Forms debug trace ---------------------------------------------------------
// Until the forms debugging is built, the level-3 trace is one plain line on
// the channel "DEBUG".
#include <string>

#include "runtime/output/io_channel.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/forms_trace.h"

namespace krv {

int32_t forms_debug_level() { return trace_flag<kFormsDebugFlag>(); }

void forms_trace(std::string_view word, std::string_view text) {
    if (forms_debug_level() != kFormsTraceLevel) return;
    IO_Channel channel("DEBUG");
    if (!channel.valid()) return;
    std::string line(word);
    line += ' ';
    line += text;
    channel.Append(line);
    channel.Flush();
}

}  // namespace krv

// ---- Alpha windows ---------------------------------------------------------------
// No window exists before the forms layer starts graphics.
#include "ui/forms/alpha_windows.h"

namespace krv {

void mf_clear_alpha(std::string_view /*name*/) {}

}  // namespace krv

// ---- Tracked names ---------------------------------------------------------------
// No form exists before the forms layer starts graphics, so no form tracks
// anything.
#include "ui/forms/tracked_names.h"

namespace krv {

void FCHTKA(std::string_view /*name*/, int32_t /*length*/) {}

}  // namespace krv

// ---- Interaction manager start --------------------------------------------------
// There is no user-interface toolkit here: the interaction manager starts in
// terminal form whatever is asked, and the pieces it would set up before it
// have nothing to act on.
#include "system/text/fixed_text.h"
#include "ui/forms/interaction_manager.h"

namespace krv {

void UNINIT(std::string_view /*product_name*/, int32_t /*graphics*/, int32_t /*manager_logical*/,
            int32_t /*start_screen*/, std::string_view /*directory*/, int32_t& status) {
    status = 0;
}

void mf_install_request_drivers() {}

void CLINI() {}

void forms_library_version(std::span<char> text, int32_t& status) {
    put_padded(text, "");
    status = 0;
}

}  // namespace krv

// ---- Callbacks -----------------------------------------------------------------------
// Until the callbacks are built, a callback element's text is kept here, a
// complete command runs as one command line, an open method call runs
// nothing, and external requests run nothing.
#include <map>
#include <string>

#include "language/macro/command_engine.h"
#include "support/narrow.h"
#include "ui/forms/forms_callbacks.h"

namespace krv {
namespace {

std::map<int32_t, std::string>& callback_texts() {
    static std::map<int32_t, std::string> texts;
    return texts;
}

}  // namespace

void FSTCBK(int32_t callback, int32_t /*argument*/, std::string_view text) { callback_texts()[callback] = std::string(text); }

int32_t FEXCBK(int32_t callback, std::string_view /*action*/) {
    const std::string text = callback_texts()[callback];
    const std::size_t open = text.find('!');
    const bool open_call = open != std::string::npos && text.size() > 1 && text.back() == '(' &&
                           text.find('(', open) == text.size() - 1;
    if (!text.empty() && !open_call) ZEKDO1(text, narrow<int32_t>(text.size()));
    return 0;
}

int32_t FZXPEC(int32_t /*element*/, int32_t /*value*/, std::string_view /*text*/) { return 0; }

}  // namespace krv

// ---- Deferred forms update ---------------------------------------------------------
// No form exists before the forms layer starts graphics: there is nothing to
// update.
#include "ui/forms/forms_update.h"

namespace krv {

void FZXUPD() {}

}  // namespace krv

// ---- Forms initialisation -------------------------------------------------------------
// Until the interaction manager starts the forms layer, its initialisation
// makes the store only: areas, roots, the forms record, the event packet and
// the information texts; no system forms, objects or picture.
#include "runtime/console/console.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {

void FMINIT(std::string_view application, KestroHandler handler, int32_t& status) {
    FormsRecord& record = forms_record();
    if (record.guard != kFormsGuardArmed) {
        status = 1;
        CONOUT(" ***System Error - attempt to re-initialise F&M");
        return;
    }
    status = 0;
    record.guard = 0;
    HCRTAR("TREE", record.main_area);
    HTAGAR(record.main_area, kMainFormsAreaTag);
    HPLGER(record.main_area, handler);
    FSCRAR();
    VUINIT();
    record.information[0] = std::string(application);
}

void VUINIT() {
    FormsRecord& record = forms_record();
    FormsRecord fresh;
    fresh.guard = record.guard;
    fresh.main_area = record.main_area;
    fresh.scratch_area = record.scratch_area;
    fresh.information = record.information;
    record = fresh;
    const auto make_root = [&record](int32_t kind) {
        int32_t root = 0;
        HCRTEL(record.main_area, 0, 0, root);
        if (root != 0) HTYPEL(root, kind);
        return root;
    };
    record.forms_root = make_root(forms_kind::FORMLIST);
    record.context_stack = make_root(forms_kind::FORMSTACK);
    record.selectors_root = make_root(forms_kind::AUTOSELECTORS);
    record.updates_root = make_root(forms_kind::FORMUPDATES);
    record.shown_forms = make_root(forms_kind::VIEWLIST);
    FZEVCR();
    constexpr std::string_view kStackName = "current forms";
    FZSINI(record.context_stack, narrow<int32_t>(kStackName.size()), kStackName);
    reset_information_texts(record);
}

}  // namespace krv

// ---- Showing, hiding and killing forms ---------------------------------------------------
// Until form display is built, a show is its build: the request is recorded
// and completed without the INIT callback, parents or blocking; a hide
// unmaps the window and frees the slot; a kill destroys every form's window,
// element and object.
#include <utility>

#include "language/macro/macro_variables.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmposition/application_window.h"

namespace krv {
namespace {

struct ShowRequest {
    int32_t form = 0;
    int32_t parent = 0;
};

ShowRequest& show_request() {
    static ShowRequest request;
    return request;
}

bool is_application_client(int32_t window) {
    const int32_t application = forms_record().application_window;
    return window != 0 && application != 0 && forms_word(application, appwin_word::DIALOG_BAR) == window;
}

void hide(int32_t form, bool restore) {
    if (!is_form_element(form) || HGETI1(form, form_word::SLOT) == 0) return;
    const int32_t window = HGETI1(form, form_word::WINDOW);
    if (window != 0 && !is_application_client(window)) kandor::UISTIN(window, widget_property::MAPPED, 0);
    if (restore) VFINRS(form, kRestoreValues);
    VUFDEL(form, 0);
    HPUTI1(form, form_word::PARENT, 0);
}

}  // namespace

int32_t FCHFDS(int32_t form, int32_t /*mode*/, int32_t parent, int32_t /*gadget*/) {
    if (forms_word(form, form_word::SLOT) != 0) return -1;
    show_request() = {form, parent};
    forms_record().definition_state = kDefinitionShowPending;
    return 0;
}

int32_t FZSHOW() {
    const ShowRequest request = std::exchange(show_request(), ShowRequest{});
    forms_record().definition_state = kDefinitionIdle;
    if (!is_form_element(request.form)) return 0;
    HPUTI1(request.form, form_word::PARENT, request.parent);
    VFINRS(request.form, kSaveValues);
    VFBUIL(request.form);
    VUFREE(request.form);
    return 0;
}

void FHDFRM(int32_t form, bool restore) { hide(form, restore); }

void FCNFRM(int32_t form, bool restore) { hide(form, restore); }

void FZKILL(bool /*all*/) {
    FormsRecord& record = forms_record();
    const int32_t root = record.forms_root;
    if (!HQEXST(root)) return;
    while (HQLNIR(root) > 0) {
        const int32_t form = HGETI1(root, HQLNIR(root));
        HEXTIR(root, HQLNIR(root), -1);
        if (!is_form_element(form)) continue;
        VUFDEL(form, 0);
        const int32_t window = HGETI1(form, form_word::WINDOW);
        if (window != 0 && !is_application_client(window)) kandor::UIDEST(window);
        const int32_t token = HGETI1(form, form_word::TOKEN);
        if (token != 0) {
            ZEKRLS(token);
            ZEKDVT(token);
        }
        if (record.main_form == form) record.main_form = 0;
        FZDLEL(form);
    }
}

int32_t VUFREE(int32_t form) {
    const int32_t table = forms_record().shown_forms;
    if (!is_form_element(form) || !HQEXST(table)) return 0;
    const int32_t slots = HQLNIR(table);
    int32_t slot = 1;
    while (slot <= slots && HGETI1(table, slot) != 0) ++slot;
    HPUTI1(table, slot, form);
    HPUTI1(form, form_word::SLOT, slot);
    return slot;
}

void FZUPST(int32_t /*form*/) {}

void VUICON(int32_t flag) {
    const int32_t table = forms_record().shown_forms;
    if (!HQEXST(table)) return;
    for (int32_t slot = 1; slot <= HQLNIR(table); ++slot) {
        const int32_t form = HGETI1(table, slot);
        if (!is_form_element(form) || form == forms_record().main_form) continue;
        const int32_t window = HGETI1(form, form_word::WINDOW);
        if (window != 0 && !is_application_client(window)) kandor::UISTIN(window, widget_property::MAPPED, flag);
    }
}

void VFLICH(int32_t form, int32_t list) {
    if (!is_form_element(form) || !HQEXST(list)) return;
    HPUTI1(list, HQLNIR(list) + 1, form);
    const int32_t table = forms_record().shown_forms;
    for (int32_t slot = 1; HQEXST(table) && slot <= HQLNIR(table); ++slot) {
        const int32_t child = HGETI1(table, slot);
        if (child != form && is_form_element(child) && HGETI1(child, form_word::PARENT) == form) VFLICH(child, list);
    }
}

bool FZHDFF(int32_t list, int32_t /*mode*/) {
    bool hidden = false;
    for (int32_t i = HQLNIR(list); i >= 1; --i) {
        const int32_t form = HGETI1(list, i);
        if (!is_form_element(form) || HGETI1(form, form_word::SLOT) == 0) continue;
        hide(form, false);
        hidden = true;
    }
    return hidden;
}

void FZFACT(int32_t /*list*/, int32_t /*string*/) {}

void VUFDEL(int32_t form, int32_t slot) {
    const int32_t table = forms_record().shown_forms;
    if (!HQEXST(table)) return;
    if (slot == 0) slot = forms_word(form, form_word::SLOT);
    if (slot >= 1 && slot <= HQLNIR(table)) HPUTI1(table, slot, 0);
    if (is_form_element(form)) HPUTI1(form, form_word::SLOT, 0);
}

}  // namespace krv
