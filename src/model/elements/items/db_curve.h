#pragma once
// The item of one segment of a spine, between two spine points: a straight
// or an arc, read from its element or made up by the generic section.
// The segment's data and drawing come with the curve's own file; until then
// it is the base item.
#include "model/elements/items/db_item.h"

class DB_Curve : public DB_Item {
public:
    DB_Curve(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}
};
