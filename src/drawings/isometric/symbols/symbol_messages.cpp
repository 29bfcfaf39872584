/*
 * Sets message inserts, fetches the typed key and turns away edits while the keys are held in a
 * library tree, using the symbol store's flag to decide.
 */
#include "drawings/isometric/symbols/symbol_messages.h"

#include <array>
#include <cstdint>
#include <vector>

#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kWordClass = 2;
constexpr std::size_t kKeyTokenChars = 256;

}  // namespace

void symbol_text_insert(int32_t slot, std::string_view text) {
    std::vector<int32_t> chars;
    for (char c : text) chars.push_back(static_cast<unsigned char>(c));
    MRSNNM(slot, chars, static_cast<int32_t>(chars.size()));
}

std::string symbol_key_token() {
    std::array<int32_t, kKeyTokenChars> chars{};
    // A word token and any other token are read by different routines; both give the length that
    // bounds the loop below.
    const int32_t length = TKCLAS() == kWordClass ? TKWRDA(chars) : TKNUMA(chars);
    std::string key;
    // The length may exceed the buffer, so the copy stops at 256 characters.
    for (int32_t i = 0; i < std::min(length, static_cast<int32_t>(kKeyTokenChars)); ++i)
        key.push_back(static_cast<char>(chars[static_cast<std::size_t>(i)] & 0xff));
    if (key.size() > 4) {
        // The limit goes in as insert 1 before the warning is issued.
        MRSINT(1, 4);
        ISSMES(41, 79, 0, 0);
        key.resize(4);
    }
    return key;
}

bool symbol_library_refuses() {
    if (!iso_symbol_store().keys_in_tree) return false;
    ERRFTL(714);
    CISKIP();
    return true;
}

}  // namespace krv
