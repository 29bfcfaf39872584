#include "ui/forms/fminit/forms_init.h"

#include <array>
#include <string>

#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "runtime/console/console.h"
#include "support/narrow.h"
#include "language/macro/command_engine.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmtrack/tracking.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/forms_information.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/plplot/plot_files.h"

namespace krv {
namespace {

constexpr std::string_view kStackName = "current forms";

// The picture that 2D views draw into, spanning the unit square; none while
// the kernel is closed (a store made without graphics) or has no number free.
int32_t reserve_view_picture() {
    if (kernel_state().committed_state == kKernelClosed) return 0;
    const int32_t picture = IFREPC();
    if (picture <= 0) return 0;
    GDFPIC(picture, {0.0F, 0.0F, 1.0F, 1.0F});
    return picture;
}

// Asked only while the forms are debugged: a line to run before the user's
// session.
void run_first_command() {
    std::string input;
    std::string answer;
    FZALRT("INPUT", "VezoV initialised, enter initial command", false, 0.0F, 0.0F, input, answer);
    if (!answer.empty()) ZEKDO1(answer, narrow<int32_t>(answer.size()));
}

}  // namespace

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
    record.picture = reserve_view_picture();
    if (const WorkstationRecord& w = workstation_record(); w.started && (w.mode_word & kSegmentGraphicsBit) != 0) {
        V3CRPU(record.view_popup);
    }
    FSTINF(1, narrow<int32_t>(application.size()), application);
    // The system forms and objects are the workstation's: a store started
    // without it (a tool's, a test's) holds only what the forms define.
    if (!workstation_record().started) return;
    VWSTLN();
    VWCFAL();
    record.alert_object = make_held_object("ALERT", "ALERT", 0);
    record.system_object = make_held_object("FMSYS", "FMSYS", 0);
    VWCMND();
    VWRQST();
    int32_t both = 0;
    VWCMRQ(both);
    record.both_window = both;
    if (both != 0) VUSTIO(both, kBothChannels);
    const int32_t system = FSYSFM();
    int32_t shown = 0;
    if (system != 0) FSTMFM(system, shown);
    if (forms_debug_level() != 0) run_first_command();
}

void VUINIT() {
    FormsRecord& record = forms_record();
    FormsRecord fresh;
    fresh.guard = record.guard;
    fresh.main_area = record.main_area;
    fresh.scratch_area = record.scratch_area;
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
    FZSCBK();
    FZEVCR();
    FZTKIN();
    FZALIN();
    FZSINI(record.context_stack, narrow<int32_t>(kStackName.size()), kStackName);
    reset_information_texts(record);
    FSSDCP(0);
}

}  // namespace krv
