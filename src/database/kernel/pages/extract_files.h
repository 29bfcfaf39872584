#pragma once
// The token table's lookups and the texts that name a file in an error, for
// the files of this folder.
#include <cstdint>
#include <string>

#include "database/kernel/pages/frame_table.h"

namespace krv {

// File-layer status numbers that the page layer acts on.
inline constexpr int32_t kDb1StatusEndOfFile = 15;  // EOF
inline constexpr int32_t kDb1StatusDiskFull = 36;   // DIF
inline constexpr int32_t kDb1StatusQuotaFull = 37;  // QIF

// The token of (database, extract), without setting an error when none.
bool db1_find_token(const Db1Pages& pages, int32_t database, int32_t extract, int32_t& token);

// What an error text says of a failed file call: the file's full name (at most
// 256 characters) and the file layer's status text, taken before anything
// else can change the status.
struct Db1FileFailure {
    std::string name;
    std::string status;
};
Db1FileFailure db1_file_failure(int32_t token);

}  // namespace krv
