// The symbol-file action: the file named, its writing allowed or not, and
// read.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_messages.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_utilities.h"

namespace krv {
namespace {

constexpr int32_t kSymbolFileCheckType = 18;
constexpr int32_t kSymbolCheckMissing = 7;

void execute_symbol_file() {
    IsoSymbolStore& store = iso_symbol_store();
    // The file routines are given the name as a count followed by one character per word: "AB"
    // becomes 2, 65, 66.
    std::vector<int32_t> name{static_cast<int32_t>(store.file_name.size())};
    for (char c : store.file_name) name.push_back(static_cast<unsigned char>(c));
    if (store.words[kSymbolWriteWord] != 0) {
        int32_t token = 0;
        int32_t status = 0;
        // A trial open, closed again at once. A missing file is accepted here because SYILIB
        // creates it when writing is on; any other failure turns writing off, and the file is
        // still read.
        FIOXST(name, 1, token, kSymbolFileCheckType, status);
        if (status == 0) {
            int32_t closed = 0;
            FICLU(token, closed);
        } else if (status != kSymbolCheckMissing) {
            if (!store.quiet) {
                symbol_text_insert(1, store.file_name);
                ERRMSG(232);
                FLERRM(status);
            }
            store.words[kSymbolWriteWord] = 0;
        }
    }
    store.file_named = true;
    int32_t status = 0;
    int32_t file_status = 0;
    SYILIB(status, file_status);
    if (status != 0) {
        symbol_text_insert(1, store.file_name);
        ERRMSG(std::abs(status));
        if (file_status != 0) FLERRM(file_status);
        // The sign separates notices from failures. A status of -344, a newly created file, is
        // reported as message 344 and the action goes on; 346 is reported, the file is unnamed and
        // the line dropped.
        if (status > 0) {
            store.file_named = false;
            CISKIP();
            return;
        }
    }
    // A file read as a library is not open to editing: with the write word at 0,
    // requires_writable_file refuses.
    if (store.keys_in_tree) store.words[kSymbolWriteWord] = 0;
    if (store.words[kSymbolWriteWord] != 0 && !store.keys_in_tree) SYOLIB();
}

}  // namespace

// Steps 1 to 5 only record the name and the options; step 6 acts on them and so has to come last.
void SYMBF(int32_t& step) {
    IsoSymbolStore& store = iso_symbol_store();
    const int32_t mode = store.words[kSymbolStateWord];
    switch (step) {
        case 1: {
            std::array<int32_t, kSymbolFileNameChars> chars{};
            const int32_t length = std::min(TKNAMA(chars), static_cast<int32_t>(kSymbolFileNameChars));
            store.file_name.clear();
            for (int32_t i = 0; i < length; ++i)
                store.file_name.push_back(static_cast<char>(chars[static_cast<std::size_t>(i)] & 0xff));
            store.quiet = false;
            break;
        }
        case 2:
            store.file_named = false;
            // Existing definitions are cleared only in mode 0; in other modes they stay until the
            // file is read.
            if (mode == 0) SYMINI();
            break;
        case 3: store.words[kSymbolWriteWord] = 0; break;
        // Takes the mode itself as the flag, so in mode 0 writing stays off even here.
        case 4: store.words[kSymbolWriteWord] = mode; break;
        case 5:
            // Silences the trial-open messages until step 1 names another file.
            store.quiet = true;
            store.words[kSymbolWriteWord] = mode;
            break;
        case 6: execute_symbol_file(); break;
        default: break;
    }
}

}  // namespace krv
