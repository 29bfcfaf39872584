// The query of the symbol file and its definitions.
#include "drawings/isometric/symbols/symbol_query.h"

#include <string>

#include "drawings/isometric/symbols/query_message.h"
#include "drawings/isometric/symbols/symbol_library.h"
#include "drawings/isometric/symbols/symbol_messages.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "runtime/output/query_routines.h"

namespace krv {
namespace {

constexpr int32_t kValuesOnly = 2;
constexpr int32_t kFullReport = 0;

void add_text(const std::string& text) { QADCHL(text, static_cast<int32_t>(text.size())); }

// Removes the padding that the stores add, so a listing shows AB rather than AB and two blanks; an
// all-blank key becomes empty.
std::string trimmed_key(std::string key) {
    const auto end = key.find_last_not_of(' ');
    key.erase(end == std::string::npos ? 0 : end + 1);
    return key;
}

// A deleted row keeps its place below the row count and is known by -1 in its element word, so
// loops over the rows have to test for it.
bool live_row(int32_t row) { return symbol_row_word(row, kRowElement) != kRowDeleted; }

void library_listing() {
    const IsoSymbolStore& store = iso_symbol_store();
    if (store.words[kSymbolTreeAreaWord] == 0) return QMSISG(712, true);
    bool any = false;
    // This first walk stops at the first symbol. It serves to choose between message 713 for an
    // empty library and the heading 709, which must come before the entries.
    for_each_library_symbol([&](int32_t) {
        any = true;
        return false;
    });
    if (!any) return QMSISG(713, true);
    QMSISG(709, true);
    for_each_library_symbol([](int32_t symbol) {
        QMSISG(710, false);
        add_text(trimmed_key(library_symbol_string(symbol, 1)));
        QMSISG(711, false);
        add_text(trimmed_key(library_symbol_string(symbol, 2)));
        QADNL();
        return true;
    });
}

void definition_listing() {
    const IsoSymbolStore& store = iso_symbol_store();
    // Insert 1 carries the file name for the messages that follow, until the loops below overwrite
    // it with keys.
    symbol_text_insert(1, store.file_name);
    const int32_t count = symbol_row_count();
    if (count < 1) return QMSISG(337, true);
    QMSISG(333, true);
    QMSISG(334, true);
    for (int32_t row = 1; row <= count; ++row) {
        // The rows are listed in two passes, split by the own key length. A row with length 0
        // there is listed here by its base key; a row with own key ABCD and base key EFGH waits
        // for the second pass, which prints both.
        if (!live_row(row) || symbol_row_word(row, kRowOwnKeyLength) != 0) continue;
        symbol_text_insert(1, trimmed_key(symbol_row_key(row, kRowBaseKeyLength)));
        QMSISG(336, true);
    }
    QMSISG(335, true);
    for (int32_t row = 1; row <= count; ++row) {
        if (!live_row(row) || symbol_row_word(row, kRowOwnKeyLength) == 0) continue;
        symbol_text_insert(1, trimmed_key(symbol_row_key(row, kRowOwnKeyLength)));
        QMSISG(336, false);
        // The same insert slot is reused for the base key, so the message with the own key has to
        // be output first.
        symbol_text_insert(1, trimmed_key(symbol_row_key(row, kRowBaseKeyLength)));
        QMSISG(367, true);
    }
}

}  // namespace

// Mode 1 writes a line that can be run again, such as SYMBOLFILE name READ; mode 2 gives the file
// name and its state; mode 0 adds the listing of definitions.
void QSYMBF(int32_t mode) {
    const IsoSymbolStore& store = iso_symbol_store();
    if (mode == 1) {
        // The recreate file: the file is read again; without one the line
        // is a comment.
        if (!store.file_named) {
            QADCHS("$* ");
            QMSISG(144, false);
            QADMSG(422, 62);
            QADNL();
            return;
        }
        QADCHS("SYMBOLFILE ");
        add_text(store.file_name);
        QADCHS(" READ");
        QADNL();
        return;
    }
    if (mode != kValuesOnly) QMSISG(144, false);
    if (store.file_named) {
        add_text(store.file_name);
        QMSISG(store.words[kSymbolWriteWord] != 0 && mode != 1 ? 234 : 233, false);
    } else {
        QADMSG(422, 62);
    }
    QADNL();
    // A loaded library takes precedence, because the keys are then in its tree and not in the
    // definition rows.
    if (store.keys_in_tree && mode == kFullReport) return library_listing();
    if (store.file_named && mode == kFullReport) definition_listing();
}

void QSYMB(int32_t& step) {
    if (step != 1) return;
    int32_t mode = 0;
    QUXMOD(mode);
    // Modes other than 2 become the full report here, so the recreate form is reached by calling
    // QSYMBF directly.
    QSYMBF(mode == kValuesOnly ? kValuesOnly : kFullReport);
}

}  // namespace krv
