// The clash commands of the report and the clash file: the report of a list,
// the report options, and saving and restoring.
#include <algorithm>
#include <array>
#include <vector>

#include "checks/clash/clx_action/clash_commands.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_report/clash_report.h"
#include "checks/clash/clx_report/clash_save_file.h"
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kClashDetectionFlag>;

// Runs the report, its options and the clash file from three step-driven commands: OUT, REP and
// SAVE. OUT picks which list goes to CLRPT. REP changes settings at once for most steps, but
// collects the on/off options in the command state until the step that says ON or OFF. SAVE
// likewise remembers what to save first and opens the file in a later step. What waits between
// steps lives in clash_command_state(), so the order of steps matters.
constexpr int32_t kNameWords = 121;

void report(int32_t list, int32_t count, int32_t mode) { CLRPT(list, count, mode, clash_settings().totals); }

// Reports every site of the MDB, when there is one.
void report_all(int32_t mode) {
    // The list is built for this one report and belongs to this function, which deletes it even
    // when the count is 0 and nothing was reported.
    int32_t list = 0;
    int32_t count = 0;
    MCLALL(list, count);
    if (count > 0) report(list, count, mode);
    if (list != 0 && HQEXST(list)) HDLTEL(list);
}

void report_last_check() {
    const ClashSettings& settings = clash_settings();
    // Mode 0 stands for no check made yet. The list used is the one copied into lastCheck, so
    // later changes to the check list do not alter what is reported here.
    if (settings.lastCheckMode == 0) return CLAERR(33);
    report(settings.lastCheck.list, settings.lastCheck.count, 1);
}

std::vector<int32_t> command_name() {
    std::vector<int32_t> name(kNameWords);
    const int32_t length = TKNAMA(name);
    // The length is clamped before the resize, so a negative length gives an empty name and a
    // larger one stops at the 121 words of the buffer.
    name.resize(static_cast<std::size_t>(std::clamp(length, 0, kNameWords)));
    return name;
}

// ---- Report options ----------------------------------------------------------------

void apply_pending(bool on) {
    ClashSettings& settings = clash_settings();
    // Applies one ON or OFF to all the options gathered so far, in the order they were given.
    for (const int32_t option : clash_command_state().pendingOptions) {
        switch (option) {
            case 2: settings.reportReference = on; break;
            case 3: settings.reportNumbering = on; break;
            case 11: settings.reportMain = on ? 1 : 0; break;
            case 12: settings.reportHeader = on ? 1 : 0; break;
            case 13: settings.reportSummary = on ? 1 : 0; break;
            case 14: settings.reportObstructionList = on; break;
            case 15:
                // The option is the opposite of the setting: ON turns off the report of all
                // clashes. Either way the distance goes back to 0, so a distance from step 33
                // lasts only if it comes after the ON or OFF.
                settings.reportAllClashes = !on;
                settings.primaryApartDistance = 0.0F;
                break;
            case 16:
                // The macro cannot be on without a template. Asking for it with none loaded leaves
                // it off and raises message 68.
                settings.reportMacroOn = on && settings.reportTemplate != 0;
                if (on && settings.reportTemplate == 0) ERROR(69, 68, true);
                break;
            case 17: settings.reportFormatOld = on; break;
            case 20: settings.reportApproved = on; break;
            default: break;
        }
    }
}

void reset_options() {
    ClashCommandState& state = clash_command_state();
    state.pendingOptions.clear();
    // Arms set_level_pairs to start from an empty level at its next call, so that a new report
    // command replaces the earlier choice of pairs.
    state.levelClearsFirst = true;
    clash_settings().reportSignificant = false;
}

void set_level_pairs(int32_t step) {
    ClashSettings& settings = clash_settings();
    ClashCommandState& state = clash_command_state();
    ReportLevel& level = settings.reportLevel;
    if (state.levelClearsFirst) {
        level = ReportLevel{};
        // A fresh ReportLevel has these five flags true, so they must be cleared by hand to begin
        // with nothing selected. Only the first level step after a reset does this; later ones
        // add. Steps 22 and 24 in a row thus leave pairs 2, 6 and 4 set.
        level.not_proven = level.all = level.clashes = level.touches = level.clearances = false;
        state.levelClearsFirst = false;
    }
    // The pairs by 3 x first + second representation: H 0, I 1, S 2.
    switch (step) {
        case 21: level.pairs[0] = true; break;
        // A mixed pair has two places, one for each order: H with S is 3 x 0 + 2 = 2, and S with H
        // is 3 x 2 + 0 = 6. Both are set so that the order of the two elements makes no
        // difference.
        case 22: level.pairs[2] = level.pairs[6] = true; break;
        case 23: level.pairs[1] = level.pairs[3] = true; break;
        case 24: level.pairs[4] = true; break;
        case 25: level.pairs[5] = level.pairs[7] = true; break;
        case 26: level.pairs[8] = true; break;
        case 27: level.not_proven = true; break;
        default: level.all = level.not_proven = true; break;
    }
}

void take_template() {
    ClashSettings& settings = clash_settings();
    const std::vector<int32_t> name = command_name();
    int32_t found = 0;
    CRRDMT(name, found);
    // Nothing has been touched yet, so when no template is found the previous one and its name
    // stay in use.
    if (found == 0) return;
    // The settings own the template element, so the old one is deleted before its number is
    // overwritten.
    if (settings.reportTemplate != 0 && HQEXST(settings.reportTemplate)) HDLTEL(settings.reportTemplate);
    settings.reportTemplate = found;
    // The name can hold 121 words but the setting keeps at most 120; a shorter name is copied
    // whole.
    settings.reportTemplateName.assign(name.begin(),
                                       name.begin() + std::min<std::ptrdiff_t>(kTemplateNameWords, name.size()));
}

// ---- The clash file ------------------------------------------------------------------

void open_file(int32_t mode) {
    const ClashSettings& settings = clash_settings();
    const std::vector<int32_t> name = command_name();
    int32_t file = 0;
    int32_t error = 0;
    CLOPEN(mode, name, file, error);
    if (error != 0) return FLOERM(name);
    // Mode 1 restores from the file; the other modes write to it.
    if (mode == 1) {
        int32_t status = 0;
        CREST(file, status);
        // Closed before the status is looked at, so that a failed restore does not leave the file
        // open.
        close_clash_file(file);
        if (status != 0) ERROR(69, 29, true);
        return;
    }
    const int32_t choice = clash_command_state().saveChoice;
    if (choice == 1 || choice == 4) CSAVEA(file);
    // Choice 4 saves everything and leaves out the check's part when no check has been made.
    // Choice 2 needs no test here, since SAVE refuses it without a check.
    if (choice == 2 || (choice == 4 && settings.lastCheckMode != 0)) CSAVEC(file);
    if (choice == 3 || choice == 4) CSAVES(file);
    // A file that could not be written whole leaves the old one in place.
    if (!close_clash_file(file)) FLOERM(name);
}

}  // namespace

void OUT(int32_t& step) {
    const Trace trace("clx_action/OUT");
    const ClashSettings& settings = clash_settings();
    switch (step) {
        case 2: return report_last_check();
        case 3:
        case 4:
            if (settings.checkAll) return report_all(step - 3);
            return report(settings.checkList, settings.checkListCount, step - 1);
        case 5:
        case 6: return report_all(step - 3);
        default:
            // With everything chosen, the last check's own list is reported. Otherwise the present
            // check list is used, but only once a check has been made.
            if (settings.checkAll) return report_last_check();
            if (settings.lastCheckMode == 0) return CLAERR(33);
            return report(settings.checkList, settings.checkListCount, 1);
    }
}

void REP(int32_t& step) {
    const Trace trace("clx_action/REP");
    ClashSettings& settings = clash_settings();
    ClashCommandState& state = clash_command_state();
    switch (step) {
        case 2:
        case 3:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        // These options wait for step 18 or 19, which gives their value; until then the settings
        // do not change.
        case 20: state.pendingOptions.push_back(step); return;
        case 4: settings.reportDuplicates = 2; return;
        case 5: settings.reportDuplicates = 1; return;
        case 6:
            settings.reportDuplicates = -1;
            // The base grows with each use of this step: two uses raise it by 20.
            clash_store().report_series_base += 10;
            return;
        case 7: settings.reportDuplicates = 0; return;
        case 8: settings.reportPosition = 2; return;
        case 9: settings.reportPosition = 1; return;
        case 10: settings.reportPosition = 0; return;
        case 18:
        case 19:
            apply_pending(step == 18);
            // Clears the options just applied, so the next ON or OFF does not act on them again.
            return reset_options();
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28: return set_level_pairs(step);
        // Steps 29 to 32 add kinds to the level as it stands and do not clear it first.
        case 29: settings.reportLevel.clashes = true; return;
        case 30: settings.reportLevel.touches = true; return;
        case 31: settings.reportLevel.clearances = true; return;
        case 32:
            settings.reportLevel.clashes = settings.reportLevel.touches = settings.reportLevel.clearances = true;
            return;
        case 33: settings.primaryApartDistance = TKSETV(); return;
        case 34: return take_template();
        case 35: settings.reportPlainPrefixes = false; return;
        case 36: settings.reportPlainPrefixes = true; return;
        case 37:
            // Feedback can be turned on only in graphics mode. Elsewhere the message is raised,
            // the command is aborted and the setting stays as it was.
            if (in_graphics_mode()) {
                settings.graphicalFeedback = true;
                return;
            }
            ERROR(61, 115, true);
            return LABORT();
        case 38: settings.graphicalFeedback = false; return;
        case 39: settings.reportSignificant = true; return;
        case 40: settings.reportSignificant = false; return;
        default: return reset_options();
    }
}

void SAVE(int32_t& step) {
    const Trace trace("clx_action/SAVE");
    if (step >= 4 && step <= 7) {
        // Steps 4 to 7 become choices 1 to 4. The choice stays in the command state for the step
        // that names the file.
        const int32_t choice = step - 3;
        if (choice == 2 && clash_settings().lastCheckMode == 0) return CLAERR(28);
        clash_command_state().saveChoice = choice;
        return;
    }
    if (step >= 1 && step <= 3) open_file(step);
}

}  // namespace krv
