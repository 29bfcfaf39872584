// The symbol definitions' start-up and clearing.
#include <algorithm>

#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_rows.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "module/fatal_handler.h"
#include "system/memory/memory_areas.h"

namespace krv {

// The element word is zeroed after the deletion, so a second pass finds nothing to delete. A row
// marked kRowDeleted keeps its mark, because the searches in the editing code skip rows by it.
void delete_symbol_row_elements() {
    for (int32_t row = 1; row <= symbol_row_count(); ++row) {
        int32_t& element = symbol_row_word(row, kRowElement);
        if (element != kRowDeleted && element != 0 && HQEXST(element)) HDLTEL(element);
        if (element != kRowDeleted) element = 0;
    }
}

// The root handle belongs to the area being deleted, so it is cleared along with the area word; a
// second call then finds zero and deletes nothing.
void delete_symbol_library() {
    IsoSymbolStore& store = iso_symbol_store();
    if (store.words[kSymbolTreeAreaWord] != 0) HDLTAR(store.words[kSymbolTreeAreaWord]);
    store.words[kSymbolTreeAreaWord] = 0;
    store.words[kSymbolTreeRootWord] = 0;
    store.keys_in_tree = false;
}

void SYMISO() {
    int32_t area = 0;
    HCRTAR(" ", area);
    if (area != 0) {
        HTAGAR(area, "ISO Symbol defs");
        HPLGER(area, &FATSPL);
    }
    IsoSymbolStore& store = iso_symbol_store();
    store.words[kSymbolAreaWord] = area;
    store.words[kSymbolTreeRootWord] = 0;
    store.words[kSymbolTreeAreaWord] = 0;
    store.words[kSymbolCountWord] = 0;
    store.words[kSymbolStateWord] = 0;
}

void SYMINI() {
    IsoSymbolStore& store = iso_symbol_store();
    // Has to run before the count word is zeroed below, since it walks only the rows counted
    // there.
    delete_symbol_row_elements();
    store.library.fill(0);
    for (int32_t row = 1; row <= kSymbolDefinitions; ++row) {
        for (int32_t word = 1; word < kRowElement; ++word) symbol_row_word(row, word) = 0;
        for (int32_t length_word : {kRowOwnKeyLength, kRowBaseKeyLength, kRowThirdKeyLength})
            set_symbol_row_key(row, length_word, "");
        // This also wipes the kRowDeleted marks, which delete_symbol_row_elements leaves standing.
        symbol_row_word(row, kRowElement) = 0;
    }
    // The point store is used from index 1, so 1 means that no points have been collected.
    store.words[kSymbolNextPointWord] = 1;
    store.words[kSymbolCountWord] = 0;
    store.file_named = false;
    store.words[kSymbolWriteWord] = 0;
    delete_symbol_library();
}

void SYOLIB() {}

}  // namespace krv
