#include "database/kernel/tables/entry_starts.h"

#include <algorithm>

#include "database/kernel/pages/page_frames.h"
#include "database/kernel/tables/table_state.h"

namespace krv {
namespace {

// Enough places for the inner pages of the largest tables a session changes
// and the leaves it changes in turn; about 230 KB of records, the starts
// taken as they are made. They are the table layer's own memory, outside the
// kernel's traced areas, so that the memory trace reads as before.
constexpr std::size_t kPlaces = 4096;

Db3EntryStarts* place_of(const int32_t* words) {
    std::vector<Db3EntryStarts>& places = db3_state().entry_starts;
    if (places.empty()) places.resize(kPlaces);
    // Buffers are at least 16-byte aligned, and far apart: the address's
    // middle bits spread them.
    const auto address = reinterpret_cast<std::uintptr_t>(words) >> 4;
    const std::size_t slot = static_cast<std::size_t>((address * UINT64_C(0x9E3779B97F4A7C15)) >> 52) % kPlaces;
    return &places[slot];
}

bool made_for(const Db3EntryStarts& place, const Db3Page& page) {
    return place.used_end == page.used_end() && place.level == page.level() &&
           place.key_length == page.key_length() && place.data_length == page.data_length();
}

}  // namespace

std::span<const uint16_t> db3_entry_starts(const Db3Page& page) {
    const int32_t* words = page.words().data();
    Db3EntryStarts& place = *place_of(words);
    if (place.words != words || !made_for(place, page)) {
        place.words = words;
        place.kept = false;
        place.used_end = page.used_end();
        place.level = page.level();
        place.key_length = page.key_length();
        place.data_length = page.data_length();
        return {};
    }
    if (!place.kept) {
        // The page's entries were found sound when its frame was marked, so
        // each next entry lies within its used words. Room for the most
        // entries a page holds (two words each at least) is taken once.
        place.starts.clear();
        place.starts.reserve(static_cast<std::size_t>(page.size() - kDb3FirstEntry) / 2 + 1);
        const int32_t end = page.used_end();
        for (int32_t at = kDb3FirstEntry; at < end; at = page.next(at)) {
            place.starts.push_back(static_cast<uint16_t>(at));
        }
        place.kept = true;
    }
    return place.starts;
}

void db3_forget_entry_starts(const int32_t* words) {
    Db3EntryStarts& place = *place_of(words);
    if (place.words == words) {
        place.words = nullptr;
        place.kept = false;
    }
}

void db3_entry_inserted(const Db3Page& page, int32_t position, int32_t size) {
    Db3EntryStarts& place = *place_of(page.words().data());
    if (place.words != page.words().data()) return;
    place.used_end += size;
    if (!made_for(place, page)) {
        db3_forget_entry_starts(page.words().data());
        return;
    }
    if (!place.kept) return;  // walked once: the next search keeps the starts
    std::vector<uint16_t>& starts = place.starts;
    const auto at = std::lower_bound(starts.begin(), starts.end(), static_cast<uint16_t>(position));
    for (auto later = at; later != starts.end(); ++later) *later = static_cast<uint16_t>(*later + size);
    starts.insert(at, static_cast<uint16_t>(position));
}

void db3_entry_removed(const Db3Page& page, int32_t position, int32_t size) {
    Db3EntryStarts& place = *place_of(page.words().data());
    if (place.words != page.words().data()) return;
    place.used_end -= size;
    if (!made_for(place, page)) {
        db3_forget_entry_starts(page.words().data());
        return;
    }
    if (!place.kept) return;
    const auto at = std::lower_bound(place.starts.begin(), place.starts.end(), static_cast<uint16_t>(position));
    if (at == place.starts.end() || *at != position) {
        db3_forget_entry_starts(page.words().data());
        return;
    }
    for (auto later = at + 1; later != place.starts.end(); ++later) *later = static_cast<uint16_t>(*later - size);
    place.starts.erase(at);
}

void db3_mark_page_checked(int32_t frame, DbPageBuffer words, bool sorted) {
    // Starts are taken only for a page marked in order, so only such a
    // marking must forget those of the words' last page.
    if (sorted) db3_forget_entry_starts(words.data());
    db1_mark_page_checked(frame, sorted);
}

void db3_clear_entry_starts() {
    std::vector<Db3EntryStarts>().swap(db3_state().entry_starts);
}

}  // namespace krv
