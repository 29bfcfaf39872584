#pragma once
// The design tree of design_fixture.h with the questions the navigation
// tests ask of the kernel: where the current element is, how it was
// reached, where its list position stands and how many stacks are in use.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "database/objects/design_fixture.h"

namespace krv::testing {

class NavigationTree : public DesignDatabase {
protected:
    // Makes the element current by reference, the only entry of the stack.
    void go(std::string_view name) const;
    // Goes to the world and moves down through the members named, so that
    // each level can be returned to.
    void descend(std::initializer_list<std::string_view> path) const;

    // The name of the current element ("world" for the world, "?" when
    // there is none).
    std::string here() const;
    // The name of the element of that reference, as here() names it.
    std::string name_of(const ElementWords& reference) const;
    // The number of navigation stacks in use.
    static int32_t stacks();
    // The list position of the current element: state (-1 start, 0 on a
    // member, 1 end) and number.
    static std::array<int32_t, 2> position() { return kernel_position(); }
    // The name of the element a plain return reaches ("none" when the stack
    // has one entry); the current element is left where it was.
    std::string below() const;
};

}  // namespace krv::testing
