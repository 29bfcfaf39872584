// GKCPS3 class 4: edits of existing segments and groups. Every change is
// announced to the workstations just before and just after it is made.
#include <algorithm>
#include <bit>
#include <vector>

#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "graphics/kernel/store/store_edits.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Checked by GKCPS3 and sent along with the announcements as their class.
constexpr int32_t kClass = 4;
// The top two bits of a special group's header tell the forms apart: 11 for an area, 10 for an
// outline. Either one makes the header word negative.
constexpr int32_t kAreaForm = static_cast<int32_t>(0xC0000000u);
constexpr int32_t kOutlineForm = static_cast<int32_t>(0x80000000u);
constexpr int32_t kKeptBits = 0x3FFFFF;  // length and the low 8 bits of the number

// The announcements around one change.
class Announcement {
public:
    // The first announcement goes out here, so an edit builds this object only after its checks
    // have passed, and a refused edit announces nothing. The spans are views of the caller's
    // arrays, which must outlive the object.
    Announcement(int32_t function, std::span<int32_t> ints, std::span<float> reals)
        : function_(function), ints_(ints), reals_(reals) {
        pass_on(kClass, function_, ints_, reals_);
    }
    // The second announcement goes out when the edit's scope ends. Header lengths and the current
    // position therefore have to be put right before the return, not after the edit function has
    // ended.
    ~Announcement() { pass_on(kClass, function_, ints_, reals_); }
    // A copy would send a closing announcement of its own.
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

private:
    int32_t function_;
    std::span<int32_t> ints_;
    std::span<float> reals_;
};

// The segments of a subtree, the top first, depth first.
std::vector<int32_t> subtree(int32_t top) {
    std::vector<int32_t> segments;
    // Segments still to be visited, the next one at the back. With A owning B and C, and B owning
    // D, the stack runs A; C B; C D; C, which gives the order A, B, D, C.
    std::vector<int32_t> due{top};
    while (!due.empty()) {
        const int32_t segment = due.back();
        due.pop_back();
        segments.push_back(segment);
        std::vector<int32_t> children;
        int32_t child = 0;
        for (bool more = kernel_tree_step(segment, kFirstChild, child); more;
             more = kernel_tree_step(child, kNextSibling, child)) {
            // Children of other types are left out with all that is below them, but the walk over
            // siblings still goes on past them.
            if (HQTYPE(child) == kSegmentType) children.push_back(child);
        }
        // Pushed in reverse so that the first child is popped first.
        due.insert(due.end(), children.rbegin(), children.rend());
    }
    return segments;
}

// The group position before the one at a position, 0 when it is the first.
int32_t group_before(int32_t segment, int32_t position) {
    // Group positions count from the word after the segment header, so the group at position p has
    // its header word at header + p.
    const int32_t header = segment_header_length(segment);
    const int32_t n = HQLNIR(segment);
    int32_t previous = 0;
    // Walks from group to group by record length. With groups of 4 and 3 words at positions 1 and
    // 5, position 5 answers 1 and position 1 answers 0.
    for (int32_t p = 1; p < position && header + p <= n;) {
        const int32_t length = record_length(element_word(segment, header + p));
        // A length below 1 would keep the walk on the same word for ever.
        if (length < 1) break;
        previous = p;
        p += length;
    }
    return previous;
}

// The current position remembered by group number and ordinal, and found again.
struct RememberedPosition {
    // False when there is nothing to restore, in which case find_again leaves the store's state
    // alone.
    bool kept = false;
    int32_t number = 0;
    int32_t ordinal = 0;
};

// Word positions shift when records before them are inserted or removed, while the group number
// and element ordinal do not depend on them. Call this before the edit, while the current position
// still points at valid headers.
RememberedPosition remember(int32_t segment) {
    const PictureStoreState& s = picture_store();
    RememberedPosition r;
    if (segment != s.open_segment) return r;
    r.kept = true;
    r.number = s.current_group == 0 ? 0 : number_field(element_word(segment, s.header_length + s.current_group));
    r.ordinal = s.current_element == 0 ? 0 : element_ordinal(segment, s.current_group, s.current_element);
    return r;
}

// Turns the remembered number and ordinal back into positions after the edit. A group or element
// that cannot be found becomes 0, which means no current one.
void find_again(int32_t segment, const RememberedPosition& r) {
    if (!r.kept) return;
    PictureStoreState& s = picture_store();
    // Renewed first, since other edits add this stored length to the current group to reach its
    // header word.
    s.header_length = segment_header_length(segment);
    const int32_t group = std::max(find_group(segment, r.number), 0);
    s.current_group = group;
    s.current_element = std::max(find_element(segment, group, r.ordinal), 0);
}

// Deletes at one of three levels. Without a group number (argument 2 not above 0) the segment goes
// with its whole subtree, without an element ordinal (argument 3) the group goes, and otherwise
// one element. Each level makes its checks before its announcement, so a refusal leaves the store
// as it was.
bool delete_entity(std::span<int32_t> ints, std::span<float> reals) {
    PictureStoreState& s = picture_store();
    const int32_t segment = arg(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment);
    if (arg(ints, 2) <= 0) {
        const std::vector<int32_t> segments = subtree(segment);
        const int32_t picture = picture_above(segment);
        std::vector<int32_t> masters;
        for (const int32_t one : segments) {
            if ((element_word(one, 1) & segment_flag::kMaster) == 0) continue;
            int32_t position = 0;
            // Each master in the subtree must have its record in the picture. This is settled for
            // all of them before the first record is removed, so a broken tree cannot stop the
            // deletion half way.
            if (picture == 0 || !GKRFND(picture, 0, 3, one, position)) {
                return store_failed(store_code::kBrokenTree, kKernelInvalid);
            }
            masters.push_back(one);
        }
        // The subtree list, the open segment's place in it and the owner are all taken now,
        // because the tree can no longer be asked about the segment once it is deleted.
        const bool open_inside = std::find(segments.begin(), segments.end(), s.open_segment) != segments.end();
        int32_t owner = 0;
        kernel_tree_step(segment, kOwner, owner);
        const Announcement announcement(42, ints, reals);
        for (const int32_t master : masters) {
            int32_t position = 0;
            // Looked up again for each master, since removing one record moves the ones after it
            // and would make positions from the first pass stale.
            if (GKRFND(picture, 0, 3, master, position)) HEXTIR(picture, position, -kMasterRecordWords);
        }
        HDLTEL(segment);
        if (open_inside) {
            // When the open segment is deleted too, the owner of the deleted top is opened in its
            // place, provided it is a segment and not the picture itself. Otherwise no segment
            // stays open.
            if (owner != 0 && owner != s.current_picture && is_segment(owner)) {
                open_segment_at(owner, 0, 0);
            } else {
                close_open_segment();
            }
        }
        return true;
    }
    const int32_t group = find_group(segment, arg(ints, 2));
    if (group < 1) return store_failed(store_code::kNoGroup);
    const int32_t group_index = segment_header_length(segment) + group;
    const int32_t group_length = record_length(element_word(segment, group_index));
    const bool in_open = segment == s.open_segment;
    if (arg(ints, 3) <= 0) {
        RememberedPosition r;
        // Only a group at or before the current one affects the current position; removing a later
        // group moves nothing that the state points at.
        if (in_open && group <= s.current_group) {
            r = remember(segment);
            // The current group itself is going, so the position falls back to the group before
            // it, or to number 0 when it was the first. This has to be read before the words are
            // removed.
            if (group == s.current_group) {
                const int32_t before = group_before(segment, group);
                r.number = before == 0 ? 0 : number_field(element_word(segment, s.header_length + before));
                r.ordinal = -1;
            }
        }
        const Announcement announcement(42, ints, reals);
        HEXTIR(segment, group_index, -group_length);
        find_again(segment, r);
        return true;
    }
    const int32_t offset = find_element(segment, group, arg(ints, 3));
    if (offset < 1) return store_failed(store_code::kNoElement);
    const int32_t length = record_length(element_word(segment, group_index + offset));
    RememberedPosition r;
    if (in_open && group <= s.current_group) {
        r = remember(segment);
        // An element removed before the current one lowers its ordinal by one: with the third
        // current, deleting the first leaves the same record as the second. Deleting the current
        // element makes the one before it current.
        if (group == s.current_group && offset <= s.current_element) --r.ordinal;
    }
    const Announcement announcement(42, ints, reals);
    HEXTIR(segment, group_index + offset, -length);
    // A group's length covers its header word and all its elements. If it were left unchanged,
    // walks that step by record length would land inside the next group: a group of 12 words
    // losing an element of 4 must say 8.
    set_element_word(segment, group_index, with_length(element_word(segment, group_index), group_length - length));
    find_again(segment, r);
    return true;
}

// Moves a segment with its subtree to a place beside or below the open segment, as the relation
// says. Coming from another picture, it brings its master records along.
bool set_owner(std::span<int32_t> ints, std::span<float> reals) {
    PictureStoreState& s = picture_store();
    if (s.open_segment == 0) return store_failed(store_code::kNotOpen);
    const int32_t segment = arg(ints, 1);
    const int32_t relation = arg(ints, 2);
    if (!is_segment(segment) || relation < kLastSibling || relation > kFirstChild)
        return store_failed(store_code::kNoSegment);
    const int32_t from_picture = picture_above(segment);
    if (from_picture == 0) return store_failed(store_code::kBrokenTree, kKernelInvalid);
    // Listed while the segment still hangs in its old place; the list serves both the check for
    // the open segment and the transfer of master records.
    const std::vector<int32_t> moved = subtree(segment);
    int32_t present_owner = 0;
    kernel_tree_step(segment, kOwner, present_owner);
    int32_t open_owner = 0;
    kernel_tree_step(s.open_segment, kOwner, open_owner);
    bool announce = true;
    if (from_picture == s.current_picture) {
        // The open segment is the anchor of the insertion, so a subtree that holds it would end up
        // attached to itself.
        if (std::find(moved.begin(), moved.end(), s.open_segment) != moved.end())
            return store_failed(store_code::kContainsOpen);
        const bool child_relation = relation == kLastChild || relation == kFirstChild;
        // If the owner stays the same, only the order among siblings changes and the workstations
        // are not told. A child relation compares the present owner with the open segment, a
        // sibling relation with the open segment's owner.
        if ((child_relation && present_owner == s.open_segment) || (!child_relation && present_owner == open_owner)) {
            announce = false;
        }
    }
    // Sent by hand here and again at the end, because the announcement depends on a condition.
    if (announce) pass_on(kClass, 43, ints, reals);
    HRMVEL(segment);
    kernel_tree_insert(segment, s.open_segment, relation);
    // Master records are kept in the picture, not in the segment, so a move between pictures has
    // to carry them over.
    if (from_picture != s.current_picture) {
        for (const int32_t one : moved) {
            int32_t position = 0;
            if ((element_word(one, 1) & segment_flag::kMaster) == 0 || !GKRFND(from_picture, 0, 3, one, position)) {
                continue;
            }
            std::array<int32_t, kMasterRecordWords> record{};
            // Read before it is cut out, then appended behind the last word of the current
            // picture. The position is found afresh for each master, as every removal shifts the
            // records behind it.
            HGETIA(from_picture, position, record, kMasterRecordWords);
            HEXTIR(from_picture, position, -kMasterRecordWords);
            HPUTIA(s.current_picture, HQLNIR(s.current_picture) + 1, record, kMasterRecordWords);
        }
    }
    if (announce) pass_on(kClass, 43, ints, reals);
    return true;
}

// Cuts the segment back to its header, so that its flags, transform and area block stay while all
// its groups go.
bool clear_segment(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment);
    const Announcement announcement(44, ints, reals);
    HLENIR(segment, segment_header_length(segment));
    PictureStoreState& s = picture_store();
    if (segment == s.open_segment) {
        s.current_group = 0;
        s.current_element = 0;
    }
    return true;
}

// Empties a group but keeps its header word, and with it its number and form.
bool clear_group(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment);
    const int32_t group = find_group(segment, arg(ints, 2));
    if (group < 1) return store_failed(store_code::kNoGroup);
    const int32_t index = segment_header_length(segment) + group;
    const int32_t header = element_word(segment, index);
    const int32_t n = record_length(header) - 1;
    // A group of one word is its header alone; it is already empty, so nothing is announced.
    if (n <= 0) return true;
    const Announcement announcement(45, ints, reals);
    HEXTIR(segment, index + 1, -n);
    // The length of 1 counts the header word itself.
    set_element_word(segment, index, with_length(header, 1));
    PictureStoreState& s = picture_store();
    if (segment == s.open_segment) {
        if (group == s.current_group) s.current_element = 0;
        // A later current group moves down by the words removed. Clearing a group of 9 words at
        // position 1 takes out 8, so the group at position 10 is then at 2.
        if (group < s.current_group) s.current_group -= n;
    }
    return true;
}

// Sets or clears one of five flags in the segment's header word, the attribute number 1 to 5
// choosing it from the table. Answers false, without an error code, for an attribute outside that
// range or when the flag already has the value.
bool set_attribute(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment);
    constexpr int32_t kFlags[] = {segment_flag::kVisible, segment_flag::kDetectable, segment_flag::kHighlighted,
                                  segment_flag::kErasable, segment_flag::kBlanking};
    const int32_t attribute = arg(ints, 2);
    const int32_t value = arg(ints, 3);
    if (attribute < 1 || attribute > 5) return false;
    const int32_t flag = kFlags[attribute - 1];
    // Erasable and blanking exclude each other. The test asks GKELAT instead of looking at this
    // segment's own bit, and is needed only when one of the two is being set; clearing cannot
    // cause a conflict.
    if (value != 0 && (attribute == 4 || attribute == 5)) {
        SegmentAttributes effective;
        if (!GKELAT(segment, 2, effective)) return false;
        if ((attribute == 4 && effective.blanking != 0) || (attribute == 5 && effective.erasable != 0)) {
            return store_failed(store_code::kExclusive);
        }
    }
    const int32_t header = element_word(segment, 1);
    const bool set = (header & flag) != 0;
    // Nothing would change, so the workstations are not troubled with an announcement.
    if ((value == 0 && !set) || (value == 1 && set)) return false;
    const Announcement announcement(46, ints, reals);
    set_element_word(segment, 1, value == 0 ? header & ~flag : header | flag);
    return true;
}

// Arguments count from 1, the transform's elements from 0.
KernelTransform transform_of(std::span<float> reals) {
    KernelTransform t{};
    for (int32_t i = 1; i <= 6; ++i) t[static_cast<std::size_t>(i - 1)] = arg(reals, i);
    return t;
}

// Reals lie in the store's integer words by their bit pattern, so 1.0 is the word 0x3F800000. A
// conversion by value would lose the fractions.
KernelTransform words_transform(int32_t element, int32_t at) {
    KernelTransform t{};
    for (int32_t i = 0; i < 6; ++i)
        t[static_cast<std::size_t>(i)] = std::bit_cast<float>(element_word(element, at + i));
    return t;
}

void put_transform(int32_t element, int32_t at, const KernelTransform& t) {
    for (int32_t i = 0; i < 6; ++i)
        set_element_word(element, at + i, std::bit_cast<int32_t>(t[static_cast<std::size_t>(i)]));
}

// Mode 1 removes the transform, 2 replaces it, and 4 and 5 combine it with the given one in the
// two possible orders. Other modes write the held transform back unchanged.
bool set_transform(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment);
    const int32_t mode = arg(ints, 2);
    const KernelTransform given = transform_of(reals);
    const Announcement announcement(47, ints, reals);
    const int32_t header = element_word(segment, 1);
    const bool present = (header & segment_flag::kTransform) != 0;
    if (mode == 1) {
        if (present) {
            // The transform takes words 2 to 7, directly behind the header word. Removing or
            // inserting it moves the rest of the segment by six, so the flag and the header length
            // must change with it.
            HEXTIR(segment, 2, -6);
            set_element_word(segment, 1, with_length(header & ~segment_flag::kTransform, record_length(header) - 6));
        }
    } else if (!present) {
        // With no transform held there is nothing to combine with, so any mode but 1 stores the
        // given one as it is. A header of 9 words becomes 15.
        HEXTIR(segment, 2, 6);
        put_transform(segment, 2, given);
        set_element_word(segment, 1, with_length(header | segment_flag::kTransform, record_length(header) + 6));
    } else {
        const KernelTransform held = words_transform(segment, 2);
        KernelTransform result = held;
        if (mode == 2) result = given;
        if (mode == 4) GKTRCM(held, given, result);
        if (mode == 5) GKTRCM(given, held, result);
        put_transform(segment, 2, result);
    }
    // The store's state keeps a header length of its own, which must not lag behind the one just
    // written.
    follow_header_length(segment);
    return true;
}

bool set_prns(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment);
    const std::span<const int32_t> held = HQIXIR(arg(ints, 4));
    // Copied out of the element first, so that the rewriting below works from a list independent
    // of the store's words.
    const std::vector<int32_t> triples(held.begin(), held.end());
    const int32_t number = arg(ints, 2);
    if (number > 0) {
        const int32_t group = find_group(segment, number);
        if (group < 1) return store_failed(store_code::kNoGroup);
        const int32_t index = segment_header_length(segment) + group;
        // Stays 0 when the whole group is meant; a found element is always at 1 or more.
        int32_t offset = 0;
        if (arg(ints, 3) > 0) {
            offset = find_element(segment, group, arg(ints, 3));
            if (offset < 1) return store_failed(store_code::kNoElement);
        }
        const Announcement announcement(48, ints, reals);
        if (offset > 0) {
            // The end of each range is one past its last word: a record of 7 words at index 20
            // gives 20 and 27.
            rewrite_prns(segment, index + offset, index + offset + record_length(element_word(segment, index + offset)),
                         triples);
        } else {
            rewrite_prns(segment, index, index + record_length(element_word(segment, index)), triples);
        }
        return true;
    }
    const Announcement announcement(48, ints, reals);
    // Without a group number the change covers all groups of the segment and of the segments below
    // it, from the first word behind each header.
    for (const int32_t one : subtree(segment)) {
        rewrite_prns(one, segment_header_length(one) + 1, HQLNIR(one) + 1, triples);
    }
    return true;
}

// One record copied under a transform.
void transform_record(std::span<int32_t> record, const KernelTransform& t) {
    const int32_t klass = record_class(record[0]);
    const std::span<int32_t> data = record.subspan(1);
    auto as_reals = [](std::span<int32_t> words) {
        std::vector<float> reals(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) reals[i] = std::bit_cast<float>(words[i]);
        return reals;
    };
    auto put_reals = [](std::span<int32_t> words, const std::vector<float>& reals) {
        for (std::size_t i = 0; i < words.size(); ++i) words[i] = std::bit_cast<int32_t>(reals[i]);
    };
    switch (klass) {
        case kPolyconicClass:
        case kFilledPolyconicClass:
        case kBlankingPolyconicClass: {
            std::vector<float> reals = as_reals(data);
            GKTRCN(reals, static_cast<int32_t>(reals.size()), t, reals);
            put_reals(data, reals);
            return;
        }
        // An instance carries a transform of its own in data words 2 to 7. It is combined with the
        // copy's transform, and the other words stay.
        case kInstanceClass: {
            if (data.size() < 8) return;
            KernelTransform held{};
            for (std::size_t i = 0; i < 6; ++i) held[i] = std::bit_cast<float>(data[2 + i]);
            GKTRCM(t, held, held);
            for (std::size_t i = 0; i < 6; ++i) data[2 + i] = std::bit_cast<int32_t>(held[i]);
            return;
        }
        case kTextClass: {
            if (data.size() < kTextRecordWords) return;
            KernelPoint origin{std::bit_cast<float>(data[4]), std::bit_cast<float>(data[5])};
            GKTRPT(origin, 2, t, origin);
            // The up vector is a direction, not a point, so it goes through GKTXUP together with
            // the text path instead of being moved like the origin.
            KernelPoint up{std::bit_cast<float>(data[6]), std::bit_cast<float>(data[7])};
            GKTXUP(t, up, unpack_text_attributes(data[10]).path, up);
            data[4] = std::bit_cast<int32_t>(origin[0]);
            data[5] = std::bit_cast<int32_t>(origin[1]);
            data[6] = std::bit_cast<int32_t>(up[0]);
            data[7] = std::bit_cast<int32_t>(up[1]);
            return;
        }
        default: {
            // Other classes are taken as x, y pairs. An odd last word has no partner and is left
            // alone: 7 data words give 7 / 2 * 2 = 6 transformed.
            const std::span<int32_t> points = data.first(data.size() / 2 * 2);
            std::vector<float> reals = as_reals(points);
            GKTRPT(reals, static_cast<int32_t>(reals.size()), t, reals);
            put_reals(points, reals);
            return;
        }
    }
}

// Copies the records of a group, transformed, into the current group behind the current element.
// The last record copied becomes the current element, so a following copy lands after it.
bool copy_group(std::span<int32_t> ints, std::span<float> reals) {
    PictureStoreState& s = picture_store();
    if (s.open_segment == 0) return store_failed(store_code::kNotOpen);
    if (s.current_group == 0) return store_failed(store_code::kNoCurrentGroup);
    const int32_t source = segment_argument(ints, 1);
    if (!is_segment(source)) return store_failed(store_code::kNoSegment);
    const int32_t group = find_group(source, arg(ints, 2));
    if (group < 1) return store_failed(store_code::kNoGroup);
    const int32_t source_index = segment_header_length(source) + group;
    // The source's header word is not copied; its records join the target group under that group's
    // header.
    const int32_t n = record_length(element_word(source, source_index)) - 1;
    if (n <= 0) return true;
    const int32_t target_index = s.header_length + s.current_group;
    const int32_t target_header = element_word(s.open_segment, target_index);
    // Checked before the gap opens: a refused copy leaves the group as it was.
    if (int64_t{record_length(target_header)} + n > kLongestGroup) return store_failed(store_code::kTooLong);
    // The records are read before the gap opens, so a group copied into
    // itself reads its records as they were.
    std::vector<int32_t> records(static_cast<std::size_t>(n));
    HGETIA(source, source_index + 1, records, n);
    const KernelTransform t = transform_of(reals);
    const Announcement announcement(51, ints, reals);
    // Offsets count from the group's header word, so 1 is the first place behind it. Otherwise the
    // gap starts right after the current element's record.
    const int32_t offset =
        s.current_element == 0
            ? 1
            : s.current_element + record_length(element_word(s.open_segment, target_index + s.current_element));
    // The gap opens behind the current group's header, so the group's own position stays valid.
    HEXTIR(s.open_segment, target_index + offset, n);
    set_element_word(s.open_segment, target_index, with_length(target_header, record_length(target_header) + n));
    int32_t last = offset;
    for (int32_t at = 0; at < n;) {
        const std::span<int32_t> record = std::span<int32_t>(records).subspan(static_cast<std::size_t>(at));
        // Held between 1 and the words left, so the loop always advances and no record reaches
        // past the copied words.
        const int32_t length = std::clamp(record_length(record[0]), 1, n - at);
        transform_record(record.first(static_cast<std::size_t>(length)), t);
        // Records of 5 and 3 words put in at offset 1 leave the second at 1 + 5 = 6, which becomes
        // the current element.
        last = offset + at;
        at += length;
    }
    HPUTIA(s.open_segment, target_index + offset, records, n);
    s.current_element = last;
    return true;
}

// Makes a group plain, an area or an outline; form is kAreaForm or kOutlineForm.
// The outline form is class 1's, which tells the workstations nothing.
bool make_special_group(int32_t function, std::span<int32_t> ints, std::span<float> reals, int32_t form) {
    const bool announced = form == kAreaForm;
    PictureStoreState& s = picture_store();
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment);
    int32_t group = 0;
    if (arg(ints, 2) <= 0) {
        // Without a group number the current group is meant, and only the open segment has one.
        if (segment != s.open_segment || s.current_group == 0) return store_failed(store_code::kNoCurrentGroup);
        group = s.current_group;
        // The number found is written back into the caller's arguments, so the announcements name
        // the group and not the empty request.
        arg(ints, 2) = number_field(element_word(segment, s.header_length + group));
    } else {
        group = find_group(segment, arg(ints, 2));
        if (group < 1) return store_failed(store_code::kNoGroup);
    }
    const int32_t index = segment_header_length(segment) + group;
    const int32_t header = element_word(segment, index);
    const bool wanted_area = form == kAreaForm;
    // An area cannot turn directly into an outline, nor the reverse; the group has to be made
    // plain in between.
    if ((wanted_area && outline_group(header)) || (!wanted_area && area_group(header)))
        return store_failed(store_code::kOtherForm);
    const int32_t value = arg(ints, 3);
    int32_t changed = header;
    if (value > 0) {
        // The value goes into bits 22 to 29. Group 5 of 20 words made an area with value 3 gets
        // 0xC0C14014.
        changed = (header & kKeptBits) | form | ((value & 0xFF) << 22);
    } else {
        if (plain_group(header)) return true;
        changed = (header & kKeptBits) | kPlainGroupBase;
    }
    if (announced) pass_on(kClass, function, ints, reals);
    set_element_word(segment, index, changed);
    if (announced) pass_on(kClass, function, ints, reals);
    return true;
}

// Sets, replaces or removes the area block within the segment's header. The block is a length word
// followed by n words read from another element, and with n not above 0 it is removed.
bool make_area(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment);
    const int32_t n = arg(ints, 4);
    const int32_t header = element_word(segment, 1);
    const SegmentBlocks blocks = segment_blocks(segment);
    const int32_t header_length = record_length(header);
    if (n <= 0) {
        if (blocks.area == 0) return true;
        const Announcement announcement(53, ints, reals);
        HEXTIR(segment, blocks.area, -blocks.area_length);
        set_element_word(segment, 1, with_length(header & ~segment_flag::kArea, header_length - blocks.area_length));
        follow_header_length(segment);
        return true;
    }
    const int32_t old_length = blocks.area == 0 ? 0 : blocks.area_length;
    // Computed in 64 bits, so that a very large n is refused instead of overflowing.
    if (int64_t{header_length} - old_length + n + 1 > kLongestGroup) return store_failed(store_code::kTooLong);
    // A new block goes at the end of the header, an existing one is replaced where it stands.
    const int32_t at = blocks.area == 0 ? header_length + 1 : blocks.area;
    std::vector<int32_t> block(static_cast<std::size_t>(n) + 1);
    block[0] = n + 1;
    HGETIA(arg(ints, 2), arg(ints, 3), std::span<int32_t>(block).subspan(1), n);
    const Announcement announcement(53, ints, reals);
    // Only the difference in size is moved. A new block of 7 words over an old one of 5 opens 2
    // words; a shorter one closes up the surplus. The block is then written over the whole
    // stretch.
    HEXTIR(segment, at, n + 1 - old_length);
    HPUTIA(segment, at, block, n + 1);
    set_element_word(segment, 1, with_length(header | segment_flag::kArea, header_length - old_length + n + 1));
    follow_header_length(segment);
    return true;
}

}  // namespace

// Function 13 is only passed along here, because the outline form is not announced.
bool make_outline_group(std::span<int32_t> ints, std::span<float> reals) {
    return make_special_group(13, ints, reals, kOutlineForm);
}

// Entry point of the class: requests for other classes are ignored. The edits' answers are
// dropped, so a caller learns of a refusal only through the error report.
void GKCPS3(int32_t klass, int32_t function, std::span<int32_t> ints, std::span<float> reals) {
    if (klass != kClass) return;
    switch (function) {
        // Accepted without effect, so that they do not fall through to the error for unknown
        // functions.
        case 41:
        case 49:
        case 50:
            return;
        case 42:
            delete_entity(ints, reals);
            return;
        case 43:
            set_owner(ints, reals);
            return;
        case 44:
            clear_segment(ints, reals);
            return;
        case 45:
            clear_group(ints, reals);
            return;
        case 46:
            set_attribute(ints, reals);
            return;
        case 47:
            set_transform(ints, reals);
            return;
        case 48:
            set_prns(ints, reals);
            return;
        case 51:
            copy_group(ints, reals);
            return;
        case 52:
            make_special_group(52, ints, reals, kAreaForm);
            return;
        case 53:
            make_area(ints, reals);
            return;
        default:
            store_error(store_code::kNoFunction, kKernelFails);
            return;
    }
}

}  // namespace krv
