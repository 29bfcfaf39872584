#include "database/kernel/pages/page_journal.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/frame_table.h"
#include "database/kernel/pages/page_frames.h"
#include "system/files/file_names.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/token_table.h"

namespace krv {
namespace {

// The journal's blocks: the seal, the page numbers (page_size to a block),
// then the pages in the order of their numbers.
namespace seal {
constexpr int32_t kMark = 0;
constexpr int32_t kVersion = 1;
constexpr int32_t kPageSize = 2;
constexpr int32_t kPages = 3;
constexpr int32_t kNumberBlocks = 4;
constexpr int32_t kSumHigh = 5;
constexpr int32_t kSumLow = 6;
}  // namespace seal
constexpr int32_t kSealMark = 0x4B4A524E;  // "KJRN"
constexpr int32_t kJournalVersion = 1;
constexpr int32_t kSealBlock = 1;
constexpr int32_t kFirstNumberBlock = 2;
constexpr int32_t kJournalWriteFailed = 37;
// More pages than any save writes: a seal that claims more is damaged.
constexpr int32_t kMostPages = 1 << 24;

bool synced_before_seal = false;

constexpr int32_t number_blocks(int32_t pages, int32_t page_size) { return (pages + page_size - 1) / page_size; }

// The sum the seal keeps of the words after it, so that a journal whose
// blocks did not all reach the disk is not taken for a whole one.
class Sum {
public:
    void add(std::span<const int32_t> words) {
        for (const int32_t word : words) {
            value_ ^= static_cast<uint32_t>(word);
            value_ *= 1099511628211ull;
        }
    }
    int32_t high() const { return static_cast<int32_t>(value_ >> 32); }
    int32_t low() const { return static_cast<int32_t>(value_ & 0xFFFFFFFFu); }

private:
    uint64_t value_ = 14695981039346656037ull;
};

std::string layout(int32_t page_size) { return "DB,BL " + std::to_string(page_size); }

// The file layer's status, put back after a step whose failure tells nothing
// to whoever reads the status next.
class KeptFileStatus {
public:
    KeptFileStatus() : status_(file_status()) {}
    ~KeptFileStatus() { FHSETS(status_); }
    KeptFileStatus(const KeptFileStatus&) = delete;
    KeptFileStatus& operator=(const KeptFileStatus&) = delete;

private:
    std::string status_;
};

bool fail_write(std::string_view what, const std::string& name) {
    db_set_error(kJournalWriteFailed, "1JW:%.32s,Name is %.256s,Mondra error is %.64s", std::string(what).c_str(),
                 name.c_str(), std::string(file_status()).c_str());
    return false;
}

// The pages a sealed journal holds: their numbers and words, checked against
// the seal's sum. Empty when the journal is not sealed or not whole.
struct JournalPages {
    std::vector<int32_t> numbers;
    std::vector<int32_t> words;  // page_size words a page
};

bool read_journal(int32_t journal, int32_t page_size, JournalPages& pages) {
    std::vector<int32_t> block(static_cast<std::size_t>(page_size));
    if (!FHRREC(journal, kSealBlock, block, page_size)) return false;
    const int32_t count = block[seal::kPages];
    const int32_t numbers = block[seal::kNumberBlocks];
    if (block[seal::kMark] != kSealMark || block[seal::kVersion] != kJournalVersion ||
        block[seal::kPageSize] != page_size || count < 1 || count > kMostPages ||
        numbers != number_blocks(count, page_size)) {
        return false;
    }
    const int32_t high = block[seal::kSumHigh];
    const int32_t low = block[seal::kSumLow];
    Sum sum;
    pages.numbers.assign(static_cast<std::size_t>(numbers) * static_cast<std::size_t>(page_size), 0);
    for (int32_t b = 0; b < numbers; ++b) {
        const std::span<int32_t> into(pages.numbers.data() + static_cast<std::size_t>(b) * page_size,
                                      static_cast<std::size_t>(page_size));
        if (!FHRREC(journal, kFirstNumberBlock + b, into, page_size)) return false;
        sum.add(into);
    }
    pages.numbers.resize(static_cast<std::size_t>(count));
    pages.words.assign(static_cast<std::size_t>(count) * static_cast<std::size_t>(page_size), 0);
    for (int32_t p = 0; p < count; ++p) {
        const std::span<int32_t> into(pages.words.data() + static_cast<std::size_t>(p) * page_size,
                                      static_cast<std::size_t>(page_size));
        if (!FHRREC(journal, kFirstNumberBlock + numbers + p, into, page_size)) return false;
        sum.add(into);
    }
    if (sum.high() != high || sum.low() != low) return false;
    return std::all_of(pages.numbers.begin(), pages.numbers.end(),
                       [](int32_t number) { return number >= 0 && number < INT32_MAX - 1; });
}

// The journal's pages written into the file of token, which is open for
// modification, and synced.
bool put_in_place(int32_t token, int32_t page_size, const JournalPages& pages) {
    for (std::size_t p = 0; p < pages.numbers.size(); ++p) {
        const std::span<const int32_t> words(pages.words.data() + p * static_cast<std::size_t>(page_size),
                                             static_cast<std::size_t>(page_size));
        if (!FHWREC(token, pages.numbers[p] + 1, words, page_size)) {
            return fail_write("journal page put in place", std::string(token_name(token)));
        }
    }
    if (!FHFLSH(token)) return fail_write("journal pages synced", std::string(token_name(token)));
    return true;
}

// Holds the file of token against the writers in place and the settlers of
// journals of other processes, who all hold it so: where the token itself
// holds it in the queue for modification, nothing more (own 0); else through
// a token of its own, which waits its turn in the queue. False where it
// cannot be held: this process reads it under the shared queue lock (it
// would wait for itself), or may not modify it.
bool hold_file(int32_t token, int32_t page_size, int32_t& own) {
    own = 0;
    const std::string mode = db1_token_mode(token);
    if (mode == "QXMODIFY") return true;
    if (mode == "QSREAD") return false;
    const KeptFileStatus kept;
    if (FHFIND(token_name(token), "OLD,QXMODIFY,QUEUED", layout(page_size), own)) return true;
    own = 0;
    return false;
}

}  // namespace

void db1_set_journalled_writes_synced_as_before(bool on) { synced_before_seal = on; }
bool db1_journalled_writes_synced_as_before() { return synced_before_seal; }

std::string db1_journal_name(int32_t token) { return std::string(token_name(token)) + std::string(kDb1JournalSuffix); }

Db1Journal::~Db1Journal() {
    // A journal not ended: unsealed it is of no use, sealed it must stay.
    if (token_ != 0) FHLOSE(token_, sealed_ ? "KEEP" : "DELETE");
    if (hold_ != 0) FHLOSE(hold_, "KEEP");
}

bool Db1Journal::begin(int32_t token, int32_t page_size, std::span<const int32_t* const> pages,
                       std::span<const int32_t> numbers) {
    // A file that cannot be held is written in place as before, unjournalled.
    if (!hold_file(token, page_size, hold_)) return true;
    const std::string name = db1_journal_name(token);
    {
        // One left behind was settled at the open of the file.
        const KeptFileStatus kept;
        FHDELT(name);
    }
    if (!FHFIND(name, "NEW,MODIFY", layout(page_size), token_)) {
        token_ = 0;
        return fail_write("journal made", name);
    }
    // The journal holds the file's pages: no one may read it who may not
    // read the file.
    if (!share_file_permissions(token_, hold_ != 0 ? hold_ : token)) return fail_write("journal made", name);
    const auto count = static_cast<int32_t>(pages.size());
    const int32_t blocks = number_blocks(count, page_size);
    std::vector<int32_t> block(static_cast<std::size_t>(page_size));
    Sum sum;
    for (int32_t b = 0; b < blocks; ++b) {
        std::fill(block.begin(), block.end(), 0);
        const auto first = static_cast<std::size_t>(b) * static_cast<std::size_t>(page_size);
        const std::size_t last = std::min(numbers.size(), first + static_cast<std::size_t>(page_size));
        std::copy(numbers.begin() + static_cast<std::ptrdiff_t>(first),
                  numbers.begin() + static_cast<std::ptrdiff_t>(last), block.begin());
        sum.add(block);
        if (!FHWREC(token_, kFirstNumberBlock + b, block, page_size)) return fail_write("journal written", name);
    }
    for (int32_t p = 0; p < count; ++p) {
        const std::span<const int32_t> words(pages[static_cast<std::size_t>(p)], static_cast<std::size_t>(page_size));
        sum.add(words);
        if (!FHWREC(token_, kFirstNumberBlock + blocks + p, words, page_size)) {
            return fail_write("journal written", name);
        }
    }
    if (synced_before_seal && !FHFLSH(token_)) return fail_write("journal synced", name);
    std::fill(block.begin(), block.end(), 0);
    block[seal::kMark] = kSealMark;
    block[seal::kVersion] = kJournalVersion;
    block[seal::kPageSize] = page_size;
    block[seal::kPages] = count;
    block[seal::kNumberBlocks] = blocks;
    block[seal::kSumHigh] = sum.high();
    block[seal::kSumLow] = sum.low();
    if (!FHWREC(token_, kSealBlock, block, page_size)) return fail_write("journal sealed", name);
    sealed_ = true;
    if (!FHFLSH(token_)) return fail_write("journal synced", name);
    return true;
}

bool Db1Journal::end() {
    sealed_ = false;
    const bool deleted = token_ == 0 || FHLOSE(token_, "DELETE");
    if (hold_ != 0) FHLOSE(hold_, "KEEP");
    return deleted;
}

bool db1_settle_journal(int32_t token) {
    const int32_t page_size = db1_pages().page_size;
    const std::string name = db1_journal_name(token);
    const KeptFileStatus kept;
    if (!FHEXST(name)) return true;
    // The file is held while the journal is read, so that no writer of
    // another process is between the two steps of its write; a journal of a
    // file that cannot be held is left for an opener that can.
    int32_t own = 0;
    if (!hold_file(token, page_size, own)) return true;
    const int32_t writer = own != 0 ? own : token;
    bool settled = true;
    int32_t journal = 0;
    if (FHEXST(name) && FHFIND(name, "OLD,READ", layout(page_size), journal)) {
        JournalPages pages;
        const bool sealed = read_journal(journal, page_size, pages);
        settled = !sealed || put_in_place(writer, page_size, pages);
        FHLOSE(journal, settled ? "DELETE" : "KEEP");
    }
    if (own != 0) FHLOSE(own, "KEEP");
    return settled;
}

}  // namespace krv
