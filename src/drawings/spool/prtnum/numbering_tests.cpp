/*
 * Answers two questions about the current element: which take-off setting applies to it, and
 * whether numbering skips it. A failed attribute read clears the database error and falls back to
 * a fixed answer.
 */
#include <algorithm>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {

void PRTMTO(int32_t attribute, int32_t& value) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTMTO");
    using namespace numbering_names;
    value = 0;
    DGETI(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        value = 0;
    }
    // Any value outside the three named settings becomes kMtoNormal, so the caller always gets one
    // of four values.
    if (value != kMtoOff && value != kMtoDotted && value != kMtoDottedUp) value = kMtoNormal;
    if (numbering_debug_level() > 0) {
        MTRHSH(" ", attribute, false);
        MTRHSH(" = ", value, true);
    }
}

bool PRTIGN(int32_t element_type) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTIGN");
    using namespace numbering_names;
    if (element_type == kIgnoredComponent) return true;
    if (element_type != kAttachment) return false;
    int32_t kind = 0;
    DGETI(kAttachmentKind, kind);
    // An attachment whose kind cannot be read is not ignored, so it still goes on to be numbered.
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    return std::ranges::find(kIgnoredKinds, kind) != std::end(kIgnoredKinds);
}

}  // namespace krv
