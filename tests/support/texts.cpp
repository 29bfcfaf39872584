#include "support/texts.h"

namespace krv::testing {

std::string unwrapped(std::string_view text, std::size_t width) {
    std::string joined;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        std::string_view line_end = end < text.size() ? "\n" : "";
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            line_end = "\r\n";
        }
        joined += line;
        if (line.size() != width) joined += line_end;
        start = end + 1;
    }
    return joined;
}

}  // namespace krv::testing
