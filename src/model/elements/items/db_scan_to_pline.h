#pragma once
// The scan of one member line: it builds only the line it was made for, of
// the joints, generic sections and fixings that carry member lines, and
// drives every item in the p-line mode.
// Implemented in db_scan_to_pline.cpp.
#include "geometry/backend/elements/db_scan_to_ovx.h"

class DB_Scan_to_Pline : public DB_Scan_to_OVX {
public:
    // Switches the member-line items' own geometry off for this scan and
    // those after it, until the scan options are set again.
    explicit DB_Scan_to_Pline(const DB_Ref& wanted);

    // Only the item types that carry member lines; type is the element
    // type, or the p-line number of a member line.
    bool wantPiece(DB_Item* item, const DB_Ref& reference, int32_t type, int32_t kind) override;
    // Only the wanted member line.
    bool wantElement(const DB_Ref& reference, int32_t type) override;
    bool mayWantElements() const override { return true; }
    // The item's model in the p-line mode.
    int32_t scanItem(DB_Item* item, D3_Transform& transform) override;

private:
    DB_Ref m_wanted;
};
