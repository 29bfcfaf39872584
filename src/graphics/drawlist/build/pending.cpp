// ---- Model export ---------------------------------------------------------------
// No model export runs yet: the element counter and the driver's count
// slots record what they are told and fail only when a test asks.
#include "graphics/drawlist/build/model_export.h"

namespace krv {

ModelExportRecord& model_export() {
    static ModelExportRecord record;
    return record;
}

void EXPCNT(int32_t what) { model_export().counter_calls.push_back(what); }

bool export_driver_count(int32_t /*slot*/, int32_t count) {
    model_export().driver_counts.push_back(count);
    return !model_export().refuse_counts;
}

}  // namespace krv
