#pragma once
// What a generated stand-in of an unbuilt action routine does.
// Implemented in action_stand_in.cpp.
#include <string_view>

namespace krv {

// Raises (61, 899) naming the routine, at once, and abandons the command.
void action_not_available(std::string_view routine);

}  // namespace krv
