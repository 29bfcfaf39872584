// Writing an element's da list or members list back into chunks: the chunks
// it has are filled first, new chunks on the new element page take the rest.
#include <algorithm>
#include <array>

#include "database/kernel/control/control_record.h"
#include "database/kernel/elements/chunk_chain.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

constexpr int32_t kPageNotUpdatable = 630;
constexpr int32_t kListTooLong = 628;

// The page of the frame may be changed; 630 when not, unless the page layer
// gave a reason of its own.
bool may_update(int32_t frame) {
    if (db1_page_may_be_updated(frame)) return true;
    if (db_last_error() == 0) db_set_error(kPageNotUpdatable);
    return false;
}

void set_count(std::span<int32_t> record, int32_t kind, int32_t used) {
    const int32_t shift = db4_list_count_shift(kind);
    const auto count = static_cast<uint32_t>(std::min(used, kDb4CountByWalking));
    auto word = static_cast<uint32_t>(record[db4_record::kListCounts]);
    word = (word & ~(kDb4CountMask << shift)) | (count << shift);
    record[db4_record::kListCounts] = static_cast<int32_t>(word);
}

// The frame of the chunk last written, held until the next is in hand.
class HeldChunkFrame {
public:
    ~HeldChunkFrame() { set(0); }
    void set(int32_t frame) {
        if (frame_ != 0) db1_unlock_page(frame_);
        frame_ = frame;
    }

private:
    int32_t frame_ = 0;
};

}  // namespace

bool db4_store_list(const Db4List* list, std::span<int32_t> record, int32_t kind, bool grow_in_place,
                    int32_t frame, int32_t minimum) {
    const Db5Section section("4.2.2", "db4_store_list");
    if (!may_update(frame)) return false;
    const int32_t used = list != nullptr ? list->used : 0;
    // The count field cannot hold it, and counting by walking would lose the
    // zero words at its end, which a da list may have.
    if (kind == kDb4DaListChunk && used >= kDb4CountByWalking) {
        db_set_error(kListTooLong, "4STL:List is %d words", used);
        return false;
    }
    const int32_t page_size = db5_control().settings.page_size;
    const int32_t address_word = db4_list_address_word(kind);
    set_count(record, kind, used);
    if (used == 0) {
        record[static_cast<std::size_t>(address_word)] = 0;
        record[static_cast<std::size_t>(address_word + 1)] = 0;
        return true;
    }

    const std::span<const int32_t> words = list->data();
    int32_t written = 0;
    // Where the address of a chunk after the last one goes.
    std::span<int32_t, 2> link(record.subspan(static_cast<std::size_t>(address_word), 2));
    HeldChunkFrame held;
    Db4VisitedChunks visited;
    while (!db4_no_address(link[0], link[1]) && written < used) {
        const std::array<int32_t, 2> address{link[0], link[1]};
        Db4Chunk chunk;
        if (!visited.first_visit(address)) return false;
        held.set(0);
        if (!db4_read_chunk(record, address, kind, 1, chunk)) return false;
        held.set(chunk.frame);
        if (!may_update(chunk.frame)) return false;
        if (grow_in_place && used < page_size) {
            // The list of an element kept on a page of its own: the chunk
            // grows over the free words behind it.
            if (chunk.offset + db4_list_chunk::kHeaderWords + used > page_size) {
                db_set_error(kListTooLong, "4STL:List is %d words", used);
                return false;
            }
            chunk[db4_list_chunk::kHeader] = db4_chunk_header(used + db4_list_chunk::kHeaderWords, kind);
            chunk.length = used + db4_list_chunk::kHeaderWords;
        }
        const std::span<int32_t> data = chunk.data();
        const auto take = std::min<std::size_t>(data.size(), static_cast<std::size_t>(used - written));
        std::copy_n(words.begin() + written, take, data.begin());
        written += static_cast<int32_t>(take);
        if (take < data.size()) {
            std::fill(data.begin() + static_cast<std::ptrdiff_t>(take), data.end(), 0);
            chunk[db4_list_chunk::kNext] = 0;
            chunk[db4_list_chunk::kNext + 1] = 0;
        } else if (written == used && used >= kDb4CountByWalking) {
            // A list that ends at a chunk's end keeps the chunks after it for
            // a longer list to come, but one counted by walking would count
            // them too.
            chunk[db4_list_chunk::kNext] = 0;
            chunk[db4_list_chunk::kNext + 1] = 0;
        }
        link = std::span<int32_t, 2>(chunk.page.subspan(static_cast<std::size_t>(chunk.offset + db4_list_chunk::kNext), 2));
    }

    // Chunks too small for a word of data would never end the list.
    const int32_t smallest = std::max(minimum, db4_list_chunk::kHeaderWords + 1);
    while (written < used) {
        std::array<int32_t, 2> address{};
        Db4Chunk chunk;
        int32_t given = 0;
        const int32_t remaining = used - written;
        if (!db4_create_element(remaining + db4_list_chunk::kHeaderWords, smallest, 1, address, chunk.frame,
                                chunk.offset, chunk.page, given)) {
            return false;
        }
        if (given < db4_list_chunk::kHeaderWords + 1) {
            db1_unlock_page(chunk.frame);
            db_set_error(kListTooLong, "4STL:List is %d words", used);
            return false;
        }
        chunk.length = given;
        db1_set_update_flag_on_page(chunk.frame);
        chunk[db4_list_chunk::kHeader] = db4_chunk_header(given, kind);
        chunk[db4_list_chunk::kOwner] = record[db4_record::kReference];
        chunk[db4_list_chunk::kOwner + 1] = record[db4_record::kReference + 1];
        chunk[db4_list_chunk::kNext] = 0;
        chunk[db4_list_chunk::kNext + 1] = 0;
        link[0] = address[0];
        link[1] = address[1];
        held.set(chunk.frame);
        const std::span<int32_t> data = chunk.data();
        const auto take = std::min<std::size_t>(data.size(), static_cast<std::size_t>(remaining));
        std::copy_n(words.begin() + written, take, data.begin());
        std::fill(data.begin() + static_cast<std::ptrdiff_t>(take), data.end(), 0);
        written += static_cast<int32_t>(take);
        link = std::span<int32_t, 2>(chunk.page.subspan(static_cast<std::size_t>(chunk.offset + db4_list_chunk::kNext), 2));
    }
    return true;
}

}  // namespace krv
