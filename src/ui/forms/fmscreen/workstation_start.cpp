// The workstation's start and stop, in their fixed orders.
#include <string>

#include "graphics/kernel/interface/forms_kernel_calls.h"
#include "language/macro/macro_variables.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr std::size_t kApplicationTextLength = 256;
constexpr int32_t kColourEntries = 255;
constexpr int32_t kErrorColourAttribute = 14;
constexpr int32_t kErrorColour = 204;
constexpr int32_t kSegments = 300;
constexpr int32_t kSegmentRangeEnd = 1000;

// The line bundles of the kernel workstation: for every colour 1 to 12 one
// bundle per style, 5120 + n the solid one.
void define_line_bundles(int32_t workstation) {
    constexpr std::array<std::string_view, 5> kStyles{", THIN, SOLID", ", THIN, DASH", ", THIN, DOT", ", THIN, CHAIN",
                                                      ", THIN, LDASH"};
    for (std::size_t style = 0; style < kStyles.size(); ++style) {
        for (int32_t n = 1; n <= 12; ++n) {
            const std::string text = "COL " + std::to_string(n) + std::string(kStyles[style]);
            // A style's place in kStyles fixes its block of twelve numbers, so reordering the list
            // renumbers the bundles. THIN, DASH in colour 3 is 5120 + 12 * 1 + 3 = 5135, and the
            // last bundle, THIN, LDASH in colour 12, is 5180.
            GKDFBN(workstation, "LINEAR", 5120 + 12 * static_cast<int32_t>(style) + n, text);
        }
    }
}

// Gives the macro-language object back: its holds released, then deleted.
void release_object(int32_t& token) {
    // Token 0 stands for no object. The token is zeroed at the end through the reference, so a
    // second call does nothing.
    if (token == 0) return;
    ZEKRLS(token);
    ZEKDVT(token);
    token = 0;
}

}  // namespace

// The one record is built at the first call, and callers get a reference to it, so a change made
// through it is seen by all of them.
WorkstationRecord& workstation_record() {
    static WorkstationRecord record;
    return record;
}

// Has to run before FWSBEG, which hands the number and text to UIINIT. The record keeps its own
// copy, cut to 256 characters.
void FSEVAP(int32_t number, std::string_view text) {
    WorkstationRecord& record = workstation_record();
    record.application_number = number;
    record.application_text = std::string(text.substr(0, kApplicationTextLength));
}

// Status stays 0 only when the toolkit, the colour table and the kernel have all opened. A failure
// returns at once with its own status, before started is set.
void FWSBEG(int32_t character_mode, int32_t character_set, int32_t mode_word, int32_t& status) {
    WorkstationRecord& record = workstation_record();
    status = 0;
    // Kept in the record because pass_colour_change and FWSEND test its segment-graphics bit long
    // after this call.
    record.mode_word = mode_word;
    fm_set_error_handler();
    if (kandor::UIINIT(record.application_number, record.application_text) == 0) {
        status = kToolkitNotStarted;
        return;
    }
    kandor::UISTNV(2);
    record.display = kandor::UIGTDP();
    if (!kandor::CTINIT(record.display, kColourEntries, "Dont care")) {
        status = kColourTableNotStarted;
        return;
    }
    FWSCOL();
    kandor::UISTAI(kErrorColourAttribute, kErrorColour);
    if (!GKOPEN(record.display, "", record.kernel_workstation)) {
        status = kKernelNotOpened;
        return;
    }
    if (record.kernel_workstation != 0) define_line_bundles(record.kernel_workstation);
    // Set only once all three are open: until then FWSCUP pushes no colours, and FWSEND leaves out
    // the closing calls.
    record.started = true;
    FWSDEF(character_mode, character_set);
    if ((mode_word & kSegmentGraphicsBit) != 0) {
        pelvane::GLINIT(0, record.display);
        pelvane::GLDFSG(kSegments, {0, kSegmentRangeEnd});
    }
}

void FWSDEF(int32_t character_mode, int32_t character_set) {
    WorkstationRecord& record = workstation_record();
    // The measured flag makes the first call go through even when the record's initial mode and
    // set happen to equal the arguments.
    if (record.measured && record.character_mode == character_mode && record.character_set == character_set) return;
    kandor::UISTFM(character_set);
    FWSQGN();
    record.measured = true;
    record.character_mode = character_mode;
    record.character_set = character_set;
}

void FWSEND() {
    WorkstationRecord& record = workstation_record();
    // Goes on when either the workstation or the forms store exists, so a store without a started
    // workstation is still ended.
    if (!record.started && !FMXIST()) return;
    FZKILL(true);
    if ((record.mode_word & kSegmentGraphicsBit) != 0) V3DLPU(forms_record().view_popup);
    FormsRecord& forms = forms_record();
    release_object(forms.alert_object);
    release_object(forms.system_object);
    forms_store_end();
    if (record.started) {
        GKEND();
        kandor::CTSTOP();
        if ((record.mode_word & kSegmentGraphicsBit) != 0) pelvane::GLSTOP();
        kandor::UISTOP();
    }
    // The application's number and text stay for a later start.
    WorkstationRecord fresh;
    // Replacing the whole record also clears the mode word, so this must come after the last test
    // of the segment-graphics bit above.
    fresh.application_number = record.application_number;
    fresh.application_text = record.application_text;
    record = fresh;
}

void FWSCUP() {
    const WorkstationRecord& record = workstation_record();
    // Before the start there is no table or kernel workstation to push to.
    if (!record.started) return;
    for (int32_t entry = 1; entry <= kColourEntries; ++entry) pass_colour_change(entry);
}

// Makes no started test of its own; FWSCUP makes it before looping over entries 1 to 255.
void pass_colour_change(int32_t entry) {
    kandor::UICLCH(entry);
    if ((workstation_record().mode_word & kSegmentGraphicsBit) != 0) pelvane::GLCHCL(entry);
    GKSTCL(entry);
}

void FSTBEL(bool flag) { forms_record().bell = flag ? -1 : 0; }

void FWSBEL() {
    // Only the lowest bit counts: the -1 that FSTBEL stores for true has it set, 0 has not.
    if ((forms_record().bell & 1) != 0) kandor::UIBELL();
}

int32_t FGTWID() { return workstation_record().kernel_workstation; }

}  // namespace krv
