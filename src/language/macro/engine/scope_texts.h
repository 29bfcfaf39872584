#pragma once
// How reports and call traces show a scope: its position line and its
// current line, masked so that no password shows and cut to 1,023 characters;
// and how a report's texts become channel lines.
// Implemented in error_reports.cpp.
#include <string>
#include <string_view>

#include "language/macro/sources/command_text.h"

namespace krv {

class ZEKScope;

// lead + the scope's line number + " of " + its description + " " + its name.
std::string zek_position_line(std::string_view lead, const ZEKScope& scope);
std::string zek_shown_line(const CommandText& line);
// The text on the current channel, one line per piece between line feeds.
void zek_channel_lines(std::string_view text);

}  // namespace krv
