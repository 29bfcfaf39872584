#pragma once
// A text attribute of elements read one after another as GATTXT reads it
// where the element stands, for callers that read the same attribute of
// many elements: what the dictionary says of the attribute is asked once.
// The answer, the status, the
// message inserts and the kernel's error state afterwards are GATTXT's own;
// whatever GATTXT would not read in place is handed to GATTXT.
// Implemented in kept_text_reads.cpp.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv {

// What one caller keeps of an attribute between its reads. It holds while
// the dictionary's generation and the databases' change count stand.
struct GetterKeptText {
    int32_t type = 0;
    int32_t attribute = 0;
    uint32_t dictionary_generation = 0;
    uint64_t changes = 0;
    bool known = false;
    // The attribute that answers, when it is stored only and of the text
    // kind; 0 when GATTXT is left to read it.
    int32_t resolved = 0;
};

// GATTXT(element, type, attribute, 0, text, length, status), the dictionary's
// answers and the form taken from kept. A text room of kGetterTextRoom words
// or more is read into directly: after a failed read its words are not
// GATTXT's (which leaves them alone), only the length, status and the rest.
void getter_read_kept_text(GetterKeptText& kept, GetterElement element, int32_t type, int32_t attribute,
                           std::span<int32_t> text, int32_t& length, int32_t& status);

// Tests compare both ways (ZEKKEPTTEXTREADS=OFF): off, every read is GATTXT's.
void set_getter_kept_texts(bool on);

}  // namespace krv
