#pragma once
// The element scan: what an item tree reports its parts to. Items do not make
// modelling-library objects themselves; they ask their scan for groups,
// members, straights and the solids of primitives, in the slots below, and
// the scan's kind decides what becomes of each report. Ids are modelling
// library object ids, 0 meaning nothing.
// The slot order is part of the protocol: keep it.
#include <cstdint>
#include <span>

#include "database/objects/db_ref.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

class DB_Item;

class DB_Scan {
public:
    DB_Scan() = default;
    virtual ~DB_Scan() = default;
    DB_Scan(const DB_Scan&) = delete;
    DB_Scan& operator=(const DB_Scan&) = delete;

    // 1: whether the piece of the item is wanted (the type code, or a member
    // line's p-line number, and the kind handed to the geometry callback).
    virtual bool wantPiece(DB_Item* item, const DB_Ref& reference, int32_t type, int32_t kind);
    // 2: whether the member line is wanted.
    virtual bool wantElement(const DB_Ref& reference, int32_t type);
    // 3: the item and its sub-items built into the scan's result item.
    virtual int32_t scanItemList(DB_Item* item) = 0;
    // 4: the item built through this scan under the transform.
    virtual int32_t scanItem(DB_Item* item, D3_Transform& transform) = 0;
    // 5: t becomes t applied after u.
    virtual void composeTransform(D3_Transform& t, const D3_Transform& u) = 0;
    // 6: t becomes u.
    virtual void assignTransform(D3_Transform& t, const D3_Transform& u);
    // 7 to 11: new groups; 0 when the current item is outside the scope.
    virtual int32_t newAssembly() = 0;
    virtual int32_t newCombination1() = 0;  // union
    virtual int32_t newCombination5() = 0;  // complex
    virtual int32_t newCombination3() = 0;  // difference
    virtual int32_t newCombination3WithNull() = 0;
    // 12: a straight between the points.
    virtual int32_t newStraight(const D3_Point& start, const D3_Point& end) = 0;
    // 13: the item as the seed of a cut group.
    virtual int32_t wrapItem(int32_t item) = 0;
    // 14 to 19: the owner, with the member added (unchanged for a 0 member,
    // 0 for a 0 owner). Three entries of each, as the protocol has them.
    virtual int32_t addMember(int32_t owner, int32_t member) = 0;
    virtual int32_t addMemberWithTransform(int32_t owner, int32_t member, D3_Transform transform) = 0;
    virtual int32_t addMember2(int32_t owner, int32_t member) = 0;
    virtual int32_t addMemberWithTransform2(int32_t owner, int32_t member, D3_Transform transform) = 0;
    virtual int32_t addMember3(int32_t owner, int32_t member) = 0;
    virtual int32_t addMemberWithTransform3(int32_t owner, int32_t member, D3_Transform transform) = 0;
    // 20, 21: into a difference group (only the first member without holes).
    virtual int32_t addMemberUnlessFull(int32_t owner, int32_t member) = 0;
    virtual int32_t addMemberWithTransformUnlessFull(int32_t owner, int32_t member, D3_Transform transform) = 0;
    // 22, 23: into a cut group (nothing without holes).
    virtual int32_t addNegative(int32_t owner, int32_t member) = 0;
    virtual int32_t addNegativeWithTransform(int32_t owner, int32_t member, D3_Transform transform) = 0;
    // 24: after a geometry set.
    virtual int32_t passThrough(int32_t item);
    // 25, 26: the solid of a catalogue primitive, of an element primitive.
    // outer is the placement the item hands on; transform is the context
    // and comes back as the primitive's placement.
    virtual int32_t catalogueComponent(const DB_Ref& element, int32_t representation_flag, const D3_Transform& outer,
                                       D3_Transform& transform, int32_t representation_case, int32_t combine) = 0;
    virtual int32_t elementPrimitive(const DB_Ref& element, int32_t representation_flag, const D3_Transform& outer,
                                     D3_Transform& transform, int32_t representation_case, int32_t combine) = 0;
    // 27: the primitive geometry of any element.
    virtual int32_t elementPrimitiveAny(const DB_Ref& element, D3_Transform& transform) = 0;
    // 28, 29: the item cut by a plane, by a strip of the width.
    virtual int32_t cutByPlane(const D3_Point& point, const D3_Vector& normal, int32_t item, bool wrap) = 0;
    virtual int32_t cutByStrip(const D3_Point& point, const D3_Vector& normal, double width, int32_t item,
                               bool wrap) = 0;
    // 30: the line representation of the current item.
    virtual int32_t centreLine(D3_Transform& transform) = 0;
    // 31: a polyline through the points with its corners bent by the values
    // (one per point).
    virtual int32_t bentLine(std::span<const D3_Point> points, std::span<const double> bends) = 0;

    // Outside the slots: false when slot 2 answers false for every member
    // line whatever it is asked, so that a build may leave the walk over
    // them out.
    virtual bool mayWantElements() const;

    // The item the scope filter and the callback arguments are about.
    void setCurrentItem(DB_Item* item) { current_item_ = item; }
    DB_Item* currentItem() const { return current_item_; }
    // With a root set, only it and its direct sub-items are in scope.
    void setRootItem(DB_Item* item) { root_item_ = item; }
    DB_Item* rootItem() const { return root_item_; }
    int32_t value() const { return value_; }
    void setValue(int32_t value) { value_ = value; }

private:
    int32_t value_ = 0;
    DB_Item* root_item_ = nullptr;
    DB_Item* current_item_ = nullptr;
};

inline bool DB_Scan::wantPiece(DB_Item* /*item*/, const DB_Ref& /*reference*/, int32_t /*type*/, int32_t /*kind*/) {
    return false;
}
inline bool DB_Scan::wantElement(const DB_Ref& /*reference*/, int32_t /*type*/) { return false; }
inline bool DB_Scan::mayWantElements() const { return true; }
inline void DB_Scan::assignTransform(D3_Transform& t, const D3_Transform& /*u*/) { (void)t; }
inline int32_t DB_Scan::passThrough(int32_t item) { return item; }
