// The helpers of the store's handlers.
#include "graphics/kernel/store/store_common.h"

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// A climb longer than this has met a cycle, which no tree of the store holds.
constexpr int32_t kDeepestTree = 16'777'216;

}  // namespace

// The one state that all handlers share, built on first use. Callers get a reference, so a change
// made by one is seen by the next.
PictureStoreState& picture_store() {
    static PictureStoreState state;
    return state;
}

// Only the handles are zeroed; no element is released here.
void picture_store_closed() { picture_store() = PictureStoreState{}; }

void store_error(int32_t code, int32_t severity) { GKERR(code, severity, "CPS"); }

bool store_failed(int32_t code, int32_t severity) {
    store_error(code, severity);
    return false;
}

void pass_on(int32_t klass, int32_t function, std::span<int32_t> ints, std::span<float> reals) {
    GKWSM(kTargetCallbackSlot, klass, function, ints, reals);
}

// The type is asked only of a handle that is positive and known to exist.
bool is_segment(int32_t element) { return element > 0 && HQEXST(element) && HQTYPE(element) == kSegmentType; }

// The answer can still be 0 or less when no segment is open, so callers have to check it before
// use.
int32_t segment_argument(std::span<int32_t> ints, int32_t k) {
    int32_t& segment = arg(ints, k);
    if (segment <= 0) segment = picture_store().open_segment;
    return segment;
}

// Passes through any number of nested segments. An owner that is neither segment nor picture ends
// the climb with 0, so a picture element handed in, whose own type is not looked at, does not
// answer itself.
int32_t picture_above(int32_t segment) {
    int32_t element = segment;
    for (int32_t steps = 0; steps < kDeepestTree; ++steps) {
        int32_t owner = 0;
        if (!kernel_tree_step(element, kOwner, owner)) return 0;
        if (HQTYPE(owner) == kPictureType) return owner;
        if (HQTYPE(owner) != kSegmentType) return 0;
        element = owner;
    }
    return 0;
}

// With 9 owned by 7 and 7 owned by 4, a climb from 9 with stop 7 meets 7 but not 4, because wanted
// is compared before stop. A stop of 0 is never met, so the climb then goes on to the root.
bool climb_meets(int32_t from, int32_t stop, int32_t wanted) {
    for (int32_t e = from, steps = 0; e != 0 && steps < kDeepestTree; ++steps) {
        if (e == wanted) return true;
        if (e == stop) return false;
        int32_t owner = 0;
        if (!kernel_tree_step(e, kOwner, owner)) return false;
        e = owner;
    }
    return false;
}

void for_each_picture(const std::function<bool(int32_t picture)>& visit) {
    const int32_t table = picture_store().picture_table;
    if (!HQEXST(table)) return;
    int32_t picture = 0;
    if (!kernel_tree_step(table, kFirstChild, picture)) return;
    for (;;) {
        if (!visit(picture)) return;
        // The sibling is looked up after the visit, so a visit that answers true must leave its
        // picture linked in the tree.
        int32_t next = 0;
        if (!kernel_tree_step(picture, kNextSibling, next)) return;
        picture = next;
    }
}

// Each record starts with its length, followed by the two name words and the segment. For a record
// at position 1 these are words[0] to words[3]. The first match in tree order wins, and the two
// output pointers are left untouched when there is none.
int32_t find_master(int32_t first, int32_t second, int32_t* picture_out, int32_t* position_out) {
    int32_t found = 0;
    for_each_picture([&](int32_t picture) {
        const std::span<const int32_t> words = HQIXIR(picture);
        const auto n = static_cast<int64_t>(words.size());
        for (int64_t at = 1; at + kMasterRecordWords - 1 <= n;) {
            const int32_t length = words[static_cast<std::size_t>(at - 1)];
            // A length of 0 would loop forever and one past the end would read outside the
            // element. Either ends the scan of this picture only; the next picture is still
            // searched.
            if (length < 1 || at - 1 + length > n) break;
            if (length >= kMasterRecordWords && words[static_cast<std::size_t>(at)] == first &&
                words[static_cast<std::size_t>(at + 1)] == second) {
                found = words[static_cast<std::size_t>(at + 2)];
                if (picture_out != nullptr) *picture_out = picture;
                if (position_out != nullptr) *position_out = static_cast<int32_t>(at);
                return false;
            }
            // Records too short for a master are stepped over by their own length.
            at += length;
        }
        return true;
    });
    return found;
}

bool store_has_pictures() {
    bool any = false;
    for_each_picture([&](int32_t) {
        any = true;
        return false;
    });
    return any;
}

// Searches on word 1 of the records, the picture number, while picture_number_of searches on word
// 2, the picture's handle.
int32_t picture_record(int32_t number) {
    int32_t position = 0;
    GKRFND(picture_store().picture_table, 0, 1, number, position);
    return position;
}

int32_t picture_number_of(int32_t picture) {
    int32_t position = 0;
    // Handle 0 is refused before the search, as it stands for no picture.
    if (picture == 0 || !GKRFND(picture_store().picture_table, 0, 2, picture, position)) return 0;
    return element_word(picture_store().picture_table, position + 1);
}

// The header length is read from the segment itself, so its header word must be in place before
// this call. Group and element are taken as given, without a check.
void open_segment_at(int32_t segment, int32_t group, int32_t element) {
    PictureStoreState& s = picture_store();
    s.open_segment = segment;
    s.header_length = segment_header_length(segment);
    s.current_group = group;
    s.current_element = element;
}

// The current picture stays as it is; only the position inside it is dropped.
void close_open_segment() {
    PictureStoreState& s = picture_store();
    s.open_segment = 0;
    s.header_length = 0;
    s.current_group = 0;
    s.current_element = 0;
}

// Call this after changing a segment's header. The current group is counted from the end of the
// header, so a stale length would make the position point at the wrong words. Other segments than
// the open one need nothing.
void follow_header_length(int32_t segment) {
    PictureStoreState& s = picture_store();
    if (segment == s.open_segment) s.header_length = segment_header_length(segment);
}

int32_t element_word(int32_t element, int32_t index) { return HGETI1(element, index); }
void set_element_word(int32_t element, int32_t index, int32_t value) { HPUTI1(element, index, value); }

}  // namespace krv
