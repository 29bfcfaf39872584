#pragma once
// The primitive items: a primitive element (placed in the model, or taken
// from a catalogue component) as a solid with the holes its negatives cut.
// DB_Prim gives the representation data and is never built by itself.
// The classes' own operations come with the primitive builders; until then
// they are the base item's.
#include "model/elements/items/db_item.h"

class DB_Prim : public DB_Item {
public:
    DB_Prim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}
};

class DB_DPrim : public DB_Prim {
public:
    DB_DPrim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Prim(reference, parent, depth) {}
};

class DB_NegDPrim : public DB_DPrim {
public:
    DB_NegDPrim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_DPrim(reference, parent, depth) {}
};

class DB_CPrim : public DB_Prim {
public:
    DB_CPrim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Prim(reference, parent, depth) {}
};

class DB_NegCPrim : public DB_CPrim {
public:
    DB_NegCPrim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_CPrim(reference, parent, depth) {}
};
