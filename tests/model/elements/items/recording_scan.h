#pragma once
// A scan that builds nothing: it gives every report an id and keeps what it
// stands for, so that a test reads the model an item tree asked for as text,
// e.g. "complex(union(), element BOX)". Primitives are named by their
// element type; groups by their kind with their members in order, a member
// added under a transform other than the identity marked with "@". The
// hole option is on: every member is added.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "geometry/backend/elements/db_scan.h"

namespace krv::testing {

class RecordingScan : public DB_Scan {
public:
    struct Report {
        std::string label;
        std::vector<int32_t> members;
        std::vector<bool> transformed;
    };
    // The pieces wantPiece was asked about: (reference, type, kind).
    struct Piece {
        DB_Ref reference;
        int32_t type = 0;
        int32_t kind = 0;
    };

    // What the id stands for, with its members; "0" for none.
    std::string render(int32_t id) const;

    bool answer = true;
    std::vector<Piece> pieces;
    std::vector<std::pair<DB_Ref, int32_t>> member_lines;
    // The placement each primitive build hands back.
    D3_Transform placement;
    // The points and bends of the last bent line asked for.
    std::vector<D3_Point> bent_points;
    std::vector<double> bent_values;

    bool wantPiece(DB_Item* item, const DB_Ref& reference, int32_t type, int32_t kind) override;
    bool wantElement(const DB_Ref& reference, int32_t type) override;
    int32_t scanItemList(DB_Item* item) override;
    int32_t scanItem(DB_Item* item, D3_Transform& transform) override;
    void composeTransform(D3_Transform& t, const D3_Transform& u) override { t = t * u; }
    int32_t newAssembly() override { return make("assembly"); }
    int32_t newCombination1() override { return make("union"); }
    int32_t newCombination5() override { return make("complex"); }
    int32_t newCombination3() override { return make("difference"); }
    int32_t newCombination3WithNull() override { return make("difference-with-null"); }
    int32_t newStraight(const D3_Point& start, const D3_Point& end) override;
    int32_t wrapItem(int32_t item) override;
    int32_t addMember(int32_t owner, int32_t member) override { return add(owner, member, false); }
    int32_t addMemberWithTransform(int32_t owner, int32_t member, D3_Transform transform) override {
        return add(owner, member, !transform.isIdentity());
    }
    int32_t addMember2(int32_t owner, int32_t member) override { return add(owner, member, false); }
    int32_t addMemberWithTransform2(int32_t owner, int32_t member, D3_Transform transform) override {
        return add(owner, member, !transform.isIdentity());
    }
    int32_t addMember3(int32_t owner, int32_t member) override { return add(owner, member, false); }
    int32_t addMemberWithTransform3(int32_t owner, int32_t member, D3_Transform transform) override {
        return add(owner, member, !transform.isIdentity());
    }
    int32_t addMemberUnlessFull(int32_t owner, int32_t member) override { return add(owner, member, false); }
    int32_t addMemberWithTransformUnlessFull(int32_t owner, int32_t member, D3_Transform transform) override {
        return add(owner, member, !transform.isIdentity());
    }
    int32_t addNegative(int32_t owner, int32_t member) override { return add(owner, member, false); }
    int32_t addNegativeWithTransform(int32_t owner, int32_t member, D3_Transform transform) override {
        return add(owner, member, !transform.isIdentity());
    }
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

    // The representation case and combine flag of the last primitive.
    int32_t last_case = -1;
    int32_t last_combine = -1;
    int32_t last_flag = -1;
    D3_Transform last_outer;

private:
    int32_t make(std::string label);
    int32_t add(int32_t owner, int32_t member, bool transformed);
    int32_t primitive(std::string_view source, const DB_Ref& element, int32_t flag, const D3_Transform& outer,
                      D3_Transform& transform, int32_t representation_case, int32_t combine);

    std::map<int32_t, Report> reports_;
};

}  // namespace krv::testing
