// QSYST, QCNTR, QDEV, QBFLFT, QACT and COMDBG: the database marker, units,
// prompt, navigation direction and command history; the working grid; the
// device; the buffer pages left; whether actions are carried out; the
// memory areas' usage.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/database_marker.h"
#include "database/project/mdblib/mdb_queries.h"
#include "database/project/muvo_mrb/command_history.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "language/values/element_identifiers.h"
#include "module/krvact/action_gate.h"
#include "module/sp/token_accessors.h"
#include "query/query_actions.h"
#include "query/value_formatting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/usage_report.h"
#include "system/process/terminal_input.h"
#include "ui/forms/fmdevice/working_grid.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kActionsFlag>;

constexpr int32_t kSystemHeadings = 62;
constexpr int32_t kMarkerHeading = 208;
constexpr int32_t kPromptHeading = 210;
constexpr int32_t kNavigationHeading = 211;
constexpr int32_t kForwards = 221;
constexpr int32_t kBackwards = 222;
constexpr int32_t kMarkerWord = 224;
constexpr int32_t kSystemMessages = 41;
constexpr int32_t kPagesLeft = 146;
constexpr int32_t kActionsOff = 127;
constexpr int32_t kActionsOn = 129;
constexpr int32_t kTerminalDevice = 11;
constexpr std::size_t kPromptLength = 121;
constexpr int32_t kFixedArea = -1;

void add_database_marker() {
    if (query_mode() == 1) {
        QADMSG(kMarkerHeading, kSystemHeadings);
        QADNL();
    }
    std::array<int32_t, 4> marker{};
    int32_t status = 0;
    GTDBMK(marker, status);
    if (status == 0) {
        const int32_t type = DTYPCD(MDBTYP(current_reference()));
        if (type != kNoDatabaseTypeCode) {
            QADHS1(type);
            QADMSG(kMarkerWord, kSystemHeadings);
            QADIA(marker, 2);
            QADCHN("/");
            QADI1(marker[2]);
            QADCHN("/");
            QADI1(marker[3]);
        }
    }
    QADNL();
    db_clear_error();
}

void add_prompt() {
    QADMSQ(kPromptHeading, kSystemHeadings);
    QADCHS(kCommandPrompt.substr(0, kPromptLength));
    QADNL();
}

void add_navigation() {
    QADMSQ(kNavigationHeading, kSystemHeadings);
    QADMSG(IDQFOR() ? kForwards : kBackwards, kSystemHeadings);
    QADNL();
}

void add_command_line(bool latest) {
    std::array<char, kCommandLineCharacters> text{};
    int32_t length = 0;
    if (latest) {
        CMDLST(text, length);
    } else {
        CMDPRV(TKVALI(), text, length);
    }
    QADCHS(std::string_view(text.data(), static_cast<std::size_t>(std::max(length, 0))));
    QADNL();
}

}  // namespace

void QSYST(int32_t& step) {
    const Trace trace("queryact/QSYST");
    switch (step) {
        case 2: return QPTUNI();
        case 3: return add_prompt();
        case 4: return add_navigation();
        case 5: return add_command_line(false);
        case 6: return add_command_line(true);
        default: return add_database_marker();
    }
}

void QCNTR(int32_t& step) {
    const Trace trace("queryact/QCNTR");
    QPTGRD(step == 2 ? 2 : 1);
}

void QDEV(int32_t& /*step*/) {
    const Trace trace("queryact/QDEV");
    QADCHS(QRYDEV() == kTerminalDevice ? "TTY" : "Graphics");
    QADNL();
}

void QBFLFT(int32_t& /*step*/) {
    const Trace trace("queryact/QBFLFT");
    int32_t pages = 0;
    DQLEFT(pages);
    db_clear_error();
    MRSINT(1, pages);
    PRMESN(kSystemMessages, kPagesLeft);
}

void QACT(int32_t& /*step*/) {
    const Trace trace("queryact/QACT");
    PRMESN(kSystemMessages, QACTFL() != 0 ? kActionsOff : kActionsOn);
}

void COMDBG(int32_t& step) {
    const Trace trace("queryact/COMDBG");
    switch (step) {
        case 2: return SYSUSE(TKVALI(), 0);
        case 3: return SYSUSE(kFixedArea, TKVALI());
        default: return SYSUSE(0, 0);
    }
}

}  // namespace krv
