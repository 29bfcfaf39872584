// The keyword-list parser: the input is a keyword list, a new line, and the
// text parsed against it item by item until the text is used up or an item
// fails.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "system/files/keywords.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const std::string_view list = input.text_until('\n');
    const std::string_view text = input.rest();

    std::array<int32_t, 4> integers{};
    std::array<float, 4> reals{};
    std::array<std::array<char, 12>, 3> storage{};
    const std::array<std::span<char>, 3> texts = {storage[0], storage[1], storage[2]};
    int32_t position = 1;
    for (int item = 0; item <= static_cast<int>(text.size()); ++item) {
        int32_t keyword = -1;
        int32_t count = -1;
        const int32_t before = position;
        const bool ok = krv::MNKEYS(list, text, position, keyword, count, integers, reals, texts);
        if (!ok || keyword == 0) break;
        require(position > before, "a parsed item moves the position on");
    }
    position = 1;
    int32_t keyword = 0;
    krv::MNKEYS(list, text, position, keyword);
    std::array<char, 32> message{};
    krv::MNKTXT(message);
    return 0;
}
