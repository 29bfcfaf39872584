#include <array>

#include "module/sp/input_reader.h"
#include "module/sp/scanner.h"

namespace krv {

[[gnu::hot]] bool CISTOR(int32_t token_class) {
    // Left uninitialised: only the first count words are written and read,
    // and clearing the whole buffer for every stored token showed in profiles.
    std::array<int32_t, kMaxTokenValueWords> words;
    const int32_t count = token_value_words(token_class, words);
    return CIPLCE(std::span<const int32_t>(words).first(static_cast<std::size_t>(count)));
}

}  // namespace krv
