// Writing an element's da list or members list back into chunks: the chunks
// it has are filled first, new chunks on the new element page take the rest;
// a long members list whose chunks its index knows is written from the chunk
// of its first changed word on, or, when a member put in at a chunk's start
// was its one change, gets a chunk of that member linked in there.
#include <algorithm>
#include <array>
#include <deque>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/elements/chunk_chain.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/elements/kept_lists.h"
#include "database/kernel/elements/list_index.h"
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

// The chain walked and written by one store, and what it tells the list's
// index: the long way walks it from the record, checking every chunk it
// passes; the short way starts at the chunk that holds the list's first
// changed word, the chunks before it being known, checked writable in the
// epoch and unchanged.
class ChainStore {
public:
    ChainStore(const Db4List& list, std::span<int32_t> record, int32_t kind, bool grow_in_place, int32_t minimum)
        : list_(list), record_(record), kind_(kind), grow_in_place_(grow_in_place), minimum_(minimum),
          words_(list.data()), used_(list.used), index_(list.index.get()) {}

    // Whether the index follows this store, and whether the store may start
    // past the chunks that hold no changed word.
    void take_index(bool shortcuts) {
        if (index_ == nullptr) return;
        tracked_ = kind_ == kDb4MembersChunk && !grow_in_place_ && shortcuts &&
                   db4_list_epoch(db_ref_database(record_[db4_record::kReference]), epoch_);
        if (!tracked_ || !index_->chunks_proven || !(index_->epoch == epoch_)) {
            index_->forget_chunks();
            return;
        }
        const std::deque<Db4KnownChunk>& chunks = index_->chunks;
        const int32_t address_word = db4_list_address_word(kind_);
        if (!db4_list_index_holds(list_) || chunks.empty() ||
            chunks.front().page != record_[static_cast<std::size_t>(address_word)] ||
            chunks.front().word != record_[static_cast<std::size_t>(address_word + 1)]) {
            index_->forget_chunks();
            return;
        }
        const Db4KnownChunk& last = chunks.back();
        if (used_ > last.start + index_->start_base + last.capacity && !index_->ends) return;
        const std::size_t k = index_->chunk_holding(std::min(list_.stored, used_ - 1));
        start_chunk_ = k;
        written_ = index_->start_of(k);
    }

    // What a store came to: the short way gives way to the long one where
    // the chain leaves the chunks its index knows; every word it wrote by
    // then is the word the long way writes there.
    enum class Outcome { stored, failed, walk_from_record };

    Outcome store() {
        // Where the address of a chunk after the last one goes.
        std::span<int32_t, 2> link(record_.subspan(static_cast<std::size_t>(db4_list_address_word(kind_)), 2));
        std::size_t ordinal = start_chunk_;
        std::array<int32_t, 2> address{link[0], link[1]};
        if (ordinal > 0) address = {index_->chunks[ordinal].page, index_->chunks[ordinal].word};
        const bool from_index = ordinal > 0;
        const int32_t page_size = db5_control().settings.page_size;
        HeldChunkFrame held;
        Db4VisitedChunks visited;
        bool linked_on = false;  // link is the next address of the last chunk passed
        while (!db4_no_address(address[0], address[1]) && written_ < used_) {
            Db4Chunk chunk;
            // Known chunks are distinct: only a walk from the record meets
            // chunks it has not written or checked.
            if (from_index && !known_at(ordinal, address)) return Outcome::walk_from_record;
            if (!from_index && !visited.first_visit(address)) return failed();
            held.set(0);
            if (!db4_read_chunk(record_, address, kind_, 1, chunk)) return failed();
            held.set(chunk.frame);
            const bool flagged = db1_updated(chunk.frame);
            if (!may_update(chunk.frame)) return failed();
            unflagged_frame_ = 0;
            if (!flagged && !grow_in_place_ && db4_unchanged_chunks_kept() && holds_already(chunk)) {
                // Nothing of the chunk changes: its page is not written again
                // for it, so that a list that grows at its end writes its last
                // chunk and not every page its chain passes.
                db1_unflag_page_updated(chunk.frame);
                unflagged_frame_ = chunk.frame;
            }
            if (grow_in_place_ && used_ < page_size) {
                // The list of an element kept on a page of its own: the chunk
                // grows over the free words behind it.
                if (chunk.offset + db4_list_chunk::kHeaderWords + used_ > page_size) {
                    db_set_error(kListTooLong, "4STL:List is %d words", used_);
                    return failed();
                }
                chunk[db4_list_chunk::kHeader] = db4_chunk_header(used_ + db4_list_chunk::kHeaderWords, kind_);
                chunk.length = used_ + db4_list_chunk::kHeaderWords;
            }
            know(ordinal, address, chunk.data_capacity());
            const std::span<int32_t> data = chunk.data();
            const auto take = std::min<std::size_t>(data.size(), static_cast<std::size_t>(used_ - written_));
            if (unflagged_frame_ == 0) std::copy_n(words_.begin() + written_, take, data.begin());
            written_ += static_cast<int32_t>(take);
            if (take < data.size()) {
                std::fill(data.begin() + static_cast<std::ptrdiff_t>(take), data.end(), 0);
                chunk[db4_list_chunk::kNext] = 0;
                chunk[db4_list_chunk::kNext + 1] = 0;
            } else if (written_ == used_ && used_ >= kDb4CountByWalking) {
                // A list that ends at a chunk's end keeps the chunks after it for
                // a longer list to come, but one counted by walking would count
                // them too.
                chunk[db4_list_chunk::kNext] = 0;
                chunk[db4_list_chunk::kNext + 1] = 0;
            }
            link = std::span<int32_t, 2>(
                chunk.page.subspan(static_cast<std::size_t>(chunk.offset + db4_list_chunk::kNext), 2));
            linked_on = true;
            address = {link[0], link[1]};
            ++ordinal;
        }
        end_known(ordinal, !linked_on || db4_no_address(link[0], link[1]));

        // The chunk whose next address takes a new chunk's is written after all.
        if (written_ < used_ && unflagged_frame_ != 0 && !may_update(unflagged_frame_)) return failed();
        // Chunks too small for a word of data would never end the list.
        const int32_t smallest = std::max(minimum_, db4_list_chunk::kHeaderWords + 1);
        while (written_ < used_) {
            std::array<int32_t, 2> made{};
            Db4Chunk chunk;
            int32_t given = 0;
            const int32_t remaining = used_ - written_;
            if (!db4_create_element(remaining + db4_list_chunk::kHeaderWords, smallest, 1, made, chunk.frame,
                                    chunk.offset, chunk.page, given)) {
                return failed();
            }
            if (given < db4_list_chunk::kHeaderWords + 1) {
                db1_unlock_page(chunk.frame);
                db_set_error(kListTooLong, "4STL:List is %d words", used_);
                return failed();
            }
            chunk.length = given;
            db1_set_update_flag_on_page(chunk.frame);
            chunk[db4_list_chunk::kHeader] = db4_chunk_header(given, kind_);
            chunk[db4_list_chunk::kOwner] = record_[db4_record::kReference];
            chunk[db4_list_chunk::kOwner + 1] = record_[db4_record::kReference + 1];
            chunk[db4_list_chunk::kNext] = 0;
            chunk[db4_list_chunk::kNext + 1] = 0;
            link[0] = made[0];
            link[1] = made[1];
            held.set(chunk.frame);
            know(ordinal++, made, chunk.data_capacity());
            const std::span<int32_t> data = chunk.data();
            const auto take = std::min<std::size_t>(data.size(), static_cast<std::size_t>(remaining));
            std::copy_n(words_.begin() + written_, take, data.begin());
            std::fill(data.begin() + static_cast<std::ptrdiff_t>(take), data.end(), 0);
            written_ += static_cast<int32_t>(take);
            link = std::span<int32_t, 2>(
                chunk.page.subspan(static_cast<std::size_t>(chunk.offset + db4_list_chunk::kNext), 2));
        }
        if (tracked_) {
            index_->epoch = epoch_;
            index_->chunks_proven = true;
        }
        return Outcome::stored;
    }

    // Whether the index knows chunk ordinal to lie at address.
    bool known_at(std::size_t ordinal, std::span<const int32_t, 2> address) const {
        const std::deque<Db4KnownChunk>& chunks = index_->chunks;
        return ordinal < chunks.size() && chunks[ordinal].page == address[0] && chunks[ordinal].word == address[1];
    }

private:
    // Whether the chunk holds the words this store would write into it, the
    // rest of it zeros, and the next address it would leave.
    bool holds_already(const Db4Chunk& chunk) const {
        const std::span<const int32_t> data = chunk.data();
        const auto take = std::min<std::size_t>(data.size(), static_cast<std::size_t>(used_ - written_));
        if (!std::equal(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(take), words_.begin() + written_)) {
            return false;
        }
        const bool ends = take < data.size() || (written_ + static_cast<int32_t>(take) == used_ &&
                                                 used_ >= kDb4CountByWalking);
        if (!ends) return true;
        return std::all_of(data.begin() + static_cast<std::ptrdiff_t>(take), data.end(),
                           [](int32_t word) { return word == 0; }) &&
               chunk[db4_list_chunk::kNext] == 0 && chunk[db4_list_chunk::kNext + 1] == 0;
    }

    // Chunk ordinal of the chain lies at address: a chunk known elsewhere
    // there, and every one after it, is forgotten.
    void know(std::size_t ordinal, std::span<const int32_t, 2> address, int32_t capacity) {
        if (!tracked_) return;
        std::deque<Db4KnownChunk>& chunks = index_->chunks;
        const Db4KnownChunk chunk{address[0], address[1], written_ - index_->start_base, capacity};
        if (ordinal < chunks.size()) {
            const Db4KnownChunk& had = chunks[ordinal];
            if (had.page == chunk.page && had.word == chunk.word && had.start == chunk.start &&
                had.capacity == chunk.capacity) {
                return;
            }
            chunks.resize(ordinal);
            index_->ends = false;
        }
        if (ordinal == chunks.size()) chunks.push_back(chunk);
    }

    // The walk of the chain stopped before chunk ordinal: at its end when
    // ends, else past the list's end with chunks to come that it did not
    // read, which the index may know of from an earlier store.
    void end_known(std::size_t ordinal, bool ends) {
        if (!tracked_) return;
        if (ends) {
            index_->chunks.resize(std::min(index_->chunks.size(), ordinal));
            index_->ends = true;
        } else if (index_->chunks.size() <= ordinal) {
            index_->ends = false;
        }
    }

    // A store that stops leaves chunks the index cannot tell.
    Outcome failed() {
        if (index_ != nullptr) index_->forget_chunks();
        return Outcome::failed;
    }

    const Db4List& list_;
    std::span<int32_t> record_;
    int32_t kind_;
    bool grow_in_place_;
    int32_t minimum_;
    std::span<const int32_t> words_;
    int32_t used_;
    Db4ListIndex* index_;
    bool tracked_ = false;
    Db4ListEpoch epoch_;
    std::size_t start_chunk_ = 0;
    int32_t written_ = 0;
    // The frame of the chunk last passed when it was left as it was, its
    // page not flagged updated for this store.
    int32_t unflagged_frame_ = 0;
};

// A store of a members list whose one change since its chunks were written
// put words in at the start of a known chunk: a chunk of just those words is
// linked into the chain before it, and every other chunk keeps its words, so
// that a member put in at the front of a long list writes one chunk and a
// link rather than the whole list. Not taken, with nothing written, where the
// index cannot prove the chunks hold the list as it was or the words went in
// elsewhere; the store then writes the chain its own way.
enum class Splice { done, not_taken, failed };

Splice splice_insertion(const Db4List& list, std::span<int32_t> record, int32_t kind, bool grow_in_place) {
    if (kind != kDb4MembersChunk || grow_in_place || list.index == nullptr || list.inserted_at < 0 ||
        list.changed != kDb4ChangedFromStored || list.stored != list.inserted_at || !db4_chunk_splicing_on()) {
        return Splice::not_taken;
    }
    Db4ListIndex& index = *list.index;
    const std::deque<Db4KnownChunk>& chunks = index.chunks;
    const auto address_word = static_cast<std::size_t>(db4_list_address_word(kind));
    Db4ListEpoch epoch;
    // A list whose record holds its count reads that many words and no more:
    // chunks kept past its end for a longer list to come are left as they
    // are. One counted by walking must end in the chain's last chunk.
    const bool counted = list.used < kDb4CountByWalking && db4_spare_chunks_spliced();
    if (!index.chunks_proven || (!index.ends && !counted) || chunks.empty() ||
        !db4_list_epoch(db_ref_database(record[db4_record::kReference]), epoch) || !(index.epoch == epoch) ||
        chunks.front().page != record[address_word] || chunks.front().word != record[address_word + 1]) {
        return Splice::not_taken;
    }
    const int32_t words = list.inserted_words;
    const int32_t at = list.inserted_at;
    // The list as its chunks hold it ends in the last of them, after which
    // the chain ends: a count by walking finds the longer list too. A
    // counted list needs its known chunks to reach its end, no more.
    const int32_t before = list.used - words;
    const Db4KnownChunk& last = chunks.back();
    const int32_t last_start = last.start + index.start_base;
    if (at >= before || (before <= last_start && !counted) || before > last_start + last.capacity) {
        return Splice::not_taken;
    }
    const std::size_t k = index.chunk_holding(at);
    if (index.start_of(k) != at) return Splice::not_taken;

    // The link that leads to chunk k: the record's, or the next address of
    // the chunk before it.
    HeldChunkFrame held;
    std::span<int32_t> link = record.subspan(address_word, 2);
    if (k > 0) {
        Db4Chunk previous;
        const std::array<int32_t, 2> address{chunks[k - 1].page, chunks[k - 1].word};
        if (!db4_read_chunk(record, address, kind, 1, previous)) return Splice::failed;
        held.set(previous.frame);
        if (!may_update(previous.frame)) return Splice::failed;
        link = previous.page.subspan(static_cast<std::size_t>(previous.offset + db4_list_chunk::kNext), 2);
    }
    const int32_t length = db4_list_chunk::kHeaderWords + words;
    std::array<int32_t, 2> made{};
    Db4Chunk chunk;
    int32_t given = 0;
    if (!db4_create_element(length, length, 1, made, chunk.frame, chunk.offset, chunk.page, given)) {
        return Splice::failed;
    }
    if (given != length) {
        db1_unlock_page(chunk.frame);
        db_set_error(kListTooLong, "4STL:List is %d words", list.used);
        return Splice::failed;
    }
    chunk.length = given;
    db1_set_update_flag_on_page(chunk.frame);
    chunk[db4_list_chunk::kHeader] = db4_chunk_header(given, kind);
    chunk[db4_list_chunk::kOwner] = record[db4_record::kReference];
    chunk[db4_list_chunk::kOwner + 1] = record[db4_record::kReference + 1];
    chunk[db4_list_chunk::kNext] = link[0];
    chunk[db4_list_chunk::kNext + 1] = link[1];
    std::copy_n(list.words.begin() + at, words, chunk.data().begin());
    db1_unlock_page(chunk.frame);
    link[0] = made[0];
    link[1] = made[1];
    index.link_in_chunk(k, made[0], made[1], words);
    db4_count_chunk_splice();
    return Splice::done;
}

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
    // A list kept in core for the element but not this one no longer holds
    // what its chunks will.
    if (kind == kDb4MembersChunk) db4_kept_list_stored(record, list);
    const int32_t address_word = db4_list_address_word(kind);
    set_count(record, kind, used);
    if (used == 0) {
        record[static_cast<std::size_t>(address_word)] = 0;
        record[static_cast<std::size_t>(address_word + 1)] = 0;
        if (list != nullptr && list->index != nullptr) list->index->forget_chunks();
        return true;
    }
    const bool shortcuts = db_kernel_shortcuts_taken();
    if (shortcuts) {
        const Splice splice = splice_insertion(*list, record, kind, grow_in_place);
        if (splice == Splice::done) return true;
        if (splice == Splice::failed) {
            list->index->forget_chunks();
            return false;
        }
    }
    ChainStore store(*list, record, kind, grow_in_place, minimum);
    store.take_index(shortcuts);
    ChainStore::Outcome outcome = store.store();
    if (outcome == ChainStore::Outcome::walk_from_record) {
        list->index->forget_chunks();
        ChainStore again(*list, record, kind, grow_in_place, minimum);
        again.take_index(shortcuts);
        outcome = again.store();
    }
    return outcome == ChainStore::Outcome::stored;
}

}  // namespace krv
