// ---- Symbol-key tables ----------------------------------------------------------------
// The legal-key and symbol-key tables are not built: every key that is not
// blank is legal and suits every type, and no key is normalised.
#include <algorithm>

#include "drawings/isometric/symbols/symbol_keys.h"

namespace krv {

void LGSKEY(std::span<const int32_t> key, int32_t length, int32_t& answer, int32_t& word) {
    const auto used = key.first(std::min(key.size(), static_cast<std::size_t>(std::max(length, 0))));
    const bool blank = std::all_of(used.begin(), used.end(), [](int32_t c) { return c == ' '; });
    answer = blank ? 1 : 0;
    word = 0;
}

void LGGTYP(std::span<const int32_t> /*key*/, int32_t /*length*/, int32_t /*type*/, int32_t& group,
            int32_t& answer, int32_t& word) {
    group = 0;
    answer = 1;
    word = 0;
}

void GETSKE(std::span<int32_t> /*key*/, int32_t& length) { length = 0; }

}  // namespace krv

// ---- Symbol definitions --------------------------------------------------------------
// The symbol files are not read: resetting the definitions empties the store.
#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_store.h"

namespace krv {

void SYMINI() {
    IsoSymbolStore& store = iso_symbol_store();
    const int32_t area = store.words[kSymbolAreaWord];
    const int32_t state = store.words[kSymbolStateWord];
    store = IsoSymbolStore{};
    store.words[kSymbolAreaWord] = area;
    store.words[kSymbolStateWord] = state;
}

}  // namespace krv

// ---- Symbol query ----------------------------------------------------------------------
// No symbol file is read, so there is none to report.
#include "drawings/isometric/symbols/query_message.h"
#include "drawings/isometric/symbols/symbol_query.h"

namespace krv {

void QSYMBF(int32_t /*mode*/) { QMSISG(8, true); }

}  // namespace krv
