#pragma once
// File utilities of the routine layer: files opened by type and mode number
// with names in the internal text format, closed, copied, deleted and read a
// line at a time. Every failure comes back as a file error number (0 for
// success) that the caller may report with FLERRM.
//
// A name is a counted text: the first word its character count, then one
// character per word, beginning with the "/" that marks a file name. It is
// converted to the local code page, without the "/", at most 120 bytes.
// Implemented in file_utilities.cpp, named_files.cpp.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Opens a named file for writing or modifying (access 2 or 3), creating it
// when absent.
void FIOPEN(std::span<const int32_t> name, int32_t mode, int32_t& token, int32_t type, int32_t& status);
// Creates a new named file (access 2, 3 or 5).
void FIONEW(std::span<const int32_t> name, int32_t mode, int32_t& token, int32_t type, int32_t& status);
// Opens an existing named file (any access; read-only for mode 306 and access 7).
void FIOXST(std::span<const int32_t> name, int32_t mode, int32_t& token, int32_t type, int32_t& status);
// Opens an existing file for reading with type 54; a failure is reported at
// once and token is 0.
void GETFIL(int32_t& token, std::span<const int32_t> name);

// Closes, keeping the file (nothing for a token below 1).
void FICLU(int32_t token, int32_t& status);
// Closes and deletes the file.
void FUDEL(int32_t token, int32_t& status);
// Switches an open file to the access of another mode; status 5 when refused.
void FISWIT(int32_t token, int32_t mode, int32_t& status);

// FHFIND with the name first turned from the internal format into the local
// encoding: multibyte in a multibyte edition, else the single-byte code page
// when one is set, else unchanged.
bool FHFNDC(std::string_view name, std::string_view status_words, std::string_view type_words,
            int32_t& token);

// Deletes a named file along its search path.
void FIDEL(std::span<const int32_t> name, int32_t& status);

// Copies the contents of one open file to another: record by record for a
// direct-access type, else the whole file (both end up open again, the source
// for reading, the target for appending). status is written only on failure.
void FICPY(int32_t from_token, int32_t to_token, int32_t type, int32_t& status);

// Reads one line (at most 1,000 bytes, a longer one cut) into text, one
// character per word in the internal format; count is the number of words.
void FSIN(int32_t token, std::span<int32_t> text, int32_t& count, int32_t& status);

// n bytes to or from a binary file; the file layer's logical result.
bool FHRBYT(int32_t token, std::span<std::byte> bytes, int32_t n);
bool FHWBYT(int32_t token, std::span<const std::byte> bytes, int32_t n);

}  // namespace krv
