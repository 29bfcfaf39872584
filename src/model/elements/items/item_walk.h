#pragma once
// The depth-first walk of an item subtree: the item, its first child, else
// its next sibling, else up through the parents to one with a next sibling;
// it never leaves the subtree, whatever lies beside or above its root.
#include "model/elements/items/db_item.h"

template <typename Visit>
void for_each_item_below(DB_Item& root, Visit&& visit) {
    DB_Item* item = &root;
    while (item != nullptr) {
        visit(*item);
        if (item->firstChild() != nullptr) {
            item = item->firstChild();
            continue;
        }
        while (item != nullptr && item != &root && item->nextSibling() == nullptr) item = item->parent();
        if (item == &root || item == nullptr) return;
        item = item->nextSibling();
    }
}
