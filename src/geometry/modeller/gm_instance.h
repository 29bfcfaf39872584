#pragma once
// The link of one member item into one owner item. The owner owns its member
// instances; an instance never owns its member. A 3D instance also holds a
// reference on a shared transform object and a label map; a profile instance
// links a profile into the swept solid that uses it.
#include <cstdint>
#include <iosfwd>

#include "geometry/modeller/gm_label_map.h"

class D3_Transform;
class GM_Item;
class GM_Transform;

class GM_Instance {
public:
    // Appends itself to the owner's members and to the member's owners.
    GM_Instance(GM_Item& owner, GM_Item& member);
    GM_Instance(const GM_Instance&) = delete;
    GM_Instance& operator=(const GM_Instance&) = delete;
    // Leaves both lists.
    virtual ~GM_Instance();

    virtual bool is3D() const { return false; }
    virtual GM_Transform* transformObject() const { return nullptr; }
    virtual const D3_Transform* transform() const { return nullptr; }
    virtual void releaseTransform() {}
    // -1 for a link that cannot carry a transform.
    virtual int32_t transformId() const { return -1; }
    // A new link of the same kind between owner and member, owned by owner.
    virtual GM_Instance* copyFor(GM_Item& owner, GM_Item& member) const = 0;
    virtual void printOn(std::ostream& os) const;
    virtual int32_t memoryUse() const = 0;
    // 1, 0 unless the link maps labels.
    virtual void labelMap(int32_t& multiplier, int32_t& offset) const {
        multiplier = 1;
        offset = 0;
    }

    GM_Item& owner() const { return *owner_; }
    GM_Item& member() const { return *member_; }
    void setMember(GM_Item& member);
    // The printout on the standard output.
    void print() const;

private:
    GM_Item* owner_;
    GM_Item* member_;
};

class GM_3DInstance : public GM_Instance {
public:
    // Takes one reference on transform when there is one.
    GM_3DInstance(GM_Item& owner, GM_Item& member, GM_Transform* transform);
    ~GM_3DInstance() override;

    bool is3D() const override { return true; }
    GM_Transform* transformObject() const override { return transform_; }
    const D3_Transform* transform() const override;
    // Lets the transform object go; the last user deletes it.
    void releaseTransform() override;
    int32_t transformId() const override;
    // With a copy of the transform object (a new id) and the map 1, 0.
    GM_Instance* copyFor(GM_Item& owner, GM_Item& member) const override;
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(GM_3DInstance)); }
    void labelMap(int32_t& multiplier, int32_t& offset) const override {
        multiplier = multiplier_;
        offset = offset_;
    }

    void setTransform(GM_Transform* transform);
    void setLabelMap(int32_t multiplier, int32_t offset) {
        multiplier_ = multiplier;
        offset_ = offset;
    }

private:
    GM_Transform* transform_ = nullptr;
    int32_t multiplier_ = 1;
    int32_t offset_ = 0;
};

class GM_ProfileInst : public GM_Instance {
public:
    using GM_Instance::GM_Instance;
    GM_Instance* copyFor(GM_Item& owner, GM_Item& member) const override;
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(GM_ProfileInst)); }
};
