// The shared steps of the interface routines.
#include "graphics/kernel/interface/interface_common.h"

#include <array>
#include <algorithm>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "system/files/keywords.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {


// kernel_keyword looks at no more than this many entries; later ones in a longer table would never
// match.
constexpr int32_t kLongestKeywordTable = 16;
constexpr int32_t kEmptyItem = 1;  // "NCS": an empty item ends the text

}  // namespace

// The constant false lets a check end in "|| fe_failed(code)" and report and fail in one
// expression.
bool fe_failed(int32_t code, int32_t severity) {
    GKERR(code, severity, "FE");
    return false;
}

bool keyword_failed(int32_t status, std::string_view offending) {
    std::array<char, kKernelErrorTextLength> message{};
    GKKMSG(status, "FE", trim_right(trim_left(offending)), message);
    GKERR(fe_code::kKeyword, kKernelFails, view_of(message));
    return false;
}

bool kernel_keyword(std::span<const KernelKeyword> table, int32_t entry_length, std::string_view keyword,
                    int32_t& code) {
    if (trim_right(trim_left(keyword)).empty()) return fe_failed(fe_code::kBlankKeyword);
    std::string list;
    std::array<int32_t, kLongestKeywordTable> least{};
    const std::size_t count = std::min(table.size(), least.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::string entry(table[i].word);
        // GKKEYW finds entries by their fixed length, so each word is padded with blanks to
        // entry_length, and a longer one is cut.
        entry.resize(static_cast<std::size_t>(entry_length), ' ');
        list += entry;
        least[i] = table[i].least;
    }
    int32_t index = 0;
    if (!GKKEYW(list, entry_length, std::span<const int32_t>(least.data(), count), static_cast<int32_t>(count),
                keyword, index)) {
        return keyword_failed(keyword_code::kNotRecognised, keyword);
    }
    // The index counts from 1. After an error code keeps the caller's value.
    code = table[static_cast<std::size_t>(index - 1)].code;
    return true;
}

// The text is held as a view, so the caller's characters must outlive this object.
KeywordText::KeywordText(std::string_view text, std::size_t text_fields) : text_(text), fields_(text_fields) {}

int32_t KeywordText::next(std::string_view list) {
    // Remembered for rewind() and offending(), both of which work on the word read last.
    before_ = position_;
    // Blanked for each word, so that no text of the word before shows through in an unused field.
    for (auto& field : fields_) field.fill(' ');
    std::vector<std::span<char>> spans(fields_.begin(), fields_.end());
    keyword = 0;
    count = 0;
    const bool read = MNKEYS(list, text_, position_, keyword, count, integers, reals, spans);
    if (read) {
        // Rebuilt only after a successful read; a refused word leaves the texts of the previous
        // one.
        texts.clear();
        for (const auto& field : fields_) texts.emplace_back(trim_right(view_of(field)));
        // A successful read without a keyword means that the text is used up.
        return keyword == 0 ? 0 : 1;
    }
    status_ = MNKSTI();
    return status_ == kEmptyItem ? 0 : -1;
}

std::string_view KeywordText::offending() const {
    // Positions count from 1, and position_ is already past the word. In "COLOUR 3,WIDTH 2" with
    // before_ 1 and position_ 10 the cut is "COLOUR 3,", and the comma is then dropped. After
    // rewind() both positions are equal and the word is empty.
    const auto from = static_cast<std::size_t>(std::max(before_, 1) - 1);
    const auto to = std::min(static_cast<std::size_t>(std::max(position_ - 1, 0)), text_.size());
    std::string_view word = from < to ? text_.substr(from, to - from) : std::string_view{};
    if (!word.empty() && word.back() == ',') word.remove_suffix(1);
    return trim_right(trim_left(word));
}

bool KeywordText::fail_value(int32_t code) const {
    std::array<char, kKernelErrorTextLength> message{};
    GKKMSG(0, "FE", offending(), message);
    GKERR(code, kKernelFails, view_of(message));
    return false;
}

std::string_view attribute_list(int32_t code) {
    const KernelState& k = kernel_state();
    // The code is not checked here, so callers must pass one that has a list, starting from 1.
    const auto i = static_cast<std::size_t>(code - 1);
    return view_of(k.attribute_lists[i]).substr(0, static_cast<std::size_t>(k.attribute_list_lengths[i]));
}

int32_t attribute_default(int32_t code, int32_t keyword) {
    // The table is stored row by row, one row of kKernelKeywordSlots values for each attribute
    // code; both arguments count from 1.
    return kernel_state().attribute_defaults[static_cast<std::size_t>((code - 1) * kKernelKeywordSlots + keyword - 1)];
}

int32_t picture_attributes(int32_t picture) {
    const int32_t directory = kernel_state().picture_directory;
    int32_t position = 0;
    // A directory entry holds the picture number in its first word and the attribute record in its
    // second. position is the offset just before the entry, so the record is at position + 2.
    if (!HQEXST(directory) || !GKRFND(directory, 0, 1, picture, position)) return 0;
    return HGETI1(directory, position + 2);
}

int32_t open_picture_number() {
    const KernelState& k = kernel_state();
    int32_t position = 0;
    // The same directory searched the other way, by its second word, to get from the record back
    // to the number.
    if (k.open_picture == 0 || !GKRFND(k.picture_directory, 0, 2, k.open_picture, position)) return 0;
    return HGETI1(k.picture_directory, position + 1);
}

bool defined_picture(int32_t picture, int32_t& attributes) {
    if (picture < 1 || picture > kLargestPicture) return fe_failed(fe_code::kPictureRange);
    attributes = picture_attributes(picture);
    // A record number of 0 means not found, so a valid attributes value is never 0.
    return attributes != 0 || fe_failed(fe_code::kNoPicture);
}

int32_t attribute_word(int32_t record, int32_t word) { return HGETI1(record, word); }
float attribute_real(int32_t record, int32_t word) { return HGETRF(record, word); }
void set_attribute_word(int32_t record, int32_t word, int32_t value) { HPUTI1(record, word, value); }
void set_attribute_real(int32_t record, int32_t word, float value) { HPUTR1(record, word, value); }

KernelTransform picture_transform(int32_t record) {
    KernelTransform t{};
    HGETRA(record, picture_word::kTransform, t, 6);
    return t;
}

bool open_picture_transform(KernelTransform& t) {
    const int32_t record = kernel_state().open_picture;
    // t is left untouched when there is no open picture or it has no transform.
    if (record == 0 || attribute_word(record, picture_word::kHasTransform) != 1) return false;
    t = picture_transform(record);
    return true;
}

void send_view(int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    GKWSM(kTargetCallbackSlot, 10, operation, ints, reals);
}

int32_t empty_scratch() {
    // There is one scratch element for all requests, so each of these helpers discards what the
    // previous one stored. Send a request, or read its reply, before preparing the next.
    const int32_t scratch = kernel_state().scratch;
    HLENIR(scratch, 0);
    return scratch;
}

int32_t scratch_with_words(std::span<const int32_t> words) {
    const int32_t scratch = empty_scratch();
    // The words must not be a view of the scratch element itself, which has just been emptied.
    if (!words.empty()) HPUTIA(scratch, 1, words, static_cast<int32_t>(words.size()));
    return scratch;
}

int32_t scratch_with_text(std::string_view text) {
    const int32_t scratch = empty_scratch();
    kestro_append_bytes(scratch, text);
    return scratch;
}

std::string text_of_words(int32_t element, int32_t first, int32_t count) {
    std::string text;
    const std::span<const int32_t> words = HQIXIR(element);
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(first - 1 + i);
        // Stops at the end of the element, so the text can be shorter than count; a first below 1
        // gives an empty text.
        if (first < 1 || at >= words.size()) break;
        const int32_t code = words[at];
        // Words that are not character codes from 0 to 255 become blanks, which keeps the later
        // characters in their places.
        text += static_cast<char>(code >= 0 && code <= 255 ? code : ' ');
    }
    return text;
}

}  // namespace krv
