// The entries of the add list: six words each after the count in word 1
// (reference, colour, translucency, edges, visibility).
#include <array>
#include <span>

#include "graphics/drawlist/add/draw_list_words.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawing_services.h"
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/krv_observable.h"
#include "module/module_mode.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace draw_list_words;

int32_t add_list() { return draw_list_record().add_list; }

// The first word of entry k.
constexpr int32_t entry_word(int32_t k) { return kEntryWords * k - 4; }

// The entries the list's words hold: the count, but never more than its
// words have room for.
int32_t stored_entries() {
    // A list of 13 words has room for (13 - 1) / 6 = 2 entries, so a count word of 5 gives 2 and a
    // negative one gives 0. With no words at all there is no count word to read.
    const int32_t length = HQLNIR(add_list());
    if (length < 1) return 0;
    const int32_t count = HGETI1(add_list(), 1);
    const int32_t room = (length - 1) / kEntryWords;
    return count < 0 ? 0 : (count > room ? room : count);
}

// The index made for the list's words as they stand.
const AddListIndex& current_index(std::span<const int32_t> words, int32_t entries) {
    AddListIndex& index = draw_list_record().index;
    // These four values show that the words have been moved or resized, not that a reference was
    // overwritten in place. Whatever changes membership must therefore call forget_index. Settings
    // may change freely, since the index holds only positions.
    if (index.list == add_list() && index.words == words.data() && index.size == words.size() &&
        index.entries == entries) {
        return index;
    }
    index.first.clear();
    // Runs backwards so that the lowest position is written last and wins: an element at positions
    // 2 and 5 is indexed at 2, the one the plain scan finds.
    for (int32_t k = entries; k >= 1; --k) {
        // Word numbers count from 1 and the span from 0. Entry 2 starts at word 8, so its
        // reference is words[7] and words[8].
        const auto at = static_cast<std::size_t>(entry_word(k));
        // The casts through uint32_t stop a negative second word from spreading its sign over the
        // upper half of the key.
        const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(words[at - 1])) << 32) |
                             static_cast<uint32_t>(words[at]);
        index.first[key] = k;
    }
    index.list = add_list();
    index.words = words.data();
    index.size = words.size();
    index.entries = entries;
    return index;
}

// stored_entries() is at least 0, so -1 matches no list and the next indexed lookup rebuilds.
void forget_index() { draw_list_record().index.entries = -1; }

}  // namespace

// lookups_open counts the objects alive, so the index stays in use until the last of several
// nested ones has gone.
DrawListLookups::~DrawListLookups() { --draw_list_record().lookups_open; }

DrawListRecord& draw_list_record() {
    static DrawListRecord record;
    return record;
}

// Leaves a list of one word, the count, set to 0.
void ADDINI() {
    const Trace trace("add/ADDINI");
    forget_index();
    HLENIR(add_list(), 1);
    HPUTI1(add_list(), 1, 0);
}

int32_t DRLLEN() {
    const Trace trace("add/DRLLEN");
    return stored_entries();
}

// Finds the first entry of the element. On a miss it returns false and leaves the output arguments
// as they were.
bool LADALL(DrawListRef element, int32_t& word, int32_t& colour, int32_t& translucency, bool& edges,
            bool& visible) {
    const Trace trace("add/LADALL");
    const int32_t entries = stored_entries();
    // Every selected element is looked up here after each selection change:
    // the words are read in place, not resolved word by word.
    const std::span<const int32_t> words = kestro_view(add_list()).words();
    // The whole list is scanned unless the index narrows the range to one position; the loop below
    // then reads the entry in either case.
    int32_t from = 1;
    int32_t to = entries;
    const DrawListRecord& record = draw_list_record();
    if (record.lookups_open > 0 && record.lookups_indexed) {
        const AddListIndex& index = current_index(words, entries);
        const uint64_t key =
            (static_cast<uint64_t>(static_cast<uint32_t>(element[0])) << 32) | static_cast<uint32_t>(element[1]);
        const auto found = index.first.find(key);
        if (found == index.first.end()) return false;
        from = to = found->second;
    }
    for (int32_t k = from; k <= to; ++k) {
        const auto at = static_cast<std::size_t>(entry_word(k));
        if (words[at - 1] != element[0] || words[at] != element[1]) continue;
        // The word number, counted from 1, of the entry's first word. DRWREM cuts from it and the
        // display settings add their offsets to it.
        word = static_cast<int32_t>(at);
        colour = words[at + 1];
        translucency = words[at + 2];
        edges = words[at + 3] == 1;
        visible = words[at + 4] == 1;
        return true;
    }
    return false;
}

bool LADDED(DrawListRef element, int32_t& word, int32_t& colour, int32_t& translucency, bool& edges) {
    const Trace trace("add/LADDED");
    bool visible = false;
    return LADALL(element, word, colour, translucency, edges, visible);
}

// Appends without looking for the element, so a second call for it makes a second entry, which
// LADALL does not return while the first stands.
void DRWADD(DrawListRef element, int32_t colour, int32_t translucency, bool edges, bool visible) {
    const Trace trace("add/DRWADD");
    const int32_t entries = stored_entries();
    const std::array<int32_t, kEntryWords> entry{element[0], element[1], colour, translucency, edges ? 1 : 0,
                                                 visible ? 1 : 0};
    forget_index();
    // With two entries held, the new one starts at word 14, the length becomes 19 and the count 3.
    // The count comes last, so the entry is not counted before its words are in place.
    HPUTIA(add_list(), entry_word(entries + 1), entry, kEntryWords);
    HLENIR(add_list(), 1 + kEntryWords * (entries + 1));
    HPUTI1(add_list(), 1, entries + 1);
    drawlist_change_notice(kMembershipChange);
}

bool DRWREM(DrawListRef element) {
    const Trace trace("add/DRWREM");
    int32_t word = 0;
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    bool visible = false;
    if (!LADALL(element, word, colour, translucency, edges, visible)) return false;
    // Must be read before the cut, as the count is limited by the length. With three entries,
    // reading it afterwards would give 2 and store 1.
    const int32_t entries = stored_entries();
    forget_index();
    // The negative size takes the entry's six words out. Later entries close up, so each position
    // after the removed one drops by one.
    HEXTIR(add_list(), word, -kEntryWords);
    HPUTI1(add_list(), 1, entries - 1);
    drawlist_change_notice(kMembershipChange);
    return true;
}

// The outputs are cleared first, so a position outside the list gives a zero reference and zero
// settings.
void QDLIST(int32_t position, std::span<int32_t, 2> element, int32_t& colour, int32_t& translucency, bool& edges,
            bool& visible) {
    const Trace trace("add/QDLIST");
    element[0] = 0;
    element[1] = 0;
    colour = 0;
    translucency = 0;
    edges = false;
    visible = false;
    // Only entries the list holds are read: the getters ask for any position.
    if (position < 1 || position > stored_entries()) return;
    std::array<int32_t, kEntryWords> entry{};
    HGETIA(add_list(), entry_word(position), entry, kEntryWords);
    element[0] = entry[0];
    element[1] = entry[1];
    colour = entry[2];
    translucency = entry[3];
    edges = entry[4] == 1;
    visible = entry[5] == 1;
}

DrawListEntry draw_list_entry(int32_t position) {
    DrawListEntry entry;
    QDLIST(position, entry.element, entry.colour, entry.translucency, entry.edges, entry.visible);
    return entry;
}

// The words are viewed in place, not copied, so the span must not be kept across a change of the
// list.
std::span<const int32_t> draw_list_entry_words() {
    const int32_t entries = stored_entries();
    if (entries == 0) return {};
    const std::span<const int32_t> words = kestro_view(add_list()).words();
    // Entry 1 starts at word 2, which is index 1: the count word is left out.
    const auto first = static_cast<std::size_t>(entry_word(1) - 1);
    const auto count = static_cast<std::size_t>(entries * kEntryWords);
    if (words.size() < first + count) return {};
    return words.subspan(first, count);
}

void drawlist_change_notice(int32_t kind) {
    const int32_t mode = krv_module_mode();
    // In other modes a change to the list is made without telling anyone.
    if (mode != 1 && mode != 2 && mode != 5) return;
    KRV_KorvalProxy::change(kind);
    KRV_Observable::instance()->asKorvalObservable()->setDrawListChanged(nullptr);
}

}  // namespace krv
