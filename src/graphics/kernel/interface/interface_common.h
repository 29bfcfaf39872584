#pragma once
// What the interface routines of views, pictures, bundles, texts,
// inquiries and primitives share: their errors, keyword tables, the
// picture directory and the words of a picture's attribute record, and the
// requests they send.
// Implemented in interface_common.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

// Kernel numbers.
inline constexpr int32_t kLargestPicture = 8191;
inline constexpr int32_t kLargestWorkstation = 255;

// The error codes of the interface routines (text "FE").
namespace fe_code {
enum : int32_t {
    kNoPicture = 4,
    kDeviceRange = 12,
    kPictureDefined = 14,
    kBlankKeyword = 22,
    kStartNegative = 27,
    kKeyword = 34,
    kSingular = 39,
    kGroupRange = 40,
    kExtent = 41,
    kSemiAxis = 42,
    kWorkstationRange = 43,
    kPictureRange = 44,
    kPointCount = 45,
    kShape = 46,
    kElementCount = 47,
    kBundleRange = 48,
    kIdentifier = 49,
    kPrimitiveRange = 50,
    kValueRange = 60,
    kNotPositive = 61,
    kNoAttribute = 62,
    kFontMissing = 65,
    kNoFont = 68,
    kTooManyFonts = 69,
    kExpansion = 70,
    kSkew = 71,
    kNoFontNumber = 72,
    kFontRange = 73,
    kCharacterSpacing = 74,
    kLineSpacing = 75,
    kHeight = 76,
    kListCount = 79,
    kIdentifierNegative = 80,
    kListFirst = 82,
    kContentsCount = 83,
    kHeaderCount = 87,
    kFontsCount = 88,
    kTriple = 94,
    kPointRange = 96,
    kTableValue = 99,
    kEmptyText = 121,
    kConicCount = 122,
    kUnitWidth = 129,
    kTextShort = 131,
};
}

// The keyword statuses (MNKSTI) that the routines' messages name.
namespace keyword_code {
enum : int32_t { kNotRecognised = 2, kNoInteger = 3, kTooMany = 6, kTooFew = 7 };
}

// Words of a picture's attribute record (1-based).
namespace picture_word {
enum : int32_t {
    kTextBundle = 1,
    kMarkerBundle = 2,
    kLinearBundle = 3,
    kFillBundle = 4,
    kHasTransform = 5,
    kSizeMode = 6,
    kFonts = 7,          // 7 to 10
    kFontWordsA = 11,    // 11 to 14: word 4 of each font's record
    kFirstFontRecord = 15,
    kEscape = 16,
    kPath = 17,
    kHorizontal = 18,
    kVertical = 19,
    kEffectivePath = 20,
    kEffectiveHorizontal = 21,
    kEffectiveVertical = 22,
    kFontWordsB = 23,    // 23 to 26: word 6 of each font's record
    kUp = 27,            // 27, 28
    kModelUp = 29,       // 29, 30
    kCharacterSpacing = 31,
    kLineSpacing = 32,
    kTransform = 33,     // 33 to 38
};
inline constexpr int32_t kWords = 38;
}  // namespace picture_word

// Words of a font-list record (1-based): length 6, font number, natural
// path, the per-font words copied into pictures (4 and 6).
namespace font_list_word {
enum : int32_t { kLength = 1, kNumber = 2, kPath = 3, kWordA = 4, kWordB = 6 };
inline constexpr int32_t kWords = 6;
}  // namespace font_list_word

// Queues an interface error (text "FE"); answers false.
bool fe_failed(int32_t code, int32_t severity = 2);

// One entry of a keyword table: the word, its least length and the code sent.
struct KernelKeyword {
    std::string_view word;
    int32_t least;
    int32_t code;
};
// The tree relations of the structure keywords: "SELF" and "OWNER" for the
// relative position, "OWNER" for the relative query, then the positions of
// new and moved segments.
inline constexpr std::array<KernelKeyword, 8> kRelationKeywords{{{"SELF", 1, 8},
                                                                 {"OWNER", 1, 7},
                                                                 {"FIRST", 1, 2},
                                                                 {"LAST", 1, 1},
                                                                 {"NEXT", 1, 3},
                                                                 {"PREV", 1, 4},
                                                                 {"DFIRST", 2, 6},
                                                                 {"DLAST", 2, 5}}};
inline constexpr std::span<const KernelKeyword> kPositionKeywords{kRelationKeywords.data() + 2, 6};
inline constexpr std::span<const KernelKeyword> kOwnerKeywords{kRelationKeywords.data() + 1, 7};

// Looks the keyword up; a blank keyword is error 22 and one not in the
// table error 34 with its message. False after the error.
bool kernel_keyword(std::span<const KernelKeyword> table, int32_t entry_length, std::string_view keyword,
                    int32_t& code);
// Error 34 with the message of a keyword status and the offending text.
bool keyword_failed(int32_t status, std::string_view offending);

// A keyword text read word by word against keyword lists (MNKEYS): each
// word's keyword number and its parameters, integers, reals and texts.
class KeywordText {
public:
    static constexpr std::size_t kIntegers = 128;
    static constexpr std::size_t kReals = 16;
    static constexpr std::size_t kTextLength = 100;

    explicit KeywordText(std::string_view text, std::size_t text_fields = 0);

    // Reads the next word against the list: 1 read, 0 at the end of the text,
    // -1 when the list refused it (status() tells why; rewind() puts the
    // word back for another list).
    int32_t next(std::string_view list);
    void rewind() { position_ = before_; }
    // The keyword status index of the last refusal (2 "KNR" ...).
    int32_t status() const { return status_; }
    // The word as it stands in the text, for messages.
    std::string_view offending() const;
    // Error 34 with the message of a status (the last refusal's by default)
    // and the word; false.
    bool fail() const { return keyword_failed(status_, offending()); }
    bool fail(int32_t status) const { return keyword_failed(status, offending()); }
    // An error with a message built from the parser's success and the word.
    bool fail_value(int32_t code) const;

    int32_t keyword = 0;
    int32_t count = 0;
    std::array<int32_t, kIntegers> integers{};
    std::array<float, kReals> reals{};
    // The text parameters without their trailing blanks.
    std::vector<std::string> texts;

private:
    std::string_view text_;
    int32_t position_ = 1;
    int32_t before_ = 1;
    int32_t status_ = 0;
    std::vector<std::array<char, kTextLength>> fields_;
};

// The attribute keyword list of an attribute code (1 to 10) and the fixed
// value of a keyword of it (keywords after the first).
std::string_view attribute_list(int32_t code);
int32_t attribute_default(int32_t code, int32_t keyword);

// The attribute record of a defined picture, 0 when the directory has none.
int32_t picture_attributes(int32_t picture);
// The number of the picture whose attribute record is open, 0 when none.
int32_t open_picture_number();
// Checks of a picture argument: range (44), then the directory (4).
bool defined_picture(int32_t picture, int32_t& attributes);

int32_t attribute_word(int32_t record, int32_t word);
float attribute_real(int32_t record, int32_t word);
void set_attribute_word(int32_t record, int32_t word, int32_t value);
void set_attribute_real(int32_t record, int32_t word, float value);
KernelTransform picture_transform(int32_t record);
// The transform the open picture maps its output by; false when it has none.
bool open_picture_transform(KernelTransform& t);

// Requests: class 10 to the canvas driver's slot, store classes 2 and 5
// (GKCPS1), 1 (GKCPS2) and 4 (GKCPS3).
void send_view(int32_t operation, std::span<int32_t> ints, std::span<float> reals);

// The scratch element emptied, or filled with the words given.
int32_t empty_scratch();
int32_t scratch_with_words(std::span<const int32_t> words);
// The scratch element holding a text, one character code per word.
int32_t scratch_with_text(std::string_view text);
// A text held one character code per word in count words of an element.
std::string text_of_words(int32_t element, int32_t first, int32_t count);

}  // namespace krv
