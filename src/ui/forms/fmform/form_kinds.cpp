/*
 * Answers questions about an element from its kind number and a few of its words, and changes
 * nothing but the caller's text buffer. Questions about the screen or the window first go from the
 * element to its form, so they can be asked of a gadget as well as of a form.
 */
#include "ui/forms/fmform/form_kinds.h"

#include <array>
#include <string>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {
namespace {

// Elements other than forms keep their subtype in this word; in a form the same word is the
// height.
constexpr int32_t kSubtypeWord = 16;

constexpr std::array<std::string_view, 4> kFormTypeNames{"DIALOG", "BLOCKINGDIALOG", "MAIN", "DOCUMENT"};

// The tests run in order and the first match wins, so the menu kinds are answered before the
// gadget range is tried.
std::string_view kind_class(int32_t kind) {
    if (kind == forms_kind::FORM) return "FORM";
    if (kind == forms_kind::INMODE) return "INMODE";
    if (kind == forms_kind::BAR || kind == forms_kind::MENU || kind == forms_kind::POPUP) return "MENU";
    if (kind >= forms_kind::G2D && kind <= forms_kind::USER) return "GADGET";
    return "OTHER";
}

bool is_view_kind(int32_t kind) {
    return kind == forms_kind::G2D || kind == forms_kind::G3D || kind == forms_kind::ALPHA || kind == forms_kind::GM3D;
}

}  // namespace

int32_t FQUVIS(int32_t element) { return FZFMCL(form_of_element(element)); }

// The comparison is needed because both classes are nonzero: off screen is 2, not 0.
bool FQOVIS(int32_t element) { return FQUVIS(element) == kFormOnScreen; }

int32_t FZFMCL(int32_t form) { return forms_word(form, form_word::SLOT) != 0 ? kFormOnScreen : kFormOffScreen; }

int32_t FQUMPD(int32_t element) { return forms_word(form_of_element(element), form_word::WINDOW); }

bool FQUTYP(int32_t element, std::string_view text) {
    if (!HQEXST(element)) return false;
    const int32_t kind = HQTYPE(element);
    const std::string_view wanted = trim_right(text);
    // VIEW is an extra name and not a class, so a G2D view answers true to VIEW and also to its
    // own class.
    if (wanted == "VIEW" && is_view_kind(kind)) return true;
    return wanted == kind_class(kind);
}

int32_t FQMBTY(int32_t element) {
    if (!HQEXST(element)) return 0;
    return forms_word(element, HQTYPE(element) == forms_kind::FORM ? form_word::TYPE : kSubtypeWord);
}

int32_t FQEKND(int32_t element) { return HQEXST(element) ? HQTYPE(element) : 0; }

// The answer is cut to the buffer: type 1, BLOCKINGDIALOG, gives 14 in a text of 20 characters and
// 8 in a text of 8.
int32_t FZFTYN(int32_t type, std::span<char> text) {
    const std::string_view name =
        type >= 0 && type < narrow<int32_t>(kFormTypeNames.size()) ? kFormTypeNames[static_cast<std::size_t>(type)] : "unknown";
    put_padded(text, name);
    return narrow<int32_t>(std::min(name.size(), text.size()));
}

}  // namespace krv
