#pragma once
// The items of the structural hierarchy that carry no catalogue geometry of
// their own. Structures and frames only group their members: their items
// build nothing, while the scan's walk over the tree reaches the members'
// items. Nodes and datums are drawn from the element itself by the scan,
// asked afresh every time (they keep no built flag).
// Implemented in db_structure_items.cpp.
#include "model/elements/items/db_item.h"

class DB_Stru : public DB_Item {
public:
    DB_Stru(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildGeometry(D3_Transform& transform, int32_t negative) override;
    int32_t buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) override;
    void noOperation() override;
};

class DB_Subs : public DB_Stru {
public:
    using DB_Stru::DB_Stru;
};

class DB_Frmw : public DB_Stru {
public:
    using DB_Stru::DB_Stru;
};

class DB_Sbfr : public DB_Frmw {
public:
    using DB_Frmw::DB_Frmw;
};

class DB_Node : public DB_Item {
public:
    DB_Node(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    int32_t DB_makeCSG(D3_Transform& transform) override;
};

class DB_Pnod : public DB_Node {
public:
    using DB_Node::DB_Node;
};

class DB_Snod : public DB_Node {
public:
    using DB_Node::DB_Node;
};

// The datums share the nodes' model, not their class: a datum is no node.
class DB_Jldatu : public DB_Item {
public:
    DB_Jldatu(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    int32_t DB_makeCSG(D3_Transform& transform) override;
    void noOperation() override;
};

class DB_Pldatu : public DB_Item {
public:
    DB_Pldatu(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    int32_t DB_makeCSG(D3_Transform& transform) override;
    void noOperation() override;
};
