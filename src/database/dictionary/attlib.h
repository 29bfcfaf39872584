#pragma once
// The attribute dictionary of the routine layer: the attribute data file
// opened and cached, the properties of attributes (ATA...) and of element
// types (ATN...) read by name code, and typed names resolved to their codes.
//
// Statuses are messages of module 2 (attlib_tables.h): 0 success. Outputs are
// written only within the spans given, whatever maximum, width or first value
// is asked for. Logical values of arrays are -1 for true and 0 for false.
// Implemented in attribute_file.cpp, record_cache.cpp, attlib_listings.cpp,
// property_access.cpp, name_resolution.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// ---- The file ----------------------------------------------------------------

// Opens the file (its name led by '/') and loads its tables; a file that
// cannot be opened ends the program. A non-zero status names what stopped the
// loading (58, 59, 60, 64, or 56 for a record that could not be read or a
// table left empty); the tables after it stay empty.
void ATTOPE(std::string_view name, int32_t& status);
// Closes the file, keeping it.
void ATCLOS();
// Makes the record available in the cache: its slot 1 to 50, 0 when it cannot
// be read. Record 0 empties the cache. The slot's words are good until the
// next call.
void ATRDRC(int32_t record, int32_t& slot);
// Banner text 1 ("1.0") or 2 to 5 of the file, blank-padded; length 0 for
// any other number or an unreadable banner.
void ATBANN(int32_t what, int32_t& length, std::span<char> text);
// A packed prefix as its letters.
void ATUNPK(int32_t prefix, std::span<char> text, int32_t& length);

// ---- Properties ------------------------------------------------------------

void ATAINT(int32_t attribute, int32_t property, int32_t& value, int32_t& status);
// The words the definition objects read a text property into: one character
// to a word.
inline constexpr int32_t kAttlibObjectTextWords = 20;

void ATATXT(int32_t attribute, int32_t property, std::span<int32_t> text, int32_t maximum, int32_t& length,
            int32_t& status);
void ATALOG(int32_t attribute, int32_t property, bool& value, int32_t& status);
void ATAREA(int32_t attribute, int32_t property, float& value, int32_t& status);
// Any property as its word (the name-code entry): no kind check.
void ATAHAS(int32_t attribute, int32_t property, int32_t& value, int32_t& status);

void ATNINT(int32_t type, int32_t property, int32_t& value, int32_t& status);
void ATNTXT(int32_t type, int32_t property, std::span<int32_t> text, int32_t maximum, int32_t& length,
            int32_t& status);
void ATNLOG(int32_t type, int32_t property, bool& value, int32_t& status);
void ATNREA(int32_t type, int32_t property, float& value, int32_t& status);

// Arrays: the values from number first (from 1) on, at most maximum of them;
// count is how many there are from first on.
void ATAAIN(int32_t attribute, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status);
void ATAALO(int32_t attribute, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status);
void ATAARE(int32_t attribute, int32_t property, int32_t first, int32_t maximum, std::span<float> values,
            int32_t& count, int32_t& status);
void ATAAHA(int32_t attribute, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status);
// Texts of width words each (positions beyond a text's length set to 0).
void ATAATX(int32_t attribute, int32_t property, int32_t first, int32_t maximum, int32_t width,
            std::span<int32_t> texts, std::span<int32_t> lengths, int32_t& count, int32_t& status);

void ATNAIN(int32_t type, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status);
void ATNALO(int32_t type, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status);
void ATNARE(int32_t type, int32_t property, int32_t first, int32_t maximum, std::span<float> values,
            int32_t& count, int32_t& status);
void ATNATX(int32_t type, int32_t property, int32_t first, int32_t maximum, int32_t width, std::span<int32_t> texts,
            std::span<int32_t> lengths, int32_t& count, int32_t& status);

// The first position (from 1) of the key among the first count values, 0 if
// none; ATCHOP bisects a table sorted ascending.
void ATFIND(int32_t key, std::span<const int32_t> table, int32_t count, int32_t& position);
void ATCHOP(int32_t key, std::span<const int32_t> table, int32_t count, int32_t& position);

// ---- Typed names -----------------------------------------------------------

// Resolves a typed attribute name (one character per word) to its code and
// data type.
void ATASYN(std::span<const int32_t> name, int32_t length, int32_t& code, int32_t& type, bool& found);
// Resolves a typed element-type name; never one of one character.
void ATNSYN(std::span<const int32_t> name, int32_t length, int32_t& code, bool& found);
void ATPACK(std::span<const int32_t> name, int32_t length, int32_t& prefix);
// The first and last positions of the run of items equal to the key.
void ATCHP2(int32_t key, std::span<const int32_t> table, int32_t count, int32_t& first, int32_t& last);
// Whether one of an entry's name texts (the words from its text count on)
// begins with the typed name.
void ATRDSX(std::span<const int32_t> texts, std::span<const int32_t> name, int32_t length, bool& found);

}  // namespace krv
