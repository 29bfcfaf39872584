#include "platform/harnvell/harnvell.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

// Where the reader stands: the number of parameters already handed out. The
// text itself is passed again with every call and may change between calls, so
// the position is kept as a count, never as an offset into someone's buffer.
struct SearchPosition {
    std::size_t parameters_read = 0;
};

SearchPosition& search_position() {
    static SearchPosition position;
    return position;
}

bool is_separator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';';
}

// The parameter with the given index, or an empty view when there is none.
std::string_view parameter_at(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t n = 0;; ++n) {
        while (at < text.size() && is_separator(text[at])) ++at;
        if (at == text.size()) return {};
        std::size_t end = at;
        while (end < text.size() && !is_separator(text[end])) ++end;
        if (n == index) return text.substr(at, end - at);
        at = end;
    }
}

}  // namespace

extern "C" void CC_SetSearchParam(void) { search_position().parameters_read = 0; }

extern "C" unsigned char CC_GetNextSearchParam(char* destination, int limit, const char* text) {
    if (destination == nullptr || text == nullptr || limit < 0) return 1;
    const std::string_view parameter = parameter_at(text, search_position().parameters_read);
    if (parameter.empty()) return 1;
    ++search_position().parameters_read;
    if (parameter.size() > static_cast<std::size_t>(limit)) return 1;
    std::memcpy(destination, parameter.data(), parameter.size());
    destination[parameter.size()] = '\0';
    return 0;
}
