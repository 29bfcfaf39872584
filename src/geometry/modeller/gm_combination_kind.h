#pragma once
// What the three combination kinds share: an operation fixed at
// construction, always valid, equal to a combination of the same kind and
// operation, copied without members.
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_object_registry.h"

template <class Kind, class Base>
class GM_CombinationKind : public Base {
public:
    // The operation is not checked.
    explicit GM_CombinationKind(int32_t operation) : Base(0.1), operation_(operation) {}

    int32_t operation() const { return operation_; }

    int32_t typeCode() const override { return Kind::kTypeCode; }
    bool isOfType(int32_t code) const override {
        return code == Kind::kTypeCode || code == gm_family_combination || Base::isOfType(code);
    }
    std::string_view shortName() const override { return Kind::kShortName; }
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(Kind)) + this->ownMemoryUse(); }
    // Valid with or without members.
    void validate() override { this->setState(gm_state_valid); }
    bool isEqualTo(const GM_Item& other) const override {
        const auto* same = dynamic_cast<const Kind*>(&other);
        return same != nullptr && same->operation() == operation_;
    }
    GM_Item* copy() const override { return gm_make<Kind>(static_cast<const Kind&>(*this)); }

private:
    int32_t operation_;
};
