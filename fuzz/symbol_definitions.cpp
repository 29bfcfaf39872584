// The symbol-file reader on an outside file: the input is read as a symbol
// library (an area dump) or else as a definitions file, read-only and with
// writing allowed. A read that succeeds keeps at most 300 rows, each with an
// element holding exactly its range of the point store; a failed read keeps
// none.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::require;

namespace {

void ignore_area_failure(int32_t, int32_t, std::string_view) {}

void check_rows(int32_t status) {
    const int32_t count = krv::iso_symbol_store().words[krv::kSymbolCountWord];
    if (status > 0) {
        require(count == 0, "a failed read keeps no rows");
        return;
    }
    require(count >= 0 && count <= krv::kSymbolDefinitions, "at most 300 rows");
    for (int32_t row = 1; row <= count; ++row) {
        const int32_t first = krv::symbol_row_word(row, krv::kRowFirstPoint);
        const int32_t last = krv::symbol_row_word(row, krv::kRowLastPoint);
        require(first >= 1 && last >= first - 1 && last <= krv::kSymbolLibraryWords, "a row lies in the store");
        const int32_t element = krv::symbol_row_word(row, krv::kRowElement);
        require(element > 0 && krv::HQEXST(element), "a row has its points");
        require(krv::HQLNIR(element) == last - first + 1, "a row's element holds its range");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fh_configure();
    krv::HINIT(ignore_area_failure);
    krv::FITINI();
    krv::SYMISO();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    const std::string file = scratch.write("symbols", {reinterpret_cast<const char*>(data), size});
    for (const int32_t writable : {0, 1}) {
        krv::SYMINI();
        krv::IsoSymbolStore& store = krv::iso_symbol_store();
        // A counted file name begins with the "/" that marks it.
        store.file_name = "/" + file;
        store.words[krv::kSymbolWriteWord] = writable;
        int32_t status = 0;
        int32_t file_status = 0;
        krv::SYILIB(status, file_status);
        check_rows(status);
    }
    krv::SYMINI();
    return 0;
}
