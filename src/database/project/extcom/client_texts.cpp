// The texts that pass between the commands and the SQL client. A multibyte
// edition carries its double-byte characters in escape strings, which the
// client and its services never see: they get the local code page's bytes,
// and their answers come back to the internal form.
#include <algorithm>
#include <vector>

#include "database/project/extcom/external_commands.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/code_pages.h"

namespace krv {

std::string client_text(std::string_view text) {
    if (!multibyte_edition()) return std::string(text);
    const std::vector<int32_t> words(text.begin(), text.end());
    // A character never takes more bytes locally than it takes words inside.
    std::string local(text.size(), ' ');
    const int32_t written = CHMBIL(words, local);
    local.resize(static_cast<std::size_t>(std::max(written, 0)));
    return local;
}

std::string internal_text(std::string_view local) {
    if (!multibyte_edition()) return std::string(local);
    // Each double-byte character alone in its escape takes six words.
    std::vector<int32_t> words(3 * local.size() + 6);
    words.resize(static_cast<std::size_t>(std::max(CHMBLI(local, words), 0)));
    std::string text;
    text.reserve(words.size());
    for (const int32_t word : words) text.push_back(static_cast<char>(word & 0xFF));
    return text;
}

}  // namespace krv
