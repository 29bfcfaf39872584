// ---- Text transfer file ----------------------------------------------------------------
// The text form of the transfer records is not built: no record can be
// formatted.
#include "drawings/isometric/iso_util/transfer_text.h"

namespace krv {

bool TRFLIN(std::span<int32_t, kTransferRecordWords> /*record*/, std::string_view /*version*/, std::string& line) {
    line.clear();
    return false;
}

}  // namespace krv
