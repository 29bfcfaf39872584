#include "module/sp/scanner_values.h"

#include "module/sp/input_records.h"

namespace krv {

ScannerValues& scanner_values() {
    // The token values are among the records a kept parse may owe.
    if (ci_restore_owed() != nullptr) [[unlikely]] ci_pay_restore();
    static ScannerValues values;
    return values;
}

}  // namespace krv
