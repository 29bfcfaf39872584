#pragma once
// The frame of a list operation on the claim table of an extract's file: the
// error list emptied, the database open for writing, the file held for
// exclusive modification with its stale claim pages dropped, an auxiliary
// block on its newest session made current for the body, and at the end the
// claim change count raised and the changes written, or undone on failure.
#include <cstdint>
#include <functional>
#include <span>

namespace krv {

// dbno 0: the current database. The body runs with the auxiliary block on
// extract target current; false from it ends the operation.
bool db5_extract_claim_list(int32_t dbno, int32_t target, const std::function<bool(int32_t dbno)>& body);

// The list has room for count references of two words (23 when not).
bool db5_list_holds(std::span<const int32_t> references, int32_t count, const char* code);

// Records a refused element in the error list (claim_value for 558) and
// clears the error; false when the error ends the list operation.
bool db5_record_refusal(std::span<const int32_t, 2> reference, int32_t claim_value);

}  // namespace krv
