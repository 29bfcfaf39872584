/*
 * Reads attributes of whatever element is current and turns a failed read into an empty optional,
 * a caller's default or a null reference. Callers must therefore move to the right element first.
 * Where a failure shows as a kernel error, it is cleared before returning, so a missing attribute
 * does not look like a failure of the next call.
 */
#include "model/catalogue/specselect/selection_elements.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kArrive = name_code("ARRI");
constexpr int32_t kLeave = name_code("LEAV");

std::optional<int32_t> element_integer(int32_t attribute) {
    int32_t value = 0;
    if (!read_integer(attribute, value)) return std::nullopt;
    return value;
}

}  // namespace

int32_t arrive_number(int32_t missing) { return element_integer(kArrive).value_or(missing); }
int32_t leave_number(int32_t missing) { return element_integer(kLeave).value_or(missing); }

std::optional<float> element_real(int32_t attribute) {
    float value = 0.0F;
    DGETR(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return std::nullopt;
    }
    return value;
}

std::optional<int32_t> element_word(int32_t attribute) { return element_integer(attribute); }

ElementReference element_reference(int32_t attribute) {
    ElementReference reference{};
    DGETF(attribute, reference);
    if (db_last_error() != 0) {
        db_clear_error();
        return {0, 0};
    }
    return reference;
}

std::vector<int32_t> code_letters(int32_t code) {
    // The blanks are room for HSHTXT to write into; the text is then cut to the length it reports,
    // with a negative one giving an empty text.
    std::vector<int32_t> text(8, ' ');
    int32_t length = 0;
    HSHTXT(code, text, static_cast<int32_t>(text.size()), length);
    text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
    return text;
}

}  // namespace krv
