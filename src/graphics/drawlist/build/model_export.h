#pragma once
// What element model building asks of the model export, which is not built
// yet: its settings while an export runs, the element counter and the
// export driver's two count slots. Implemented in pending.cpp: no export
// runs, so the counter and the driver only record what they are told.
#include <cstdint>
#include <vector>

namespace krv {

struct ModelExportRecord {
    int32_t hole_option = 0;       // 0 none, 1 holes cut, other values keep every negative
    int32_t stage = 0;             // the export's pass
    bool counts_primitives = false;
    int32_t pending_count = 0;     // sent through driver slot 10 before the primitive count
    // What the stand-ins were told, oldest first.
    std::vector<int32_t> counter_calls;
    std::vector<int32_t> driver_counts;
    // Set by a test: the driver then refuses every count.
    bool refuse_counts = false;
};
ModelExportRecord& model_export();

// The driver's count slots, and the message of a count it refuses.
inline constexpr int32_t kExportPendingCountSlot = 10;
inline constexpr int32_t kExportPrimitiveCountSlot = 9;
inline constexpr int32_t kExportMessageModule = 75;
inline constexpr int32_t kExportCountRefused = 189;

// Advances (1) or closes (2) the export's element count.
void EXPCNT(int32_t what);
// One count through a slot of the export driver; false when it fails.
bool export_driver_count(int32_t slot, int32_t count);

}  // namespace krv
