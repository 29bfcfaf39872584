// Copying an element record with its lists to fresh chunks.
#include <algorithm>
#include <array>
#include <utility>

#include "database/kernel/control/control_record.h"
#include "database/kernel/elements/chunk_chain.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

// The frame of a record being copied, given back when the copy ends.
class FrameLock {
public:
    explicit FrameLock(int32_t frame) : frame_(frame) {}
    ~FrameLock() {
        if (frame_ != 0) db1_unlock_page(frame_);
    }
    // A second owner of the same frame would unlock it twice.
    FrameLock(const FrameLock&) = delete;
    FrameLock& operator=(const FrameLock&) = delete;
    // Hands the frame to the caller and leaves 0 behind, so that the destructor unlocks nothing.
    int32_t keep() { return std::exchange(frame_, 0); }

private:
    int32_t frame_;
};

// Stores the source's list of that kind for the copy, into new chunks.
bool copy_list(std::span<const int32_t> source, std::span<int32_t> copy, int32_t kind, int32_t frame) {
    Db4List* list = nullptr;
    // Both kinds of list are read with the same scratch list, so one is stored before the next is
    // fetched.
    if (!db4_get_list(source, kind, false, &db4_scratch_list(), list)) return false;
    // The copy never shares a chunk with its source.
    const int32_t address_word = db4_list_address_word(kind);
    // The record was copied word for word, so these two words still hold the address of the
    // source's list. They have to be cleared after that copy and before the store.
    copy[static_cast<std::size_t>(address_word)] = 0;
    copy[static_cast<std::size_t>(address_word + 1)] = 0;
    if (list == nullptr) return true;
    return db4_store_list(list, copy, kind, false, frame, kDb4MinimumChunk);
}

}  // namespace

// Copies the record into one new chunk of the same length, then gives the copy its own members and
// DA lists. new_address, frame and page are filled in before the lists are copied, so on false
// they mean nothing to the caller.
bool db4_copy_user_element(int32_t dbno, std::span<const int32_t, 2> address, bool keep_locked,
                           std::span<int32_t, 2> new_address, int32_t& frame, DbPageBuffer& page,
                           int32_t& offset) {
    const Db5Section section("4.2.3", "db4_copy_user_element");
    const int32_t page_size = db5_control().settings.page_size;
    const int32_t source_offset = db_address_offset(address[1]);
    // Word 0 is the page kind, so 1 is the lowest offset. The upper limit keeps a whole record
    // header inside the page, so that the chunk's header word can be read before its length is
    // known.
    if (address[0] < 0 || source_offset < 1 || source_offset > page_size - db4_record::kHeaderWords) {
        db_set_error(kDb4BadChunk, "4CUE:Record address is %d %d", address[0], address[1]);
        return false;
    }
    const std::array<int32_t, 2> pgid{address[0], db_address_extract(address[1])};
    DbPageBuffer source_page;
    const int32_t source_frame = db1_get_page(dbno, pgid, 1, 0, source_page);
    if (source_frame == 0) return false;
    // Held until the return, because the source span below points into this page while the lists
    // are being copied.
    const FrameLock source_lock(source_frame);
    const int32_t header = source_page[static_cast<std::size_t>(source_offset)];
    const int32_t length = db4_chunk_length(header);
    if (source_page[kDbPageKindWord] != kDbElementPageKind || db4_chunk_kind(header) != kDb4RecordChunk ||
        length < db4_record::kHeaderWords || source_offset + length > page_size) {
        db_set_error(kDb4BadChunk, "4CUE:Record address is %d %d", address[0], address[1]);
        return false;
    }

    int32_t given = 0;
    // Requested and minimum are both the full length, so a record is not split. The lock asked for
    // keeps the copy's frame in place even if storing the lists moves the filling on to another
    // page.
    if (!db4_create_element(length, length, 1, new_address, frame, offset, page, given)) return false;
    FrameLock copy_lock(frame);
    if (given < length) {
        db_set_error(kDb4BadChunk, "4CUE:Record of %d words", length);
        return false;
    }
    const auto source = std::span<const int32_t>(source_page).subspan(static_cast<std::size_t>(source_offset),
                                                                       static_cast<std::size_t>(length));
    const auto copy = page.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    std::copy(source.begin(), source.end(), copy.begin());
    if (!copy_list(source, copy, kDb4MembersChunk, frame) || !copy_list(source, copy, kDb4DaListChunk, frame)) {
        return false;
    }
    // With keep_locked the caller takes over the lock and must unlock the frame. Otherwise it ends
    // here, and the page handed back is no longer held by this call.
    if (keep_locked) copy_lock.keep();
    return true;
}

}  // namespace krv
