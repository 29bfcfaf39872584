// ---- Containers ---------------------------------------------------------------------
// Until containers are built, members are only appended, written and read.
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

bool is_container(int32_t container) {
    return HQEXST(container) && HQTYPE(container) == forms_kind::CONTAINER;
}

// The place of integer i or text j of member k, or the result code that
// refuses it.
int32_t place(int32_t container, int32_t k, int32_t n, int32_t shape_word, int32_t& at) {
    if (!is_container(container)) return kNoSuchMember;
    const int32_t per_member = HGETI1(container, shape_word);
    // The item is tested before the member, so a call wrong in both answers kOutsideShape. A shape
    // of 0 refuses every n.
    if (n < 1 || n > per_member) return kOutsideShape;
    if (k < 1 || k > HGETI1(container, container_word::COUNT)) return kNoSuchMember;
    // Members lie end to end and both numbers start at 1: with 3 items per member, item 2 of
    // member 4 is at 3 * 3 + 2 = 11.
    at = per_member * (k - 1) + n;
    return kDone;
}

}  // namespace

int32_t FZCRCN(int32_t owner, int32_t kind, int32_t integers, int32_t texts) {
    if (!HQEXST(owner)) return 0;
    int32_t container = 0;
    // The element begins with its header words only, COUNT being the last of them; FZCNAD adds the
    // room for members.
    HCRTEL(forms_record().main_area, container_word::COUNT, 0, container);
    if (container == 0) return 0;
    HTYPEL(container, forms_kind::CONTAINER);
    HINSEL(container, owner, forms_tree::kLastChild);
    // A negative shape becomes 0, so the lengths and places worked out from it cannot go below the
    // header.
    HPUTI1(container, container_word::INTEGERS, std::max(integers, 0));
    HPUTI1(container, container_word::TEXTS, std::max(texts, 0));
    HPUTI1(container, container_word::KIND, kind);
    HPUTI1(container, container_word::COUNT, 0);
    return container;
}

// Only appends: k must be 0 or less, and a positive k is refused with 0. Otherwise the answer is
// the new member's number.
int32_t FZCNAD(int32_t container, int32_t k) {
    if (!is_container(container) || k > 0) return 0;
    const int32_t integers = HGETI1(container, container_word::INTEGERS);
    const int32_t texts = HGETI1(container, container_word::TEXTS);
    const int32_t count = HGETI1(container, container_word::COUNT) + 1;
    HLENIR(container, container_word::COUNT + integers * count);
    // The new member's integers start at 0. With 2 per member, the third member takes words COUNT
    // + 5 and COUNT + 6.
    for (int32_t i = 1; i <= integers; ++i) HPUTI1(container, container_word::COUNT + integers * (count - 1) + i, 0);
    HLENSA(container, texts * count);
    // Raised last, once the room is there, because place() accepts members up to this count.
    HPUTI1(container, container_word::COUNT, count);
    return count;
}

int32_t FZCPTS(int32_t container, int32_t k, int32_t j, std::string_view text) {
    int32_t at = 0;
    const int32_t code = place(container, k, j, container_word::TEXTS, at);
    if (code == kDone) HPUTS1(container, at, text, narrow<int32_t>(text.size()));
    return code;
}

int32_t FZCGTS(int32_t container, int32_t k, int32_t j, std::string& text) {
    // Emptied before the checks, so a refused call never leaves the caller's old text in place.
    text.clear();
    int32_t at = 0;
    const int32_t code = place(container, k, j, container_word::TEXTS, at);
    if (code == kDone) text = forms_string(container, at);
    return code;
}

int32_t FZCPTI(int32_t container, int32_t k, int32_t i, int32_t value) {
    int32_t at = 0;
    const int32_t code = place(container, k, i, container_word::INTEGERS, at);
    // Integers share their words with the header, so their place is counted from COUNT; texts have
    // no header and use the place as it is.
    if (code == kDone) HPUTI1(container, container_word::COUNT + at, value);
    return code;
}

}  // namespace krv
