#include "module/model_export.h"

namespace krv {

ModelExportState& model_export_state() {
    static ModelExportState state;
    return state;
}

}  // namespace krv
