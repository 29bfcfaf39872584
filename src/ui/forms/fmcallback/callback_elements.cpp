// Callback elements and the kind of a callback text.
#include <utility>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"

namespace krv {
namespace {

constexpr int32_t kWords = 2;
constexpr int32_t kStrings = 1;
constexpr int32_t kKindWord = 1;
constexpr int32_t kArgumentWord = 2;
constexpr int32_t kTextString = 1;

std::string_view trimmed(std::string_view text) { return trim_left(trim_right(text)); }

int32_t make_callback() {
    if (!FMXIST()) return 0;
    int32_t callback = 0;
    HCRTEL(FZMAIN(), kWords, kStrings, callback);
    if (callback == 0) return 0;
    HTYPEL(callback, forms_kind::CALLBACK);
    FCLCBK(callback);
    return callback;
}

}  // namespace

void FDFCBK(int32_t owner, int32_t& callback) {
    callback = make_callback();
    if (callback != 0 && HQEXST(owner)) HINSEL(callback, owner, forms_tree::kLastChild);
}

void FZSCBK() { forms_record().callback_element = make_callback(); }

void FCLCBK(int32_t callback) {
    if (!HQEXST(callback)) return;
    HPUTI1(callback, kKindWord, 0);
    HPUTI1(callback, kArgumentWord, 0);
    HPUTS1(callback, kTextString, " ", 1);
}

void FSTCBK(int32_t callback, int32_t argument, std::string_view text) {
    if (!HQEXST(callback)) return;
    HPUTI1(callback, kKindWord, FCHCBK(text));
    HPUTI1(callback, kArgumentWord, argument);
    // The store keeps no empty string: the cleared text is one blank.
    if (text.empty()) text = " ";
    HPUTS1(callback, kTextString, text, narrow<int32_t>(text.size()));
}

void FQUCBK(int32_t callback, std::string& text, int32_t& length, int32_t& kind, int32_t& argument) {
    const std::string stored = forms_string(callback, kTextString);
    text = std::string(trimmed(stored));
    length = narrow<int32_t>(text.size());
    kind = text.empty() ? callback_kind::kEmpty : forms_word(callback, kKindWord);
    argument = forms_word(callback, kArgumentWord);
}

void FZCLCB() { FCLCBK(forms_record().callback_element); }

void FZSTCB(std::string_view text) { FSTCBK(forms_record().callback_element, 0, text); }

std::string FZGTCB() {
    const int32_t callback = forms_record().callback_element;
    std::string text(trimmed(forms_string(callback, kTextString)));
    FCLCBK(callback);
    return text;
}

int32_t FCHCBK(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return callback_kind::kEmpty;
    if (text.size() == 1) return callback_kind::kCommand;
    const std::size_t bang = text.find('!');
    if (bang == std::string_view::npos) return callback_kind::kCommand;
    const std::size_t open = text.find('(', bang);
    return open == text.size() - 1 ? callback_kind::kOpenMethod : callback_kind::kCommand;
}

bool FZCARG(int32_t argument, int32_t form, std::string_view action, std::string& text, int32_t capacity) {
    std::string whole(trimmed(text));
    whole += " !!";
    whole += trim_right(forms_string(form, 1));
    if (argument != form && argument != 0) {
        whole += '.';
        whole += trim_right(forms_string(argument, 1));
    }
    whole += ", |";
    whole += action;
    whole += "| )";
    if (narrow<int32_t>(whole.size()) > capacity) return false;
    text = std::move(whole);
    return true;
}

}  // namespace krv
