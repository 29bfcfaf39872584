// The aid lists: their start, the segments and entries of new aids, and the
// deletion of aids by number, by kind and all at once.
#include <array>

#include "graphics/drawlist/aids/aid_entries.h"
#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

// Words in a list are numbered from 1, while the two offsets below count from the first word of an
// entry.
constexpr int32_t kCountWord = 1;
constexpr int32_t kNumberOffset = 0;
constexpr int32_t kSegmentOffset = 1;

int32_t list_of(AidKind kind) { return aid_lists().lists[static_cast<std::size_t>(kind)]; }

// The segment of the first entry with the aid number, 0 when there is none.
int32_t segment_of_number(AidKind kind, int32_t aid_number) {
    // The search is linear and stops at the first match. Unnumbered aids are found in the same
    // way, under the number -1 that they all carry.
    const AidListLayout& layout = aid_layout(kind);
    const int32_t list = list_of(kind);
    const int32_t count = HGETI1(list, kCountWord);
    for (int32_t n = 0; n < count; ++n) {
        // Entries lie at a fixed stride after the header. For lines, with header 9 and entry 9,
        // entry n = 2 starts at 9 + 1 + 2 * 9 = 28, so its aid number is word 28 and its segment
        // word 29.
        const int32_t at = layout.header + 1 + n * layout.entry;
        if (HGETI1(list, at + kNumberOffset) == aid_number) return HGETI1(list, at + kSegmentOffset);
    }
    return 0;
}

}  // namespace

AidLists& aid_lists() {
    static AidLists record;
    return record;
}

AidSettings& aid_settings() {
    static AidSettings record;
    return record;
}

void AIDINI() {
    const Trace trace("aids/AIDINI");
    AidLists& lists = aid_lists();
    // The area is created only while its handle is 0, so a repeated start keeps the existing area.
    if (lists.area == 0) {
        HCRTAR(" ", lists.area);
        if (lists.area != 0) HTAGAR(lists.area, "Construction aids");
    }
    for (std::size_t kind = 0; kind < lists.lists.size(); ++kind) {
        int32_t& list = lists.lists[kind];
        // A list that still exists is reused. The test for 0 comes first, so HQEXST is not asked
        // about a list that was never made.
        if (list == 0 || !HQEXST(list)) HCRTEL(lists.area, 0, 0, list);
        // Cutting the list to its header drops old entries, and the count must be zeroed with it
        // or later scans would read entries that are gone.
        HLENIR(list, kAidListLayouts[kind].header);
        HPUTI1(list, kCountWord, 0);
    }
    AxesRecord& axes = axes_record();
    axes.position = {0.0F, 0.0F, 0.0F};
    axes.on = false;
    aid_settings() = AidSettings{};
}

int32_t open_aid_segment(AidKind kind, int32_t aid_number, bool& created) {
    created = false;
    const int32_t shared = segment_of_number(kind, aid_number);
    // The recorded segment may have been deleted since, so it is checked before it is opened. If
    // it is gone, a new one is defined below.
    if (shared != 0 && pelvane::GLXIST({shared, 0}) == 1) {
        pelvane::GLGOTO({shared, 0});
        return shared;
    }
    const pelvane::SegmentName group{aid_layout(kind).group, 0};
    if (pelvane::GLXIST(group) != 1) return 0;
    // The group has to be the open segment before GLDFSG, because the new segment is defined as a
    // child of it.
    pelvane::GLGOTO(group);
    const int32_t segment = css_next_segment_number();
    pelvane::GLDFSG(pelvane::kChildSegment, {segment, 0});
    created = true;
    return segment;
}

void append_aid_entry(AidKind kind, const AidEntry& entry) {
    const AidListLayout& layout = aid_layout(kind);
    const int32_t list = list_of(kind);
    const int32_t count = HGETI1(list, kCountWord);
    const std::span<const int32_t> words = entry.all();
    // The entry must fit the kind's stride, or it would run into the next slot. A shorter one is
    // fine: a text with a 40-word expression writes 45 words, and the next entry still starts 1005
    // words on.
    HPUTIA(list, layout.header + 1 + count * layout.entry, words, static_cast<int32_t>(words.size()));
    // The count goes up last, once the entry's words are in place.
    HPUTI1(list, kCountWord, count + 1);
}

bool AIDSGD(int32_t aid_number, int32_t list, int32_t count_word, int32_t first_entry_word, int32_t number_offset,
            int32_t segment_offset, int32_t entry_size) {
    const Trace trace("aids/AIDSGD");
    bool found = false;
    int32_t count = HGETI1(list, count_word);
    int32_t n = 0;
    // The index moves on only past entries that stay. A removal pulls the next entry into the same
    // place, so n must be tested again.
    while (n < count) {
        const int32_t at = first_entry_word + n * entry_size;
        if (HGETI1(list, at + number_offset) != aid_number) {
            ++n;
            continue;
        }
        const int32_t segment = HGETI1(list, at + segment_offset);
        if (segment != 0) {
            found = true;
            // Several entries may name one segment. The first match deletes it, and the existence
            // test keeps the others from deleting it again.
            if (pelvane::GLXIST({segment, 0}) == 1) pelvane::GLDELE({segment, 0});
        }
        // The negative size takes the entry's words out of the list. The count is then stored at
        // once, so list and count agree after every removal.
        HEXTIR(list, at, -entry_size);
        --count;
        HPUTI1(list, count_word, count);
    }
    return found;
}

bool delete_aids_by_number(AidKind kind, int32_t aid_number) {
    const AidListLayout& layout = aid_layout(kind);
    return AIDSGD(aid_number, list_of(kind), kCountWord, layout.header + 1, kNumberOffset, kSegmentOffset,
                  layout.entry);
}

void AIDDSP(int32_t group, int32_t count_word, int32_t first_entry_word, int32_t list) {
    const Trace trace("aids/AIDDSP");
    const pelvane::SegmentName segment{group, 0};
    if (pelvane::GLXIST(segment) == 1) pelvane::GLDELE(segment);
    // The group is defined again only under an existing aids segment; open_aid_segment needs it
    // there to take new aids.
    if (pelvane::GLXIST(kAidsSegment) == 1) {
        pelvane::GLGOTO(kAidsSegment);
        pelvane::GLDFSG(pelvane::kChildSegment, segment);
    }
    // The word before the first entry is the last of the header, so for lines the list is cut to
    // 10 - 1 = 9 words.
    HLENIR(list, first_entry_word - 1);
    HPUTI1(list, count_word, 0);
}

void delete_aids_of_kind(AidKind kind) {
    const AidListLayout& layout = aid_layout(kind);
    AIDDSP(layout.group, kCountWord, layout.header + 1, list_of(kind));
}

void AIDDEL() {
    const Trace trace("aids/AIDDEL");
    for (int32_t kind = 0; kind < kAidKinds; ++kind) delete_aids_of_kind(static_cast<AidKind>(kind));
}

}  // namespace krv
