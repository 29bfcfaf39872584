#pragma once
// The lines of a DATACHECK test: each command typed after a line that names
// it, and the header's date and time masked, since they are the day's.
#include <regex>
#include <string>
#include <string_view>

#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {

inline void check_run_line(std::string_view line) {
    put_line(std::string(line) + ":");
    type_command_line(line);
}

inline std::string date_masked(const std::string& text) {
    return std::regex_replace(text, std::regex("Date [0-9 ]{2} [A-Z][a-z]{2} [0-9]{4} Time [0-9]{2}:[0-9]{2}"),
                              "Date <date> Time <time>");
}

}  // namespace krv::testing
