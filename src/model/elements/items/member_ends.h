#pragma once
// What sections and generic sections share: the items of their end
// connections and of their member line, and the callback arguments of a
// member.
// Implemented in member_ends.cpp.
#include <cstdint>
#include <memory>

#include "geometry/backend/access/callback_arguments.h"
#include "model/elements/items/db_item.h"

namespace krv::member_ends {

// The item of the element the member's connection attribute names; when
// that element is of parent_type its owner's item is made first as its
// parent and kept in owner. Null when the attribute is unset.
std::unique_ptr<DB_Item> end_item(const DB_Ref& member, int32_t attribute, int32_t parent_type, int32_t depth,
                                  std::unique_ptr<DB_Item>& owner);
// The item of the p-line the member's member-line number names, with the
// host as parent and the number given; null without one.
std::unique_ptr<DB_Item> member_line_item(DB_Item& host, int32_t depth);
// The p-line number of the member-line item; 0 without one.
int32_t member_line_number(const DB_Item* item);
// The range 0 to 20 and the flags of a member of the type.
void member_arguments(int32_t type, OVX_PieceArguments& arguments);

}  // namespace krv::member_ends
