#pragma once
// The last error of the element operations as the user reads it, for the
// wrappers' error alerts and error fields.
#include <string>

namespace krv {

std::string wrapper_error_text();

}  // namespace krv
