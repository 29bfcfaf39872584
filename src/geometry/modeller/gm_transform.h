#pragma once
// A registered transform object that instances share: it counts the
// instances that use it, and the last one to let it go deletes it.
#include "geometry/modeller/gm_user_object.h"
#include "geometry/values/d3_transform.h"

class GM_Transform : public GM_UserObject {
public:
    GM_Transform() { setState(gm_state_valid); }
    // A new object with the same value and no references.
    GM_Transform(const GM_Transform& other) : GM_UserObject(other), transform_(other.transform_) {
        setState(gm_state_valid);
    }

    // A value the caller has already checked, such as the product of two
    // accepted transforms; no references.
    explicit GM_Transform(const D3_Transform& value) : transform_(value) { setState(gm_state_valid); }

    const D3_Transform& transform() const { return transform_; }
    // False, unchanged, unless the rotation is orthonormal within 0.001 and
    // does not reflect, and the shift is finite.
    bool set(const D3_Transform& t);
    void setIdentity() { transform_.setIdentity(); }
    void shift(double dx, double dy, double dz) { transform_.translate(D3_Vector(dx, dy, dz)); }
    // About the world axes, after the transform as it stands.
    void rotateX(double degrees) { transform_.rotateX(degrees); }
    void rotateY(double degrees) { transform_.rotateY(degrees); }
    void rotateZ(double degrees) { transform_.rotateZ(degrees); }

    void addReference() { ++references_; }
    void releaseReference() {
        if (references_ > 0) --references_;
    }
    uint32_t references() const { return references_; }

    bool isUnused() const override { return references_ == 0; }
    int32_t typeCode() const override { return 48; }
    bool isOfType(int32_t code) const override { return code == 48 || GM_UserObject::isOfType(code); }
    std::string_view shortName() const override { return "tran"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    void validate() override {}

private:
    D3_Transform transform_;
    uint32_t references_ = 0;
};
