#pragma once
// Work files: files of a work-file type under the work directory (MUVOWK),
// named by the type's prefix and an id. The file layer adds the
// process-unique text to their names and deletes them when they are closed.
#include <cstdint>
#include <span>

namespace krv {

// The work-file name of (id, type): the type's prefix and, for a positive id,
// the id in decimal. length is the name's length; the rest of text is blank.
void FWNAME(int32_t id, int32_t type, std::span<char> text, int32_t& length);

// Opens the work file of (id, type), creating it when absent (access 2 or 3),
// or only when it exists (any access). status is a file error number.
void FWOPEN(int32_t mode, int32_t id, int32_t& token, int32_t type, int32_t& status);
void FWOXST(int32_t mode, int32_t id, int32_t& token, int32_t type, int32_t& status);

// Opens a database-copy file: the work name of (id, type 50) followed by the
// process-unique text, as a plain file of the given type's layout.
void FBOPEN(int32_t mode, int32_t id, int32_t& token, int32_t type, int32_t& status);

// Closes and deletes a work file.
void FWDEL(int32_t token, int32_t& status);

// The process-unique text taken at start-up, and read afresh (one character
// per word); length without trailing blanks.
void UNIQIR(std::span<char> text, int32_t& length);
void UNIQTX(std::span<int32_t> text, int32_t& length);

}  // namespace krv
