#pragma once
// The primitive items: a primitive element (placed in the model, or taken
// from a catalogue component) as a solid with the holes its negatives cut.
// DB_Prim gives the representation data and is never built by itself; a
// negative is built in its owner's frame inside a difference whose first
// member is the scan's null item, so that it stands for removed volume.
// Implemented in db_prim.cpp.
#include "model/elements/items/db_item.h"

class DB_Prim : public DB_Item {
public:
    DB_Prim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    // Read from the current element; a loop takes its parent's.
    void representationFlags(krv::OVX_PieceArguments& arguments) override;
};

// A positive model primitive with the negatives below it.
class DB_DPrim : public DB_Prim {
public:
    DB_DPrim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Prim(reference, parent, depth) {}

    // The transform comes back as the primitive's placement for a primitive
    // at the top or directly below a template.
    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildGeometry(D3_Transform& transform, int32_t negative) override;
    int32_t childModel(D3_Transform& transform) override;
    int32_t primitiveModel(D3_Transform& transform) override;
    int32_t buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) override;

    // Off, the primitive's element is made current again even when it is
    // current already (for the tests that compare).
    static void buildWhereCurrent(bool build);
};

// A negative model primitive, cutting its owner.
class DB_NegDPrim : public DB_DPrim {
public:
    DB_NegDPrim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_DPrim(reference, parent, depth) {}

    int32_t DB_makeCSG(D3_Transform& transform) override;
};

// The catalogue geometry of a component.
class DB_CPrim : public DB_Prim {
public:
    DB_CPrim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Prim(reference, parent, depth) {}

    int32_t DB_makeCSG(D3_Transform& transform) override;
};

// Negative catalogue geometry, cutting its owner.
class DB_NegCPrim : public DB_CPrim {
public:
    DB_NegCPrim(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_CPrim(reference, parent, depth) {}

    int32_t DB_makeCSG(D3_Transform& transform) override;
};
