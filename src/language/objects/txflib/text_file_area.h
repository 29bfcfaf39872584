#pragma once
// The area record of the text files: what each slot holds, and the tree
// area of the header and footer lists. Shared by the routines of txflib/.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/objects/text_files.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

using TxfTrace = RoutineTrace<kQueryLibrariesFlag>;

struct TextFileSlot {
    int32_t token = 0;  // 0: the slot is free
    std::string name;
    int32_t mode = 0;
    bool locked = false;
    int32_t page_length = 0;
    int32_t line = 1;  // the next line of the page (of the file when not paged)
    int32_t page_number = 0;
    std::vector<int32_t> page_variable;  // a name descriptor; empty for none
    int32_t header = 0;  // list elements of the tree area; 0 for none
    int32_t footer = 0;
};

struct TextFileArea {
    std::array<TextFileSlot, kTextFileSlots> slots;
    int32_t area = 0;  // the tree area of the header and footer lists
};
TextFileArea& text_file_area();

// The open slot of the number; null for one outside 1 to 10 or free.
TextFileSlot* open_slot(int32_t slot);
// The lines a header or footer list reserves (0 for none).
int32_t reserved_lines(int32_t list);
// Writes one line of internal text; status 2 for NWA, else 1, on failure.
int32_t write_line(TextFileSlot& slot, std::span<const int32_t> text);
// The text in the local character set by the language mode, at most limit
// characters.
std::string local_text(std::span<const int32_t> text, std::size_t limit);
// The file layer's status as an area status for an open or a delete.
int32_t status_of_file_layer();

}  // namespace krv
