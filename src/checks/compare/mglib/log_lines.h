#pragma once
// What the log's writers share: the line tag and the two sides' display
// names. Implemented in log_header.cpp.
#include <string>
#include <string_view>

namespace krv::log_lines {

// The line tag, three characters.
std::string tag();
void set_tag(std::string_view text);
std::string reference_display();
std::string model_display();

}  // namespace krv::log_lines
