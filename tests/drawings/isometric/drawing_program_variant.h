#pragma once
// The sample's system-database text with the drawing module's program entry
// naming another program, for the variants whose production runs one.
#include <string>
#include <string_view>

namespace krv::testing {

inline std::string with_drawing_program(const std::string& text, std::string_view program) {
    std::string edited = text;
    const std::string entry = "\"/%MUVOEXE%/krvisodraw\"";
    edited.replace(edited.find(entry), entry.size(), "\"" + std::string(program) + "\"");
    return edited;
}

}  // namespace krv::testing
