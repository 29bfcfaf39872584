// The methods of lists and selectors: fields selected by display or return
// text, by an array of texts or by a column's value, the selection read, and
// a multi-column list filled by rows, by columns and with its headings.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmnewradio/radio_group.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmobjects/property_access.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr std::size_t kListTextLimit = 256;
constexpr std::string_view kColumnSeparator = "\t";
namespace list_message {
enum : int32_t {
    NO_MATCH = 567,
    UNMATCHED = 578,
    TOO_MANY = 585,
    NOT_A_SELECTOR_WORD = 590,
    NOT_CONVERTED = 616,
    NO_COLUMNS = 680,
    ROW_CUT = 683,
    SINGLE_CHOICE = 684,
    UNEVEN_COLUMNS = 685,
    COLUMNS_AND_HEADINGS = 686,
};
}

// A refusal that names the list.
int32_t list_refusal(int32_t number, int32_t list) {
    return forms_object_error(number, HQEXST(list) ? toolkit_name(list) : "");
}

// Object check, element and the list or selector kind test: 0 with the list, or the refusal.
int32_t checked_list(int32_t token, int32_t& list) {
    if (const int32_t refused = checked_element(token, list); refused != 0) return refused;
    if (!is_list_kind(element_kind(list))) return list_refusal(forms_object_message::WRONG_KIND, list);
    return 0;
}

// "DTEXT" or "RTEXT", letter case ignored: the texts' string in the fields
// (7 display, 8 return); 0 for any other word.
int32_t texts_of(int32_t token) {
    const std::string word = upper_text(argument_text(token, kListTextLimit));
    if (word == "DTEXT") return kDisplayTexts;
    if (word == "RTEXT") return kReturnTexts;
    return 0;
}

// A scratch element, deleted with its holder.
class Scratch {
public:
    Scratch() { FCRTMP(0, 0, element_); }
    ~Scratch() {
        if (element_ != 0) FZDLEL(element_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    int32_t element() const { return element_; }

private:
    int32_t element_ = 0;
};

int32_t select_by_text(int32_t list, std::span<const int32_t> tokens) {
    const int32_t which = texts_of(tokens[1]);
    if (which == 0) return list_refusal(list_message::NOT_A_SELECTOR_WORD, list);
    if (type_name_of(tokens[2]) == "STRING") {
        std::string text;
        if (!string_value(tokens[2], text)) return forms_object_error(forms_object_message::OPTION_UNKNOWN);
        int32_t result = 0;
        FZSGLV(list, which == kDisplayTexts ? list_mode::BY_DISPLAY : list_mode::BY_RETURN, text, {}, result);
        if (result != 0) return list_refusal(list_message::NO_MATCH, list);
        FZUPLS(list);
        return 0;
    }
    if (HGETI1(list, list_word::TYPE) != kMultipleChoice) return list_refusal(list_message::SINGLE_CHOICE, list);
    const ConvertedArray texts(tokens[2], "STRING");
    if (!texts.converted()) return forms_object_error(list_message::NOT_CONVERTED);
    if (HQLNSA(texts.element()) > HGETI1(list, list_word::FIELDS)) return forms_object_error(list_message::TOO_MANY);
    int32_t left = 0;
    FZCHMS(list, texts.element(), which, left);
    if (left != 0) return forms_object_error(list_message::UNMATCHED);
    FZPLIS(list);
    return 0;
}

int32_t select_by_column(int32_t list, std::span<const int32_t> tokens) {
    if (!FQGLMC(list)) return list_refusal(list_message::NO_COLUMNS, list);
    double column = 0.0;
    ZEKGRV(tokens[1], column);
    std::string text;
    // Range-tested as a real first: a NaN or a huge number is no column.
    if (!(column >= 1.0 && column < 2.0e9) || !string_value(tokens[2], text)) {
        return forms_object_error(forms_object_message::OPTION_UNKNOWN);
    }
    int32_t result = 0;
    const int32_t field = FQLCLM(list, static_cast<int32_t>(std::trunc(column)), text, result);
    if (result != 0) return result;
    if (field == 0) return list_refusal(list_message::NO_MATCH, list);
    FSLLFD(list, field);
    FZUPLS(list);
    return 0;
}

// The texts of the element joined by tabs, cut at the longest field text;
// false when they had to be cut.
bool joined_row(int32_t element, std::string& row) {
    std::array<char, kLongestFieldText> text{};
    int32_t length = 0;
    if (FZSCDS(element, kColumnSeparator, kLongestFieldText, text, length)) {
        row.assign(text.data(), static_cast<std::size_t>(length));
        return true;
    }
    row.clear();
    for (int32_t i = 1; i <= HQLNSA(element); ++i) {
        if (i > 1) row += kColumnSeparator;
        row += forms_string(element, i);
        if (row.size() >= kListTextLimit) break;
    }
    row.resize(std::min(row.size(), kListTextLimit));
    return false;
}

int32_t FZSLRC(int32_t mode, std::span<const int32_t> tokens) {
    int32_t list = 0;
    if (const int32_t refused = checked_list(tokens[0], list); refused != 0) return refused;
    if (!FQGLMC(list)) return list_refusal(list_message::NO_COLUMNS, list);
    const ConvertedArray outer(tokens[1], "ARRAY");
    if (!outer.converted()) return forms_object_error(list_message::NOT_CONVERTED);
    const Scratch rows;
    const int32_t n = HQLNIR(outer.element());
    bool fit = true;
    if (mode == 0) {
        for (int32_t i = 1; i <= n; ++i) {
            const Scratch one;
            if (!FCHARH(HGETI1(outer.element(), i), "STRING", true, one.element())) {
                return forms_object_error(list_message::NOT_CONVERTED);
            }
            std::string row;
            if (!joined_row(one.element(), row)) fit = false;
            HPUTS1(rows.element(), 0, row, narrow<int32_t>(row.size()));
        }
    } else {
        if (n != FQGLNC(list)) return list_refusal(list_message::COLUMNS_AND_HEADINGS, list);
        int32_t row_count = -1;
        for (int32_t i = 1; i <= n; ++i) {
            const Scratch one;
            if (!FCHARH(HGETI1(outer.element(), i), "STRING", true, one.element())) {
                return forms_object_error(list_message::NOT_CONVERTED);
            }
            if (row_count >= 0 && HQLNSA(one.element()) != row_count) {
                return list_refusal(list_message::UNEVEN_COLUMNS, list);
            }
            bool cut = false;
            row_count = FZSCDT(one.element(), kLongestFieldText, kColumnSeparator, rows.element(), cut);
            if (cut) fit = false;
        }
    }
    int32_t result = 0;
    FZSLAV(list, rows.element(), kDisplayTexts, result);
    FZUPLS(list);
    return fit ? 0 : list_refusal(list_message::ROW_CUT, list);
}

}  // namespace

int32_t FMSLST(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSLST");
    int32_t list = 0;
    if (const int32_t refused = checked_list(tokens[0], list); refused != 0) return refused;
    if (type_name_of(tokens[1]) == "STRING") return select_by_text(list, tokens);
    return select_by_column(list, tokens);
}

int32_t FMGSLN(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGSLN");
    int32_t list = 0;
    if (const int32_t refused = checked_element(tokens[0], list); refused != 0) return refused;
    // A selection is read in loops over many lists: the element is looked up
    // once, for its kind and its words, and its text goes into the answer
    // without a copy of its own.
    const KestroElementView view = kestro_view(list);
    const int32_t kind = list != 0 && view.live() ? view.type() : 0;
    if (kind == forms_kind::RGROUP) {
        std::string value;
        FQURGS(list, value);
        return new_local_string(value);
    }
    if (!is_list_kind(kind)) return list_refusal(forms_object_message::WRONG_KIND, list);
    int32_t which = kReturnTexts;
    if (count > 1) {
        which = texts_of(tokens[1]);
        if (which == 0) return list_refusal(list_message::NOT_A_SELECTOR_WORD, list);
    }
    const auto text_of = [&](int32_t field) { return forms_string(list, 2 * field + which - 2); };
    if (forms_word(view.words(), list_word::TYPE) != kMultipleChoice) {
        const int32_t field = forms_word(view.words(), list_word::SELECTION);
        const bool chosen = field >= 1 && field <= forms_word(view.words(), list_word::FIELDS);
        return new_local_string(chosen ? view.string(2 * field + which - 2).value_or("") : "");
    }
    const int32_t texts = ZEKCV(" ", 1, "ARRAY", 5, false);
    int32_t index = 0;
    int32_t length = 0;
    UTFNBD(list, list_word::SELECTION, 1, index, length);
    for (int32_t i = 1; index != 0 && i <= length; ++i) {
        int32_t refused = 0;
        ZEKINE(texts, i, new_local_string(text_of(HGETI1(list, index + i))), refused);
    }
    return texts;
}

int32_t FMSHED(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSHED");
    int32_t list = 0;
    if (const int32_t refused = checked_list(tokens[0], list); refused != 0) return refused;
    const ConvertedArray headings(tokens[1], "STRING");
    if (!headings.converted()) return forms_object_error(list_message::NOT_CONVERTED);
    int32_t result = 0;
    FSGLHD(list, headings.element(), result);
    return result;
}

int32_t FMSLRW(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSLRW");
    return FZSLRC(0, tokens);
}

int32_t FMSLCN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMSLCN");
    return FZSLRC(1, tokens);
}

}  // namespace krv
