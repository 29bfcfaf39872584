#pragma once
// The items of structural joints: joints at nodes placed by their standard
// data (relative to their owner's in mode 8), compound joints cut by their
// sub-joints, and linear joints through a row of vertices. The three
// family bases cannot be made.
// Implemented in db_joints.cpp.
#include "geometry/values/d3_point_vector.h"
#include "model/elements/items/db_item.h"

class DB_Joint : public DB_Item {
public:
    DB_Joint(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    void DB_setCatData(D3_Transform& transform, int32_t negative) override;
    void noOperation() override = 0;
};

class DB_Pjoi : public DB_Joint {
public:
    using DB_Joint::DB_Joint;
    bool hasMemberLines() const override;
    void noOperation() override;
};

class DB_Sjoi : public DB_Joint {
public:
    using DB_Joint::DB_Joint;
    bool hasMemberLines() const override;
    void noOperation() override;
};

class DB_Subj : public DB_Joint {
public:
    using DB_Joint::DB_Joint;
    void noOperation() override;
};

class DB_Co_Joint : public DB_Joint {
public:
    using DB_Joint::DB_Joint;
    // The joint's own model cut by its sub-joints, always in a complex.
    int32_t DB_makeCSG(D3_Transform& transform) override;
    void noOperation() override = 0;
};

class DB_Pcoj : public DB_Co_Joint {
public:
    using DB_Co_Joint::DB_Co_Joint;
    void noOperation() override;
};

class DB_Scoj : public DB_Co_Joint {
public:
    using DB_Co_Joint::DB_Co_Joint;
    void noOperation() override;
};

class DB_Lnr_Joint : public DB_Joint {
public:
    using DB_Joint::DB_Joint;
    int32_t DB_makeCSG(D3_Transform& transform) override;
    void representationFlags(krv::OVX_PieceArguments& arguments) override;
    void noOperation() override = 0;
    // The vertex of the member of that element type: its position and
    // value; false for a member of another type.
    virtual bool DB_getJointVertex(const DB_Ref& vertex, int32_t type, D3_Point& point, double& value);
    // The solid through the vertices of the members, in member order; 0
    // with fewer than two members.
    int32_t makeJointSolid(const D3_Transform& transform);
};

class DB_Palj : public DB_Lnr_Joint {
public:
    using DB_Lnr_Joint::DB_Lnr_Joint;
    void DB_setCatData(D3_Transform& transform, int32_t negative) override;
    void noOperation() override;
    bool DB_getJointVertex(const DB_Ref& vertex, int32_t type, D3_Point& point, double& value) override;
};

class DB_Selj : public DB_Lnr_Joint {
public:
    using DB_Lnr_Joint::DB_Lnr_Joint;
    void DB_setCatData(D3_Transform& transform, int32_t negative) override;
    void noOperation() override;
    bool DB_getJointVertex(const DB_Ref& vertex, int32_t type, D3_Point& point, double& value) override;
};
