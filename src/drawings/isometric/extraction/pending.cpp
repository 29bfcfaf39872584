// ---- Bolt item codes from numbered attributes ------------------------------------------
// Item codes are not read from numbered attributes yet: the item code comes
// from the specification component.
#include "drawings/isometric/extraction/bolt_report.h"

namespace krv {

bool BLTITC(std::span<const int32_t, 2> /*catalogue*/, int32_t /*attribute*/, std::string& text) {
    text.clear();
    return false;
}

}  // namespace krv
