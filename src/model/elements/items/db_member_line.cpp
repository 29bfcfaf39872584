/*
 * Gives a member line its straight, or merely offers the line to the scan. Either way the element
 * is made current and put to wantPiece, with the line's number where other items give their
 * element type. buildLine heeds the answer and then moves to the parent, whose extremities become
 * the two end points.
 */
#include "model/elements/items/db_member_line.h"

#include <array>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "model/elements/items/item_codes.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

namespace {

// The mode a member line is offered to the scan in.
inline constexpr int32_t kOfferMode = 7;

}  // namespace

DB_MemberLine::DB_MemberLine(const DB_Ref& reference, DB_Item* parent, int32_t depth)
    : DB_Item(reference, parent, depth) {}

void DB_MemberLine::noOperation() {}

int32_t DB_MemberLine::buildLine() {
    if (m_built != 0) return 0;
    // Set before anything can fail, so a refused or unreadable line is not tried again.
    m_built = 1;
    if (m_scan == nullptr) return 0;
    m_scan->setCurrentItem(this);
    const DB_StackGuard guard;
    if (!ea::go_to(m_ref) || !m_scan->wantPiece(this, m_ref, m_plineNumber, kOfferMode)) return 0;
    if (m_parent == nullptr) return 0;
    const DB_Ref host = m_parent->reference();
    if (!ea::go_to(host)) return 0;
    D3_Point start;
    D3_Point end;
    // Zero means that both points were read.
    if (ea::member_extents(host, start, end) != 0) return 0;
    return m_scan->newStraight(start, end);
}

void DB_MemberLine::offerToScan() {
    if (m_scan == nullptr) return;
    const DB_StackGuard guard;
    if (ea::go_to(m_ref)) static_cast<void>(m_scan->wantPiece(this, m_ref, m_plineNumber, kOfferMode));
}

void DB_MemberLine::representationFlags(krv::OVX_PieceArguments& arguments) {
    // Both levels must be read, or those already in the arguments stay.
    std::array<int32_t, 2> levels{};
    if (ea::integer_array(levels, codes::kLevels, 2)) arguments.levels = levels;
    arguments.clash_class = 0;
    arguments.flags = {false, true, true, ea::logical_attribute(codes::kCentreLineFlag),
                       ea::logical_attribute(codes::kTubeFlag)};
}
