#include "module/host_entry_text.h"

#include <algorithm>

namespace krv {
namespace {

bool refused_character(char c) {
    const auto code = static_cast<unsigned char>(c);
    return c == '$' || code < 0x20 || code == 0x7F;
}

}  // namespace

std::optional<std::string> host_command_line(std::string_view prefix, std::string_view text) {
    if (prefix.size() + text.size() >= kHostCommandBuffer) return std::nullopt;
    if (std::any_of(text.begin(), text.end(), refused_character)) return std::nullopt;
    std::string line(prefix);
    line += text;
    return line;
}

}  // namespace krv
