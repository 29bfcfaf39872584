// Containers: numbered members of one shape, their integers kept after the
// four header words and their texts as the element's strings.
#include <algorithm>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/forms_containers.h"

namespace krv {
namespace {

constexpr int32_t kDone = 0;
constexpr int32_t kOutsideShape = 1;
constexpr int32_t kNoSuchMember = 2;
// A member's text is read at most this long when searched.
constexpr std::size_t kLongestSearchedText = 256;

bool is_container(int32_t container) {
    return HQEXST(container) && HQTYPE(container) == forms_kind::CONTAINER;
}

struct Shape {
    int32_t integers = 0;
    int32_t texts = 0;
    int32_t count = 0;
};

Shape shape_of(int32_t container) {
    return {HGETI1(container, container_word::INTEGERS), HGETI1(container, container_word::TEXTS),
            HGETI1(container, container_word::COUNT)};
}

// The place of integer or text n of member k (per_member of them to a
// member), or the result code that refuses it. The container is looked up
// once: members are read one by one in loops, from switches and clicks.
int32_t place(const KestroElementView& view, int32_t k, int32_t n, int32_t shape_word, int32_t& at) {
    if (!view.live() || view.type() != forms_kind::CONTAINER) return kNoSuchMember;
    const int32_t per_member = forms_word(view.words(), shape_word);
    if (n < 1 || n > per_member) return kOutsideShape;
    if (k < 1 || k > forms_word(view.words(), container_word::COUNT)) return kNoSuchMember;
    at = per_member * (k - 1) + n;
    return kDone;
}

int32_t place(int32_t container, int32_t k, int32_t n, int32_t shape_word, int32_t& at) {
    return place(kestro_view(container), k, n, shape_word, at);
}

std::string_view without_trailing_blanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

int32_t FZCRCN(int32_t owner, int32_t kind, int32_t integers, int32_t texts) {
    if (!HQEXST(owner)) return 0;
    int32_t container = 0;
    HCRTEL(forms_record().main_area, container_word::COUNT, 0, container);
    if (container == 0) return 0;
    HTYPEL(container, forms_kind::CONTAINER);
    HINSEL(container, owner, forms_tree::kLastChild);
    HPUTI1(container, container_word::INTEGERS, std::max(integers, 0));
    HPUTI1(container, container_word::TEXTS, std::max(texts, 0));
    HPUTI1(container, container_word::KIND, kind);
    HPUTI1(container, container_word::COUNT, 0);
    return container;
}

int32_t FZCNAD(int32_t container, int32_t k) {
    if (!is_container(container)) return 0;
    const Shape shape = shape_of(container);
    if (k > shape.count) return 0;
    const int32_t member = k <= 0 ? shape.count + 1 : k;
    if (shape.integers > 0) {
        const int32_t first = container_word::COUNT + shape.integers * (member - 1) + 1;
        HEXTIR(container, first, shape.integers);
    }
    if (shape.texts > 0) HEXTSA(container, shape.texts * (member - 1) + 1, shape.texts);
    HPUTI1(container, container_word::COUNT, shape.count + 1);
    return shape.count + 1;
}

int32_t FZCNRM(int32_t container, int32_t k) {
    if (!is_container(container)) return -1;
    const Shape shape = shape_of(container);
    if (k > shape.count || shape.count == 0) return -1;
    const int32_t member = k <= 0 ? shape.count : k;
    if (shape.integers > 0) {
        HEXTIR(container, container_word::COUNT + shape.integers * (member - 1) + 1, -shape.integers);
    }
    if (shape.texts > 0) HEXTSA(container, shape.texts * (member - 1) + 1, -shape.texts);
    HPUTI1(container, container_word::COUNT, shape.count - 1);
    return shape.count - 1;
}

void FZCNCL(int32_t container) {
    if (!is_container(container)) return;
    HLENIR(container, container_word::COUNT);
    HLENSA(container, 0);
    HPUTI1(container, container_word::COUNT, 0);
}

int32_t FZCPTS(int32_t container, int32_t k, int32_t j, std::string_view text) {
    return FZCPTS(container, k, j, narrow<int32_t>(text.size()), text);
}

int32_t FZCPTS(int32_t container, int32_t k, int32_t j, int32_t width, std::string_view text) {
    int32_t at = 0;
    const int32_t code = place(container, k, j, container_word::TEXTS, at);
    if (code == kDone) HPUTS1(container, at, text, std::max(width, 0));
    return code;
}

int32_t FZCGTS(int32_t container, int32_t k, int32_t j, std::string& text) {
    std::string_view held;
    const int32_t code = container_text(container, k, j, held);
    text.assign(held);
    return code;
}

int32_t container_text(int32_t container, int32_t k, int32_t j, std::string_view& text) {
    text = {};
    const KestroElementView view = kestro_view(container);
    int32_t at = 0;
    const int32_t code = place(view, k, j, container_word::TEXTS, at);
    if (code == kDone) text = view.string(at).value_or(std::string_view{});
    return code;
}

int32_t FZCPTI(int32_t container, int32_t k, int32_t i, int32_t value) {
    int32_t at = 0;
    const int32_t code = place(container, k, i, container_word::INTEGERS, at);
    if (code == kDone) HPUTI1(container, container_word::COUNT + at, value);
    return code;
}

int32_t FZCGTI(int32_t container, int32_t k, int32_t i, int32_t& value) {
    value = 0;
    int32_t at = 0;
    const int32_t code = place(container, k, i, container_word::INTEGERS, at);
    if (code == kDone) value = HGETI1(container, container_word::COUNT + at);
    return code;
}

int32_t FZCNFV(int32_t container, std::string_view text, int32_t j, int32_t start) {
    if (!is_container(container)) return 0;
    const Shape shape = shape_of(container);
    if (j < 1 || j > shape.texts) return 0;
    const std::string_view wanted = without_trailing_blanks(text);
    const bool wanted_empty = text.empty();
    const int32_t first = start >= 1 && start <= shape.count ? start : 1;
    for (int32_t k = first; k <= shape.count; ++k) {
        const std::string stored = forms_string(container, shape.texts * (k - 1) + j);
        const std::string_view held = std::string_view(stored).substr(0, kLongestSearchedText);
        const bool match = held.empty() || wanted_empty ? held.empty() && wanted_empty
                                                          : without_trailing_blanks(held) == wanted;
        if (match) return k;
    }
    return 0;
}

}  // namespace krv
