// The report of a failed write and the switch that silences it.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// The put-error reporting flag (a shared record): on from module start-up;
// the rule engine switches it off around its own puts.
struct PutReportRecord {
    bool report = true;
};

PutReportRecord& put_reporting() {
    static constinit PutReportRecord record{};
    return record;
}

struct KernelFailure {
    int32_t code;
    int32_t message;  // of module 41, 0 none
    int32_t kept;
};

// The kernel's codes of a failed write, the message each prints and the
// number the checks keep for it; any other code is 356, kept as 164.
constexpr std::array<KernelFailure, 6> kFailures{{
    {18, 232, 6},   // the element has no such attribute
    {50, 225, 18},  // the element is locked
    {91, 54, 26},   // the database is open for reading
    {22, 52, 19},   // a reference to an element of a type the attribute refuses
    {23, 303, 9},   // too many values, or a text too long
    {17, 0, 10},    // the attribute holds another kind of value
}};
constexpr int32_t kOtherFailure = 356;
constexpr int32_t kOtherKept = 164;

}  // namespace

void BPUERR(int32_t attribute) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUERR");
    const int32_t code = db_last_error();
    db_clear_error();
    int32_t message = kOtherFailure;
    int32_t kept = kOtherKept;
    for (const KernelFailure& failure : kFailures) {
        if (failure.code != code) continue;
        message = failure.message;
        kept = failure.kept;
    }
    if (message == 232 || message == 303 || message == kOtherFailure) MRSHSH(1, attribute);
    if (message == 225) MRSREF(1, current_reference());
    if (message == kOtherFailure) MRSINT(1, code);
    if (put_reporting().report && message != 0) BARMES(message);
    BPSETE(kept);
}

void BPSETF(bool report) { put_reporting().report = report; }

void BPGETF(bool& report) { report = put_reporting().report; }

}  // namespace krv
