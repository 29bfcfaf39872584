#include "model/elements/items/db_structure_items.h"

#include "geometry/backend/elements/db_scan.h"

namespace {

// The element's own geometry as the scan builds it, with the item current
// so that the scan's filter judges this item.
int32_t own_element_geometry(DB_Item& item, D3_Transform& transform) {
    DB_Scan* scan = item.scan();
    if (scan == nullptr) return 0;
    scan->setCurrentItem(&item);
    return scan->elementPrimitiveAny(item.reference(), transform);
}

}  // namespace

int32_t DB_Stru::DB_makeCSG(D3_Transform& /*transform*/) { return 0; }
int32_t DB_Stru::buildGeometry(D3_Transform& /*transform*/, int32_t /*negative*/) { return 0; }
int32_t DB_Stru::buildGeometrySet(const DB_Ref& /*source*/, int32_t /*negative*/, D3_Transform& /*transform*/) {
    return 0;
}
void DB_Stru::noOperation() {}

int32_t DB_Node::DB_makeCSG(D3_Transform& transform) { return own_element_geometry(*this, transform); }

int32_t DB_Jldatu::DB_makeCSG(D3_Transform& transform) { return own_element_geometry(*this, transform); }
void DB_Jldatu::noOperation() {}

int32_t DB_Pldatu::DB_makeCSG(D3_Transform& transform) { return own_element_geometry(*this, transform); }
void DB_Pldatu::noOperation() {}
