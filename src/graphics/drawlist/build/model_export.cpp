// One element of the model export opened and closed around its primitives.
#include "database/dictionary/nounlib/noun_classes.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/build/model_export.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kOpenCount = 1;
constexpr int32_t kCloseCount = 2;
constexpr int32_t kComponentsOpenedStage = 3;
constexpr int32_t kComponentsClosedStage = 2;

}  // namespace

// One record serves the whole program, so whatever a caller sets in it stays until it is changed.
ModelExportRecord& model_export() {
    static ModelExportRecord record;
    return record;
}

// Bit 0 of export_argument switches off both counts. A component at stage 3 is counted only on
// closing, and at stage 2 only on opening; other types are counted both times.
void EXPENV(int32_t type, int32_t item, int32_t export_argument, bool start) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/EXPENV");
    ModelExportRecord& record = model_export();
    const bool component = IPCOMP(type) != 0;
    const bool counted = (export_argument & 1) == 0;
    if (!start) {
        if (counted && !(component && record.stage == kComponentsClosedStage)) EXPCNT(kCloseCount);
        return;
    }
    // The tree is walked only when the driver wants primitive counts.
    const int32_t primitives = record.counts_primitives ? CPRMNO(item) : 0;
    if (counted && !(component && record.stage == kComponentsOpenedStage)) EXPCNT(kOpenCount);
    if (!record.counts_primitives) return;
    // The pending count goes first. If it is refused, the primitive count is not sent, and one
    // message covers either refusal.
    if (!export_driver_count(kExportPendingCountSlot, record.pending_count) ||
        !export_driver_count(kExportPrimitiveCountSlot, primitives)) {
        ERROR(kExportMessageModule, kExportCountRefused, true);
    }
    // Cleared only after sending, so the next element starts from zero.
    record.pending_count = 0;
}

}  // namespace krv
