// The interface routines of pictures: their attribute records (selected
// bundles, text settings, transform) kept here, their segments and
// primitives in the picture store.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "graphics/kernel/store/picture_store.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// A directory entry is its length 3, the picture number and the attribute record's element, which
// makes the directory a record list that GKRFND can search.
constexpr int32_t kDirectoryRecord = 3;
constexpr int32_t kDeletePictures = 19;

constexpr std::array<KernelKeyword, 4> kMatrixOperations{
    {{"PREMULT", 3, 1}, {"POSTMULT", 3, 2}, {"REPLACE", 3, 3}, {"DELETE", 3, 4}}};
// The values repeat the codes in kMatrixOperations and must change together with them.
enum MatrixOperation : int32_t { kPremultiply = 1, kPostmultiply = 2, kReplace = 3, kDelete = 4 };
// The codes double as word numbers in the attribute record: GSTPRN stores under the code itself,
// and GQUPRN reads words 1 to 4 in this order.
constexpr std::array<KernelKeyword, 4> kBundleSelections{
    {{"TEXT", 3, 1}, {"MARKER", 3, 2}, {"LINEAR", 3, 3}, {"FILL", 3, 4}}};

// Both comparisons are strict, so a window without width or height is refused, and so is one with
// a NaN.
bool window_proper(const std::array<float, 4>& w) { return w[2] > w[0] && w[3] > w[1]; }

// The default alignments of an effective path.
std::array<int32_t, 2> default_alignments(int32_t path) {
    switch (path) {
        case kPathRight:
            return {kLeftBody, kBase};
        case kPathLeft:
            return {kRightBody, kBase};
        case kPathDown:
            return {kCentre, kTopBody};
        case kPathUp:
            return {kCentre, kBottomBody};
        default:
            // Path 0, where neither the picture nor a font gives one, leaves both alignments at 0.
            return {0, 0};
    }
}

void set_transform(int32_t record, const KernelTransform& t) {
    HPUTRA(record, picture_word::kTransform, t, 6);
}

// Closes the open picture when it is the one whose record goes.
void close_if_open(int32_t record) {
    KernelState& k = kernel_state();
    // Record 0 stands for whichever picture is open; with another record the open picture stays
    // open unless it is that one.
    if (k.open_picture == 0 || (record != 0 && k.open_picture != record)) return;
    GKCLPC();
    k.new_state = kKernelOpen;
}

void tell_deleted(int32_t target, int32_t picture) {
    std::array<int32_t, 1> ints{picture};
    std::array<float, 1> reals{};
    GKWSM(target, 10, kDeletePictures, ints, reals);
    GKCPS2(1, 16, ints, reals);
}

}  // namespace

// Derives the effective text words from the chosen ones and leaves the chosen ones alone, so it
// can run again after a change. The transform and its flag must be stored before the call, as
// GSTMTR does.
void GKPTXD(int32_t record) {
    const KernelState& k = kernel_state();
    int32_t path = attribute_word(record, picture_word::kPath);
    if (path == 0) {
        const int32_t position = attribute_word(record, picture_word::kFirstFontRecord);
        // The picture's own path comes first, then the path word of its first font record, at
        // offset 2. The bound keeps the read inside the font list, and without a usable record the
        // path stays 0.
        if (position > 0 && position + 2 <= HQLNIR(k.font_list)) path = HGETI1(k.font_list, position + 2);
    }
    set_attribute_word(record, picture_word::kEffectivePath, path);
    const std::array<int32_t, 2> defaults = default_alignments(path);
    const int32_t horizontal = attribute_word(record, picture_word::kHorizontal);
    const int32_t vertical = attribute_word(record, picture_word::kVertical);
    // An alignment chosen by the caller wins, and only a 0 takes the default of the path.
    set_attribute_word(record, picture_word::kEffectiveHorizontal, horizontal != 0 ? horizontal : defaults[0]);
    set_attribute_word(record, picture_word::kEffectiveVertical, vertical != 0 ? vertical : defaults[1]);
    // The up vector of model-size text follows the picture transform.
    const KernelPoint up{attribute_real(record, picture_word::kUp), attribute_real(record, picture_word::kUp + 1)};
    KernelPoint model = up;
    if (attribute_word(record, picture_word::kHasTransform) == 1) GKTXUP(picture_transform(record), up, path, model);
    set_attribute_real(record, picture_word::kModelUp, model[0]);
    set_attribute_real(record, picture_word::kModelUp + 1, model[1]);
}

// Builds the attribute record completely before entering it in the directory. It does not look for
// an existing entry, so callers must have checked that the number is free.
void GKNPIC(int32_t picture, const std::array<float, 4>& window) {
    KernelState& k = kernel_state();
    int32_t record = 0;
    HCRTEL(k.area, picture_word::kWords, 0, record);
    // Without a record nothing is entered, and the picture stays undefined.
    if (record == 0) return;
    kernel_tree_insert(record, k.picture_directory, kLastChild);
    // Each of the four kinds starts with bundle 1.
    for (int32_t w = picture_word::kTextBundle; w <= picture_word::kFillBundle; ++w) set_attribute_word(record, w, 1);
    set_attribute_word(record, picture_word::kEscape, k.escape_character);
    const bool fonts = HQLNIR(k.font_list) >= font_list_word::kWords;
    if (fonts) {
        set_attribute_word(record, picture_word::kFonts, HGETI1(k.font_list, font_list_word::kNumber));
        set_attribute_word(record, picture_word::kFontWordsA, HGETI1(k.font_list, font_list_word::kWordA));
        set_attribute_word(record, picture_word::kFontWordsB, HGETI1(k.font_list, font_list_word::kWordB));
        set_attribute_word(record, picture_word::kFirstFontRecord, 1);
    } else {
        // The -1 marks a picture without fonts; GSTMTR tests it before it calls GKPTXD.
        set_attribute_word(record, picture_word::kFonts, -1);
    }
    // The text height is a 32nd of the window's height: a window from 0 to 64 upwards gives 2.
    const float h = (window[3] - window[1]) / 32.0f;
    // The first two values are the up vector, straight up and as long as the text height.
    const std::array<float, 6> geometry{0.0f, h, 0.0f, h, 0.0f, 0.0f};
    HPUTRA(record, picture_word::kUp, geometry, 6);
    set_transform(record, k.default_transform);
    if (fonts) GKPTXD(record);
    const std::array<int32_t, kDirectoryRecord> entry{kDirectoryRecord, picture, record};
    // The entry goes behind the last one, so GQUPIL lists pictures in the order they were defined.
    HPUTIA(k.picture_directory, HQLNIR(k.picture_directory) + 1, entry, kDirectoryRecord);
}

void GDFPIC(int32_t picture, const std::array<float, 4>& window) {
    if (GKENTR(21)) {
        if (picture < 1 || picture > kLargestPicture) {
            fe_failed(fe_code::kPictureRange);
        } else if (picture_attributes(picture) != 0) {
            fe_failed(fe_code::kPictureDefined);
        } else if (!window_proper(window)) {
            fe_failed(fe_code::kExtent);
        } else {
            // The attribute record comes first and the store is told afterwards; a refused number
            // or window reaches neither.
            GKNPIC(picture, window);
            std::array<int32_t, 1> ints{picture};
            std::array<float, 4> reals = window;
            GKCPS2(1, 2, ints, reals);
        }
    }
    GKEXIT();
}

void GSTPIC(int32_t picture) {
    // A picture that cannot be opened leaves the open one open: the call
    // then has no effect, so it is checked before the entry check would
    // close the open picture.
    const bool usable = picture >= 1 && picture <= kLargestPicture && picture_attributes(picture) != 0;
    if (!usable) {
        int32_t unused = 0;
        // Codes 31 and 32 both belong to routine 3 but differ in the check class. The call of
        // defined_picture is made for its error report, and the record it answers is not used.
        if (GKENTR(31)) defined_picture(picture, unused);
        GKEXIT();
        return;
    }
    if (GKENTR(32)) {
        // This is set after the entry check, which closes the picture open before, so that the
        // closing still finds the old record.
        kernel_state().open_picture = picture_attributes(picture);
        std::array<int32_t, 1> ints{picture};
        std::array<float, 1> reals{};
        GKCPS1(2, 1, ints, reals);
    }
    GKEXIT();
}

void GRLPIC() {
    // There is no work between entry and exit. The effect comes from class 4 of the entry table,
    // whose step for an open picture is 302, the same as in the class GSTPIC enters with.
    GKENTR(444);
    GKEXIT();
}

void GDLPIC(int32_t picture) {
    if (GKENTR(45)) {
        KernelState& k = kernel_state();
        if (picture < 0 || picture > kLargestPicture) {
            fe_failed(fe_code::kPictureRange);
        } else if (picture == 0) {
            // The open picture is closed while its record still exists, and the single deletion
            // below keeps the same order.
            close_if_open(0);
            const std::span<const int32_t> words = HQIXIR(k.picture_directory);
            // The record numbers are gathered first, so the deleting loop does not read the
            // directory through a view while elements disappear.
            std::vector<int32_t> records;
            for (std::size_t at = 0; at + kDirectoryRecord <= words.size(); at += kDirectoryRecord) {
                records.push_back(words[at + 2]);
            }
            for (const int32_t record : records) {
                // A record that is already gone is skipped.
                if (HQEXST(record)) HDLTEL(record);
            }
            tell_deleted(kTargetCallbackSlot, 0);
            // The directory element itself stays, emptied, ready for new pictures.
            HLENIR(k.picture_directory, 0);
        } else {
            int32_t position = 0;
            // Offset 1 of an entry is the picture number and offset 2, read below, its attribute
            // record.
            if (!GKRFND(k.picture_directory, 0, 1, picture, position)) {
                fe_failed(fe_code::kNoPicture);
            } else {
                const int32_t record = HGETI1(k.picture_directory, position + 2);
                close_if_open(record);
                HDLTEL(record);
                tell_deleted(kTargetAllDrivers, picture);
                // Taking out the three words moves later entries down, so positions found earlier
                // no longer hold.
                HEXTIR(k.picture_directory, position, -kDirectoryRecord);
            }
        }
    }
    GKEXIT();
}

void GDFPIB(const std::array<float, 4>& window) {
    if (GKENTR(1003)) {
        if (!window_proper(window)) {
            fe_failed(fe_code::kExtent);
        } else {
            // Only the store receives the new window; the text height that GKNPIC took from the
            // first one is not derived again here.
            std::array<int32_t, 1> ints{open_picture_number()};
            std::array<float, 4> reals = window;
            GKCPS2(1, 4, ints, reals);
        }
    }
    GKEXIT();
}

void GSTMTR(std::string_view operation, const KernelTransform& matrix) {
    int32_t code = 0;
    if (GKENTR(53) && kernel_keyword(kMatrixOperations, 8, operation, code)) {
        const int32_t record = kernel_state().open_picture;
        // DELETE ignores the matrix, so a singular one is refused only for the other three
        // operations.
        if (code != kDelete && GKTRSG(matrix)) {
            fe_failed(fe_code::kSingular);
        } else {
            KernelTransform result = kernel_state().default_transform;
            if (code != kDelete) {
                const KernelTransform current = picture_transform(record);
                result = matrix;
                // The argument order is the whole difference: PREMULT passes the new matrix first,
                // POSTMULT the current one.
                if (code == kPremultiply) GKTRCM(matrix, current, result);
                if (code == kPostmultiply) GKTRCM(current, matrix, result);
            }
            set_transform(record, result);
            // Transform and flag are both in place before GKPTXD reads them for the model up
            // vector. After DELETE the flag is 0 and the plain up vector is used again.
            set_attribute_word(record, picture_word::kHasTransform, code == kDelete ? 0 : 1);
            if (attribute_word(record, picture_word::kFonts) != -1) GKPTXD(record);
        }
    }
    GKEXIT();
}

void GSTPRN(std::string_view kind, int32_t bundle) {
    int32_t code = 0;
    if (GKENTR(173) && kernel_keyword(kBundleSelections, 6, kind, code)) {
        if (bundle < 1 || bundle > kLargestPicture) {
            fe_failed(fe_code::kBundleRange);
        } else {
            // The keyword code is the word number, so TEXT writes word 1 and FILL word 4.
            set_attribute_word(kernel_state().open_picture, code, bundle);
        }
    }
    GKEXIT();
}

void GQUPRN(int32_t picture, std::array<int32_t, 4>& bundles) {
    int32_t record = 0;
    // On an error the caller's bundles stay as they were.
    if (GKENTR(781) && defined_picture(picture, record)) HGETIA(record, 1, bundles, 4);
    GKEXIT();
}

bool GQUMTR(int32_t picture, KernelTransform& matrix) {
    bool set = false;
    int32_t record = 0;
    if (GKENTR(771) && defined_picture(picture, record)) {
        // False means either that no transform is set, with the default one in matrix, or that the
        // call failed, with matrix unchanged.
        set = attribute_word(record, picture_word::kHasTransform) == 1;
        matrix = set ? picture_transform(record) : kernel_state().default_transform;
    }
    GKEXIT();
    return set;
}

void GQUPIL(int32_t first, int32_t count, std::span<int32_t> numbers, int32_t& total) {
    if (GKENTR(751)) {
        if (first <= 0) {
            fe_failed(fe_code::kListFirst);
        } else if (count <= 0 || static_cast<std::size_t>(count) > numbers.size()) {
            fe_failed(fe_code::kListCount);
        } else {
            const std::span<const int32_t> words = HQIXIR(kernel_state().picture_directory);
            total = static_cast<int32_t>(words.size() / kDirectoryRecord);
            // With 5 pictures, first 4 and count 10, last is 5 and two numbers are filled. A first
            // beyond the total fills none, but total is still answered.
            const int32_t last = std::min(total, first + count - 1);
            for (int32_t r = first; r <= last; ++r) {
                // The second entry's number lies at index (2 - 1) * 3 + 1 = 4, just behind its
                // length word.
                numbers[static_cast<std::size_t>(r - first)] =
                    words[static_cast<std::size_t>((r - 1) * kDirectoryRecord + 1)];
            }
        }
    }
    GKEXIT();
}

void GQUPIB(int32_t picture, std::array<float, 4>& bounds) {
    if (GKENTR(761)) {
        if (picture < 1 || picture > kLargestPicture) {
            fe_failed(fe_code::kPictureRange);
        } else {
            std::array<int32_t, 1> ints{picture};
            std::array<float, 4> reals{};
            GKCPS2(1, 26, ints, reals);
            // An undefined number is not refused above, so the error count decides: the caller's
            // bounds are replaced only when no error is queued.
            if (kernel_state().error_count == 0) bounds = reals;
        }
    }
    GKEXIT();
}

// Scales by s, turns by angle in degrees and moves the result so that p lands on t. The last two
// words are t less the scaled and turned p. For p (1, 0), s (2, 2), 90 degrees and t (5, 5) the
// matrix is about 0, 2, -2, 0, 5, 3, which takes (1, 0) to (5, 5).
void GKMROT(const KernelPoint& p, const KernelPoint& s, float angle, const KernelPoint& t, KernelTransform& matrix) {
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float n = std::sin(radians);
    matrix = {c * s[0],
              n * s[0],
              -n * s[1],
              c * s[1],
              t[0] - c * s[0] * p[0] + n * s[1] * p[1],
              t[1] - n * s[0] * p[0] - c * s[1] * p[1]};
}

}  // namespace krv
