// The alpha log, which copies the request, command and debug output into a
// file, and the report file that takes the report stream's output.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/project/backbone/core_actions.h"
#include "database/project/backbone/name_token.h"
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/routing.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_tokens.h"
#include "system/text/terminal_writer.h"
#include "ui/forms/immessage/output_drivers.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kNeedsGraphics = 115;
constexpr int32_t kReportNotAttached = 273;
constexpr int32_t kNoReportToClose = 274;
constexpr int32_t kAlphaLogOpen = 275;
constexpr int32_t kAlphaLogNotOpened = 276;
constexpr int32_t kNoAlphaLog = 278;
constexpr std::size_t kFileStatusLength = 32;
constexpr int32_t kGraphicsMode = 1;  // bit 0 of the module mode word

// Open modes by the report mode index; a report attached before any mode
// step ran is written over like the first mode.
constexpr std::array<std::string_view, 4> kReportModes = {"UN:WR", "UN:WR", "UN:AP", "NE:WR"};

void refuse_alpha_action(int32_t number) {
    ERROR(kOutputModule, number, true);
    LABORT();
}

// The file layer's last status text as the insert of 61/276.
void refuse_alpha_log() {
    const std::string status = FLSTXT();
    MRSNCH(1, std::string_view(status).substr(0, std::min(status.size(), kFileStatusLength)), -1);
    refuse_alpha_action(kAlphaLogNotOpened);
}

void take_alpha_name() {
    const NameToken name;
    if (ALGQRY()) {
        MRSNNM(1, name.words(), name.length());
        return refuse_alpha_action(kAlphaLogOpen);
    }
    std::string local;
    if (!name.local_name(kFileNameBytes, local)) return refuse_alpha_log();
    int32_t status = 0;
    ALGNAM(name.words(), name.length(), status);
    if (status != 0) {
        MRSNNM(1, name.words(), name.length());
        refuse_alpha_action(kAlphaLogOpen);
    }
}

void open_alpha_log(int32_t mode) {
    int32_t status = 0;
    ALGOPN(mode, status);
    if (status != 0) refuse_alpha_log();
}

void restore_terminal_width(AlphaReportRecord& record) {
    if (record.saved_width == 0) return;
    TTYSWD(record.saved_width);
    record.saved_width = 0;
}

// Closes an attached report file; false when none was attached.
bool close_report(AlphaReportRecord& record) {
    if (!RPFQRY()) return false;
    RPFCLS();
    restore_terminal_width(record);
    return true;
}

// A name too long for its local form is refused rather than cut, which
// would name another file; no name is kept then.
void take_report_name(AlphaReportRecord& record) {
    close_report(record);
    const NameToken name;
    std::string local;
    record.report_name.clear();
    if (!name.local_name(kFileNameBytes, local)) return refuse_alpha_action(kReportNotAttached);
    record.report_name = name.text();
}

void attach_report(AlphaReportRecord& record, int32_t width) {
    const std::string_view mode = kReportModes[static_cast<std::size_t>(std::clamp(record.report_mode, 0, 3))];
    const int32_t terminal_width = TTYQWD();
    if (record.report_name.empty() ||
        !RPFOPN(record.report_name, static_cast<int32_t>(record.report_name.size()), mode, width)) {
        return refuse_alpha_action(kReportNotAttached);
    }
    record.saved_width = terminal_width;
    TTYSWD(width);
}

void clear_window(std::string_view name) {
    if ((QRYMOD() & kGraphicsMode) == 0) return refuse_alpha_action(kNeedsGraphics);
    mf_clear_channel_window(name);
}

}  // namespace

AlphaReportRecord& alpha_report_state() {
    static AlphaReportRecord record;
    return record;
}

void ALPHA(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/ALPHA");
    AlphaReportRecord& record = alpha_report_state();
    switch (step) {
        case 1:
            take_alpha_name();
            break;
        case 2:
            open_alpha_log(1);
            break;
        case 3:
            open_alpha_log(3);
            break;
        case 4:
            open_alpha_log(2);
            break;
        case 6:
            if (!ALGQRY()) refuse_alpha_action(kNoAlphaLog);
            else ALGCLS();
            break;
        case 7:
            take_report_name(record);
            break;
        case 8:
        case 9:
        case 10:
            record.report_mode = step - 7;
            break;
        case 11:
            if (!close_report(record)) refuse_alpha_action(kNoReportToClose);
            break;
        case 12:
            close_report(record);
            break;
        case 13:
            attach_report(record, TKVALI());
            break;
        case 14:
            attach_report(record, kReportWidth);
            break;
        case 15:
            clear_window("COMMANDS");
            break;
        case 16:
            clear_window("RQUEST");
            break;
        default:
            break;
    }
}

}  // namespace krv
