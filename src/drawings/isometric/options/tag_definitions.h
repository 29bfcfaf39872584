#pragma once
// The tag definitions of the component groups: whether a group's tag is on,
// the width and style of its box and the attributes it shows.
// Implemented in pending.cpp: no command or file defines a group's tag, so
// every tag is off.
#include <cstdint>
#include <string>
#include <vector>

namespace krv {

struct IsoTagAttribute {
    int32_t attribute = 0;
    int32_t qualifier = 0;
    int32_t dataType = 0;
    int32_t style = 0;
    std::string name;
};

struct IsoTagDefinition {
    bool on = false;
    int32_t boxWidth = 0;
    int32_t style = 0;
    bool hasAttributes = false;
    std::vector<IsoTagAttribute> attributes;
};

// The tag of the component group; an empty definition (off) for a group
// without one.
IsoTagDefinition tag_definition(int32_t group);

}  // namespace krv
