// The lookup table's check, page dump and statistics. The dump and the
// statistics read pages that are not in a frame straight from the swap file,
// so that looking leaves the frames as they were.
#include <cstdarg>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/kernel/lookup_tables/lookup_table_state.h"
#include "runtime/console/console.h"

namespace krv {
namespace {

// Verifies the lookup table's page tree and prints its lookup, frames, single pages and page
// counts, working on the one table that dt_table returns. DTCHCK walks down from the root, fetches
// each page it visits into a frame and stops at the first broken rule. DTDUMP and DTSTAT get at a
// page's words through one helper, which lends a frame's buffer or fills one of the caller's. The
// tree check, the single-page lookup and the statistics run under dt_run, so a dt_fail deep inside
// comes back as a status.
[[gnu::format(printf, 1, 2)]] void print(const char* format, ...) {
    std::array<char, 256> line{};
    va_list arguments;
    va_start(arguments, format);
    // At most 255 characters and the closing zero are written, so a longer line is cut off instead
    // of running past the buffer.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    console_output_line(line.data());
}

// The words of a page: its frame's, or read from the swap file into spare.
std::span<int32_t> page_words(int32_t page, std::vector<int32_t>& spare) {
    const DtTable& table = dt_table();
    // The frame is asked first because its copy may be newer than the one in the swap file. The
    // span then points into that frame, so it holds only until the frame is reused.
    if (const int32_t frame = dt_find_frame(page); frame >= 0) return dt_frame(frame).words;
    // A page above highest_written has not reached the swap file yet; if no frame has it either,
    // there is nothing to read.
    if (page < 1 || page > table.highest_written) dt_fail(kDtInternalFailure);
    spare.resize(static_cast<std::size_t>(table.page_size));
    dt_read_swapped(page, spare);
    // This span points into spare, so the next call with the same spare overwrites it. Callers
    // finish with one page before asking for another.
    return spare;
}

// A failed check ends the whole run through dt_fail, so later checks can build on earlier ones.
void check(bool holds) {
    if (!holds) dt_fail(kDtInternalFailure);
}

// Checks the page and its subtree: its number, the frame that holds it, its
// level, its number of entries and their order; answers its first key.
void check_page(int32_t page, int32_t level, bool root) {
    const DtTable& table = dt_table();
    // The level bound also limits the recursion: each step down passes level - 1, and a call below
    // level 0 fails here.
    check(page >= 1 && page <= table.page_counter && level >= 0 && level <= table.deepest_level());
    // Fetching may evict another page and marks this one as used, so a check, unlike a dump, can
    // change which pages the frames hold.
    const int32_t frame = dt_fetch(page);
    check(frame >= 0 && frame < table.frame_count && dt_frame(frame).page == page);
    const DtPage read = dt_page(frame);
    check(read.number() == page && read.level() == level);
    // Only a root that is also a leaf may be empty. All other pages need an entry, which the
    // parent relies on when it reads the child's key 0.
    check(read.count() <= table.capacity() && (read.count() >= 1 || (root && level == 0)));
    // Keys and children are copied out before going down, because the fetches below may reuse this
    // page's frame and read would then show another page.
    std::vector<DtKey> keys;
    std::vector<int32_t> children;
    for (int32_t i = 0; i < read.count(); ++i) {
        keys.push_back(read.key(i));
        if (level > 0) children.push_back(read.child(i));
        // Keys must rise strictly, so a duplicate fails as well: 5, 7, 7 stops at the third.
        // Testing i == 0 first keeps the index from becoming -1.
        check(i == 0 || keys[static_cast<std::size_t>(i - 1)] < keys.back());
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        check_page(children[i], level - 1, false);
        // The first entry of a node holds the lowest key of its subtree.
        const DtPage child = dt_page(dt_fetch(children[i]));
        // The child was fetched again after its subtree was checked, since that walk may have
        // pushed it out of its frame.
        check(child.key(0) == keys[i]);
    }
}

int32_t check_table() {
    const DtTable& table = dt_table();
    check(table.page_counter >= 0);
    check(table.root_page >= 0 && table.root_page <= table.page_counter);
    // The clock stands at -1 after dt_reset, until take_frame first moves it on.
    check(table.clock >= -1 && table.clock < table.frame_count);
    // A page is listed once and needs a frame, so neither count can pass the smaller total: with
    // 10 frames and 4 pages, at most 4 buckets are occupied and at most 4 pairs overflow.
    const int32_t most = std::min(table.frame_count, table.page_counter);
    check(table.lookup_entries >= 0 && table.lookup_entries <= most);
    check(table.lookup_links >= 0 && table.lookup_links <= most);
    // Root page 0 means an empty table. Its root_frame is -1, so the checks below must not run.
    if (table.root_page == 0) return 0;
    check(table.root_frame >= 0 && table.root_frame < table.frame_count &&
          dt_frame(table.root_frame).page == table.root_page);
    check_page(table.root_page, dt_page(table.root_frame).level(), true);
    return 0;
}

void dump_page(std::span<int32_t> words) {
    const DtPage page(words);
    print("PAGE %d, Level %d, Number of entries %d", page.number(), page.level(), page.count());
    print(" ");
    for (int32_t i = 0; i < page.count(); ++i) {
        const DtKey key = page.key(i);
        // Above level 0 an entry leads to a child page; at level 0 it carries a value of two
        // words.
        if (page.level() > 0) {
            print("%3d =%d/%d  page %d", i, key[0], key[1], page.child(i));
        } else {
            const DtKey value = page.value(i);
            print("%3d =%d/%d =%d/%d", i, key[0], key[1], value[0], value[1]);
        }
    }
}

void dump_lookup() {
    const DtTable& table = dt_table();
    if (table.lookup.empty()) {
        print("Lookup table not yet allocated");
        return;
    }
    print("+-------------------------------+");
    print("|  L O O K U P  T A B L E       |");
    print("+----------+----------+---------+");
    print("|   Pgno   |  Hd no   |  link   |");
    print("+----------+----------+---------+");
    for (const DtBucket& bucket : table.lookup) {
        // An empty first pair means an empty bucket: lookup_add fills it before any overflow, and
        // lookup_remove refills it from the overflow.
        if (bucket.first.page == -1) continue;
        print("| %8d | %8d | %7d |", bucket.first.page, bucket.first.frame, 0);
        // The link column gives the place in the bucket: 0 for the first pair, then 1, 2 and so on
        // for the overflow.
        int32_t link = 0;
        for (const DtLookupPair& pair : bucket.overflow) print("| %8d | %8d | %7d |", pair.page, pair.frame, ++link);
    }
    print("+----------+----------+---------+");
}

void dump_frames() {
    const DtTable& table = dt_table();
    if (table.frames.empty()) {
        print("No headers and pages allocated yet");
        return;
    }
    print("+------------------------------------------------------------------+");
    print("|  H E A D E R S    A N D    P A G E S                             |");
    print("+-------+--------+-----+-----------+---+----+---+---+---------------+");
    print("| hd no |  page  | lev |  address  | M | LU | L | W |    entries    |");
    print("+-------+--------+-----+-----------+---+----+---+---+---------------+");
    for (int32_t frame = 0; frame < table.frame_count; ++frame) {
        const DtFrame& f = dt_frame(frame);
        // Page numbers start at 1, so 0 marks a frame that holds no page.
        if (f.page == 0) {
            print("| %5d | Empty...", frame);
            continue;
        }
        // With a page size of 1024, frame 3 shows address 3072. The frame number is widened before
        // the multiplication so that a large pool does not overflow 32 bits.
        const DtPage page = dt_page(frame);
        // The address is the buffer's word offset in the pool of frames.
        print("| %5d | %6d | %3d | %9lld | %d | %2d | %d | %d | %13d |", frame, f.page, page.level(),
              static_cast<long long>(frame) * table.page_size, (f.flags & kDtModified) ? 1 : 0, (f.flags & kDtUsed) ? 1 : 0,
              (f.flags & kDtLocked) ? 1 : 0, (f.flags & kDtWritten) ? 1 : 0, page.count());
        // Entries go two to a line, so five entries give lines of 2, 2 and 1.
        for (int32_t i = 0; i < page.count(); i += 2) {
            std::string line;
            for (int32_t j = i; j < std::min(i + 2, page.count()); ++j) {
                const DtKey key = page.key(j);
                const DtKey value = page.value(j);
                // Four numbers of up to 11 characters and 8 characters of text make 52, so an
                // entry fits its 64, and two entries fit the 256 of print.
                std::array<char, 64> entry{};
                std::snprintf(entry.data(), entry.size(), "  %d/%d -> %d/%d", key[0], key[1], value[0], value[1]);
                line += entry.data();
            }
            print("|%s", line.c_str());
        }
    }
    print("+-------+--------+-----+-----------+---+----+---+---+---------------+");
}

void statistics() {
    const DtTable& table = dt_table();
    std::map<int32_t, int32_t> by_entries;
    // The root's level sets the number of rows: a root at level 2 gives counts for levels 0, 1 and
    // 2. This needs a root frame, which DTSTAT makes sure of.
    std::vector<int32_t> by_level(static_cast<std::size_t>(dt_page(table.root_frame).level()) + 1, 0);
    int64_t entries = 0;
    std::vector<int32_t> spare;
    for (int32_t page = 1; page <= table.page_counter; ++page) {
        const DtPage read(page_words(page, spare));
        ++by_entries[read.count()];
        entries += read.count();
        if (static_cast<std::size_t>(read.level()) < by_level.size()) ++by_level[static_cast<std::size_t>(read.level())];
    }
    print("Page Statistics - Total Pages %d - Max Entries per page %d", table.page_counter, table.capacity());
    for (const auto& [count, pages] : by_entries) print("%d pages with %d entries.", pages, count);
    // Computed as double, since pages times capacity can exceed 32 bits. For example, 150 entries
    // in 4 pages of 100 give 150 * 100 / 400 = 37.5 %.
    const double room = static_cast<double>(table.page_counter) * table.capacity();
    print("Average page usage = %3.1f%%", room > 0 ? static_cast<double>(entries) * 100.0 / room : 0.0);
    for (std::size_t level = 0; level < by_level.size(); ++level) {
        print("%d pages at level %d", by_level[level], static_cast<int32_t>(level));
    }
    for (std::size_t level = 0; level < by_level.size(); ++level) {
        // swapped_out grows only when a page of that level is first written, so it may be shorter
        // than by_level. It counts pages written at least once, including those now back in a
        // frame.
        const int32_t swapped = level < table.swapped_out.size() ? table.swapped_out[level] : 0;
        print("%d level %d pages swapped out", swapped, static_cast<int32_t>(level));
    }
}

}  // namespace

void DTCHCK(int32_t& status) {
    if (!dt_table().started) {
        status = kDtInternalFailure;
        return;
    }
    dt_run(status, [] { return check_table(); });
}

int32_t DTDUMP(int32_t page) {
    // Page -1 asks for the lookup and the frames instead of a page. It works before the table is
    // started too, as both dumps test for empty tables themselves.
    if (page == -1) {
        dump_lookup();
        dump_frames();
        return -1;
    }
    // spare is declared outside the lambda because words may point into it and is still read by
    // dump_page after dt_run has returned.
    std::vector<int32_t> spare;
    int32_t status = 0;
    std::span<int32_t> words;
    if (dt_table().started) dt_run(status, [&] {
        words = page_words(page, spare);
        return 0;
    });
    if (!dt_table().started || status != 0) {
        print("Page %d, NOT FOUND", page);
        return 0;
    }
    dump_page(words);
    // The answer is -1 when something was dumped and 0 when the page was not found.
    return -1;
}

void DTSTAT() {
    // A table without a root has root_frame -1, which statistics could not use, so nothing is
    // printed for it.
    if (!dt_table().started || dt_table().root_page == 0) return;
    int32_t status = 0;
    dt_run(status, [] {
        statistics();
        return 0;
    });
    if (status == kDtNoMemory) print("dt_stat - Insufficient dynamic memory");
}

}  // namespace krv
