/*
 * Implements the common item interface once for solids defined by N numbers, taking the type code,
 * names and concrete type from the Kind parameter, so that a kind supplies constants rather than
 * overrides.
 */
#pragma once
// What the solid primitive kinds share: parameters stored in constructor
// order, compared exactly, copied, and printed separated by ", ".
#include <array>
#include <ostream>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_object_registry.h"

// Kind must derive from GM_PrimitiveKind<Kind, N>, since copy() casts this object to Kind
// unchecked, and must define kTypeCode, kShortName and kClassName.
template <class Kind, std::size_t N>
class GM_PrimitiveKind : public GM_SolidPrimitive {
public:
    GM_PrimitiveKind(const std::array<double, N>& parameters, double facet_tolerance)
        : GM_SolidPrimitive(facet_tolerance), parameters_(parameters) {}

    int32_t typeCode() const override { return Kind::kTypeCode; }
    bool isOfType(int32_t code) const override { return code == Kind::kTypeCode || GM_SolidPrimitive::isOfType(code); }
    std::string_view shortName() const override { return Kind::kShortName; }
    // No tolerance is applied: 0.1 + 0.2 differs from 0.3, and a NaN parameter makes an item
    // unequal even to itself. The facet tolerance is not compared.
    bool isEqualTo(const GM_Item& other) const override {
        const auto* same = dynamic_cast<const Kind*>(&other);
        return same != nullptr && same->parameters_ == parameters_;
    }
    GM_Item* copy() const override { return gm_make<Kind>(static_cast<const Kind&>(*this)); }
    void printOn(std::ostream& os) const override {
        printHead(os, Kind::kClassName);
        for (std::size_t i = 0; i < N; ++i) os << (i == 0 ? "" : ", ") << parameters_[i];
        os << "\n";
        printTail(os);
    }
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(Kind)) + ownMemoryUse(); }

    // The index is not checked; i must be below N.
    double parameter(std::size_t i) const { return parameters_[i]; }
    const std::array<double, N>& parameters() const { return parameters_; }

protected:
    // Only growth by a clearance changes a primitive's parameters.
    void setParameter(std::size_t i, double value) { parameters_[i] = value; }

private:
    std::array<double, N> parameters_;
};
