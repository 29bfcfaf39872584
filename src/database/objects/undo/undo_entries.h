#pragma once
// The undo manager's entries for the routine layer (UNDO, REDO, MARK, QUERY
// MARK; results 1 for true, 0 for false), and the entries of the module
// start-up and of the update after each command.
// Implemented in undo_entries.cpp.
#include <cstdint>
#include <span>

namespace krv {

int32_t UMUNDO();
int32_t UMREDO();
int32_t UMDISC();
int32_t UMCLRA();
int32_t UMCHNG();
int32_t UMEND();
// The description of undo step index (0 the oldest) into the field of
// capacity characters, cut there; the characters copied in length.
int32_t UMDESC(int32_t index, std::span<int32_t> text, int32_t capacity, int32_t& length);
// Outputs the manager's error as an error message.
void UMERR();
// A MARK command step, unnamed or named with the text (at most 256
// characters kept).
int32_t UMMARK();
int32_t UMMRKT(std::span<const int32_t> text, int32_t length);

// The macro-language undo observer, made once.
void UMZOBS();
// The forms layer's database-change handler, made once (graphics mode).
void FMDBCI();
// Tells the forms tracking "DBCHANGED" when the command changed the database.
void FMDBCU();

}  // namespace krv
