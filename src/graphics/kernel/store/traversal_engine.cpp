// GKTRAV: the walk of the picture store in tree order, one element, group
// and record at a time, following instances into their master segments.
// Each instance entered saves where its instancing element goes on in ten
// words of the resume stack, so nesting costs no machine stack.
#include <algorithm>
#include <array>
#include <bit>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store.h"
#include "graphics/kernel/store/picture_traversal.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The field count of Walk. A field added there needs a larger count here and a place in both
// saved() and restored(), since on_walked_path() and run() cut the resume stack into slices of
// this size.
constexpr int32_t kResumeWords = 10;
constexpr int32_t kUnresolved = '%';
constexpr int32_t kRecursive = '$';
constexpr int32_t kInstanced = 9;
constexpr int32_t kWalkGroupClass = 15;
constexpr int32_t kWalkAreaClass = 24;

// The event characters of the primitive classes 1 to 9 (6, the instance, is
// resolved instead).
constexpr std::array<int32_t, 10> kPrimitiveEvents{0, '=', '>', '?', '@', 'A', 'F', 'B', 'C', 'D'};

// The state of the loop in run(). An element goes from kEnter to kRecords and, in mode 1, on to
// kTree, which leads to the kEnter of another element or to kDone. A refused element skips
// kRecords. The phase is saved on the resume stack as a plain integer.
enum Phase : int32_t { kEnter = 1, kRecords, kTree, kDone };

// One walk: the outer one, or that of an instance entered.
struct Walk {
    // The root of this walk. step_tree() ends the walk on coming back to it, so neither its
    // siblings nor its owner are visited.
    int32_t start = 0;
    // Mode 1 goes on into the children after the records; with another mode the walk is done once
    // the records are.
    int32_t mode = 1;
    int32_t element = 0;
    int32_t word = 0;         // the next record to visit
    int32_t end = 0;          // one past the last word to visit
    int32_t group_end = 0;    // one past the open group, 0 when none is open
    int32_t group_header = 0;
    int32_t phase = kEnter;
    int32_t link = 0;         // the link code of the element to enter
    int32_t skipped = 0;      // the element's attributes refused it

    std::array<int32_t, kResumeWords> saved() const {
        return {start, mode, element, word, end, group_end, group_header, phase, link, skipped};
    }
    // Reads the fields in the order saved() wrote them; w must hold at least kResumeWords words.
    static Walk restored(std::span<const int32_t> w) {
        return {w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]};
    }
};

// first is an index from 0, while the word positions held in a Walk count from 1. Reals beyond the
// end of words stay 0.
std::array<float, 6> reals_at(std::span<const int32_t> words, std::size_t first) {
    std::array<float, 6> r{};
    for (std::size_t i = 0; i < 6 && first + i < words.size(); ++i) r[i] = std::bit_cast<float>(words[first + i]);
    return r;
}

class Walker {
public:
    // Creates the two stacks when they do not exist and notes their lengths. The walk works only
    // above these bases, so a walker made by a visitor during another walk stacks on top of the
    // outer one's entries.
    explicit Walker(const TraversalVisitor& visitor) : visitor_(visitor) {
        PictureStoreState& s = picture_store();
        const int32_t area = kernel_state().area;
        if (!HQEXST(s.resume_stack)) HCRTEL(area, 0, 0, s.resume_stack);
        if (!HQEXST(s.instance_stack)) HCRTEL(area, 0, 0, s.instance_stack);
        resume_ = s.resume_stack;
        instances_ = s.instance_stack;
        resume_base_ = HQLNIR(resume_);
        instance_base_ = HQLNIR(instances_);
    }
    // The stacks are as they were found, whatever ended the walk.
    ~Walker() {
        if (HQEXST(resume_)) HLENIR(resume_, resume_base_);
        if (HQEXST(instances_)) HLENIR(instances_, instance_base_);
    }
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    // Runs a walk to its end; answers whether its first element was entered.
    bool run(Walk walk);

private:
    void report(int32_t event, std::span<int32_t> ints, std::span<const float> reals = {}) {
        visitor_(event, ints, reals);
    }
    // I, K and L of an element; false when the visitor refused it.
    bool enter(int32_t element, int32_t link);
    void step_records(Walk& w);
    void step_tree(Walk& w);
    // An instance record at a word: resolved, reported, perhaps entered.
    bool instance(Walk& w, std::span<const int32_t> record);
    bool on_walked_path(const Walk& w, int32_t master) const;
    void close_group(Walk& w);

    // Held by reference, so the visitor must outlive the walker.
    const TraversalVisitor& visitor_;
    int32_t resume_ = 0;
    int32_t instances_ = 0;
    int32_t resume_base_ = 0;
    int32_t instance_base_ = 0;
    std::array<int32_t, 3> last_entered_{};
    bool first_entered_ = false;
    bool first_seen_ = false;
};

// Reports I, then K for the attributes whose flags call for it, then L when the element has a
// transform. The visitor answers a K by leaving the first integer alone or setting it to 0. Only
// attributes 1, 4 and 5 can refuse the element this way; the answers for 2 and 3 are ignored.
bool Walker::enter(int32_t element, int32_t link) {
    const std::span<const int32_t> words = HQIXIR(element);
    const int32_t header = words.empty() ? 0 : words[0];
    last_entered_ = {element, link, 0};
    std::array<int32_t, 3> ints = last_entered_;
    report('I', ints);
    auto attribute = [&](int32_t which, int32_t value) {
        std::array<int32_t, 3> a{element, which, value};
        report('K', a);
        return a[0] != 0;
    };
    if ((header & segment_flag::kVisible) == 0 && !attribute(1, 0)) return false;
    if ((header & segment_flag::kErasable) != 0 && !attribute(4, 1)) return false;
    if ((header & segment_flag::kBlanking) != 0 && !attribute(5, 1)) return false;
    if ((header & segment_flag::kDetectable) == 0) attribute(2, 0);
    if ((header & segment_flag::kHighlighted) != 0) attribute(3, 1);
    if ((header & segment_flag::kTransform) != 0) {
        std::array<int32_t, 3> l{element, link, 0};
        // The words are looked up afresh instead of through the span taken above, because the
        // visitor has run since then.
        const std::array<float, 6> t = reals_at(HQIXIR(element), 1);
        report('L', l, t);
    }
    return true;
}

// Reports P with the same three integers as the group's O, read again from its header word. It
// does nothing when no group is open, so callers need not test first.
void Walker::close_group(Walk& w) {
    if (w.group_end == 0) return;
    const int32_t header = element_word(w.element, w.group_header);
    const bool area = header_class(header) >= kWalkAreaClass;
    std::array<int32_t, 3> ints{number_field(header), area ? 2 : 1, area ? (header >> 22) & 0xFF : 0};
    report('P', ints);
    w.group_end = 0;
}

// Tells whether entering the master would loop. It climbs from the current element to the root of
// its walk, then does the same for each walk this walker has suspended. An entered instance has
// its master as root, so a segment that instances itself is found on the first climb.
bool Walker::on_walked_path(const Walk& w, int32_t master) const {
    auto climbs_to = [master](int32_t from, int32_t stop) { return climb_meets(from, stop, master); };
    if (climbs_to(w.element, w.start)) return true;
    const std::span<const int32_t> saved = HQIXIR(resume_);
    for (std::size_t at = static_cast<std::size_t>(resume_base_); at + kResumeWords <= saved.size();
         at += kResumeWords) {
        const Walk outer = Walk::restored(saved.subspan(at, kResumeWords));
        if (climbs_to(outer.element, outer.start)) return true;
    }
    return false;
}

// Returns true when w has been replaced by the walk of the master. In the other cases w is
// untouched, and since step_records() has already moved past the record, the walk goes on behind
// it.
bool Walker::instance(Walk& w, std::span<const int32_t> record) {
    if (record.size() < static_cast<std::size_t>(kInstanceLength)) return false;
    int32_t holder = 0;
    const int32_t master = find_master(record[1], record[2], &holder);
    if (master == 0 || !is_segment(master)) {
        store_error(kUnresolved, kKernelWarning);
        return false;
    }
    if (on_walked_path(w, master)) {
        store_error(kRecursive, kKernelWarning);
        return false;
    }
    std::array<int32_t, 3> ints{1, holder, master};
    const std::array<float, 6> t = reals_at(record, 3);
    report('F', ints, t);
    // The visitor declines to enter the instance by setting the first integer to 0.
    if (ints[0] != 0) return false;
    // w.word already points behind the instance record and the phase is kRecords, so the restored
    // walk takes up the next record. An open group is saved with it and gets its P later.
    const std::array<int32_t, kResumeWords> saved = w.saved();
    HPUTIA(resume_, HQLNIR(resume_) + 1, saved, kResumeWords);
    HPUTI1(instances_, HQLNIR(instances_) + 1, master);
    w = Walk{master, 1, master, 0, 0, 0, 0, kEnter, kInstanced, 0};
    return true;
}

// Handles one step per call: closing a group, ending the element or visiting one record. The group
// is tested first, so its P comes before anything that follows the group.
void Walker::step_records(Walk& w) {
    if (w.group_end != 0 && w.word >= w.group_end) return close_group(w);
    const std::span<const int32_t> words = HQIXIR(w.element);
    const auto n = static_cast<int32_t>(words.size());
    // The length is read at each step and limits the end, so a range reaching past the segment
    // stops at its last word.
    const int32_t end = std::min(w.end, n + 1);
    if (w.word >= end || w.word < 1) {
        close_group(w);
        w.phase = w.mode == 1 ? kTree : kDone;
        return;
    }
    const int32_t header = words[static_cast<std::size_t>(w.word - 1)];
    // The sum below is taken in 64 bits so that a huge length cannot overflow. With n = 20 and a
    // record at word 18, length 3 gives 17 + 3 = 20 and passes, while length 4 gives 21 and stops.
    const int32_t length = record_length(header);
    // A damaged length ends the element's records.
    if (length < 1 || int64_t{w.word} - 1 + length > n) {
        w.word = end;
        return;
    }
    if (header_class(header) >= kWalkGroupClass) {
        close_group(w);
        const bool area = header_class(header) >= kWalkAreaClass;
        std::array<int32_t, 3> ints{number_field(header), area ? 2 : 1, area ? (header >> 22) & 0xFF : 0};
        report('O', ints);
        // The group's length spans its contents, but only the header word is stepped over, so the
        // records inside are visited one by one. A group at word 5 with length 12 has group_end 17
        // and its first record at word 6. Groups do not nest: a new one closes the one still open.
        w.group_header = w.word;
        w.group_end = w.word + length;
        w.word += 1;
        return;
    }
    const int32_t klass = record_class(header);
    const int32_t at = w.word;
    // Moved on before anything is reported, since instance() saves w as it stands here.
    w.word += length;
    if (klass == kInstanceClass) {
        instance(w, words.subspan(static_cast<std::size_t>(at - 1), static_cast<std::size_t>(length)));
        return;
    }
    if (klass < kTextClass || klass > kBlankingPolyconicClass) return;
    const bool text = klass == kTextClass;
    // The number, the element, the word where the data begin and their count. For a record other
    // than text at word 10 with length 4 this gives word 11 and 3 words.
    std::array<int32_t, 4> ints{number_field(header), w.element, at + (text ? kTextRecordWords : 1),
                                length - (text ? kTextRecordWords : 1)};
    if (text) {
        const std::array<float, 6> placement = reals_at(words, static_cast<std::size_t>(at + 4));
        report('=', ints, placement);
    } else {
        report(kPrimitiveEvents[static_cast<std::size_t>(klass)], ints);
    }
}

void Walker::step_tree(Walk& w) {
    int32_t next = 0;
    // A refused element hides its children, but its siblings are still visited.
    if (w.skipped == 0 && kernel_tree_step(w.element, kFirstChild, next) && is_segment(next)) {
        w.element = next;
        w.link = kFirstChild;
        w.phase = kEnter;
        return;
    }
    for (;;) {
        // Tested before the sibling step, otherwise the walk would run on into the elements beside
        // its root.
        if (w.element == w.start) {
            w.phase = kDone;
            return;
        }
        if (kernel_tree_step(w.element, kNextSibling, next) && is_segment(next)) {
            w.element = next;
            w.link = kNextSibling;
            w.phase = kEnter;
            return;
        }
        int32_t owner = 0;
        if (!kernel_tree_step(w.element, kOwner, owner)) {
            store_error(store_code::kBrokenTree, kKernelFatal);
            w.phase = kDone;
            return;
        }
        // The loop continues with the owner's sibling and does not look at its children again, as
        // they have just been walked.
        w.element = owner;
        std::array<int32_t, 3> ints = last_entered_;
        report('J', ints);
    }
}

bool Walker::run(Walk walk) {
    Walk w = walk;
    for (;;) {
        switch (w.phase) {
            case kEnter: {
                const bool entered = enter(w.element, w.link);
                // Only the first element entered sets the answer of run(); refusals further down
                // do not change it.
                if (!first_seen_) {
                    first_seen_ = true;
                    first_entered_ = entered;
                }
                w.skipped = entered ? 0 : 1;
                if (!entered) {
                    w.phase = w.mode == 1 ? kTree : kDone;
                    break;
                }
                // Positions count from 1, so the first record is the word after the header and end
                // is one past the last word.
                w.word = segment_header_length(w.element) + 1;
                w.end = HQLNIR(w.element) + 1;
                w.group_end = 0;
                w.phase = kRecords;
                break;
            }
            case kRecords:
                step_records(w);
                break;
            case kTree:
                step_tree(w);
                break;
            default: {
                // A walk done: back in the element that instanced it, or the end.
                const int32_t depth = HQLNIR(resume_);
                // Nothing of this walker's is left on the stack. With base 10, depth 20 still
                // holds one walk in words 11 to 20, and depth 10 ends the run.
                if (depth - kResumeWords < resume_base_) return first_entered_;
                std::array<int32_t, kResumeWords> saved{};
                HGETIA(resume_, depth - kResumeWords + 1, saved, kResumeWords);
                HLENIR(resume_, depth - kResumeWords);
                HLENIR(instances_, std::max(HQLNIR(instances_) - 1, instance_base_));
                std::array<int32_t, 3> ints = last_entered_;
                report('J', ints);
                w = Walk::restored(saved);
                break;
            }
        }
    }
}

}  // namespace

void GKTRAV(const TraversalVisitor& visitor, int32_t mode, std::span<const int32_t> arguments) {
    // Arguments left out read as 0.
    auto argument = [&](std::size_t i) { return i < arguments.size() ? arguments[i] : 0; };
    const int32_t element = argument(0);
    Walker walker(visitor);
    switch (mode) {
        case 1:
        // Mode 1 walks the element and the tree below it, mode 2 the element and its records only.
        // The second argument is the link code reported with I.
        case 2:
            if (!is_segment(element)) return;
            walker.run(Walk{element, mode, element, 0, 0, 0, 0, kEnter, argument(1), 0});
            return;
        case 3: {
            if (!is_segment(element)) return;
            const int32_t word = argument(1);
            if (word < 1 || word > HQLNIR(element)) return;
            const int32_t length = record_length(element_word(element, word));
            walker.run(Walk{element, 3, element, word, word + std::max(length, 1), 0, 0, kRecords, 0, 0});
            return;
        }
        case 4: {
            if (!is_segment(element) || argument(1) > argument(2)) return;
            // The last argument is the word where the last record starts, not where it ends: a
            // record is visited whole if it starts inside the range.
            walker.run(Walk{element, 4, element, argument(1), argument(2) + 1, 0, 0, kRecords, 0, 0});
            return;
        }
        default:
            return;
    }
}

// The children of a picture element in order: the walk stands on the
// picture without reporting it.
void walk_picture_element(const TraversalVisitor& visitor, int32_t picture) {
    Walker walker(visitor);
    // Starting in kTree with the picture as root leads straight to its first child, and the climb
    // back to the picture ends the walk.
    walker.run(Walk{picture, 1, picture, 0, 0, 0, 0, kTree, 0, 0});
}

bool walk_entering(const TraversalVisitor& visitor, int32_t element, int32_t link) {
    if (!is_segment(element)) return false;
    Walker walker(visitor);
    return walker.run(Walk{element, 2, element, 0, 0, 0, 0, kEnter, link, 0});
}

}  // namespace krv
