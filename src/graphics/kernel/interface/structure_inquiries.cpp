// The inquiries of the picture structure, primitives and segments: class 1
// questions to the picture store, answered in the request's arrays, the
// scratch element and the primitive data element.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_text_routines.h"
#include "graphics/kernel/store/picture_store.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::array<KernelKeyword, 2> kStructures{{{"SEGMENT", 3, 1}, {"PICTURE", 3, 2}}};
constexpr std::array<KernelKeyword, 2> kScopes{{{"SEG", 3, 1}, {"TOTAL", 3, 2}}};
constexpr std::array<std::string_view, 4> kKindNames{"TEXT", "MARKER", "LINEAR", "FILL"};
// Must equal the code in the PICTURE row above, since GQUREL uses it to choose which items to
// check.
constexpr int32_t kPictureStructure = 2;
constexpr int32_t kInstancePrimitive = 6;

std::array<float, 1> no_reals() { return {}; }

// Answers come back in ints, so callers read the array afterwards. Reals returned by the store are
// lost here, which is why GQUSGT calls GKCPS2 directly.
void ask(int32_t function, std::span<int32_t> ints) {
    std::array<float, 1> reals = no_reals();
    GKCPS2(1, function, ints, reals);
}

// All three numbers must be at least 1, and the group is also limited above. Tests run in order,
// so only the first fault is reported.
bool identifier_sound(const KernelTriple& id) {
    if (id[0] <= 0) return fe_failed(fe_code::kNotPositive);
    if (id[1] < 1 || id[1] > kLargestPicture) return fe_failed(fe_code::kGroupRange);
    return id[2] > 0 || fe_failed(fe_code::kPrimitiveRange);
}

// The store's primitive data of an expected class into the scratch and
// primitive data elements; false when it has none.
bool primitive_data_of(int32_t klass, const KernelTriple& id) {
    // The answer lands in elements shared by the whole kernel: integer words in the scratch
    // element, reals in the primitive data element. Callers must read both before another request
    // reuses them.
    const KernelState& k = kernel_state();
    std::array<int32_t, 7> ints{0, klass, id[0], id[1], id[2], k.scratch, k.primitive_data};
    ask(24, ints);
    return ints[0] == 1;
}

// Returns a copy, so the values stay valid when the shared element is filled again.
std::vector<float> primitive_reals() {
    const KestroRealWords words = HQRXIR(kernel_state().primitive_data);
    std::vector<float> values(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) values[i] = words[i];
    return values;
}

// Reals of the primitive data from the word first_word(p) on, count_of(n)
// of them.
struct PointLayout {
    int32_t klass;
    int32_t stride;       // 2 for points, 5 for conic groups
    // Polylines and open conics add 2 for the extra end point. Filled and blanking conics use -3,
    // so their count is of outline points: a count of 2 gives 7 reals, a start point and one
    // group, where an open conic gives 12.
    int32_t extra;        // words beyond stride x n
};

void point_inquiry(int32_t identifier, const PointLayout& layout, const KernelTriple& id, int32_t start,
                   int32_t count, std::span<float> reals) {
    if (GKENTR(identifier) && identifier_sound(id)) {
        // One-based position of the first real wanted: with stride 2, start = 3 gives 5, the x of
        // the third point; with stride 5, start = 2 gives 6, where the second group's start point
        // begins. The 64-bit arithmetic keeps large arguments from wrapping.
        const int64_t first = int64_t{layout.stride} * start - (layout.stride - 1);
        const int64_t words = int64_t{layout.stride} * count + layout.extra;
        if (start <= 0 || count <= 0 || words <= 0 || static_cast<std::size_t>(words) > reals.size()) {
            fe_failed(fe_code::kPointRange);
        } else if (primitive_data_of(layout.klass, id)) {
            const std::vector<float> data = primitive_reals();
            // The sum is the last real needed. For markers holding 6 reals, start = 2 and count =
            // 2 end at 2 + 4 = 6 and fit; count = 3 would end at 8 and is refused.
            if (first - 1 + words > static_cast<int64_t>(data.size())) {
                fe_failed(fe_code::kPointRange);
            } else {
                std::copy_n(data.begin() + first - 1, words, reals.begin());
            }
        }
    }
    GKEXIT();
}

}  // namespace

void GQUCPS(int32_t& item, std::array<int32_t, 3>& position) {
    if (GKENTR(811)) {
        std::array<int32_t, 4> ints{};
        ask(18, ints);
        item = ints[0];
        position = {ints[1], ints[2], ints[3]};
    }
    GKEXIT();
}

void GQUREL(std::string_view structure, int32_t item, std::string_view relation, int32_t& result) {
    int32_t kind = 0;
    int32_t code = 0;
    if (GKENTR(821) && kernel_keyword(kStructures, 7, structure, kind) &&
        kernel_keyword(kOwnerKeywords, 6, relation, code)) {
        int32_t unused = 0;
        // Only a picture number is verified here; a segment number goes straight to the store. The
        // record that defined_picture returns is not needed.
        if (kind != kPictureStructure || defined_picture(item, unused)) {
            std::array<int32_t, 4> ints{kind, item, code, 0};
            ask(19, ints);
            result = ints[3];
        }
    }
    GKEXIT();
}

int32_t GQUPRA(const KernelTriple& identifier, std::span<char> kind, std::array<int32_t, 2>& words) {
    int32_t klass = 0;
    // Blanked before the entry check, so a refused call still returns a blank kind along with
    // class 0.
    put_padded(kind, "");
    if (GKENTR(831) && identifier_sound(identifier)) {
        // The first four words are the question; the last four start at zero and receive the
        // class, the kind and two further words.
        std::array<int32_t, 8> ints{identifier[0], identifier[1], identifier[2], kernel_state().escape_character};
        ask(23, ints);
        if (kernel_state().error_count == 0) {
            klass = ints[4];
            const int32_t k = ints[5];
            // A kind outside 1 to 4 has no name in the table and leaves the text blank.
            if (k >= 1 && k <= 4) put_padded(kind, kKindNames[static_cast<std::size_t>(k - 1)]);
            words = {ints[6], ints[7]};
        }
    }
    GKEXIT();
    return klass;
}

void GQUPMK(const KernelTriple& id, int32_t start, int32_t count, std::span<float> reals) {
    point_inquiry(841, {2, 2, 0}, id, start, count, reals);
}
// A count of 1 returns 4 reals, both ends of one segment, so consecutive calls repeat the shared
// point.
void GQUPLN(const KernelTriple& id, int32_t start, int32_t count, std::span<float> reals) {
    point_inquiry(851, {3, 2, 2}, id, start, count, reals);
}
void GQUPCN(const KernelTriple& id, int32_t start, int32_t count, std::span<float> reals) {
    point_inquiry(861, {4, 5, 2}, id, start, count, reals);
}
void GQUFLN(const KernelTriple& id, int32_t start, int32_t count, std::span<float> reals) {
    point_inquiry(871, {5, 2, 0}, id, start, count, reals);
}
void GQUFCN(const KernelTriple& id, int32_t start, int32_t count, std::span<float> reals) {
    point_inquiry(1281, {7, 5, -3}, id, start, count, reals);
}
void GQUBLN(const KernelTriple& id, int32_t start, int32_t count, std::span<float> reals) {
    point_inquiry(551, {8, 2, 0}, id, start, count, reals);
}
void GQUBCN(const KernelTriple& id, int32_t start, int32_t count, std::span<float> reals) {
    point_inquiry(561, {9, 5, -3}, id, start, count, reals);
}

void GQUTXS(const KernelTriple& identifier, int32_t start, int32_t count, std::array<float, 2>& position,
            std::span<char> text, std::span<char> font_text_out, std::array<float, 5>& geometry) {
    if (GKENTR(881) && identifier_sound(identifier)) {
        if (start <= 0 || count <= 0) {
            fe_failed(fe_code::kPointRange);
        } else if (primitive_data_of(1, identifier)) {
            const KernelState& k = kernel_state();
            const std::vector<float> placement = primitive_reals();
            int32_t length = 0;
            std::array<char, 1> probe{};
            // The first conversion is made for the length alone: the probe has room for one
            // character and its content is never read. The length is needed to refuse a start
            // beyond the end of the text.
            GKTXCN(k.scratch, 1, HQLNIR(k.scratch), k.escape_character, 0, length, probe);
            // Placement is read up to index 5 below, so fewer than six reals must be refused
            // first.
            if (start > length || placement.size() < 6) {
                fe_failed(fe_code::kPointRange);
            } else {
                put_padded(text, "");
                // The second conversion may write no more than both the buffer and the requested
                // count allow.
                const std::size_t room = std::min(text.size(), static_cast<std::size_t>(count));
                GKTXCN(k.scratch, 1, HQLNIR(k.scratch), k.escape_character, start, length, text.first(room));
                // The first scratch word holds the packed text attributes, so it has to be read
                // before the scratch element is reused.
                const TextAttributes a = unpack_text_attributes(HGETI1(k.scratch, 1));
                put_padded(font_text_out, font_text(a.fonts, a.path, a.horizontal, a.vertical));
                position = {placement[0], placement[1]};
                // These two reals form a vector whose length is the height and whose direction is
                // returned as cosine and sine: (3,4) gives 5, 0.6 and 0.8. A zero vector returns
                // zeros instead of dividing by zero.
                const float height = std::hypot(placement[2], placement[3]);
                geometry = {height, height > 0.0f ? placement[2] / height : 0.0f,
                            height > 0.0f ? placement[3] / height : 0.0f, placement[4], placement[5]};
            }
        }
    }
    GKEXIT();
}

bool GQUSGA(int32_t segment, std::string_view keywords) {
    bool set = false;
    if (GKENTR(891)) {
        if (trim_right(trim_left(keywords)).empty()) {
            fe_failed(fe_code::kBlankKeyword);
        } else {
            KeywordText words(keywords);
            int32_t attribute = 0;
            int32_t scope = 0;
            bool sound = true;
            // Words may come in either order, and a repeated attribute or scope replaces the
            // earlier one.
            for (;;) {
                const int32_t read = words.next("1VIS,1DET,1HIGH,1ERAS,1BLAN,SEG,3TOTAL");
                if (read == 0) break;
                if (read < 0) {
                    sound = words.fail();
                    break;
                }
                // Depends on the order of the keyword list: 1 to 5 are the attributes, with the
                // codes GSTSGA sends, while 6 and 7 become scope 1 and 2 as in kScopes. Zero means
                // not given.
                if (words.keyword <= 5) {
                    attribute = words.keyword;
                } else {
                    scope = words.keyword - 5;
                }
            }
            // Both an attribute and a scope are required; a lone VIS is refused. The error is
            // raised only if parsing has not failed already.
            if (sound && (attribute == 0 || scope == 0)) sound = fe_failed(fe_code::kNoAttribute);
            if (sound) {
                std::array<int32_t, 4> ints{segment, scope, attribute, 0};
                ask(20, ints);
                set = ints[3] == 1;
            }
        }
    }
    GKEXIT();
    return set;
}

bool GQUSGT(int32_t segment, std::string_view scope, KernelTransform& matrix) {
    bool found = false;
    int32_t code = 0;
    if (GKENTR(901) && kernel_keyword(kScopes, 5, scope, code)) {
        std::array<int32_t, 3> ints{0, segment, code};
        std::array<float, 6> reals{};
        GKCPS2(1, 21, ints, reals);
        found = ints[0] == 1;
        // A segment without a transform yields the kernel's default one together with a false
        // result; a refused call leaves matrix untouched.
        matrix = found ? reals : kernel_state().default_transform;
    }
    GKEXIT();
    return found;
}

void GQUSGU(int32_t segment, int32_t start, int32_t count, std::span<int32_t> data, int32_t& total) {
    if (GKENTR(911)) {
        // A start of 0 is accepted; only negative values are refused.
        if (start < 0) {
            fe_failed(fe_code::kStartNegative);
        } else if (count <= 0 || static_cast<std::size_t>(count) > data.size()) {
            fe_failed(fe_code::kElementCount);
        } else {
            const int32_t scratch = empty_scratch();
            std::array<int32_t, 5> ints{segment, start, count, scratch, 0};
            ask(22, ints);
            total = ints[4];
            const std::span<const int32_t> held = HQIXIR(scratch);
            // The store may return fewer words than asked for, so the copy stops at the shorter
            // length and the rest of data keeps its old content.
            std::copy_n(held.begin(), std::min(held.size(), static_cast<std::size_t>(count)), data.begin());
        }
    }
    GKEXIT();
}

void GQUSGM(const KernelName& master, int32_t& segment) {
    if (GKENTR(921)) {
        if (master[0] == 0 && master[1] == 0) {
            fe_failed(fe_code::kIdentifier);
        } else {
            // Question 25 works both ways, chosen by the second word: 1 looks up a segment by name
            // and answers in the last word, 2 is used by GQUMSG to get the name of a segment. A
            // name without a segment gives 0.
            std::array<int32_t, 5> ints{0, 1, master[0], master[1], 0};
            ask(25, ints);
            segment = ints[0] == 1 ? ints[4] : 0;
        }
    }
    GKEXIT();
}

bool GQUMSG(int32_t segment, KernelName& master) {
    bool found = false;
    if (GKENTR(461)) {
        std::array<int32_t, 5> ints{0, 2, segment, 0, 0};
        ask(25, ints);
        // The name is written only on a find, so otherwise master keeps the caller's value.
        found = ints[0] == 1;
        if (found) master = {ints[3], ints[4]};
    }
    GKEXIT();
    return found;
}

void GQUSGI(const KernelTriple& identifier, KernelName& master, KernelTransform& matrix) {
    if (GKENTR(931) && identifier_sound(identifier) && primitive_data_of(kInstancePrimitive, identifier)) {
        const KernelState& k = kernel_state();
        const std::vector<float> reals = primitive_reals();
        // Both lengths are checked before either output is written, so the caller gets the name
        // and the matrix together or neither.
        if (HQLNIR(k.scratch) >= 2 && reals.size() >= 6) {
            master = {HGETI1(k.scratch, 1), HGETI1(k.scratch, 2)};
            std::copy_n(reals.begin(), 6, matrix.begin());
        }
    }
    GKEXIT();
}

void GQUPGL(int32_t segment, int32_t group, int32_t& count) {
    if (GKENTR(701)) {
        if (segment <= 0) {
            fe_failed(fe_code::kNotPositive);
        } else if (group < 1 || group > kLargestPicture) {
            fe_failed(fe_code::kGroupRange);
        } else {
            // The first word is the answer slot, and count changes only when both numbers are in
            // range.
            std::array<int32_t, 3> ints{0, segment, group};
            ask(29, ints);
            count = ints[0];
        }
    }
    GKEXIT();
}

}  // namespace krv
