// A daemon's answer to a session query, any bytes, read into a reply buffer
// as the asking location reads it: nothing is written outside the buffer,
// every field handed on ends with a NUL, and a refused text gives no count.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/project/plurionlib/session_reply.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::array<char, 64> reply{};
    int32_t count = -1;
    if (!krv::unpack_session_reply(text, reply, count)) {
        require(count == 0, "a refused reply has no count");
        return 0;
    }
    require(count >= 0, "a count is never negative");
    // The fields handed on are the text's own, in order.
    std::size_t from = 0;
    for (std::size_t at = 0; at < reply.size() && reply[at] != ' ';) {
        std::size_t end = at;
        while (end < reply.size() && reply[end] != '\0') ++end;
        require(end < reply.size(), "every field handed on ends with a NUL");
        const std::string_view field(reply.data() + at, end - at);
        const std::size_t found = text.find(field, from);
        require(found != std::string_view::npos, "a field comes from the text");
        from = found + field.size();
        at = end + 1;
    }
    return 0;
}
