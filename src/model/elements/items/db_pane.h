#pragma once
// The item of a structural panel: its outline extruded to the plate's
// thickness, shifted through it by the outline's justification, placed,
// and cut by the panel's fittings (with their sub-fittings), its negative
// primitives and its owner's negatives.
// Implemented in db_pane.cpp.
#include "model/elements/items/db_item.h"

class DB_Pane : public DB_Item {
public:
    DB_Pane(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildGeometry(D3_Transform& transform, int32_t negative) override;
    int32_t buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) override;
    void noOperation() override;

    // How far the justification word moves the plate along its z axis.
    static double justificationOffset(int32_t word, double thickness);
};
