// GKPKWK: the resumable search of one picture for the next element, group
// or primitive that a search block asks for, by group number, primitive
// type, a name in the segments' user data, or a pick position with an
// aperture; instances are followed with the pick test, their transforms
// taking the pick point into the instanced segment's own coordinates.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "graphics/kernel/geometry/conic_spans.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store.h"
#include "graphics/kernel/store/picture_store_helpers.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// One call runs one PickSearch: GKPKST reads the block and places the walk, then walk() goes round
// three phases for an element: testing its records, entering its instances, and stepping through
// the tree. Entering an instance pushes the place to return to on a stack element kept in the
// picture store, and step_tree pops it when the instanced segment is done. A stack longer than at
// the start thus means the walk is inside an instance, where the group, type, name and depth
// limits don't apply. answer() puts the result back into the block, from which the next call
// resumes.
constexpr int32_t kInvalidPosition = '#';
constexpr int32_t kUnresolvedInstance = '%';
constexpr int32_t kRecursiveInstance = '$';
// Four words for the place of the walk (element, level start, word, phase) and six for the level's
// base transform.
constexpr int32_t kPickResumeWords = 10;
// Headers of this class or above open a group: the walk steps one word into the group to reach its
// records, where other records are stepped over by their length.
constexpr int32_t kPickGroupClass = 15;
// A record of this class or above, instances excepted, ends the pick test of its element.
constexpr int32_t kFirstEndingClass = 10;

enum PickPhase : int32_t { kTestRecords = 1, kFollowInstances, kTreeStep };

// Words of the search block (1-based).
namespace block_word {
enum : int32_t {
    kPicture = 1,
    kStart,
    kBudget,
    kElement,
    kGroup,
    kIndex,
    kGroupFilter,
    kTypeFilter,
    kPickFlag,
    kNameLength,
    kNameOffset,
    kNameElement,
};
}

float dot_of(const KernelPoint& a, const KernelPoint& b) { return a[0] * b[0] + a[1] * b[1]; }
float cross_of(const KernelPoint& a, const KernelPoint& b) { return a[0] * b[1] - a[1] * b[0]; }

// The transform is the six words after the flag word, taken only if the flag is set and the
// element is long enough; otherwise the identity, so that callers can compose it without a test.
KernelTransform own_transform(int32_t segment) {
    const std::span<const int32_t> words = HQIXIR(segment);
    KernelTransform t = kIdentityTransform;
    if (!words.empty() && (words[0] & segment_flag::kTransform) != 0 && words.size() >= 7) {
        for (std::size_t i = 0; i < 6; ++i) t[i] = std::bit_cast<float>(words[1 + i]);
    }
    return t;
}

// One hit candidate of a record.
struct Candidate {
    // Infinity stands for no hit, so the first real candidate is always nearer.
    float distance = std::numeric_limits<float>::infinity();
    KernelPoint point{};
    // Where on the record the hit lies; the meaning depends on the class. On a polyline 2.4 is
    // four tenths along the third edge.
    float fraction = 0.0f;
};

class PickSearch {
public:
    PickSearch(std::span<int32_t> block, std::span<float> reals) : block_(block), reals_(reals) {}

    bool GKPKST();
    bool GKPKEL();
    void GKPKTR();
    bool walk();

private:
    // Block words are counted from 1, as in block_word.
    int32_t& word(int32_t k) { return block_[static_cast<std::size_t>(k - 1)]; }
    bool invalid() {
        store_error(kInvalidPosition, kKernelFails);
        return false;
    }
    bool belongs(int32_t element) const;
    void enter_element();
    bool name_matches(int32_t element);
    bool test_record(int32_t klass, std::span<const int32_t> record);
    void consider(const Candidate& c);
    bool next_instance();
    bool step_tree();
    bool on_walked_path(int32_t master) const;
    void answer(bool found);

    std::span<int32_t> block_;
    std::span<float> reals_;
    bool by_group_ = false;
    bool by_type_ = false;
    bool by_pick_ = false;
    bool by_name_ = false;
    int32_t picture_ = 0;
    int32_t start_ = 0;
    int32_t budget_ = 0;
    // Where the walk stands.
    int32_t element_ = 0;
    // The 1-based word of the next record to look at; one past the last word once the element is
    // used up.
    int32_t word_ = 0;
    int32_t group_ = 0;
    int32_t group_word_ = 0;
    int32_t group_end_ = 0;
    // Ordinal of the current record within its group, counted from 1 and including records that a
    // filter passes over.
    int32_t counter_ = 0;
    int32_t phase_ = kTestRecords;
    // The element's own records and instances are left out, but its children are still walked.
    bool passed_over_ = false;
    // The open instance's segment and the transform it is drawn with.
    int32_t level_start_ = 0;
    // Applied after the transforms from the current element up to level_start_, that one included.
    KernelTransform level_base_ = kIdentityTransform;
    int32_t resume_ = 0;
    // Length of the stack when the search began; frames of this search lie above it, and the stack
    // is cut back to it at the end.
    int32_t resume_base_ = 0;
    // The pick, in the picture's and in the current element's coordinates.
    KernelPoint pick_{};
    float aperture_ = 0.0f;
    KernelTransform in_force_ = kIdentityTransform;
    KernelPoint local_{};
    float local_aperture_ = 0.0f;
    bool pickable_ = false;
    Candidate best_;
    KernelTransform best_transform_ = kIdentityTransform;
};

// Keeps a start or resumed element from another picture out of the walk.
bool PickSearch::belongs(int32_t element) const {
    if (!is_segment(element)) return false;
    return picture_above(element) == picture_;
}

bool PickSearch::GKPKST() {
    by_group_ = word(block_word::kGroupFilter) > 0;
    by_type_ = word(block_word::kTypeFilter) > 0;
    by_pick_ = word(block_word::kPickFlag) > 0;
    by_name_ = word(block_word::kNameLength) > 0;
    // At least one of group, type, pick position or name must be asked for.
    if (!by_group_ && !by_type_ && !by_pick_ && !by_name_) return invalid();
    const int32_t position = picture_record(word(block_word::kPicture));
    if (position == 0) return invalid();
    picture_ = element_word(picture_store().picture_table, position + 2);
    // A start of 0 or less means the whole picture.
    start_ = word(block_word::kStart) > 0 ? word(block_word::kStart) : picture_;
    if (start_ != picture_ && !belongs(start_)) return invalid();
    budget_ = word(block_word::kBudget);
    level_start_ = picture_;
    level_base_ = kernel_state().default_transform;
    if (by_pick_) {
        // Reals that were not passed count as 0.
        pick_ = {reals_.size() > 0 ? reals_[0] : 0.0f, reals_.size() > 1 ? reals_[1] : 0.0f};
        aperture_ = reals_.size() > 2 ? reals_[2] : 0.0f;
    }
    PictureStoreState& s = picture_store();
    if (!HQEXST(s.resume_stack)) HCRTEL(kernel_state().area, 0, 0, s.resume_stack);
    resume_ = s.resume_stack;
    resume_base_ = HQLNIR(resume_);
    const int32_t resumed = word(block_word::kElement);
    // No earlier result in the block: the search begins afresh at the start element.
    if (resumed <= 0) {
        element_ = start_;
        enter_element();
        return true;
    }
    if (!belongs(resumed)) return invalid();
    // enter_element is not used here because it would put the walk back to the first record and
    // clear the group. The name is not compared again either, so passed_over_ stays false.
    element_ = resumed;
    phase_ = kTestRecords;
    const int32_t header = segment_header_length(element_);
    word_ = header + 1;
    const int32_t number = word(block_word::kGroup);
    if (number > 0) {
        const int32_t group = find_group(element_, number);
        if (group < 1) return invalid();
        int32_t index = word(block_word::kIndex);
        // The index counts only for a type or pick search, and with a group filter only in that
        // group. Otherwise it is dropped and the walk goes on from the group's first record.
        if ((!by_type_ && !by_pick_) || (by_group_ && word(block_word::kGroupFilter) != number)) index = 0;
        group_word_ = header + group;
        group_ = number;
        group_end_ = group_word_ + record_length(element_word(element_, group_word_));
        counter_ = 0;
        word_ = group_word_ + 1;
        if (index > 0) {
            const int32_t offset = find_element(element_, group, index);
            if (offset < 1) return invalid();
            counter_ = index;
            // Moves past the record answered last time. With the group at word 5, the record at
            // offset 3 and a length of 6, the walk resumes at word 5 + 3 + 6 = 14, and counter_
            // makes the next record index + 1.
            word_ = group_word_ + offset + record_length(element_word(element_, group_word_ + offset));
        }
    }
    in_force_ = kernel_state().default_transform;
    KernelTransform chain = kIdentityTransform;
    for (int32_t e = element_; is_segment(e);) {
        // The second transform is applied first: climbing puts each owner's transform after those
        // already in the chain.
        GKTRCM(own_transform(e), chain, chain);
        int32_t owner = 0;
        if (!kernel_tree_step(e, kOwner, owner)) break;
        e = owner;
    }
    GKTRCM(level_base_, chain, in_force_);
    if (by_pick_) GKPKTR();
    return true;
}

void PickSearch::GKPKTR() {
    KernelTransform inverse{};
    float det = 0.0f;
    GKTRIV(in_force_, inverse, det);
    // A singular transform (an instance scaled by 0) leaves nothing to pick.
    pickable_ = det != 0.0f && std::isfinite(det);
    if (!pickable_) return;
    GKTRPT(pick_, 2, inverse, local_);
    // The aperture is one number, so an uneven scale is averaged as a geometric mean. If the
    // transform scales by 2 and 8, the inverse has 0.5 and 0.125, the root of their product is
    // 0.25, and an aperture of 4 becomes 1.
    const float scale = std::sqrt(std::hypot(inverse[0], inverse[1]) * std::hypot(inverse[2], inverse[3]));
    local_aperture_ = aperture_ * scale;
    // A determinant close to 0 can still make the inverse overflow; such an element is not picked
    // from.
    pickable_ = std::isfinite(local_[0]) && std::isfinite(local_[1]) && std::isfinite(local_aperture_);
}

// The element the walk stands on now: its transform in force and pick
// point, the name filter, and its records from the first.
void PickSearch::enter_element() {
    phase_ = kTestRecords;
    group_ = 0;
    group_word_ = 0;
    group_end_ = 0;
    counter_ = 0;
    // The picture itself has no records to test; it is entered just to reach its children.
    passed_over_ = element_ == picture_;
    if (passed_over_) return;
    word_ = segment_header_length(element_) + 1;
    KernelTransform chain = kIdentityTransform;
    for (int32_t e = element_; is_segment(e);) {
        GKTRCM(own_transform(e), chain, chain);
        // The climb ends here, after this segment's own transform, because all that lies above the
        // level is already in level_base_.
        if (e == level_start_) break;
        int32_t owner = 0;
        if (!kernel_tree_step(e, kOwner, owner)) break;
        e = owner;
    }
    GKTRCM(level_base_, chain, in_force_);
    if (by_pick_) GKPKTR();
    // Inside an instance the name was settled at the instancing element, so the instanced segments
    // are not compared.
    const bool outside = HQLNIR(resume_) == resume_base_;
    if (outside && by_name_ && !name_matches(element_)) passed_over_ = true;
}

bool PickSearch::name_matches(int32_t element) {
    const SegmentBlocks blocks = segment_blocks(element);
    if (blocks.user_data == 0) return false;
    const int32_t count = word(block_word::kNameLength);
    const int32_t offset = std::max(word(block_word::kNameOffset), 1);
    // The first word of the user data block is not part of the data.
    const int32_t held = blocks.user_length - 1;
    const int32_t names = word(block_word::kNameElement);
    // With 5 words held, 3 names at offset 3 just fit (3 - 1 + 3 = 5), and at offset 4 they don't.
    // The sum is taken in 64 bits because offset and count come from the caller and could
    // overflow.
    if (int64_t{offset} - 1 + count > held || !HQEXST(names) || HQLNIR(names) < count) return false;
    const std::span<const int32_t> data = HQIXIR(element);
    const std::span<const int32_t> wanted = HQIXIR(names);
    for (int32_t i = 0; i < count; ++i) {
        if (data[static_cast<std::size_t>(blocks.user_data + offset - 1 + i)] != wanted[static_cast<std::size_t>(i)])
            return false;
    }
    return true;
}

void PickSearch::consider(const Candidate& c) {
    // Of equally near candidates the first stays. The transform is kept with the hit because
    // in_force_ changes as the walk moves on.
    if (c.distance < best_.distance) {
        best_ = c;
        best_transform_ = in_force_;
    }
}

// Tests one record against the pick point in the element's own coordinates and hands the nearest
// hit to consider(). Word 0 of the record is its header, so the data start at 1; words beyond the
// end read as 0.
bool PickSearch::test_record(int32_t klass, std::span<const int32_t> record) {
    auto real = [&](std::size_t i) { return i < record.size() ? std::bit_cast<float>(record[i]) : 0.0f; };
    const KernelPoint p = local_;
    const float a = local_aperture_;
    Candidate hit;
    switch (klass) {
        case kTextClass: {
            const KernelPoint origin{real(5), real(6)};
            const KernelPoint up{real(7), real(8)};
            const float h = std::hypot(up[0], up[1]);
            // Written as a negation so that a NaN length is refused as well; the same form is used
            // for the box below.
            if (!(h > 0.0f)) return false;
            const KernelPoint d{p[0] - origin[0], p[1] - origin[1]};
            // Dividing by h squared gives the place in units of the up vector's length, as the box
            // is stored. With up (0, 10), origin (0, 0) and point (20, 5), along is 200 / 100 = 2
            // and across 0.5. In a box from (0, 0) to (4, 1) that is a hit.
            const float along = dot_of(d, {up[1], -up[0]}) / (h * h);
            const float across = dot_of(d, up) / (h * h);
            if (!(along >= real(1) && along <= real(3) && across >= real(2) && across <= real(4))) return false;
            const float width = real(3) - real(1);
            // Runs from 1 at the low end of the text box to 0 at the high end; in the example (4 -
            // 2) / 4 = 0.5. The aperture plays no part for text.
            hit = {0.0f, p, width > 0.0f ? (real(3) - along) / width : 0.0f};
            break;
        }
        case kMarkerClass:
            for (std::size_t i = 1; i + 1 < record.size(); i += 2) {
                const KernelPoint m{real(i), real(i + 1)};
                // The aperture is a square around the point, edge included; among the markers
                // inside it the nearest wins. The fraction is the marker's ordinal from 1.
                if (std::fabs(m[0] - p[0]) <= a && std::fabs(m[1] - p[1]) <= a) {
                    const Candidate c{std::hypot(m[0] - p[0], m[1] - p[1]), m, static_cast<float>((i + 1) / 2)};
                    if (c.distance < hit.distance) hit = c;
                }
            }
            break;
        case kPolylineClass:
            for (std::size_t i = 1; i + 3 < record.size(); i += 2) {
                const KernelPoint p1{real(i), real(i + 1)};
                const KernelPoint d{real(i + 2) - p1[0], real(i + 3) - p1[1]};
                const KernelPoint e{p[0] - p1[0], p[1] - p1[1]};
                const float length = std::hypot(d[0], d[1]);
                float t = 0.0f;
                if (length > 0.0f) {
                    // Cross product over length is the distance from the edge's line. For an edge
                    // (0, 0) to (10, 0), point (4, 1) and aperture 2: 10 / 10 = 1, foot 4, t 0.4,
                    // nearest point (4, 0).
                    if (!(std::fabs(cross_of(d, e)) / length < a)) continue;
                    const float foot = dot_of(d, e) / length;
                    // The edge may be overshot by the aperture at both ends; t is then clamped, so
                    // the point answered lies on the edge.
                    if (foot < -a || foot > length + a) continue;
                    t = std::clamp(foot / length, 0.0f, 1.0f);
                }
                const KernelPoint near{p1[0] + t * d[0], p1[1] + t * d[1]};
                const float distance = std::hypot(p[0] - near[0], p[1] - near[1]);
                // An edge of no length skips the tests above, which divide by the length, and is
                // tested as a point.
                if (length == 0.0f && !(distance < a)) continue;
                const Candidate c{distance, near, static_cast<float>((i - 1) / 2) + t};
                if (c.distance < hit.distance) hit = c;
            }
            break;
        case kPolyconicClass: {
            std::vector<float> data;
            for (std::size_t i = 1; i < record.size(); ++i) data.push_back(real(i));
            // Seven words are needed for a span, so a remainder too short for one is ignored.
            for (std::size_t at = 0, arc = 0; at + 7 <= data.size(); at += kSpanWords, ++arc) {
                const ConicSpan span = span_at(data, at);
                // Turns away spans that can't be hit before the nearest point is worked out.
                if (GKCNFR(span, p, a)) continue;
                float t = 0.0f;
                KernelPoint near{};
                const float distance = GKCNNP(span, p, t, near);
                if (!(distance < a)) continue;
                const Candidate c{distance, near, static_cast<float>(arc) + t};
                if (c.distance < hit.distance) hit = c;
            }
            break;
        }
        default: {
            // Areas: inside when an odd number of edges cross the ray to the
            // right of the point, the closing edge included.
            std::vector<float> data;
            for (std::size_t i = 1; i < record.size(); ++i) data.push_back(real(i));
            if (data.size() < 2) return false;
            int32_t crossings = 0;
            auto straight = [&](const KernelPoint& q1, const KernelPoint& q2) {
                // Counting one end as above only when strictly so makes a vertex shared by two
                // edges count once. It also drops level edges, which would divide by 0 below.
                if ((q1[1] > p[1]) == (q2[1] > p[1])) return;
                const float x = q1[0] + (p[1] - q1[1]) / (q2[1] - q1[1]) * (q2[0] - q1[0]);
                if (x > p[0]) ++crossings;
            };
            const KernelPoint first{data[0], data[1]};
            KernelPoint last = first;
            if (klass == kFilledPolyconicClass || klass == kBlankingPolyconicClass) {
                for (std::size_t at = 0; at + 7 <= data.size(); at += kSpanWords) {
                    const ConicSpan span = span_at(data, at);
                    std::array<float, 2> ts{};
                    int32_t count = 0;
                    // Finds the up to two places where the span meets the height of the point;
                    // those to its right count as crossings.
                    GKCNAX(span, 2, p[1], ts, count);
                    for (int32_t k = 0; k < count; ++k) {
                        KernelPoint q{};
                        GKCNEV(span, ts[static_cast<std::size_t>(k)], q);
                        if (q[0] > p[0]) ++crossings;
                    }
                    // The end of the span is kept so that the closing edge can start from it.
                    last = {span[5], span[6]};
                }
            } else {
                for (std::size_t i = 2; i + 1 < data.size(); i += 2) {
                    const KernelPoint q{data[i], data[i + 1]};
                    straight(last, q);
                    last = q;
                }
            }
            straight(last, first);
            // For the square (0, 0), (4, 0), (4, 4), (0, 4) and the point (1, 2), the right edge
            // crosses at x = 4 and the closing edge at x = 0, so there is one crossing and the
            // point is inside. The aperture is not used for areas.
            if (crossings % 2 == 1) hit = {0.0f, p, 1.0f};
            break;
        }
    }
    if (!std::isfinite(hit.distance)) return false;
    consider(hit);
    return true;
}

// Scans from word_ on and returns true at the first match, with word_, group_ and counter_ left on
// it for answer(). When nothing matches, word_ ends past the last word.
bool PickSearch::GKPKEL() {
    const bool outside = HQLNIR(resume_) == resume_base_;
    const std::span<const int32_t> words = HQIXIR(element_);
    const auto n = static_cast<int32_t>(words.size());
    while (word_ >= 1 && word_ <= n) {
        const int32_t header = words[static_cast<std::size_t>(word_ - 1)];
        const int32_t length = record_length(header);
        // A record with no length or running past the element ends the scan, which could otherwise
        // stand still or read beyond the words.
        if (length < 1 || int64_t{word_} - 1 + length > n) break;
        if (header_class(header) >= kPickGroupClass) {
            group_word_ = word_;
            group_ = number_field(header);
            group_end_ = word_ + length;
            counter_ = 0;
            // A group with another number is stepped over whole, its records unseen.
            if (outside && by_group_ && group_ != word(block_word::kGroupFilter)) {
                word_ += length;
                continue;
            }
            word_ += 1;
            // If the group is the only thing asked for besides a name, its header is already the
            // match.
            if (outside && by_group_ && !by_type_ && !by_pick_) return true;
            continue;
        }
        const int32_t at = word_;
        // Place and count move on before the filters, so that each continue below goes to the next
        // record and the index also counts the records passed over.
        word_ += length;
        ++counter_;
        const int32_t klass = record_class(header);
        if (outside && by_type_ && klass != word(block_word::kTypeFilter)) continue;
        if (!by_pick_) {
            if (outside && by_type_) return true;
            continue;
        }
        // Instances are left for next_instance. This test stands before the ending test, so an
        // instance never ends the scan.
        if (klass == kInstanceClass) continue;
        if (klass >= kFirstEndingClass) {
            word_ = n + 1;
            break;
        }
        if (pickable_ && test_record(klass, words.subspan(static_cast<std::size_t>(at - 1),
                                                          static_cast<std::size_t>(length)))) {
            return true;
        }
    }
    word_ = n + 1;
    return false;
}

// Looks for the master above the current element and above each instancing element waiting on the
// stack. Entering a segment already on that path would nest without end.
bool PickSearch::on_walked_path(int32_t master) const {
    auto climbs_to = [master](int32_t from, int32_t stop) { return climb_meets(from, stop, master); };
    if (climbs_to(element_, level_start_)) return true;
    const std::span<const int32_t> saved = HQIXIR(resume_);
    for (std::size_t at = static_cast<std::size_t>(resume_base_); at + kPickResumeWords <= saved.size();
         at += kPickResumeWords) {
        if (climbs_to(saved[at], saved[at + 1])) return true;
    }
    return false;
}

// The next instance record of the element from the record word on, entered;
// false when there is none left.
bool PickSearch::next_instance() {
    for (;;) {
        const std::span<const int32_t> words = HQIXIR(element_);
        const auto n = static_cast<int32_t>(words.size());
        if (word_ < 1 || word_ > n) return false;
        const int32_t header = words[static_cast<std::size_t>(word_ - 1)];
        const int32_t length = record_length(header);
        if (length < 1 || int64_t{word_} - 1 + length > n) return false;
        const int32_t at = word_;
        // Moved on before any check, so a refused instance is left behind, and the word saved
        // below is that of the record after it.
        word_ += header_class(header) >= kPickGroupClass ? 1 : length;
        if (header_class(header) >= kPickGroupClass || record_class(header) != kInstanceClass ||
            length < kInstanceLength) {
            continue;
        }
        // at counts from 1 and words from 0, so words[at] is the first word after the header. With
        // at = 9 the name is in words 9 and 10 and the transform in 11 to 16.
        const int32_t master = find_master(words[static_cast<std::size_t>(at)], words[static_cast<std::size_t>(at + 1)]);
        // An instance that can't be followed gives a warning and the search goes on with the next
        // record.
        if (master == 0 || !is_segment(master)) {
            store_error(kUnresolvedInstance, kKernelWarning);
            continue;
        }
        if (on_walked_path(master)) {
            store_error(kRecursiveInstance, kKernelWarning);
            continue;
        }
        KernelTransform placed{};
        for (std::size_t i = 0; i < 6; ++i) placed[i] = std::bit_cast<float>(words[static_cast<std::size_t>(at + 2) + i]);
        // The frame must be pushed before level_base_ and level_start_ change, and before
        // enter_element, which tells from the stack's length that it is inside an instance.
        std::array<int32_t, kPickResumeWords> saved{element_, level_start_, word_, kFollowInstances};
        for (std::size_t i = 0; i < 6; ++i) saved[4 + i] = std::bit_cast<int32_t>(level_base_[i]);
        HPUTIA(resume_, HQLNIR(resume_) + 1, saved, kPickResumeWords);
        // The instance's segment is drawn by the instance transform, then
        // by the transform in force at the instancing element.
        GKTRCM(in_force_, placed, level_base_);
        level_start_ = master;
        element_ = master;
        enter_element();
        return true;
    }
}

// Moves on in tree order; false when the whole picture has been walked.
bool PickSearch::step_tree() {
    const bool outside = HQLNIR(resume_) == resume_base_;
    int32_t next = 0;
    // The budget limits the depth: 1 forbids going down, and 0 or less sets no limit. From 3, the
    // child is entered with 2 and the grandchild with 1, whose children are then left out;
    // climbing gives the steps back.
    const bool may_descend = !outside || budget_ != 1;
    if (may_descend && kernel_tree_step(element_, kFirstChild, next) && is_segment(next)) {
        if (outside && budget_ > 1) --budget_;
        element_ = next;
        enter_element();
        return true;
    }
    for (;;) {
        const int32_t stop = outside ? start_ : level_start_;
        // Tested before the siblings, so the walk never leaves the start element or the instanced
        // segment sideways.
        if (element_ == stop) {
            if (outside) return false;
            // The instanced segment is done: back to its instancing element.
            const int32_t depth = HQLNIR(resume_);
            std::array<int32_t, kPickResumeWords> saved{};
            HGETIA(resume_, depth - kPickResumeWords + 1, saved, kPickResumeWords);
            // With 20 words on the stack, words 11 to 20 are read and 10 remain. The stack is
            // shortened and the level restored before enter_element, which works out the transform
            // from them.
            HLENIR(resume_, depth - kPickResumeWords);
            element_ = saved[0];
            level_start_ = saved[1];
            for (std::size_t i = 0; i < 6; ++i) level_base_[i] = std::bit_cast<float>(saved[4 + i]);
            enter_element();
            // Set after enter_element, which puts the walk back to testing from the first record;
            // the element's records were tested before, so it goes on with the next instance.
            word_ = saved[2];
            phase_ = kFollowInstances;
            return true;
        }
        if (kernel_tree_step(element_, kNextSibling, next) && is_segment(next)) {
            element_ = next;
            enter_element();
            return true;
        }
        int32_t owner = 0;
        if (!kernel_tree_step(element_, kOwner, owner)) {
            store_error(store_code::kBrokenTree, kKernelFatal);
            return false;
        }
        if (outside && budget_ > 0) ++budget_;
        element_ = owner;
    }
}

void PickSearch::answer(bool found) {
    // The remaining depth belongs to the element answered, so a resumed search needs it with that
    // element.
    word(block_word::kBudget) = budget_;
    if (!found) {
        // With the element at 0, a further call with the same block starts from the beginning.
        word(block_word::kElement) = 0;
        word(block_word::kGroup) = 0;
        word(block_word::kIndex) = 0;
        return;
    }
    int32_t element = element_;
    int32_t group = group_;
    int32_t index = counter_;
    if (HQLNIR(resume_) > resume_base_) {
        // A hit inside instances answers the outermost instance record.
        const int32_t outer = HGETI1(resume_, resume_base_ + 1);
        // The saved word is the one after the instance record, so taking off the length of a
        // record of kInstanceLength words leads back to its header.
        const int32_t instance_word = HGETI1(resume_, resume_base_ + 3) - kInstanceLength;
        element = outer;
        const int32_t header = segment_header_length(outer);
        for (int32_t g = header + 1; g <= HQLNIR(outer);) {
            const int32_t length = record_length(element_word(outer, g));
            if (length < 1) break;
            // The group whose words enclose the instance record gives the group number, and the
            // record's ordinal in it the index.
            if (instance_word > g && instance_word < g + length) {
                group = number_field(element_word(outer, g));
                index = element_ordinal(outer, g - header, instance_word - g);
                break;
            }
            g += length;
        }
    }
    word(block_word::kElement) = element;
    word(block_word::kGroup) = group;
    word(block_word::kIndex) = index;
    // Without a pick there is no candidate: the transform is that of the element found, and the
    // point and fraction are 0.
    const KernelTransform t = by_pick_ ? best_transform_ : in_force_;
    std::array<float, 9> out{};
    std::copy(t.begin(), t.end(), out.begin());
    out[6] = best_.point[0];
    out[7] = best_.point[1];
    out[8] = best_.fraction;
    // The results follow the pick point and aperture, from the fourth real on; a shorter span
    // receives as many as fit.
    for (std::size_t i = 0; i < out.size() && 3 + i < reals_.size(); ++i) reals_[3 + i] = out[i];
}

bool PickSearch::walk() {
    if (!GKPKST()) {
        answer(false);
        return false;
    }
    const bool name_only = by_name_ && !by_group_ && !by_type_ && !by_pick_;
    // Read before answer() overwrites the block.
    const bool resumed = word(block_word::kElement) > 0;
    // An element the name alone finds is the match as it is entered.
    if (name_only && !resumed && !passed_over_ && element_ != picture_) {
        answer(true);
        return true;
    }
    for (;;) {
        if (phase_ == kTestRecords) {
            if (!passed_over_ && GKPKEL()) {
                answer(true);
                // Cut back after answer(), which still needs the frames of the open instances.
                HLENIR(resume_, resume_base_);
                return true;
            }
            phase_ = kFollowInstances;
            // The record test left word_ past the end, so the element is gone through again from
            // its first record for instances.
            word_ = passed_over_ ? 0 : segment_header_length(element_) + 1;
            continue;
        }
        if (phase_ == kFollowInstances) {
            // A true result means that an instance was entered and the phase is back at testing,
            // now for its segment.
            if (by_pick_ && !passed_over_ && next_instance()) continue;
            phase_ = kTreeStep;
            continue;
        }
        if (!step_tree()) {
            answer(false);
            HLENIR(resume_, resume_base_);
            return false;
        }
        // step_tree may also have come back to an instancing element; the phase then differs, so
        // that element isn't answered a second time.
        if (name_only && !passed_over_ && element_ != picture_ && HQLNIR(resume_) == resume_base_ &&
            phase_ == kTestRecords) {
            answer(true);
            return true;
        }
    }
}

}  // namespace

bool GKPKWK(std::span<int32_t> block, std::span<float> reals) {
    // Twelve words reach up to kNameElement. The reals may be shorter, as their length is checked
    // where they are used.
    if (block.size() < 12) return false;
    PickSearch search(block, reals);
    return search.walk();
}

}  // namespace krv
