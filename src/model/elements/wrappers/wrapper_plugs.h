#pragma once
// What a wrapper needs of the views and forms above it, which it cannot
// include: showing a new current element (the module's observers told, the
// forms brought up to date) and the error alert of a refused change. The
// module installs them at start-up; until then a new current element shows
// nothing and an alert goes to the channel "ERROR" as in terminal form.
// Implemented in wrapper_plugs.cpp.
#include <functional>
#include <string_view>

namespace krv {

struct WrapperPlugs {
    std::function<void()> show_current_element;
    std::function<void(std::string_view text)> error_alert;
};

WrapperPlugs& wrapper_plugs();

// The plugs called, or their defaults when none is installed.
void wrapper_show_current_element();
void wrapper_error_alert(std::string_view text);

}  // namespace krv
