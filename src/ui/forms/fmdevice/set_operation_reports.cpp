// Where the 2D set-operation library would report to the forms layer: there
// is nothing for the forms layer to do with those reports.
#include "ui/forms/fmdevice/set_operation_reports.h"

namespace krv {

void FMSTB0() {}
void FMSTB1() {}
void FMSTB2() {}
void FMSTB3() {}
void FMSTB4(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace krv
