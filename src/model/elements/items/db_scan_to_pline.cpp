/*
 * Restricts a scan to one member line by answering the filter questions that items put to it while
 * they build. scanItem sets the scan and the mode before DB_makeCSG, since items such as DB_Sctn
 * build nothing without a scan.
 */
#include "model/elements/items/db_scan_to_pline.h"

#include <algorithm>
#include <array>

#include "geometry/backend/scan_options.h"
#include "model/elements/items/db_item.h"

namespace {

// The joints, generic sections and fixings.
inline constexpr std::array<int32_t, 9> kCarriers{719809, 719812, 730315, 737062, 737173,
                                                  739303, 739306, 46619692, 108608856};
inline constexpr int32_t kPlineMode = 10;

}  // namespace

DB_Scan_to_Pline::DB_Scan_to_Pline(const DB_Ref& wanted) : m_wanted(wanted) {
    krv::ovx_scan_options().flag1 = false;
}

// The type alone decides: 719809 is accepted whatever the item, reference or kind.
bool DB_Scan_to_Pline::wantPiece(DB_Item* /*item*/, const DB_Ref& /*reference*/, int32_t type, int32_t /*kind*/) {
    return std::find(kCarriers.begin(), kCarriers.end(), type) != kCarriers.end();
}

bool DB_Scan_to_Pline::wantElement(const DB_Ref& reference, int32_t /*type*/) { return reference == m_wanted; }

int32_t DB_Scan_to_Pline::scanItem(DB_Item* item, D3_Transform& transform) {
    if (item == nullptr) return 0;
    item->setScan(this);
    item->setMode(kPlineMode);
    return item->DB_makeCSG(transform);
}
