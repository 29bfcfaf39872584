#include "graphics/drawlist/change/change_list.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/control/change_counter.h"
#include "graphics/drawlist/add/draw_list_words.h"
#include "graphics/drawlist/change/change_support.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_start.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
ChangeListRecord& change_list_record() {
    static ChangeListRecord record;
    return record;
}

void CHAINI() {
    const RoutineTrace<kGeneralCommandsFlag> trace("change/CHAINI");
    HLENIR(change_list_record().change_list, 0);
    change_list_record().pline_changed = false;
}

namespace {

int64_t drawn_key(std::span<const int32_t, 2> element) {
    return (static_cast<int64_t>(element[0]) << 32) | static_cast<uint32_t>(element[1]);
}

// The change list grows to thousands of triples in one command: its
// triples are found through the record's index, made again whenever the
// list's length is not the one indexed (emptied or written by others).
bool record_indexed(int32_t list, std::span<const int32_t, 2> element, int32_t kind) {
    ChangeListRecord& record = change_list_record();
    const int32_t length = HQLNIR(list);
    if (length != record.indexed_words) {
        record.positions.clear();
        std::vector<int32_t> words(static_cast<std::size_t>(std::max(length, 0)));
        if (length > 0) HGETIA(list, 1, words, length);
        for (int32_t word = 1; word + kChangeTripleWords - 1 <= length; word += kChangeTripleWords) {
            const std::array<int32_t, 2> stored{words[static_cast<std::size_t>(word - 1)],
                                                words[static_cast<std::size_t>(word)]};
            record.positions.insert(drawn_key(stored), word);
        }
        record.indexed_words = length;
    }
    if (const int32_t* found = record.positions.find(drawn_key(element)); found != nullptr) {
        if (HGETI1(list, *found + 2) >= kind) return false;
        HPUTI1(list, *found + 2, kind);
        return true;
    }
    const std::array<int32_t, kChangeTripleWords> triple{element[0], element[1], kind};
    HPUTIA(list, length + 1, triple, kChangeTripleWords);
    record.positions.insert(drawn_key(element), length + 1);
    record.indexed_words = length + kChangeTripleWords;
    return true;
}

}  // namespace

bool change_drawn_colour(std::span<const int32_t, 2> element, int32_t& colour) {
    const ChangeListRecord& record = change_list_record();
    if (!record.drawn_taken) {
        int32_t word = 0;
        int32_t translucency = 0;
        bool edges = false;
        return LADDED(element, word, colour, translucency, edges);
    }
    const int32_t* found = record.drawn.find(drawn_key(element));
    if (found == nullptr) return false;
    colour = *found;
    return true;
}

namespace {

// The map of the drawn entries is made again only when the list's words are
// no longer those it was made from: one update after another over an
// unchanged list of thousands of entries compares them instead of hashing
// every entry. While a trace is on every entry is read as before.
struct DrawnEntriesMemo {
    bool on = true;
    std::vector<int32_t> words;
    bool valid = false;
};

DrawnEntriesMemo& drawn_entries_memo() {
    static DrawnEntriesMemo memo;
    return memo;
}

void take_entry_by_entry(ChangeListRecord& record) {
    record.drawn.clear();
    const int32_t entries = DRLLEN();
    for (int32_t k = 1; k <= entries; ++k) {
        const DrawListEntry entry = draw_list_entry(k);
        record.drawn.insert(drawn_key(entry.element), entry.colour);
    }
}

// The same map from the words in place; false when they cannot be read so.
bool take_from_words(ChangeListRecord& record, DrawnEntriesMemo& memo) {
    const std::span<const int32_t> words = draw_list_entry_words();
    if (words.size() != static_cast<std::size_t>(DRLLEN()) * draw_list_words::kEntryWords) return false;
    if (memo.valid && std::equal(words.begin(), words.end(), memo.words.begin(), memo.words.end())) return true;
    record.drawn.clear();
    for (std::size_t at = 0; at < words.size(); at += draw_list_words::kEntryWords) {
        const std::array<int32_t, 2> element{words[at], words[at + 1]};
        record.drawn.insert(drawn_key(element), words[at + 2]);
    }
    memo.words.assign(words.begin(), words.end());
    memo.valid = true;
    return true;
}

}  // namespace

void set_drawn_entry_memos(bool on) {
    DrawnEntriesMemo& memo = drawn_entries_memo();
    memo.on = on;
    memo.valid = false;
    memo.words.clear();
}

void change_take_drawn_entries() {
    ChangeListRecord& record = change_list_record();
    DrawnEntriesMemo& memo = drawn_entries_memo();
    const bool kept = memo.on && !db_memos_hidden_by_trace() && take_from_words(record, memo);
    if (!kept) {
        memo.valid = false;
        take_entry_by_entry(record);
    }
    record.drawn_taken = true;
}

void change_drop_drawn_entries() {
    ChangeListRecord& record = change_list_record();
    // A kept map stays for the next update, which checks it against the list.
    if (!drawn_entries_memo().valid) record.drawn.clear();
    record.drawn_taken = false;
}

void QCHGLS(int32_t& handle) {
    const RoutineTrace<kGeneralCommandsFlag> trace("change/QCHGLS");
    handle = change_list_record().change_list;
}

void EVALCD(std::span<const int32_t, 2> element, int32_t kind) {
    const RoutineTrace<kGeneralCommandsFlag> trace("change/EVALCD");
    EVALST(change_list_record().change_list, element, kind);
}

bool EVALST(int32_t list, std::span<const int32_t, 2> element, int32_t kind) {
    const RoutineTrace<kGeneralCommandsFlag> trace("change/EVALST");
    if (element[0] == 0 && element[1] == 0) return false;
    if (list == change_list_record().change_list) return record_indexed(list, element, kind);
    const int32_t length = HQLNIR(list);
    for (int32_t word = 1; word + kChangeTripleWords - 1 <= length; word += kChangeTripleWords) {
        if (HGETI1(list, word) != element[0] || HGETI1(list, word + 1) != element[1]) continue;
        if (HGETI1(list, word + 2) >= kind) return false;
        HPUTI1(list, word + 2, kind);
        return true;
    }
    const std::array<int32_t, kChangeTripleWords> triple{element[0], element[1], kind};
    HPUTIA(list, length + 1, triple, kChangeTripleWords);
    return true;
}

}  // namespace krv
