#pragma once
// The item of a member line (p-line): a host section or generic section
// makes one for the line it names by number and puts the line between its
// own extremities into the model, or offers it to the scan.
// Implemented in db_member_line.cpp.
#include "model/elements/items/db_item.h"

class DB_MemberLine : public DB_Item {
public:
    DB_MemberLine(const DB_Ref& reference, DB_Item* parent, int32_t depth);

    void representationFlags(krv::OVX_PieceArguments& arguments) override;
    void noOperation() override;

    void setPlineNumber(int32_t number) { m_plineNumber = number; }
    int32_t plineNumber() const { return m_plineNumber; }
    // The straight between the parent's extremities of the line; 0 when
    // already built, refused or unreadable.
    int32_t buildLine();
    // Hands the line to the scan's piece filter, whose answer is not used.
    void offerToScan();

private:
    int32_t m_plineNumber = 0;
};
