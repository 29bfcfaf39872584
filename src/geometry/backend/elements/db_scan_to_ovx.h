#pragma once
// The element scan that turns every report of an item tree into objects of
// the modelling library: groups, members under transforms, straights, cuts
// and the solids of primitives through the primitive builders, each piece
// offered to the current geometry callback first. The scan options decide
// what the group operations make: with holes off (hole mode 2) negatives
// and cuts are left out, with hole mode 1 every group is an assembly.
// Implemented in db_scan_to_ovx.cpp, scan_primitives.cpp and bent_line.cpp.
#include <cstdint>
#include <optional>
#include <span>

#include "geometry/backend/elements/db_scan.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

class DB_Scan_to_OVX : public DB_Scan {
public:
    // Makes the shared items of the back end when there are none yet.
    DB_Scan_to_OVX();

    bool wantPiece(DB_Item* item, const DB_Ref& reference, int32_t type, int32_t kind) override;
    bool wantElement(const DB_Ref& reference, int32_t type) override;
    bool mayWantElements() const override;
    int32_t scanItemList(DB_Item* item) override;
    int32_t scanItem(DB_Item* item, D3_Transform& transform) override;
    void composeTransform(D3_Transform& t, const D3_Transform& u) override;
    void assignTransform(D3_Transform& t, const D3_Transform& u) override;
    int32_t newAssembly() override;
    int32_t newCombination1() override;
    int32_t newCombination5() override;
    int32_t newCombination3() override;
    int32_t newCombination3WithNull() override;
    int32_t newStraight(const D3_Point& start, const D3_Point& end) override;
    int32_t wrapItem(int32_t item) override;
    int32_t addMember(int32_t owner, int32_t member) override;
    int32_t addMemberWithTransform(int32_t owner, int32_t member, D3_Transform transform) override;
    int32_t addMember2(int32_t owner, int32_t member) override;
    int32_t addMemberWithTransform2(int32_t owner, int32_t member, D3_Transform transform) override;
    int32_t addMember3(int32_t owner, int32_t member) override;
    int32_t addMemberWithTransform3(int32_t owner, int32_t member, D3_Transform transform) override;
    int32_t addMemberUnlessFull(int32_t owner, int32_t member) override;
    int32_t addMemberWithTransformUnlessFull(int32_t owner, int32_t member, D3_Transform transform) override;
    int32_t addNegative(int32_t owner, int32_t member) override;
    int32_t addNegativeWithTransform(int32_t owner, int32_t member, D3_Transform transform) override;
    int32_t catalogueComponent(const DB_Ref& element, int32_t representation_flag, const D3_Transform& outer,
                               D3_Transform& transform, int32_t representation_case, int32_t combine) override;
    int32_t elementPrimitive(const DB_Ref& element, int32_t representation_flag, const D3_Transform& outer,
                             D3_Transform& transform, int32_t representation_case, int32_t combine) override;
    int32_t elementPrimitiveAny(const DB_Ref& element, D3_Transform& transform) override;
    int32_t cutByPlane(const D3_Point& point, const D3_Vector& normal, int32_t item, bool wrap) override;
    int32_t cutByStrip(const D3_Point& point, const D3_Vector& normal, double width, int32_t item,
                       bool wrap) override;
    int32_t centreLine(D3_Transform& transform) override;
    int32_t bentLine(std::span<const D3_Point> points, std::span<const double> bends) override;
    // 32: the member added to the owner under a new identity transform; the
    // member, 0 when either is 0.
    virtual int32_t addToOwner(int32_t member, int32_t owner);

    // Whether the current item is to be built: a member line only under
    // option flag 1; with a root item, only the root and its direct
    // sub-items.
    bool inScope() const;
    // The item id of the last scan of an item.
    int32_t result() const { return m_result; }
    void setResult(int32_t id) { m_result = id; }

private:
    // The cut surface, with the profile points given, under the plane's
    // frame; 0 when the scope or the hole mode leaves the item uncut.
    int32_t cutItem(const D3_Point& point, const D3_Vector& normal, std::optional<double> width, int32_t item,
                    bool wrap);
    // The pieces of catalogueComponent and elementPrimitive after the
    // element is current.
    int32_t primitivePiece(const DB_Ref& element, bool catalogue, int32_t representation_flag,
                           const D3_Transform& outer, D3_Transform& transform, int32_t representation_case,
                           int32_t combine);

    int32_t m_result = 0;
    D3_Transform m_transform;
};

namespace krv {

// The point where the lines (p, u) and (q, v) meet: none when they are
// parallel (|u x v| below 1e-6) or do not share a plane within 1e-6. u and v
// are unit vectors.
std::optional<D3_Point> ovx_line_intersection(const D3_Point& p, const D3_Vector& u, const D3_Point& q,
                                              const D3_Vector& v);

// Whether the representation case is wanted for the element's
// representation value: cases 0, 3 to 6 (and 9 for element primitives)
// under -1, else bit 1 for case 0, bit 4 for case 7 and bit 2 for the rest.
bool ovx_representation_wanted(int32_t value, int32_t representation_case, bool element_primitive);

}  // namespace krv
