#pragma once
// Element identifiers: the compiled identifier blocks of the command language
// evaluated on the kernel's current element, their text, and the module's
// forward or backward navigation mode.
//
// A block is a run of words whose first word is its length L and whose second
// is its mode (1: the element found stays current; any other value: the
// current element comes back afterwards). Items follow, each its operands then
// its kind word; the evaluator reads them from word L back to word 3. Every
// failure leaves the current element and its navigation stack as they were.
// Statuses are message numbers of module 2.
// Implemented in zodez/: navigation_words.cpp, identifier_owners.cpp,
// identifier_evaluation.cpp, closest_search.cpp and identifier_text.cpp.
#include <cstdint>
#include <span>

namespace krv {

// ---- Navigation mode --------------------------------------------------------

// Forward mode and the tube flag cleared.
void IDINIT();
// "ZODEZ 1.0" blank-padded, and its length.
void IDBANN(std::span<char> text, int32_t& length);
// Backward mode exchanges FIRST with LAST and NEXT with PREV for every later
// evaluation; each tells the module and sets the member-search direction.
void BACKWA();
void FORWAR();
// True in forward mode.
bool IDQFOR();
// The direction words that NEXT and PREV currently stand for.
int32_t IDQNXT();
int32_t IDQPRV();
// Sets the word that NEXT stands for.
void IDSNXT(int32_t word);
// The word PREV stands for, or LAST's when the flag is set.
int32_t IDPOSJ(bool last);
// The tube flag that IDEVST starts every evaluation with.
void IDSTFL(bool tube);

// ---- Owners of the current element -----------------------------------------
// Each climbs from the current element, testing it first.

// To the nearest element of the type: 111 when the world is reached, 151 when
// an owner cannot be reached.
void IDUN(int32_t type, int32_t& status);
// To the owner, the list position on the element left: 112 at the world.
void IDUP(int32_t& status);
// To the nearest element that may own the type (a branch too, for the
// implied tube): statuses as IDUN.
void IDUPNO(int32_t type, int32_t& status);
// The list position before the first member (forward mode) or after the last.
void IDBEGL();

// ---- Evaluation ------------------------------------------------------------

// The evaluator: the element found (null for the null result) and its type
// (its type word, the implied tube's type in tube mode, or the null type).
void IDEVSF(std::span<const int32_t> block, bool tube, std::span<int32_t, 2> reference, int32_t& type,
            int32_t& status);
// IDEVSF with the given tube flag, the type word then turned into its type.
void IDEVS2(std::span<const int32_t> block, bool tube, std::span<int32_t, 2> reference, int32_t& type,
            int32_t& status);
// IDEVS2 with the library's tube flag.
void IDEVST(std::span<const int32_t> block, std::span<int32_t, 2> reference, int32_t& type, int32_t& status);
// The CLOSEST part of the evaluator, for a block whose last word is 22.
void IDEVGN(std::span<const int32_t> block, bool tube, std::span<int32_t, 2> reference, int32_t& type,
            int32_t& status);

// ---- Text -------------------------------------------------------------------

// The identifier as command text, blank-padded into at most maximum
// characters of the field; status 221 when it does not fit (the text is cut),
// 117 for a block that cannot be read.
void IDRTXT(std::span<const int32_t> block, std::span<char> text, int32_t maximum, int32_t& length,
            int32_t& status);
// The CLOSEST part of the text.
void IDRTGN(std::span<const int32_t> block, std::span<char> text, int32_t maximum, int32_t& length,
            int32_t& status);

}  // namespace krv
