/*
 * Builds an element's item and scans it into a solid; when the element's own item is a different
 * one found within it, the scan takes that as its current item first.
 */
#include <memory>

#include "geometry/backend/elements/db_scan_to_ovx.h"
#include "geometry/backend/elements/element_geometry.h"
#include "model/elements/items/db_item.h"

namespace krv {

int32_t ovx_build_element_item(const DB_Ref& element, D3_Transform& transform) {
    const std::unique_ptr<DB_Item> item = DB_Item::makeItem(element, nullptr, 0);
    if (!item) return 0;
    DB_Scan_to_OVX scan;
    DB_Item* own = DB_Item::findItemForRef(item.get(), element);
    if (own != nullptr && own != item.get()) scan.setCurrentItem(own);
    return scan.scanItem(item.get(), transform);
}

}  // namespace krv
