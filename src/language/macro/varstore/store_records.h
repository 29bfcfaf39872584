#pragma once
// What the store's saves and restores share: the block of variable records
// and names a store writes, read whole and checked before anything live
// changes, and the debug lines of the engine log.
// Implemented in store_records.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "language/macro/variable/saved_record.h"

namespace krv {

class ZEKBinaryStream;

struct ZekSavedBlock {
    int32_t counter = 0;
    std::vector<ZEKSavedRecord> records;
    std::vector<std::pair<std::string, int32_t>> names;
};

// The records and names of a block (the counter first when with_counter); a
// zek_record status. unknown_type, when given, takes the type name a record
// named that no definition has.
int32_t zek_read_saved_block(ZEKBinaryStream& in, bool with_counter, ZekSavedBlock& block,
                             std::string* unknown_type = nullptr);

// Writes the count, then each name with its token.
bool zek_write_names(ZEKBinaryStream& out, const std::vector<std::pair<std::string, int32_t>>& names);

// A line of the engine log when the debug switch is on.
void zek_store_log(std::string_view text);

}  // namespace krv
