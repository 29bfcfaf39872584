#pragma once
// A small owner kind for building trees before the compound kinds exist: it
// accepts any 3D item, and it can stand for a difference (type 33).
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_object_registry.h"

namespace gm_testing {

class TestOwner final : public GM_Solid {
public:
    explicit TestOwner(bool difference = false) : GM_Solid(0.1), difference_(difference) {}

    int32_t typeCode() const override { return difference_ ? 33 : 14; }
    bool isOfType(int32_t code) const override { return (difference_ && code == 33) || GM_Solid::isOfType(code); }
    std::string_view shortName() const override { return "own"; }
    void printOn(std::ostream& os) const override {
        printHead(os, "TestOwner");
        os << "\n";
        printTail(os);
    }
    int32_t memoryUse() const override { return 100 + ownMemoryUse(); }
    void validate() override { setState(1); }
    bool acceptsMember(const GM_Item& member) const override { return member.isOfType(3); }
    bool isSubtraction() const override { return difference_; }
    GM_Item* copy() const override { return gm_make<TestOwner>(*this); }

private:
    bool difference_;
};

}  // namespace gm_testing
