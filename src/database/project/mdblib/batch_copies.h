#pragma once
// Batch mode works on copies: before the MDB opens, the writable databases
// the batch copy table asks for are copied to work files, and the MDB opens
// the copies instead. The table lives for the process and is carried across
// a module switch (BATGET, BATSET).
// Implemented in batch_copies.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

inline constexpr int32_t kBatchPositions = 300;
inline constexpr int32_t kBatchTypes = 13;
inline constexpr int32_t kBatchReferences = 21;

struct BatchCopyTable {
    std::array<bool, kBatchPositions> copied{};     // by position of the slot's current databases
    std::array<bool, kBatchTypes> types{};          // copy every writable database of the type
    bool done = false;                              // the copies of this MDB are made
    std::array<std::array<int32_t, 2>, kBatchReferences> references{};
    std::array<bool, kBatchReferences> wanted{};    // copy the database of the reference
};
BatchCopyTable& batch_copy_table();

// Clears the table; type 1 is copied.
void BATINI();
// The table as words, and back from them; words too short leave the table
// as it is.
void BATGET(std::vector<int32_t>& words);
void BATSET(std::span<const int32_t> words);
// The copy flag of a position from 1; FALSE outside the table.
bool CCOPIE(int32_t position);
// Copies the writable databases that the table asks for, once per MDB.
void BATCOP();
// Deletes the copies and clears their flags.
void FREMDB();

}  // namespace krv
