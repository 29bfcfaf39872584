// A component's symbol key and the key of the symbol it is drawn with: the
// loaded library's symbols, else the user's definition rows.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "drawings/isometric/symbols/symbol_library.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kDetailReference = name_code("DETA");
constexpr int32_t kSymbolKeyText = name_code("SKEY");

// Only a full four-character key can be wild, so the callers may take its first two characters
// without testing the length.
bool wild_pair(std::string_view key) { return key.size() == 4 && key.substr(2) == "**"; }

// The base key of the key among the library's symbols; empty when none.
std::string library_base_key(std::string_view key) {
    std::string answer;
    // The callback returns false to end the walk and true to go on, so the first symbol that fits
    // decides, even if a later one equals the key exactly.
    for_each_library_symbol([&](int32_t symbol) {
        const std::string own = library_symbol_string(symbol, 1);
        const std::string base = library_symbol_string(symbol, 2);
        // The first two characters come from the base and the rest from the key asked for: with
        // own key AB** and base CD**, the key ABSW gives CDSW.
        if (wild_pair(own) && own.substr(0, 2) == key.substr(0, 2)) {
            answer = base.substr(0, 2) + std::string(key.substr(2, 2));
            return false;
        }
        if (own == key) {
            answer = base;
            return false;
        }
        return true;
    });
    return answer;
}

// Looks through the rows in order and lets the first fit decide, as library_base_key does, but a
// row counts as wild only when both its keys are. A wild own key with a plain base is compared
// literally, stars included.
std::string row_base_key(std::string_view key) {
    for (int32_t row = 1; row <= symbol_row_count(); ++row) {
        if (symbol_row_word(row, kRowElement) == kRowDeleted || symbol_row_word(row, kRowOwnKeyLength) == 0) continue;
        const std::string own = symbol_row_key(row, kRowOwnKeyLength);
        const std::string base = symbol_row_key(row, kRowBaseKeyLength);
        const bool both_wild = symbol_row_word(row, kRowOwnKeyLength) == 4 &&
                               symbol_row_word(row, kRowBaseKeyLength) == 4 && wild_pair(own) && wild_pair(base);
        if (both_wild) {
            if (own.substr(0, 2) == key.substr(0, 2)) return base.substr(0, 2) + std::string(key.substr(2, 2));
            continue;
        }
        // Both keys are cut to their recorded lengths, so padding behind a short key takes no part
        // in the comparison or the answer.
        const std::string own_used = own.substr(0, static_cast<std::size_t>(symbol_row_word(row, kRowOwnKeyLength)));
        if (own_used == key) return base.substr(0, static_cast<std::size_t>(symbol_row_word(row, kRowBaseKeyLength)));
    }
    return {};
}

}  // namespace

// The key is blank from the start and filled only when the detail reference and its key text can
// both be read, so any failure on the way leaves four blanks. The error state is cleared at the
// end, because a missing attribute is an ordinary outcome here.
void GETKEY(const std::array<int32_t, 2>& element, std::span<int32_t, 4> key) {
    std::fill(key.begin(), key.end(), ' ');
    const DB_StackGuard keep;
    ElementRef detail{};
    if (go_to_reference(element) && read_reference(kDetailReference, detail) && !is_null_reference(detail) &&
        go_to_reference(detail)) {
        std::array<int32_t, 6> text{};
        int32_t used = static_cast<int32_t>(text.size());
        DGETTX(kSymbolKeyText, text, used);
        // A counted text of up to five characters: its length word first.
        const int32_t length = std::clamp(text[0], 0, 5);
        const auto chars = std::span<const int32_t>(text).subspan(1, static_cast<std::size_t>(length));
        const bool empty = std::all_of(chars.begin(), chars.end(), [](int32_t c) { return c == ' ' || c == 0; });
        // The text may have five characters but the key holds four, so a fifth is dropped.
        if (db_last_error() == 0 && used > 0 && !empty) std::copy_n(chars.begin(), std::min(length, 4), key.begin());
    }
    db_clear_error();
}

// The text is both input and output: its length word, then one character a word. When no base key
// is found, or the length is zero, it is left untouched and found is false.
void BASSYM(std::span<int32_t, 5> text, bool& found) {
    found = false;
    const int32_t length = std::clamp(text[0], 0, kIsoKeyChars);
    if (length == 0) return;
    std::string key;
    for (int32_t i = 1; i <= length; ++i) key += static_cast<char>(text[static_cast<std::size_t>(i)] & 0xff);
    const std::string base = iso_symbol_store().keys_in_tree ? library_base_key(key) : row_base_key(key);
    if (base.empty()) return;
    // The length becomes the full key length even for a shorter base key, with blanks filling the
    // remaining places.
    text[0] = kIsoKeyChars;
    for (std::size_t i = 0; i < 4; ++i) text[i + 1] = i < base.size() ? static_cast<unsigned char>(base[i]) : ' ';
    found = true;
}

void GETSKE(std::span<const int32_t, 4> key_in, std::span<int32_t, 4> key_out) {
    std::array<int32_t, 5> text{};
    // Trailing blanks are not counted, so "WS  " is looked up as the two characters WS and can
    // match a row whose key has length 2.
    int32_t length = 4;
    while (length > 0 && key_in[static_cast<std::size_t>(length - 1)] == ' ') --length;
    text[0] = length;
    std::copy(key_in.begin(), key_in.end(), text.begin() + 1);
    bool found = false;
    // A key without a base passes through unchanged, since BASSYM leaves the text alone. A blank
    // key has length 0 and comes out blank.
    BASSYM(text, found);
    for (std::size_t i = 0; i < 4; ++i)
        key_out[i] = static_cast<int32_t>(i) < text[0] ? text[i + 1] : ' ';
}

}  // namespace krv
