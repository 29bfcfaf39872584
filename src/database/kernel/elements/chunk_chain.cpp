// Reading and checking the chunks of a list chain.
#include "database/kernel/elements/chunk_chain.h"

#include <algorithm>
#include <array>

#include "database/kernel/control/control_record.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

bool bad_chunk(std::span<const int32_t, 2> address) {
    db_set_error(kDb4BadChunk, "4RC:Chunk address is %d %d", address[0], address[1]);
    return false;
}

}  // namespace

int32_t Db4Chunk::data_capacity() const { return length - db4_list_chunk::kHeaderWords; }

std::span<int32_t> Db4Chunk::data() const {
    return page.subspan(static_cast<std::size_t>(offset + db4_list_chunk::kHeaderWords),
                        static_cast<std::size_t>(data_capacity()));
}

bool Db4Chunk::has_next() const {
    return !db4_no_address((*this)[db4_list_chunk::kNext], (*this)[db4_list_chunk::kNext + 1]);
}

bool db4_read_chunk(std::span<const int32_t> record, std::span<const int32_t, 2> address, int32_t kind,
                    int32_t lock, Db4Chunk& chunk) {
    const int32_t reference = record[db4_record::kReference];
    const int32_t dbno = db_ref_database(reference);
    const int32_t page_size = db5_control().settings.page_size;
    const int32_t offset = db_address_offset(address[1]);
    if (address[0] < 0 || offset < 1 || offset > page_size - db4_list_chunk::kHeaderWords) {
        return bad_chunk(address);
    }
    const std::array<int32_t, 2> pgid{address[0], db_address_extract(address[1])};
    DbPageBuffer page;
    const int32_t frame = db1_get_page(dbno, pgid, lock, 0, page);
    if (frame == 0) return false;
    const int32_t header = page[static_cast<std::size_t>(offset)];
    const int32_t length = db4_chunk_length(header);
    // A link that leads to another element's list is as damaged as one that
    // leads out of the page.
    if (page[kDbPageKindWord] != kDbElementPageKind || db4_chunk_kind(header) != kind ||
        length < db4_list_chunk::kHeaderWords || offset + length > page_size ||
        page[static_cast<std::size_t>(offset + db4_list_chunk::kOwner)] != reference ||
        page[static_cast<std::size_t>(offset + db4_list_chunk::kOwner + 1)] != record[db4_record::kReference + 1]) {
        if (lock == 1) db1_unlock_page(frame);
        return bad_chunk(address);
    }
    chunk = Db4Chunk{frame, page, offset, length};
    return true;
}

bool Db4VisitedChunks::first_visit(std::span<const int32_t, 2> address) {
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(address[0])) << 32) |
                         static_cast<uint32_t>(address[1]);
    const auto few_end = few_.begin() + static_cast<std::ptrdiff_t>(few_count_);
    const bool seen = std::find(few_.begin(), few_end, key) != few_end || (!many_.empty() && many_.contains(key));
    if (seen) return bad_chunk(address);
    if (few_count_ < kFew) {
        few_[few_count_++] = key;
    } else {
        many_.insert(key);
    }
    return true;
}

}  // namespace krv
