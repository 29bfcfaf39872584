#pragma once
// The selection the last SELECT clause compiled and the elements it finds.
// Implemented in select/ (ATGTST; the results in pending.cpp until selections
// are evaluated).
#include <cstdint>
#include <span>

namespace krv {

// Copies the compiled selection (its length word first) into the words;
// status 533 and nothing copied when none was compiled.
void ATGTST(std::span<int32_t> words, int32_t& status);
// Evaluates the selection into the result list (added to it with append);
// status 0 or the reason it could not be evaluated.
void EVAATT(std::span<const int32_t> selection, bool append, int32_t& status);
// The number of entries of the result list, and entry n (from 1): a null
// reference and type 0 outside 1 to the count.
int32_t EVACNT();
void EVAGET(int32_t n, std::span<int32_t, 2> reference, int32_t& type);
// Hands the result list over (handle 0 gives count 0): the caller owns it
// and the library's own list is empty.
void EVASPL(int32_t& handle, int32_t& count);
// True for a plain ALL selection (exactly its six words); status 553 or 538
// for another marker or version.
bool LEVALL(std::span<const int32_t> selection, int32_t& status);

// Lends the VAR command's array forms the evaluation of the last selection
// and of an expression's value (once at start-up; in select/).
void install_var_query_services();

}  // namespace krv
