// ---- Symbol keys -----------------------------------------------------------------------
// Briefly kept while the tables are written: no key is legal.
#include <algorithm>
#include "drawings/isometric/symbols/symbol_keys.h"

namespace krv {

// With this answer legal_key_table yields kLegalKeyNotFound for whatever key it is given, so
// base_key_is_legal lets through special keys alone and step 2 of SKEYDF finds no clash for an own
// key.
void LGSKEY(std::span<const int32_t, 4> /*key*/, int32_t& index, int32_t& table) {
    index = 0;
    table = kLegalKeyNotFound;
}
void LGGTYP(std::span<const int32_t, 4> /*key*/, int32_t /*type*/, int32_t /*index*/, int32_t& key_type,
            int32_t& result) {
    key_type = 0;
    result = 1;
}
int32_t ITEOL(int32_t /*type*/, std::span<const int32_t, 4> /*key*/) { return 1; }
// Key words hold one character each, so an empty key is four spaces, not zeros; key_words pads in
// the same way.
void GETKEY(const std::array<int32_t, 2>& /*element*/, std::span<int32_t, 4> key) { std::fill(key.begin(), key.end(), ' '); }
void GETSKE(std::span<const int32_t, 4> key_in, std::span<int32_t, 4> key_out) {
    std::copy(key_in.begin(), key_in.end(), key_out.begin());
}
void BASSYM(std::span<int32_t, 5> /*text*/, bool& found) { found = false; }

}  // namespace krv

// ---- Symbol definitions --------------------------------------------------------------
#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "drawings/isometric/symbols/symbol_query.h"
#include "drawings/isometric/symbols/query_message.h"

namespace krv {

// The whole store is replaced by a default one, so the area and state words are saved first and
// put back; symbol_points_element returns 0 while the area word is 0.
void SYMINI() {
    IsoSymbolStore& store = iso_symbol_store();
    const int32_t area = store.words[kSymbolAreaWord];
    const int32_t state = store.words[kSymbolStateWord];
    store = IsoSymbolStore{};
    store.words[kSymbolAreaWord] = area;
    store.words[kSymbolStateWord] = state;
}
void QSYMBF(int32_t /*mode*/) { QMSISG(8, true); }

}  // namespace krv
