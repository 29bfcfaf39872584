// The interface routines of the segment structure of the open picture and
// of the segments of any picture: each sends one request to the picture
// store's handlers of classes 2 (GKCPS1), 1 (GKCPS2) and 4 (GKCPS3).
#include <algorithm>
#include <array>
#include <vector>

#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/picture_store.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr std::array<KernelKeyword, 4> kTransformModes{
    {{"PREMULT", 3, 5}, {"POSTMULT", 3, 4}, {"REPLACE", 3, 2}, {"DELETE", 3, 1}}};
// Must equal the code in the DELETE row above, because GSTSGT compares against it to decide
// whether the matrix is used.
constexpr int32_t kDeleteTransform = 1;
constexpr std::array<KernelKeyword, 5> kAttributes{
    {{"VIS", 1, 1}, {"DET", 1, 2}, {"HIGH", 1, 3}, {"ERAS", 1, 4}, {"BLAN", 1, 5}}};
constexpr std::array<KernelKeyword, 3> kUserDataModes{{{"DELETE", 3, 1}, {"INSERT", 3, 3}, {"REPLACE", 3, 2}}};
constexpr int32_t kDeleteUserData = 1;

// Like the two checks below, it reports its own error and yields false, so a chain of && stops at
// the first fault and later checks stay silent. Routines that need a real group pass 1 as lowest;
// those setting the current position pass -1.
bool group_in(int32_t group, int32_t lowest) {
    return (group >= lowest && group <= kLargestPicture) || fe_failed(fe_code::kGroupRange);
}
// A name counts as missing only when both words are zero; one zero word is accepted.
bool named(const KernelName& name) { return name[0] != 0 || name[1] != 0 || fe_failed(fe_code::kIdentifier); }
bool regular(const KernelTransform& m) { return !GKTRSG(m) || fe_failed(fe_code::kSingular); }

// The store answers in the caller's own ints array, which is why it is passed as a writable span
// and why GDFSEG and GCYSGH read it after the call. A request without reals gets a one-element
// placeholder instead of an empty span.
void structure(int32_t function, std::span<int32_t> ints, std::span<float> reals = {}) {
    std::array<float, 1> none{};
    GKCPS1(2, function, ints, reals.empty() ? std::span<float>(none) : reals);
}
void edit(int32_t function, std::span<int32_t> ints, std::span<float> reals = {}) {
    std::array<float, 1> none{};
    GKCPS3(4, function, ints, reals.empty() ? std::span<float>(none) : reals);
}

}  // namespace

void GDFSEG(std::string_view position, int32_t& segment) {
    int32_t code = 0;
    if (GKENTR(203) && kernel_keyword(kPositionKeywords, 6, position, code)) {
        // The first word goes in as 0 and comes back as the segment number. If entry or keyword is
        // refused, segment keeps the caller's value.
        std::array<int32_t, 2> ints{0, code};
        structure(5, ints);
        segment = ints[0];
    }
    GKEXIT();
}

void GDFPGP(int32_t group) {
    if (GKENTR(233) && group_in(group, 1)) {
        std::array<int32_t, 1> ints{group};
        structure(6, ints);
    }
    GKEXIT();
}

void GDFSGM(int32_t segment, const KernelName& master) {
    if (GKENTR(341) && named(master)) {
        std::array<int32_t, 3> ints{segment, master[0], master[1]};
        structure(8, ints);
    }
    GKEXIT();
}

void GCHSGM(int32_t segment, const KernelName& old_name, const KernelName& new_name) {
    if (GKENTR(451)) {
        // Neither name passes through named here, so an all-zero name reaches the store as given.
        std::array<int32_t, 5> ints{segment, old_name[0], old_name[1], new_name[0], new_name[1]};
        structure(9, ints);
    }
    GKEXIT();
}

void GOPSGI(const KernelName& master, const KernelTransform& matrix) {
    if (GKENTR(353) && regular(matrix) && named(master)) {
        // Without a picture transform the caller's matrix is sent unchanged; otherwise GKTRCM
        // replaces this copy with the combination of both. The singularity check above covers the
        // caller's matrix, not the combined one.
        KernelTransform placed = matrix;
        KernelTransform picture{};
        if (open_picture_transform(picture)) GKTRCM(picture, matrix, placed);
        std::array<int32_t, 2> ints{master[0], master[1]};
        std::array<float, 6> reals = placed;
        structure(10, ints, reals);
    }
    GKEXIT();
}

void GSTCPA(const KernelTriple& position) {
    if (GKENTR(213) && group_in(position[1], -1)) {
        // Group and primitive are both accepted down to -1; position[0] goes to the store
        // unchecked.
        if (position[2] < -1) {
            fe_failed(fe_code::kPrimitiveRange);
        } else {
            std::array<int32_t, 3> ints = position;
            structure(13, ints);
        }
    }
    GKEXIT();
}

void GSTCPR(std::string_view relation, int32_t group, int32_t primitive) {
    int32_t code = 0;
    if (GKENTR(223) && kernel_keyword(kRelationKeywords, 6, relation, code) && group_in(group, -1)) {
        if (primitive < -1) {
            fe_failed(fe_code::kPrimitiveRange);
        } else {
            // The relation code takes the first word, where GSTCPA sends position[0]; the other
            // two words have the same layout.
            std::array<int32_t, 3> ints{code, group, primitive};
            structure(14, ints);
        }
    }
    GKEXIT();
}

void GCYSGH(int32_t segment, int32_t& copy) {
    if (GKENTR(303)) {
        std::array<int32_t, 2> ints{segment, 0};
        structure(16, ints);
        // The answer is taken only when no error was counted, so a failed copy leaves the caller's
        // variable alone.
        if (kernel_state().error_count == 0) copy = ints[1];
    }
    GKEXIT();
}

void GDLSTE(const KernelTriple& entity) {
    if (GKENTR(271)) {
        if (entity[0] <= 0) {
            fe_failed(fe_code::kNotPositive);
        } else if (entity[1] > kLargestPicture) {
            fe_failed(fe_code::kGroupRange);
        } else {
            std::array<int32_t, 3> ints = entity;
            edit(42, ints);
        }
    }
    GKEXIT();
}

void GSTSGO(int32_t segment, std::string_view position) {
    int32_t code = 0;
    // The keyword is resolved before the segment number is tested, so a call with both wrong never
    // reaches the segment test.
    if (GKENTR(313) && kernel_keyword(kPositionKeywords, 6, position, code)) {
        if (segment <= 0) {
            fe_failed(fe_code::kNotPositive);
        } else {
            std::array<int32_t, 2> ints{segment, code};
            edit(43, ints);
        }
    }
    GKEXIT();
}

void GCLSEG(int32_t segment) {
    if (GKENTR(281)) {
        // The segment number is passed on without a range test here, unlike in GSTSGO.
        std::array<int32_t, 1> ints{segment};
        edit(44, ints);
    }
    GKEXIT();
}

void GCLPGP(int32_t segment, int32_t group) {
    if (GKENTR(1011) && group_in(group, 1)) {
        std::array<int32_t, 2> ints{segment, group};
        edit(45, ints);
    }
    GKEXIT();
}

void GSTSGA(int32_t segment, std::string_view attribute, bool flag) {
    int32_t code = 0;
    if (GKENTR(241) && kernel_keyword(kAttributes, 4, attribute, code)) {
        std::array<int32_t, 3> ints{segment, code, flag ? 1 : 0};
        edit(46, ints);
    }
    GKEXIT();
}

void GSTSGT(int32_t segment, std::string_view operation, const KernelTransform& matrix) {
    int32_t code = 0;
    // Deletion skips the singularity test and sends six zeros, so the caller may pass any matrix
    // with it.
    if (GKENTR(261) && kernel_keyword(kTransformModes, 8, operation, code) &&
        (code == kDeleteTransform || regular(matrix))) {
        std::array<int32_t, 2> ints{segment, code};
        std::array<float, 6> reals{};
        if (code != kDeleteTransform) reals = matrix;
        edit(47, ints, reals);
    }
    GKEXIT();
}

void GSTSGP(const KernelTriple& entity, int32_t count, std::span<const int32_t> triples) {
    if (GKENTR(321)) {
        // Counts words, not triples, and trims to whole triples actually present: count = 4 with
        // 10 words gives min(12, 9) = 9. A negative count becomes 0 before the cast, which would
        // otherwise turn it into a huge number.
        const std::size_t n =
            std::min(static_cast<std::size_t>(std::max(count, 0)) * 3, triples.size() / 3 * 3);
        const std::span<const int32_t> given = triples.first(n);
        bool sound = true;
        // Only the first word of each triple is checked, and an empty list counts as sound. The
        // result is held back so that a bad segment or group number is reported first.
        for (std::size_t t = 0; t < n && sound; t += 3) {
            const int32_t klass = given[t];
            sound = (klass >= 1 && klass <= 5) || klass == 7;
        }
        if (entity[0] <= 0) {
            fe_failed(fe_code::kNotPositive);
        } else if (entity[1] > kLargestPicture) {
            fe_failed(fe_code::kGroupRange);
        } else if (!sound) {
            fe_failed(fe_code::kTriple);
        } else {
            // The scratch element is filled only here, after every check has passed.
            std::array<int32_t, 4> ints{entity[0], entity[1], entity[2], scratch_with_words(given)};
            edit(48, ints);
        }
    }
    GKEXIT();
}

void GCYPGP(int32_t segment, int32_t group, const KernelTransform& matrix) {
    if (GKENTR(293) && group_in(group, 1) && regular(matrix)) {
        // The matrix is sent as given; unlike GOPSGI, this routine does not combine it with the
        // open picture's transform.
        std::array<int32_t, 2> ints{segment, group};
        std::array<float, 6> reals = matrix;
        edit(51, ints, reals);
    }
    GKEXIT();
}

void GSTSGU(int32_t segment, std::string_view operation, int32_t position, int32_t count,
            std::span<const int32_t> data) {
    int32_t code = 0;
    if (GKENTR(251) && kernel_keyword(kUserDataModes, 7, operation, code)) {
        const bool deleting = code == kDeleteUserData;
        // A deletion needs no data and may have a count of 0. Inserting and replacing need at
        // least one word and no more than data holds.
        if ((deleting && count < 0) ||
            (!deleting && (count <= 0 || static_cast<std::size_t>(count) > data.size()))) {
            fe_failed(fe_code::kElementCount);
        } else {
            int32_t scratch = empty_scratch();
            // The request has no word for the count, so a deletion hands it over through the
            // scratch element, while the other modes store the words themselves there.
            if (deleting) {
                HLENIR(scratch, count);
            } else {
                scratch = scratch_with_words(data.first(static_cast<std::size_t>(count)));
            }
            std::array<int32_t, 4> ints{segment, code, position, scratch};
            std::array<float, 1> reals{};
            GKCPS2(1, 12, ints, reals);
        }
    }
    GKEXIT();
}

bool GMASTE(int32_t picture, std::span<const int32_t> match, const std::array<float, 3>& values, int32_t index,
            KernelTriple& item, KernelTriple& result, std::array<float, 3>& point) {
    bool found = false;
    int32_t record = 0;
    if (GKENTR(331) && defined_picture(picture, record)) {
        // The match list is a count, that many words, then a length: 2, 40, 41, 7 means words 40
        // and 41 with length 7. A missing length reads as 0 and is refused below when count is
        // positive.
        const int32_t count = match.empty() ? 0 : match[0];
        const int32_t length =
            count >= 0 && static_cast<std::size_t>(count) + 1 < match.size() ? match[static_cast<std::size_t>(count) + 1]
                                                                               : 0;
        // An empty list fails here, since 0 + 1 exceeds its size of 0; that keeps the subspan
        // starting at 1 within range. A list holding just 0 passes and sends no words.
        if (count < 0 || static_cast<std::size_t>(count) + 1 > match.size()) {
            fe_failed(fe_code::kElementCount);
        } else if (count > 0 && length <= 0) {
            fe_failed(fe_code::kStartNegative);
        } else {
            const int32_t scratch = scratch_with_words(match.subspan(1, static_cast<std::size_t>(count)));
            // The last four words start at zero and words 13 to 15 carry the answer. The item
            // therefore goes in through words 3 to 5 and is overwritten from 13 to 15 even when
            // nothing is found, whereas point changes only on a find.
            std::array<int32_t, 16> ints{picture, index,     0,         item[0], item[1], item[2], result[0], result[1],
                                         result[2], count, length, scratch};
            std::array<float, 12> reals{};
            // The caller's values travel only with a positive result[2]; otherwise the store gets
            // zeros.
            if (result[2] > 0) std::copy(values.begin(), values.end(), reals.begin());
            GKCPS2(1, 15, ints, reals);
            found = ints[13] != 0;
            item = {ints[13], ints[14], ints[15]};
            if (found) std::copy_n(reals.begin() + 9, 3, point.begin());
        }
    }
    GKEXIT();
    return found;
}

}  // namespace krv
