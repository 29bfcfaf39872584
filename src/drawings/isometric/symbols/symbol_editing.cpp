// Defining, deleting and drawing user symbols: the edited row (301) is
// filled step by step and stored by the drawing action.
#include <algorithm>
#include <string>

#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "drawings/isometric/symbols/symbol_messages.h"
#include "drawings/isometric/symbols/symbol_rows.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {
namespace {

constexpr int32_t kEdited = kSymbolEditedRow;

// One character to a word, cut at four and padded with spaces: "AB" gives 65, 66, 32, 32.
std::array<int32_t, 4> key_words(std::string_view key) {
    std::array<int32_t, 4> words;
    words.fill(' ');
    for (std::size_t i = 0; i < std::min(key.size(), words.size()); ++i) words[i] = static_cast<unsigned char>(key[i]);
    return words;
}

int32_t legal_key_table(std::string_view key) {
    int32_t index = 0;
    int32_t table = 0;
    LGSKEY(key_words(key), index, table);
    return table;
}

bool special_key(std::string_view key) {
    // SPKNUM answers 0 for a special key; starting from 1 makes "not special" the default.
    int32_t result = 1;
    SPKNUM(key, result);
    return result == 0;
}

// The key must be in the main table or a special key; raised and the line
// abandoned when not.
bool base_key_is_legal(const std::string& key) {
    const int32_t table = legal_key_table(key);
    if (table == kLegalKeyMain || special_key(key)) return true;
    symbol_text_insert(1, key);
    // Message 758 is for a key found in no table, 760 for one found in a table other than the main
    // one.
    ISSMES(33, table == kLegalKeyNotFound ? 758 : 760, 0, -1);
    CISKIP();
    return false;
}

std::string& collected_key() { return iso_symbol_store().collected_key; }

// The callers ignore the result: what they rely on is the error message and CISKIP dropping the
// rest of the line.
bool requires_writable_file() {
    const IsoSymbolStore& store = iso_symbol_store();
    if (store.file_named && store.words[kSymbolWriteWord] != 0) return true;
    ERRFTL(338);
    CISKIP();
    return false;
}

void clear_edited_row() {
    for (int32_t word = 1; word <= kSymbolDefinitionWords; ++word) symbol_row_word(kEdited, word) = 0;
    for (int32_t length_word : {kRowOwnKeyLength, kRowBaseKeyLength, kRowThirdKeyLength})
        set_symbol_row_key(kEdited, length_word, "");
}

bool live(int32_t row) { return symbol_row_word(row, kRowElement) != kRowDeleted; }

// The row the edited row replaces; 0 when none.
int32_t row_to_replace() {
    // A redefinition replaces only a row that has no own key and the same base key; a new symbol
    // replaces a row with the same own key. So redefining a base key leaves alone the user symbols
    // built on it. Deleted rows are passed over and not reused.
    const IsoSymbolStore& store = iso_symbol_store();
    for (int32_t row = 1; row <= symbol_row_count(); ++row) {
        if (!live(row)) continue;
        if (store.edited_redefines) {
            if (symbol_row_word(row, kRowOwnKeyLength) == 0 &&
                symbol_row_key(row, kRowBaseKeyLength) == symbol_row_key(kEdited, kRowBaseKeyLength))
                return row;
        } else if (symbol_row_word(row, kRowOwnKeyLength) != 0 &&
                   symbol_row_key(row, kRowOwnKeyLength) == symbol_row_key(kEdited, kRowOwnKeyLength)) {
            return row;
        }
    }
    return 0;
}

std::string edited_key() {
    const IsoSymbolStore& store = iso_symbol_store();
    return symbol_row_key(kEdited, store.edited_redefines ? kRowBaseKeyLength : kRowOwnKeyLength);
}

void store_user_symbol() {
    IsoSymbolStore& store = iso_symbol_store();
    // The next free index is one past the last word collected: after two points of three words it
    // is 7, so 6 words are stored. The clamp keeps the count between 0 and kSymbolLibraryWords.
    const int32_t next = std::clamp(store.words[kSymbolNextPointWord], 1, kSymbolLibraryWords + 1);
    const int32_t points = next - 1;
    int32_t row = row_to_replace();
    const std::string key = edited_key();
    if (row != 0) {
        int32_t element = symbol_row_word(row, kRowElement);
        // An element that still exists is kept and refilled; otherwise the row gets a new one.
        if (element <= 0 || !HQEXST(element)) {
            element = symbol_points_element(1, points);
        } else {
            // The length is set before the copy, so it follows the new point count even when there
            // are no points and the copy is skipped.
            HLENIR(element, points);
            if (points > 0) HPUTIA(element, 1, std::span(store.library).subspan(1), points);
        }
        symbol_row_word(row, kRowElement) = element;
        symbol_text_insert(1, key);
        ERRMSG(339);
    } else {
        // Checked before the count word is raised, so a full table is left unchanged.
        if (symbol_row_count() + 1 > kSymbolDefinitions) {
            MRSINT(1, kSymbolDefinitions);
            ERRMSG(340);
            symbol_text_insert(1, key);
            ERRMSG(341);
            return;
        }
        row = symbol_row_count() + 1;
        store.words[kSymbolCountWord] = row;
        symbol_row_word(row, kRowElement) = symbol_points_element(1, points);
        symbol_text_insert(1, key);
        ERRMSG(342);
    }
    // Carries over the keys and options that SKEYDF put in the edited row, which itself stays
    // filled until step 20 clears it.
    for (int32_t word = 1; word <= 22; ++word) symbol_row_word(row, word) = symbol_row_word(kEdited, word);
    SYOLIB();
}

}  // namespace

// Each call handles one step of the command and keeps its result in the edited row or the store. A
// new symbol needs step 18 first, which collects its own key, and then step 2, which reads the
// base key from the current token. A redefinition collects the base key in step 18 and takes the
// default branch. The edited_redefines flag set here later decides which key row_to_replace
// compares.
void SKEYDF(int32_t& step) {
    if (symbol_library_refuses()) return;
    IsoSymbolStore& store = iso_symbol_store();
    switch (step) {
        case 2: {
            const std::string token = symbol_key_token();
            if (!base_key_is_legal(token)) return;
            set_symbol_row_key(kEdited, kRowBaseKeyLength, token);
            const std::string& own = collected_key();
            // The opposite test to the base key's: an own key must be in none of the tables, or it
            // would hide a key that already has a meaning.
            if (legal_key_table(own) != kLegalKeyNotFound) {
                symbol_text_insert(1, own);
                ISSMES(33, 759, 0, 0);
                CISKIP();
                return;
            }
            set_symbol_row_key(kEdited, kRowOwnKeyLength, own);
            store.edited_redefines = false;
            break;
        }
        case 3: {
            const std::string token = symbol_key_token();
            set_symbol_row_key(kEdited, kRowThirdKeyLength, token);
            // Only reported: the key is already in the row and the line carries on, unlike the
            // refusals in step 2.
            if (!special_key(token)) {
                symbol_text_insert(1, token);
                ISSMES(33, 407, 0, 0);
            }
            break;
        }
        case 4: set_symbol_row_key(kEdited, kRowThirdKeyLength, "NONE"); break;
        case 5: symbol_row_word(kEdited, kRowSizeWord) = NINTCL(TKVALR()); break;
        // Steps 6 to 9 store 0 to 3, so step 8 stores 2.
        case 6: case 7: case 8: case 9: symbol_row_word(kEdited, 17) = step - 6; break;
        // Step 10 stores 2 and step 11 stores 1; SYINEW uses the same pair of codes for rows taken
        // from a library.
        case 10: case 11: symbol_row_word(kEdited, 18) = step == 10 ? 2 : 1; break;
        case 12: case 13: symbol_row_word(kEdited, 19) = step == 12 ? 2 : 1; break;
        case 14: case 15: case 16: case 17: {
            static constexpr std::array<int32_t, 4> kOptionD = {3, 2, 4, 1};
            // Indexed from step 14, so steps 14, 15, 16 and 17 store 3, 2, 4 and 1.
            symbol_row_word(kEdited, 20) = kOptionD[static_cast<std::size_t>(step - 14)];
            break;
        }
        case 18: collected_key() = symbol_key_token(); break;
        case 19: requires_writable_file(); break;
        case 20: clear_edited_row(); break;
        case 21: set_symbol_row_key(kEdited, kRowThirdKeyLength, "    "); break;
        case 22: case 23: symbol_row_word(kEdited, 22) = step == 22 ? 1 : 0; break;
        default: {
            const std::string& key = collected_key();
            if (!base_key_is_legal(key)) return;
            set_symbol_row_key(kEdited, kRowBaseKeyLength, key);
            store.edited_redefines = true;
            break;
        }
    }
}

// Step 2 or 3 chooses whether own or base keys are searched, step 4 collects the key and step 5
// deletes the first live row that matches. The choice and the key are kept in the store between
// calls.
void SKYDEL(int32_t& step) {
    if (symbol_library_refuses()) return;
    int32_t& search_word = iso_symbol_store().delete_search_word;
    switch (step) {
        case 2: search_word = kRowOwnKeyLength; break;
        case 3: search_word = kRowBaseKeyLength; break;
        case 4: collected_key() = symbol_key_token(); break;
        case 5: {
            const std::string& key = collected_key();
            for (int32_t row = 1; row <= symbol_row_count(); ++row) {
                // Only keys of exactly four characters can match, so a shorter one falls through
                // to the not-found message.
                if (!live(row) || key.size() != 4 || symbol_row_word(row, search_word) != 4) continue;
                if (symbol_row_key(row, search_word) != key) continue;
                int32_t& element = symbol_row_word(row, kRowElement);
                if (element > 0 && HQEXST(element)) HDLTEL(element);
                // The row is marked, not removed, so the rows after it keep their numbers and the
                // count stays the same.
                element = kRowDeleted;
                return;
            }
            symbol_text_insert(1, key);
            ERRMSG(347);
            CISKIP();
            break;
        }
        case 6: SYOLIB(); break;
        default: requires_writable_file(); break;
    }
}

// Collects the edited symbol's points as triples of pen code, x and y at the next free index.
// Steps 2 to 7 write pen codes 1 to 6, steps 9 and 10 the coordinates in hundredths, and step 11
// moves on to the next triple. Step 3 with 12.5 and 4 thus stores 2, 1250, 400. Step 12 then
// stores the symbol.
void SYMBL(int32_t& step) {
    if (symbol_library_refuses()) return;
    IsoSymbolStore& store = iso_symbol_store();
    int32_t& next = store.words[kSymbolNextPointWord];
    // The running index stays inside the store: points past its end are not
    // collected.
    const auto put = [&](int32_t offset, int32_t value) {
        const int32_t at = next + offset;
        if (at >= 1 && at <= kSymbolLibraryWords) store.library[static_cast<std::size_t>(at)] = value;
    };
    switch (step) {
        case 2: case 3: case 4: case 5: case 6: case 7: put(0, step - 1); break;
        case 8: break;
        case 9: put(1, NINTCL(TKVALR() * 100.0F)); break;
        case 10: put(2, NINTCL(TKVALR() * 100.0F)); break;
        // Until this step the triple can still be overwritten. At the cap of kSymbolLibraryWords +
        // 1 further values are dropped by put.
        case 11: next = std::min(next + 3, kSymbolLibraryWords + 1); break;
        case 13:
            // This triple takes up three words like a point, so it is included in the length that
            // step 12 stores.
            put(0, 999);
            put(1, 0);
            put(2, 0);
            next = std::min(next + 3, kSymbolLibraryWords + 1);
            break;
        case 12: store_user_symbol(); break;
        // Starts a new collection. Old words stay in the store but are not used, because only
        // those below the next index are copied.
        default: next = 1; break;
    }
}

}  // namespace krv
