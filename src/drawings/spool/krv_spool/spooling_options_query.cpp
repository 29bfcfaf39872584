// Q SPOOLOPTIONS: one answer line for each option asked, or the spooling
// extremity of an element; in the values-only mode without the labels.
#include <array>
#include <string_view>

#include "database/dictionary/nounlib/noun_classes.h"
#include "drawings/spool/engine/spool_entries.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/krv_spool/spool_names.h"
#include "drawings/spool/krv_spool/spooling_commands.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spool_command_names;

constexpr int32_t kValuesOnly = 2;
constexpr int32_t kNameOrReference = 2;

// Kept between calls: step 1 of QNSPOO sets it from the query mode, and the later steps read it.
bool& values_only() {
    static bool only = false;
    return only;
}

// The numbers 1 to 5 are those under which OPTSPL sets the options; the value is 0 unless the
// engine fills it in.
int32_t option(int32_t number) {
    int32_t value = 0;
    spoolGetOption(number, value);
    return value;
}

void label(std::string_view name) {
    if (values_only()) return;
    // The labels keep their closing blank, which QADCHS would drop.
    query_append_bytes("Spooling Options ");
    query_append_bytes(name);
}

// Priority 1 gives "Spooling Options Priority PA", or just "PA" in the values-only mode.
void answer(std::string_view name, std::string_view value) {
    label(name);
    query_append_bytes(value);
    QADNL();
}

void extremity() {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) return MOLMES(status);
    // Tube is let through by its type, besides the types for which IPCOMP answers above 0.
    if (IPCOMP(type) <= 0 && type != kTube) return ERROR(kGeneralModule, kWrongElement, true);
    std::array<int32_t, 2> found{};
    int32_t tube = 0;
    spoolExtremity(element.data(), type, found.data(), tube, status);
    spoolReportCode(status);
    if (!values_only()) query_append_bytes("Spooling Extremity ");
    // Only the lowest bit marks implied tube. The prefix is part of the answer, so it is written
    // in the values-only mode as well.
    if ((tube & 1) != 0) query_append_bytes("IL TUB OF ");
    QADRFL(found, kNameOrReference, 0, 0);
    QADNL();
}

}  // namespace

void QNSPOO(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krv_spool/QNSPOO");
    switch (step) {
        case 1: values_only() = query_mode() == kValuesOnly; return;
        case 2: return extremity();
        case 3:
            // The constraint is kept as a name code, not as text, so it is written by QADHS1
            // instead of through answer().
            label("Constraint ");
            QADHS1(option(1));
            QADNL();
            return;
        case 4: return answer("Priority ", option(2) == 1 ? "PA" : "PL");
        // Any priority other than 1 is shown as PL.
        case 5: return answer("Multiway ", option(3) != 0 ? "True" : "False");
        case 6: return answer("IncludeFields ", option(4) != 0 ? "True" : "False");
        case 7: return answer("Numbering Order ", option(5) != 0 ? "Branch" : "Talverin");
        case 8: return answer("Spoolnumber Per ", spool_number_per() != 0 ? "Pipe" : "Spldrg");
        // Read from the commands' own setting, since the engine does not hold this option.
        default: return;
    }
}

}  // namespace krv
