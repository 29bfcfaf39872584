/*
 * Makes the items that hang on a member's ends and on its member line, and fills the callback
 * arguments for a member. The item makers read an attribute of the member, give null when it leads
 * nowhere, and otherwise pass the element found to DB_Item::makeItem. A stack guard brings the
 * current element back afterwards.
 */
#include "model/elements/items/member_ends.h"

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "model/elements/items/db_member_line.h"
#include "model/elements/items/item_codes.h"
#include "model/elements/items/item_reads.h"

namespace krv::member_ends {

namespace ea = element_access;
namespace codes = item_codes;

std::unique_ptr<DB_Item> end_item(const DB_Ref& member, int32_t attribute, int32_t parent_type, int32_t depth,
                                  std::unique_ptr<DB_Item>& owner) {
    DB_Ref end;
    if (!ea::reference_attribute_of(member, attribute, end) || end.isNull()) return nullptr;
    DB_Ref end_owner;
    ea::reference_attribute_of(end, codes::kOwner, end_owner);
    const DB_StackGuard guard;
    DB_Item* parent = nullptr;
    // The end item is made with a raw pointer to the item in owner, so the caller has to keep
    // owner alive as long as the end item. In the other cases owner is left as it was.
    if (ea::type_of(end) == parent_type && !end_owner.isNull()) {
        owner = DB_Item::makeItem(end_owner, nullptr, depth);
        parent = owner.get();
    }
    return DB_Item::makeItem(end, parent, depth);
}

std::unique_ptr<DB_Item> member_line_item(DB_Item& host, int32_t depth) {
    const int32_t number = ea::integer_attribute_of(host.reference(), codes::kMemberLineNumber);
    if (number == 0) return nullptr;
    const DB_StackGuard guard;
    DB_Ref pline;
    DB_Ref set;
    // If the host cannot be made current, pline stays null and the next test returns.
    if (item_reads::make_current(host.reference())) ea::pline_id(number, pline, set);
    if (pline.isNull()) return nullptr;
    std::unique_ptr<DB_Item> item = DB_Item::makeItem(pline, &host, depth);
    if (auto* member_line = dynamic_cast<DB_MemberLine*>(item.get())) member_line->setPlineNumber(number);
    return item;
}

// A null item also gives 0, since the cast of a null pointer is null.
int32_t member_line_number(const DB_Item* item) {
    const auto* member_line = dynamic_cast<const DB_MemberLine*>(item);
    return member_line != nullptr ? member_line->plineNumber() : 0;
}

// Tests the current element's type; on a mismatch the arguments stay unchanged.
void member_arguments(int32_t type, OVX_PieceArguments& arguments) {
    if (ea::element_type() != type) return;
    arguments.levels = {0, 20};
    arguments.flags[0] = false;
    arguments.flags[3] = true;
    arguments.flags[4] = true;
}

}  // namespace krv::member_ends
