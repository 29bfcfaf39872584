#pragma once
// The journal of a write in place. An overwrite database changes its pages
// where they lie, and a save of one writes several of them: the header, the
// session page, table and element pages. A process that ends between two of
// those writes would leave a file whose header leads to pages not written
// yet. So the pages go first, whole, to a journal beside the file (the file's
// name followed by kDb1JournalSuffix), sealed by its first block and synced
// once; only then are they written in place, synced, and the journal
// deleted. The seal keeps a sum of every block after it, so a seal that
// reached the disk before some of those blocks is known for what it is and
// the journal taken for unsealed: nothing was written in place before the
// sync, so the file still holds the state before the save. Whoever opens the file next finds a sealed journal left behind and
// writes its pages in place again, or finds an unsealed one and deletes it:
// the file then holds the state before the save or the state after it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr std::string_view kDb1JournalSuffix = "-journal";

// The journal's name for the file of the token.
std::string db1_journal_name(int32_t token);

// A journal being written for the file of token: begin holds the file
// against the writers and settlers of other processes, writes the pages
// (their words and page numbers) and seals the journal; end, once the pages
// are in place and synced, deletes it and lets the file go. A journal that
// was sealed but whose write in place did not end stays, for the next opener
// to finish. A file that cannot be held (this process reads it under the
// shared queue lock, or may not modify it) gets no journal.
class Db1Journal {
public:
    Db1Journal() = default;
    Db1Journal(const Db1Journal&) = delete;
    Db1Journal& operator=(const Db1Journal&) = delete;
    ~Db1Journal();

    bool begin(int32_t token, int32_t page_size, std::span<const int32_t* const> pages,
               std::span<const int32_t> numbers);
    bool end();

private:
    int32_t token_ = 0;  // the journal's
    int32_t hold_ = 0;   // a token of the file's own that holds it; 0 where the writer's does
    bool sealed_ = false;
};

// Settles a journal that a writer of the token's file left behind, the file
// held as a journal's writer holds it: sealed, its pages are written into the
// file and synced; unsealed, it is deleted. True
// when there was none or it is settled; false with the kernel's write error
// when its pages could not be put in place. A journal this process may not
// change is left for one that may.
bool db1_settle_journal(int32_t token);

// The earlier way of a journalled write, for the tests that compare the
// two: the journal's pages synced before the seal is written as well as
// after it, and the file synced once more by the save after the write in
// place had synced it.
void db1_set_journalled_writes_synced_as_before(bool on);
bool db1_journalled_writes_synced_as_before();

}  // namespace krv
