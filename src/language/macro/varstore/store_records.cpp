/*
 * Reads a saved block from a stream into plain records and names, and writes the list of names in
 * the form the reader expects. The reader stops at the first problem and answers with a status
 * that tells a stream that ended or failed from a value that makes no sense. Whatever was read by
 * then stays in the block, so a caller must look at the status before using it.
 */
#include "language/macro/varstore/store_records.h"

#include <algorithm>

#include "language/macro/engine/engine_log.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/binary_stream.h"

namespace krv {

int32_t zek_read_saved_block(ZEKBinaryStream& in, bool with_counter, ZekSavedBlock& block, std::string* unknown_type) {
    int32_t count = 0;
    if (with_counter && !in.readInt(block.counter)) return zek_record::unreadable;
    if (!in.readInt(count)) return zek_record::unreadable;
    if (block.counter < 0 || count < 0) return zek_record::invalid;
    // The count comes from the file: room for a bounded number at first.
    constexpr int32_t kReservedRecords = 1 << 17;
    // A count of 2000000 reserves room for 131072 records, and the vector grows further only as
    // records are really read. A false count therefore runs into the end of the stream before it
    // can claim much memory.
    block.records.reserve(static_cast<std::size_t>(std::min(count, kReservedRecords)));
    for (int32_t i = 0; i < count; ++i) {
        ZEKSavedRecord& record = block.records.emplace_back();
        const int32_t status = zek_read_new_record(in, record);
        if (status == zek_record::unknown_type && unknown_type != nullptr) *unknown_type = record.type_name;
        if (status != zek_record::done) return status;
    }
    if (!in.readInt(count)) return zek_record::unreadable;
    if (count < 0) return zek_record::invalid;
    for (int32_t i = 0; i < count; ++i) {
        auto& [name, token] = block.names.emplace_back();
        int32_t length = 0;
        if (!in.readInt(length)) return zek_record::unreadable;
        // The length is tested before any byte of the name is read: 0 to 64 pass, 65 is refused.
        if (length < 0 || length > 64) return zek_record::invalid;
        if (!in.readBytes(name, length) || !in.readInt(token)) return zek_record::unreadable;
        if (!zek_engine_name(name)) return zek_record::invalid;
    }
    return zek_record::done;
}

bool zek_write_names(ZEKBinaryStream& out, const std::vector<std::pair<std::string, int32_t>>& names) {
    bool ok = out.writeInt(static_cast<int32_t>(names.size()));
    // Once a write has failed, the && skips all the later ones, so nothing follows a broken entry.
    for (const auto& [name, token] : names) ok = ok && out.writeString(name) && out.writeInt(token);
    return ok;
}

void zek_store_log(std::string_view text) {
    if (zek_run_state().debug) zek_log_line(text);
}

}  // namespace krv
