#pragma once
// What element model building keeps of the model export while it runs: the
// hole option, the export's pass and the primitive counts for the driver's
// two count slots (the counter and the slots are the export's own).
// Implemented in model_export.cpp.
#include <cstdint>

#include "query/export/export_walk.h"

namespace krv {

struct ModelExportRecord {
    int32_t hole_option = 0;       // 0 none, 1 holes cut, other values keep every negative
    int32_t stage = 0;             // the export's pass
    bool counts_primitives = false;
    int32_t pending_count = 0;     // sent through driver slot 10 before the primitive count
};
ModelExportRecord& model_export();

// The driver's count slots, and the message of a count it refuses.
inline constexpr int32_t kExportPendingCountSlot = 10;
inline constexpr int32_t kExportPrimitiveCountSlot = 9;
inline constexpr int32_t kExportMessageModule = 75;
inline constexpr int32_t kExportCountRefused = 189;

}  // namespace krv
