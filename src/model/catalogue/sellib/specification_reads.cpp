/*
 * Reads attributes of the current element for the selection code and turns failures into neutral
 * values: 0, an empty text or a null reference. Each database read checks the error state and then
 * clears it, so callers cannot tell a failed read from a real zero, and an error standing before
 * the call is lost too. Texts are counted, their first word holding the length.
 */
#include "model/catalogue/sellib/specification_reads.h"

#include <algorithm>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"

namespace krv::specification {

bool is_bore(int32_t attribute) { return attribute == kBore || attribute == kHeadBore || attribute == kTailBore; }

float nominal(float bore) {
    // Starts as the bore itself, which is what comes back if CNOMBO sets nothing.
    float size = bore;
    CNOMBO(bore, size, kMillimetreUnit);
    return size;
}

int32_t read_integer(int32_t attribute) {
    int32_t value = 0;
    DGETI(attribute, value);
    if (db_last_error() != 0) value = 0;
    db_clear_error();
    return value;
}

float read_real(int32_t attribute) {
    float value = 0.0F;
    DGETR(attribute, value);
    if (db_last_error() != 0) value = 0.0F;
    db_clear_error();
    return value;
}

void read_text(int32_t attribute, AnswerText& text) {
    int32_t used = static_cast<int32_t>(text.size());
    DGETTX(attribute, text, used);
    // Only the length word is reset; the words behind it may hold anything.
    if (db_last_error() != 0 || used == 0) text[0] = 0;
    db_clear_error();
}

void copy_text(std::span<const int32_t> from, AnswerText& to) {
    // The source needs at least its length word. If it claims 4 words but the span holds 3 in all,
    // 2 are copied and the length becomes 2.
    const auto words = std::min(from.size(), static_cast<std::size_t>(std::clamp(from[0], 0, kAnswerTextLength)) + 1);
    std::copy_n(from.begin(), words, to.begin());
    to[0] = static_cast<int32_t>(words) - 1;
}

Reference own_reference() {
    Reference reference{};
    DGETF(kDbSettingReference, reference);
    if (db_last_error() != 0) reference = {0, 0};
    db_clear_error();
    return reference;
}

int32_t packed_word(std::span<const int32_t> text) {
    // 0 stands for no text, which ANFIND's yes or no comparison depends on.
    if (text.empty() || text[0] <= 0) return 0;
    const int32_t length = std::min<int32_t>(text[0], static_cast<int32_t>(text.size()) - 1);
    int32_t code = 0;
    HSHPK4(text.subspan(1), length, code);
    return code;
}

bool is_null(std::span<const int32_t, 2> reference) { return reference[0] == 0 && reference[1] == 0; }

}  // namespace krv::specification
