#pragma once
// One entry of the module's colour table as other libraries read it.
#include <string>

struct MUVO_Colour {
    int index;
    int red;    // 0 to 255
    int green;
    int blue;
    std::string name;  // empty when the colour has none
};
