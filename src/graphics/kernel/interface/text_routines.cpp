// Fonts added to the kernel, the text settings of pictures, and text output
// and measured in the open picture.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>

#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_text_routines.h"
#include "graphics/kernel/store/picture_store.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Adds fonts to the kernel, sets and answers the text attributes of pictures, and outputs or
// measures text. Fonts live in a list kept in the store, where GADTXF writes them and the other
// routines look them up by number, negative numbers being those given with EXTFONT. The setting
// routines change a copy of the open picture's record and write it back in one go, then call
// GKPTXD when the picture has a font. Output and measuring both start in placed_text, which leaves
// the prepared text in the scratch element and returns its placement. Each routine ends through
// GKEXIT, also after an error.
constexpr int32_t kLargestFont = 63;
// Exactly the longest answer of GQUTXA: 8 characters for FONT, 4 fonts of 6, 3 keyword fields of 9
// and 9 for the size mode, so 8 + 24 + 27 + 9 = 68. Changing a field width means changing this
// too.
constexpr int32_t kAttributeTextLength = 68;
// The least height or vector length accepted by GSTTXG, which keeps its division by the length
// away from zero.
constexpr float kShortest = 1.0e-30f;

// The index is the value stored in the record, and 0 is the normal setting without a name. GSTTXA
// derives these values from keyword positions, so the names here must stay in the order of its
// keyword list; the same holds for the two arrays below.
constexpr std::array<std::string_view, 5> kPathNames{"", "RIGHT", "LEFT", "DOWN", "UP"};
constexpr std::array<std::string_view, 6> kHorizontalNames{"", "LBODY", "RBODY", "CENTRE", "LKERN", "RKERN"};
constexpr std::array<std::string_view, 6> kVerticalNames{"", "BASE", "TBODY", "BBODY", "HHEIGHT", "HBODY"};

// The 38 words of an attribute record, 1-based, changed as a whole and
// written back only when a keyword text was read to its end.
struct RecordWords {
    std::array<int32_t, picture_word::kWords + 1> w{};
    // Word 0 of the array is left unused so that the picture_word numbers serve as indices
    // directly.
    explicit RecordWords(int32_t record) { HGETIA(record, 1, std::span<int32_t>(w).subspan(1), picture_word::kWords); }
    // Writes all the words, so a change made to the stored record after this copy was read would
    // be lost.
    void write(int32_t record) const { HPUTIA(record, 1, std::span<const int32_t>(w).subspan(1), picture_word::kWords); }
    // Reals are kept in the integer words by their bit pattern; a plain conversion would change
    // the value.
    float real(int32_t i) const { return std::bit_cast<float>(w[static_cast<std::size_t>(i)]); }
    void set_real(int32_t i, float v) { w[static_cast<std::size_t>(i)] = std::bit_cast<int32_t>(v); }
    int32_t& operator[](int32_t i) { return w[static_cast<std::size_t>(i)]; }
};

// The position is that of the record's first word. The callers take 0 to mean that the font is not
// in the list.
int32_t font_record_at(int32_t number) {
    int32_t position = 0;
    GKRFND(kernel_state().font_list, 0, 1, number, position);
    return position;
}

// Both numbers count from 1, hence the - 1: word 4 of a record that begins at position 7 is list
// word 10.
int32_t font_list_word_at(int32_t position, int32_t word) { return HGETI1(kernel_state().font_list, position + word - 1); }

// Font 1 of a record taken from the font list record at a position.
void take_first_font(int32_t record, int32_t number, int32_t position) {
    set_attribute_word(record, picture_word::kFonts, number);
    set_attribute_word(record, picture_word::kFontWordsA, font_list_word_at(position, font_list_word::kWordA));
    set_attribute_word(record, picture_word::kFontWordsB, font_list_word_at(position, font_list_word::kWordB));
    set_attribute_word(record, picture_word::kFirstFontRecord, position);
    // Comes last because GKPTXD is given nothing but the record, so the new font words must
    // already be stored there.
    GKPTXD(record);
}

void record_font(int32_t number, int32_t path, int32_t word_a, int32_t word_b) {
    const int32_t list = kernel_state().font_list;
    const std::array<int32_t, font_list_word::kWords> entry{font_list_word::kWords, number, path, word_a, 0, word_b};
    int32_t position = font_record_at(number);
    // A known number is overwritten where it stands and a new one goes behind the last word, 13
    // for a list of 12 words. Records thus never move here, which matters because pictures store
    // the position of their first font.
    if (position == 0) position = HQLNIR(list) + 1;
    HPUTIA(list, position, entry, font_list_word::kWords);
}

// Every picture takes a new font: as its font 1 when it has none, and its
// settings again when font 1 is that font.
void fonts_to_pictures(int32_t number) {
    const int32_t position = font_record_at(number);
    const std::span<const int32_t> directory = HQIXIR(kernel_state().picture_directory);
    // A copy, so that the loop does not rest on a view of the store while take_first_font writes
    // to it.
    const std::vector<int32_t> held(directory.begin(), directory.end());
    // The directory goes in threes with the picture's record as the third word; an incomplete
    // group at the end is passed over.
    for (std::size_t at = 0; at + 3 <= held.size(); at += 3) {
        const int32_t record = held[at + 2];
        const int32_t first = attribute_word(record, picture_word::kFonts);
        // The value -1 marks a picture without a font. A picture whose font 1 is another font is
        // left as it is, even if the new font is one of its fonts 2 to 4.
        if (first == -1 || first == number) take_first_font(record, number, position);
    }
}

// The text words of the open picture's fonts for the layout.
TextAttributes layout_attributes(int32_t record, std::array<int32_t, 4>& fonts) {
    TextAttributes a;
    // The array belongs to the caller, which needs the same four numbers again for
    // font_slot_table.
    for (int32_t i = 0; i < 4; ++i) fonts[static_cast<std::size_t>(i)] = attribute_word(record, picture_word::kFonts + i);
    a.fonts = fonts;
    // The effective settings are used, not the ones GSTTXA stores; those may be 0 for normal.
    a.path = attribute_word(record, picture_word::kEffectivePath);
    a.horizontal = attribute_word(record, picture_word::kEffectiveHorizontal);
    a.vertical = attribute_word(record, picture_word::kEffectiveVertical);
    return a;
}

// The text placed in the open picture: its internal form in the scratch
// element and the placement reals; false after the error.
bool placed_text(const std::array<float, 2>& position, std::string_view text, std::array<float, 6>& placement) {
    const int32_t record = kernel_state().open_picture;
    if (text.empty()) return fe_failed(fe_code::kEmptyText);
    // Covers both the -1 of a picture that never had a font and a 0.
    if (attribute_word(record, picture_word::kFonts) <= 0) return fe_failed(fe_code::kNoFont);
    std::array<int32_t, 4> fonts{};
    const TextAttributes attributes = layout_attributes(record, fonts);
    const int32_t escape = attribute_word(record, picture_word::kEscape);
    // The prepared text stays in the scratch element, where GOPTXS and GQUTXE pick it up. Nothing
    // between this call and theirs may use the scratch element for something else.
    if (!GKTXPR(text, font_slot_table(fonts, escape), attributes, empty_scratch())) return false;
    KernelPoint origin{position[0], position[1]};
    KernelTransform t{};
    // Only the origin is transformed here; the up vector for modelled text comes from its own
    // words in the record, chosen below.
    if (open_picture_transform(t)) GKTRPT(origin, 2, t, origin);
    const int32_t up = attribute_word(record, picture_word::kSizeMode) == 1 ? picture_word::kModelUp : picture_word::kUp;
    placement = {origin[0],
                 origin[1],
                 attribute_real(record, up),
                 attribute_real(record, up + 1),
                 attribute_real(record, picture_word::kCharacterSpacing),
                 attribute_real(record, picture_word::kLineSpacing)};
    return true;
}

std::string right_aligned(int32_t value, std::size_t width) {
    std::string number = std::to_string(value);
    // Pads on the left only: 12 in width 6 gets four blanks before it, and a number wider than the
    // field is kept whole.
    if (number.size() < width) number.insert(0, width - number.size(), ' ');
    return number;
}

std::string keyword_field(std::string_view name) {
    std::string field = "," + std::string(name);
    // A comma and 8 characters, so UP is followed by six blanks and a name longer than 8 would be
    // cut.
    field.resize(9, ' ');
    return field;
}

template <std::size_t N>
std::string_view name_of(const std::array<std::string_view, N>& names, int32_t value) {
    // A value outside the table gives an empty name, which keyword_field turns into a blank field,
    // so the answer keeps its column widths.
    return value >= 1 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "";
}

}  // namespace

std::string font_text(const std::array<int32_t, 4>& fonts, int32_t path, int32_t horizontal, int32_t vertical) {
    std::string text = "FONT    ";
    for (const int32_t font : fonts) {
        // Empty slots hold 0 and a picture without fonts holds -1; neither is printed, so the text
        // is shorter rather than showing a gap.
        if (font > 0) text += right_aligned(font, 6);
    }
    // The normal setting 0 adds no field at all.
    if (path != 0) text += keyword_field(name_of(kPathNames, path));
    if (horizontal != 0) text += keyword_field(name_of(kHorizontalNames, horizontal));
    if (vertical != 0) text += keyword_field(name_of(kVerticalNames, vertical));
    return text;
}

bool GADTXF(int32_t source, std::string_view options) {
    bool added = false;
    if (!GKENTR(141)) {
        GKEXIT();
        return false;
    }
    KeywordText words(options);
    int32_t number = 0;
    int32_t identifier = kFontNumberUnset;
    int32_t filled = 0;
    std::array<float, 3> reals{1.0f, 0.0f, 0.0f};
    bool sound = true;
    for (;;) {
        // The case numbers below are positions in this list, counted from 1. The words may come in
        // any order, and a repeated one replaces the earlier value.
        const int32_t read = words.next("4NAMFONT I,3IDFONT I,4HEXP R,4SKEW R,3FILLED,2UWIDTH R,4EXTFONT I");
        if (read == 0) break;
        if (read < 0) {
            sound = words.fail();
            break;
        }
        const int32_t i = words.integers[0];
        const float r = words.reals[0];
        switch (words.keyword) {
            case 1:
            case 7:
                sound = (i >= 1 && i <= kLargestFont) || fe_failed(fe_code::kFontRange);
                // EXTFONT fonts are kept under the negative number, so EXTFONT 5 is recorded as -5
                // and does not clash with NAMFONT 5. The 0 that number starts with therefore
                // safely means that no number was given.
                number = words.keyword == 1 ? i : -i;
                break;
            case 2:
                sound = i >= 0 || fe_failed(fe_code::kIdentifierNegative);
                identifier = i;
                break;
            case 3:
                // The sign is free and only the size is limited, unlike UWIDTH below, which must
                // be positive.
                sound = (std::fabs(r) >= 0.1f && std::fabs(r) <= 10.0f) || fe_failed(fe_code::kExpansion);
                reals[0] = r;
                break;
            case 4:
                sound = std::fabs(r) <= 11.43f || fe_failed(fe_code::kSkew);
                reals[1] = r;
                break;
            case 5:
                filled = 1;
                break;
            default:
                sound = (r >= 0.1f && r <= 10.0f) || fe_failed(fe_code::kUnitWidth);
                reals[2] = r;
                break;
        }
        if (!sound) break;
    }
    // Tested after the loop because NAMFONT or EXTFONT may be the last word of the text.
    if (sound && number == 0) sound = fe_failed(fe_code::kNoFontNumber);
    if (sound) {
        std::array<int32_t, 11> ints{1, number, source, identifier, filled};
        std::array<float, 3> font_reals = reals;
        GKCPS2(1, 3, ints, font_reals);
        // The first word goes in as 1 and comes back as 0 when the font was not added; the words
        // from index 5 on carry the answers stored below.
        added = ints[0] != 0;
        if (added) {
            // Must come before fonts_to_pictures, which looks the font up in the list to find its
            // position.
            record_font(number, ints[5], ints[7], ints[9]);
            // One call may bring in both forms of a font; the second is then recorded under the
            // negative number with the same words.
            if (number > 0 && ints[6] > 0) record_font(-number, ints[5], ints[7], ints[9]);
            if (number > 0) fonts_to_pictures(number);
        }
    }
    GKEXIT();
    return added;
}

void GSTTXA(std::string_view attributes) {
    if (!GKENTR(153)) return GKEXIT();
    const int32_t record = kernel_state().open_picture;
    // All changes go to this copy, so leaving after any error below keeps the stored record as it
    // was, including the words already read.
    RecordWords r(record);
    KeywordText words(attributes);
    bool placement_changed = false;
    for (;;) {
        const int32_t read = words.next(
            "1FONT I3I,3ESCAPE I,2PNORMAL,1RIGHT,1LEFT,1DOWN,1UP,3HANORMAL,2LBODY,2RBODY,1CENTRE,2LKERN,2RKERN,"
            "3VANORMAL,2BASE,2TBODY,2BBODY,2HHEIGHT,2HBODY,3ANNOTATED,3MODELLED");
        if (read == 0) break;
        if (read < 0) {
            // Too many numbers after FONT get an error of their own; other reading errors keep the
            // one from the reader.
            if (words.keyword == 1 && words.status() == keyword_code::kTooMany) return fe_failed(fe_code::kTooManyFonts), GKEXIT();
            return words.fail(), GKEXIT();
        }
        const int32_t k = words.keyword;
        if (k == 1) {
            // The first number is required and count holds the further ones. FONT 5 12 has a count
            // of 1 and so gives 2 fonts; slots 3 and 4 are set to 0, which removes fonts from an
            // earlier call.
            const int32_t given = 1 + words.count;
            for (int32_t s = 0; s < 4; ++s) {
                const int32_t font = s < given ? words.integers[static_cast<std::size_t>(s)] : 0;
                int32_t position = 0;
                if (s < given) {
                    if (font < 1 || font > kLargestFont) return fe_failed(fe_code::kFontRange), GKEXIT();
                    position = font_record_at(font);
                    if (position == 0) return fe_failed(fe_code::kFontMissing), GKEXIT();
                }
                r[picture_word::kFonts + s] = font;
                r[picture_word::kFontWordsA + s] = position == 0 ? 0 : font_list_word_at(position, font_list_word::kWordA);
                r[picture_word::kFontWordsB + s] = position == 0 ? 0 : font_list_word_at(position, font_list_word::kWordB);
                // Only font 1 has its list position kept in the record.
                if (s == 0) r[picture_word::kFirstFontRecord] = position;
            }
            placement_changed = true;
        } else if (k == 2) {
            r[picture_word::kEscape] = words.integers[0];
        } else if (k <= 7) {
            // The subtraction makes the normal keyword 0 and the following ones 1 and up: PNORMAL
            // is 3 and gives 0, UP is 7 and gives 4. The horizontal and vertical settings work
            // alike from 8 and 14.
            r[picture_word::kPath] = k - 3;
            placement_changed = true;
        } else if (k <= 13) {
            r[picture_word::kHorizontal] = k - 8;
            placement_changed = true;
        } else if (k <= 19) {
            r[picture_word::kVertical] = k - 14;
            placement_changed = true;
        } else {
            // ANNOTATED, keyword 20, gives 0 and MODELLED gives 1, the value that placed_text and
            // GQUTXA test for.
            r[picture_word::kSizeMode] = k - 20;
        }
    }
    r.write(record);
    // Runs after the write because it works on the stored record. ESCAPE and the size mode do not
    // set the flag, so they alone do not cause it.
    if (placement_changed && attribute_word(record, picture_word::kFonts) > 0) GKPTXD(record);
    GKEXIT();
}

void GSTTXG(std::string_view keywords, std::span<const float> values) {
    if (!GKENTR(163)) return GKEXIT();
    const int32_t record = kernel_state().open_picture;
    RecordWords r(record);
    KeywordText words(keywords);
    std::size_t next = 0;
    for (;;) {
        const int32_t read = words.next("1HEIGHT,3UPVECTOR,3CSPACE,3LSPACE");
        if (read == 0) break;
        if (read < 0) return words.fail(), GKEXIT();
        const std::size_t wanted = words.keyword == 2 ? 2 : 1;
        // Values are taken in the order of the keywords: UPVECTOR,HEIGHT needs three, the first
        // two for the vector.
        if (next + wanted > values.size()) return words.fail(keyword_code::kTooFew), GKEXIT();
        const float v = values[next];
        const KernelPoint up{r.real(picture_word::kUp), r.real(picture_word::kUp + 1)};
        // The height is not stored by itself; it is the length of the up vector. It is worked out
        // anew for each word, so HEIGHT and UPVECTOR in one text build on each other.
        const float height = std::hypot(up[0], up[1]);
        switch (words.keyword) {
            case 1: {
                // Written as a negated test so that a NaN is refused too; the limits below do the
                // same.
                if (!(v >= kShortest)) return fe_failed(fe_code::kHeight), GKEXIT();
                const KernelPoint unit = height > 0.0f ? KernelPoint{up[0] / height, up[1] / height} : KernelPoint{0, 1};
                // Keeps the direction and changes the length: (3, 4) with HEIGHT 10 becomes (6,
                // 8). A zero vector has no direction, so the unit vector is then straight up.
                r.set_real(picture_word::kUp, unit[0] * v);
                r.set_real(picture_word::kUp + 1, unit[1] * v);
                break;
            }
            case 2: {
                const float length = std::hypot(v, values[next + 1]);
                if (!(length >= kShortest)) return fe_failed(fe_code::kHeight), GKEXIT();
                // Keeps the height and changes the direction: with a height of 5, the vector (2,
                // 0) is stored as (5, 0).
                r.set_real(picture_word::kUp, v / length * height);
                r.set_real(picture_word::kUp + 1, values[next + 1] / length * height);
                break;
            }
            case 3:
                if (!(v >= -2.0f && v <= 10.0f)) return fe_failed(fe_code::kCharacterSpacing), GKEXIT();
                r.set_real(picture_word::kCharacterSpacing, v);
                break;
            default:
                if (!(v >= -10.0f && v <= 10.0f)) return fe_failed(fe_code::kLineSpacing), GKEXIT();
                r.set_real(picture_word::kLineSpacing, v);
                break;
        }
        next += wanted;
    }
    r.write(record);
    if (attribute_word(record, picture_word::kFonts) > 0) GKPTXD(record);
    GKEXIT();
}

void GQUTXA(int32_t picture, std::span<char> text, std::array<float, 5>& values) {
    int32_t record = 0;
    if (GKENTR(791) && defined_picture(picture, record)) {
        RecordWords r(record);
        std::string answer =
            font_text({r[7], r[8], r[9], r[10]}, r[picture_word::kPath], r[picture_word::kHorizontal],
                      r[picture_word::kVertical]);
        const bool modelled = r[picture_word::kSizeMode] == 1;
        answer += modelled ? ",MODELLED" : ",ANNOTATE";
        // Shorter answers are filled to the full length before they go into the caller's text.
        answer.resize(kAttributeTextLength, ' ');
        put_padded(text, answer);
        // Modelled text has its up vector in separate words, the same choice that placed_text
        // makes, so the answer matches what output would use.
        const int32_t up = modelled ? picture_word::kModelUp : picture_word::kUp;
        values = {std::hypot(r.real(up), r.real(up + 1)), r.real(up), r.real(up + 1),
                  r.real(picture_word::kCharacterSpacing), r.real(picture_word::kLineSpacing)};
    }
    GKEXIT();
}

bool GQUTXF(int32_t font, std::string_view keyword, int32_t& length, float& value, std::span<char> text) {
    bool answered = false;
    if (!GKENTR(1101)) {
        GKEXIT();
        return false;
    }
    // One code for each keyword of the list below, in the same order: CAPH is the eleventh and
    // gives 16. The zeros at places 5 and 6 are not used, since FDETAIL brings its own code and
    // EXTFONT asks for nothing. A keyword added to the list needs its code here at the same place.
    static constexpr std::array<int32_t, 21> kCodes{21, -3, -2, -1, 0, 0, -5, 22, 3,  2,  16,
                                                    -4, 23, -6, -10, -8, -9, -7, 14, 13, 24};
    KeywordText words(keyword, 1);
    int32_t number = font;
    int32_t code = 0;
    int32_t argument = 0;
    bool chosen = false;
    bool sound = font >= 1 && font <= kLargestFont ? true : fe_failed(fe_code::kFontRange);
    std::string wanted;
    while (sound) {
        const int32_t read = words.next(
            "3IDFONT,2FTOKEN,2MUDATA C,2NUDATA I,2FDETAIL I,4EXTFONT,2FILENAME,3BPCHAR,4BODH,4BODD,4CAPH,3GTFONT,"
            "4NOUDATA,3DOSNAME I,3FILLED,4HEXP,4SKEW,2UWIDTH,4MINBODYWIDTH,4MAXBODYWIDTH,4MBENCODING");
        if (read == 0) break;
        if (read < 0) {
            sound = words.fail();
            break;
        }
        if (words.keyword == 6) {
            // Turns to the font recorded under the negative number. It is no question in itself,
            // so EXTFONT alone ends in the blank keyword error.
            number = -font;
            continue;
        }
        chosen = true;
        code = words.keyword == 5 ? words.integers[0] : kCodes[static_cast<std::size_t>(words.keyword - 1)];
        // Only NUDATA and DOSNAME pass a number on. The integer of FDETAIL has already become the
        // code.
        argument = words.keyword == 4 || words.keyword == 14 ? words.integers[0] : 0;
        if (words.keyword == 3) wanted = words.texts[0];
    }
    if (sound && !chosen) sound = fe_failed(fe_code::kBlankKeyword);
    // Looked up only after the loop, because EXTFONT may follow the question and change the
    // number.
    if (sound && font_record_at(number) == 0) sound = fe_failed(fe_code::kFontMissing);
    if (sound) {
        std::array<int32_t, 6> ints{1, number, code, argument, scratch_with_text(wanted), 0};
        std::array<float, 1> reals{};
        GKCPS2(1, 28, ints, reals);
        answered = ints[0] != 0;
        if (answered) {
            length = ints[5];
            value = reals[0];
            const int32_t scratch = kernel_state().scratch;
            // A text answer is read from the scratch element, which also carried the wanted text
            // in; callers that need only the numbers pass an empty span.
            if (!text.empty()) put_padded(text, text_of_words(scratch, 1, HQLNIR(scratch)));
        }
    }
    GKEXIT();
    return answered;
}

void GOPTXS(const std::array<float, 2>& position, std::string_view text) {
    std::array<float, 6> placement{};
    if (GKENTR(133) && placed_text(position, text, placement)) {
        const int32_t scratch = kernel_state().scratch;
        // Read after placed_text has filled the scratch element, so the length is that of the
        // prepared text and not of the caller's string.
        std::array<int32_t, 4> ints{attribute_word(kernel_state().open_picture, picture_word::kTextBundle), scratch, 1,
                                    HQLNIR(scratch)};
        GKCPS1(5, 61, ints, placement);
    }
    GKEXIT();
}

void GQUTXE(const std::array<float, 2>& position, std::string_view text, std::array<float, 8>& corners,
            float& start_kerning, float& end_kerning, std::array<float, 2>& point1, std::array<float, 2>& point2) {
    std::array<float, 6> placement{};
    if (GKENTR(803) && placed_text(position, text, placement)) {
        std::array<int32_t, 1> ints{kernel_state().scratch};
        std::array<float, 20> reals{};
        // The first 6 reals carry the placement in, and the 14 behind them are the answer: 8 for
        // the corners, 2 kernings and 2 points.
        std::copy(placement.begin(), placement.end(), reals.begin());
        GKCPS2(1, 27, ints, reals);
        // The call's own result is not looked at, so the error count decides; after an error the
        // caller's variables keep their values.
        if (kernel_state().error_count == 0) {
            std::array<float, 14> extent{};
            std::copy_n(reals.begin() + 6, 14, extent.begin());
            KernelTransform t{};
            if (open_picture_transform(t)) {
                KernelTransform inverse{};
                float det = 0.0f;
                // The origin was transformed on the way in, so the answers are taken back to the
                // caller's coordinates. With a determinant of 0 there is no inverse and they stay
                // as they are.
                GKTRIV(t, inverse, det);
                if (det != 0.0f) {
                    // Only coordinates go through the inverse: the corners at 0 to 7 and the
                    // points at 10 to 13. The kernings at 8 and 9 lie between them and are left
                    // out, which is why there are two calls.
                    GKTRPT(std::span<const float>(extent).first(8), 8, inverse, std::span<float>(extent).first(8));
                    GKTRPT(std::span<const float>(extent).subspan(10, 4), 4, inverse,
                           std::span<float>(extent).subspan(10, 4));
                }
            }
            std::copy_n(extent.begin(), 8, corners.begin());
            start_kerning = extent[8];
            end_kerning = extent[9];
            point1 = {extent[10], extent[11]};
            point2 = {extent[12], extent[13]};
        }
    }
    GKEXIT();
}

}  // namespace krv
