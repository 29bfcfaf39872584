// The frame of the QUERY command: the answer started and written to the
// request or the report channel, the queries about a named element and the
// saved element, the start and end for commands of other parts of the module
// that print through the query buffer, the common error exit and the
// raw-output flag.
#include <array>
#include <string_view>

#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "query/query_codes.h"
#include "query/attribute_queries.h"
#include "query/query_actions.h"
#include "query/query_frame.h"
#include "query/query_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/query_answer.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

using FrameTrace = RoutineTrace<kActionsFlag>;

constexpr int32_t kDefaultModule = 2;
constexpr int32_t kCombinedModule = 10000;

std::string_view without_trailing_blanks(std::span<const char> text) {
    std::string_view view(text.data(), text.size());
    const std::size_t end = view.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : view.substr(0, end + 1);
}

// A status of the identification, which may carry its module above 10000.
void identification_failed(int32_t status) {
    if (status > kCombinedModule) return QUERR(2, status % kCombinedModule, status / kCombinedModule);
    QUERR(2, status, kDefaultModule);
}

void print_identified_name() {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(reference, type, status);
    if (status != 0) return identification_failed(status);
    DGOTO(reference);
    // A null or illegal reference is named as such: the kernel's refusal to
    // go there is not left pending for the naming's own calls to find.
    if (db_last_error() != 0) db_clear_error();
    std::array<char, 120> name{};
    NAMTRE(reference, name);
    OCMES(without_trailing_blanks(name));
    OCFLSH();
}

void save_identified_element() {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(reference, type, status);
    if (status != 0) {
        MOLMES(status);
        QUERR(2, 0, 0);
        IDREST();
        return;
    }
    QueryStateRecord& state = query_state();
    state.saved_element = reference;
    state.saved_tube = type == kImpliedTubeType;
}

// The answer's level goes when the command is abandoned before writing it.
void start_answer() {
    QUINI();
    query_hold_answer();
}

void save_current_element() {
    QueryStateRecord& state = query_state();
    DGETF(kOwnReferenceAttribute, state.saved_element);
    db_clear_error();
    state.saved_tube = CETUBI() != 0;
}

}  // namespace

void QUERY(int32_t& step) {
    const FrameTrace trace("queryact/QUERY");
    switch (step) {
        case 2:
            OCSEL("RQUEST");
            QUOUT(1);
            IDREST();
            return;
        case 3: return start_answer();
        case 4:
            OCPUSH();
            OCSEL("REPORT");
            QUOUT(1);
            OCPOP();
            IDREST();
            return;
        default:
            start_answer();
            if (in_graphics_mode()) OCFLSH();
            return;
    }
}

void QUERYX(int32_t& step) {
    const FrameTrace trace("queryact/QUERYX");
    switch (step) {
        case 2: {
            int32_t mode = 0;
            QUXMOD(mode);
            return QALL(mode);
        }
        case 3: {
            const QueryStateRecord& state = query_state();
            QADCHN("Name ");
            QADRFL(state.saved_element, 3, state.saved_tube ? 1 : 0, kFullNameFlag);
            QADNL();
            return;
        }
        case 4: return save_identified_element();
        case 5: return save_current_element();
        default: return print_identified_name();
    }
}

void QGCAL(int32_t& step) {
    const FrameTrace trace("queryact/QGCAL");
    if (step == 2) {
        OCSEL("RQUEST");
        QUOUT(1);
        return;
    }
    start_answer();
    OCFLSH();
}

void QUERR(int32_t mode, int32_t number, int32_t module) {
    const FrameTrace trace("queryact/QUERR");
    if (db_last_error() != 0) db_clear_error();
    if (number != 0) ERROR(module, number, true);
    if (mode != 2) return;
    QUFIN();
    LABORT();
}

void QURAW(bool raw) { query_state().raw_output = raw; }

void QURAWX(bool& raw) { raw = query_state().raw_output; }

bool QUXRAW() {
    bool raw = false;
    QURAWX(raw);
    return raw;
}

}  // namespace krv
