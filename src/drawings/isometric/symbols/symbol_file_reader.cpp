// Reading a symbol file: a symbol library (an area dump of a tree of
// symbols) or a definitions file (binary integers through the buffered
// reader). A file that is short, holds a bad count or rows outside the point
// store keeps no rows.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_library.h"
#include "drawings/isometric/symbols/symbol_rows.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "system/files/binary_files.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kSymbolFileType = 18;
constexpr int32_t kSymbolReadMode = 1;
constexpr int32_t kSymbolCreateMode = 2;
constexpr int32_t kSymbolFileMissing = 7;
constexpr int32_t kSymbolFileUnreadable = 346;

// Set as the handler of the library area, so that trying a file that is no library stays silent;
// read_as_library judges by the results instead.
void ignore_library_errors(int32_t /*routine*/, int32_t /*error*/, std::string_view /*message*/) {}

std::vector<int32_t> counted_file_name(std::string_view name) {
    std::vector<int32_t> counted{static_cast<int32_t>(name.size())};
    for (char c : name) counted.push_back(static_cast<unsigned char>(c));
    return counted;
}

void close_symbol_file(int32_t token) {
    int32_t status = 0;
    FICLU(token, status);
}

// Step 3: the file as a library; true when its area gave a root.
bool read_as_library(int32_t token) {
    // The file is opened a second time by its full name and that second token closed at once, so
    // the caller's token is still there for read_definitions if this fails. On failure the area
    // word may be set, and the caller clears it with delete_symbol_library.
    IsoSymbolStore& store = iso_symbol_store();
    const std::string full = token_full_name(token);
    int32_t library_token = 0;
    if (full.empty() || !FHFNDC(full, "OLD,READ", "SB", library_token)) return false;
    HRTVAR(store.words[kSymbolTreeAreaWord], library_token);
    FHLOSE(library_token, "KEEP");
    int32_t root = 0;
    if (!HSCNAR(store.words[kSymbolTreeAreaWord], root) || root == 0) return false;
    store.words[kSymbolTreeRootWord] = root;
    return true;
}

// Step 4: N, the rows and the point store; false when the file is short or
// the count is out of range.
bool read_definitions(int32_t token) {
    IsoSymbolStore& store = iso_symbol_store();
    BINIT(1);
    BRINIT(token);
    int32_t count = 0;
    BRINT(count, token);
    // The count is checked before it sizes any buffer. Zero is valid and gives a file with no
    // rows.
    bool good = BRWERR() == 0 && count >= 0 && count <= kSymbolDefinitions;
    if (good) {
        std::vector<int32_t> rows(static_cast<std::size_t>(count * kSymbolDefinitionWords));
        if (count > 0) BRIA(rows, static_cast<int32_t>(rows.size()), token);
        // The point block has a fixed length in the file, however many of its words the rows use.
        std::vector<int32_t> points(static_cast<std::size_t>(count > 0 ? kSymbolLibraryWords : 0));
        if (count > 0) BRIA(points, kSymbolLibraryWords, token);
        // Both blocks are read into local buffers first, so a short file changes neither the rows
        // nor the point store.
        good = BRWERR() == 0;
        if (good) {
            for (int32_t row = 1; row <= count; ++row) {
                for (int32_t word = 1; word <= kSymbolDefinitionWords; ++word)
                    symbol_row_word(row, word) =
                        rows[static_cast<std::size_t>((row - 1) * kSymbolDefinitionWords + word - 1)];
            }
            // The file's first point word goes to index 1, the base that the rows' first and last
            // points count from.
            std::copy(points.begin(), points.end(), store.library.begin() + 1);
            store.words[kSymbolCountWord] = count;
        }
    }
    // Runs after a failed read as well, so the buffered reader is ended before the caller closes
    // the file.
    BREND(token);
    BINIT(1);
    return good;
}

// Step 5: each row's points copied into an element of the definition area.
bool copy_row_points() {
    const int32_t count = symbol_row_count();
    for (int32_t row = 1; row <= count; ++row) {
        const int32_t first = symbol_row_word(row, kRowFirstPoint);
        const int32_t last = symbol_row_word(row, kRowLastPoint);
        // A last point one below the first is allowed and means no points: 7 and 6 give a length
        // of 0. Anything outside the store fails the whole read.
        const bool inside = first >= 1 && first <= kSymbolLibraryWords && last >= first - 1 && last <= kSymbolLibraryWords;
        const int32_t element = inside ? symbol_points_element(first, last) : 0;
        if (element == 0) {
            // Undoes the elements made so far. The caller then sets the row count to 0, after
            // which delete_symbol_row_elements would no longer reach them.
            for (int32_t done = 1; done < row; ++done) {
                const int32_t made = symbol_row_word(done, kRowElement);
                if (made > 0 && HQEXST(made)) HDLTEL(made);
                symbol_row_word(done, kRowElement) = 0;
            }
            return false;
        }
        // Overwrites whatever the file held in this word, since a stored handle means nothing in
        // this session.
        symbol_row_word(row, kRowElement) = element;
    }
    return true;
}

void give_up_rows(int32_t& status) {
    iso_symbol_store().words[kSymbolCountWord] = 0;
    status = kSymbolFileUnreadable;
}

}  // namespace

// Copies the words first to last, both included, into a new element of the definition area. The
// element is created with room for at least one word, so an empty range such as 1 to 0 still gives
// a valid element of length 0. The result is 0 when there is no area, the range is negative or
// creation fails.
int32_t symbol_points_element(int32_t first, int32_t last) {
    const int32_t area = iso_symbol_store().words[kSymbolAreaWord];
    const int32_t length = last - first + 1;
    if (area == 0 || length < 0) return 0;
    int32_t element = 0;
    HCRTEL(area, std::max(length, 1), 0, element);
    if (element == 0) return 0;
    HLENIR(element, length);
    if (length > 0)
        HPUTIA(element, 1, std::span(iso_symbol_store().library).subspan(static_cast<std::size_t>(first)), length);
    return element;
}

// Tries the named file as a library and then as a definitions file, and ends by giving each row
// its own points element. A positive status is a failure, a negative one a notice, and file_status
// holds the file system's own code. The old library is deleted before the file is opened, so it is
// gone even if the open fails.
void SYILIB(int32_t& status, int32_t& file_status) {
    IsoSymbolStore& store = iso_symbol_store();
    status = 0;
    file_status = 0;
    store.keys_in_tree = false;
    // 1: a fresh area for the library.
    delete_symbol_library();
    int32_t area = 0;
    HCRTAR("TREE", area);
    if (area != 0) {
        HTAGAR(area, "ISO Symbol file");
        HPLGER(area, &ignore_library_errors);
    }
    store.words[kSymbolTreeAreaWord] = area;
    // 2: the file.
    const std::vector<int32_t> name = counted_file_name(store.file_name);
    int32_t token = 0;
    FIOXST(name, kSymbolReadMode, token, kSymbolFileType, file_status);
    bool created = false;
    if (file_status == kSymbolFileMissing) {
        // Without leave to write, a missing file is an error; otherwise it is created.
        if (store.words[kSymbolWriteWord] == 0) {
            status = 352;
            return;
        }
        FIONEW(name, kSymbolCreateMode, token, kSymbolFileType, file_status);
        created = true;
        // A failed creation gives 345; a successful one gives -344, which the caller reports
        // without giving up the file.
        status = file_status != 0 ? 345 : -344;
        if (file_status != 0) return;
    } else if (file_status != 0) {
        status = kSymbolFileUnreadable;
        return;
    }
    // 3: a library first.
    if (!created && area != 0 && read_as_library(token)) {
        store.keys_in_tree = true;
        SYINEW();
        close_symbol_file(token);
    } else {
        // Drops the area left by the failed library attempt. The old rows' elements go next, while
        // the row count still covers them.
        delete_symbol_library();
        // 4: the definitions file.
        delete_symbol_row_elements();
        store.words[kSymbolCountWord] = 0;
        if (created) {
            close_symbol_file(token);
            return;
        }
        const bool good = read_definitions(token);
        close_symbol_file(token);
        if (!good) return give_up_rows(status);
    }
    // 5: the points of each row.
    if (!copy_row_points()) give_up_rows(status);
}

// Turns the symbols of the loaded library into definition rows, with their points run together in
// the point store. The element words are left at 0 for copy_row_points to fill.
void SYINEW() {
    IsoSymbolStore& store = iso_symbol_store();
    int32_t count = 0;
    int32_t index = 0;
    for_each_library_symbol([&](int32_t symbol) {
        // Ends the walk when the table is full; later symbols are left out.
        if (count == kSymbolDefinitions) return false;
        const int32_t row = ++count;
        for (int32_t word = 1; word <= kSymbolDefinitionWords; ++word) symbol_row_word(row, word) = 0;
        const std::string own = library_symbol_string(symbol, 1);
        set_symbol_row_key(row, kRowOwnKeyLength, own.substr(0, 4) == "NONE" ? "    " : own);
        set_symbol_row_key(row, kRowBaseKeyLength, library_symbol_string(symbol, 2));
        int32_t drawing = 0;
        if (!HQTREE(symbol, 5, drawing) || drawing == 0) return true;
        set_symbol_row_key(row, kRowThirdKeyLength, library_symbol_string(drawing, 1));
        // An integer past the end of the drawing's list reads as 0, so a shorter drawing is
        // accepted.
        const auto integer = [&](int32_t n) { return n <= HQLNIR(drawing) ? HGETI1(drawing, n) : 0; };
        symbol_row_word(row, kRowSizeWord) = integer(1) * 10;
        symbol_row_word(row, 17) = integer(2);
        // Shifts 0 and 1 to 1 and 2, the codes that steps 10 to 13 of SKEYDF store.
        symbol_row_word(row, 18) = integer(3) + 1;
        symbol_row_word(row, 19) = integer(4) + 1;
        symbol_row_word(row, 20) = 0;
        symbol_row_word(row, 21) = 0;
        symbol_row_word(row, 22) = integer(9);
        // If no points follow, the last point ends up one below this one, which copy_row_points
        // accepts as an empty range.
        symbol_row_word(row, kRowFirstPoint) = index + 1;
        const int32_t x0 = integer(7);
        const int32_t y0 = integer(8);
        // The primitives are walked once per kind, so a row's points are grouped by kind, ARRI
        // first and LEAV last, whatever their order in the tree.
        for (int32_t kind = 1; kind <= 5; ++kind) {
            int32_t primitive = 0;
            bool more = HQTREE(drawing, 4, primitive);
            // The bound ends the walk even if the chain of primitives loops back on itself.
            for (int32_t n = 0; more && primitive != 0 && n < 100000; ++n) {
                SYIPTS(primitive, kind, x0, y0, index);
                more = HQTREE(primitive, 4, primitive);
            }
        }
        symbol_row_word(row, kRowLastPoint) = index;
        symbol_row_word(row, kRowElement) = 0;
        return true;
    });
    store.words[kSymbolCountWord] = count;
}

// Appends the points of one primitive if its name matches the kind asked for, and otherwise leaves
// the index alone. The index is that of the last word used and runs on across calls, so the caller
// can read a row's range from it.
void SYIPTS(int32_t primitive, int32_t kind, int32_t x0, int32_t y0, int32_t& store_index) {
    static constexpr std::array<std::string_view, 5> kKindNames = {"ARRI", "POLY", "SPIN", "TEE", "LEAV"};
    static constexpr std::array<int32_t, 5> kPenCodes = {1, 1, 6, 3, 1};
    if (kind < 1 || kind > 5) return;
    const std::string name = library_symbol_string(primitive, 1);
    const std::string_view wanted = kKindNames[static_cast<std::size_t>(kind - 1)];
    // Trailing spaces are ignored. A blank name becomes empty, because npos + 1 wraps to 0, and
    // matches no kind.
    if (std::string_view(name).substr(0, name.find_last_not_of(' ') + 1) != wanted) return;
    IsoSymbolStore& store = iso_symbol_store();
    // A point past the store is not written, but still counted: the row's
    // range then lies outside the store and the read refuses it.
    const auto append = [&](int32_t element, int32_t pen) {
        const int32_t x = HQLNIR(element) >= 1 ? HGETI1(element, 1) : 0;
        const int32_t y = HQLNIR(element) >= 2 ? HGETI1(element, 2) : 0;
        // From index 0 a point fills words 1 to 3 and leaves the index at 3.
        if (store_index + 3 <= kSymbolLibraryWords) {
            const auto at = static_cast<std::size_t>(store_index + 1);
            store.library[at] = pen;
            // Coordinates are stored relative to the drawing's origin: x of 120 with x0 of 100
            // gives 20.
            store.library[at + 1] = x - x0;
            store.library[at + 2] = y - y0;
        }
        store_index += 3;
    };
    switch (kind) {
        case 2:
            for_each_child_element(primitive, [&](int32_t list) {
                bool first = true;
                for_each_child_element(list, [&](int32_t point) {
                    // Each list starts afresh with pen code 1 and continues with 2, so three
                    // points get 1, 2, 2 and separate lists are not joined.
                    append(point, first ? 1 : 2);
                    first = false;
                    return true;
                });
                return true;
            });
            break;
        case 4:
            for_each_child_element(primitive, [&](int32_t point) {
                append(point, kPenCodes[3]);
                return true;
            });
            break;
        // For ARRI, SPIN and LEAV the primitive itself holds the coordinates, so each adds one
        // point, with pen code 1, 6 or 1.
        default: append(primitive, kPenCodes[static_cast<std::size_t>(kind - 1)]); break;
    }
}

}  // namespace krv
