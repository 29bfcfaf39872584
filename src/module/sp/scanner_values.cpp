#include "module/sp/scanner_values.h"

namespace krv {

ScannerValues& scanner_values() {
    static ScannerValues values;
    return values;
}

}  // namespace krv
