// A catalogue expression is evaluated once as a text and once as a real:
// the text tells whether it is textual, and the operand list that the
// evaluation leaves behind tells what it read. Its value plays no part.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/operand_list.h"
#include "model/catalogue/expression_checks.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The parameter lists are what a catalogue expression may read: one value
// of them is what the catalogue's parameter cache answers.
constexpr int32_t kCatalogueExpressionProperty = name_code("CATPAR");
constexpr std::size_t kLongestText = 1000;
constexpr std::size_t kMostOperands = 200;

bool catalogue_operand(int32_t attribute) {
    bool allowed = false;
    int32_t status = 0;
    ATALOG(attribute, kCatalogueExpressionProperty, allowed, status);
    return status == 0 && allowed;
}

}  // namespace

void CATCHK(std::span<const int32_t, 2> element, std::span<const int32_t> code, bool& textual, bool& foreign,
            bool& badattr, int32_t& attribute) {
    const RoutineTrace<kActionsFlag> trace("krvcat/CATCHK");
    textual = false;
    foreign = false;
    badattr = false;
    attribute = 0;
    if (code.empty() || code[0] <= 0) return;
    const auto length = std::min<std::size_t>(static_cast<std::size_t>(code[0]), code.size());
    const std::span<const int32_t> stream = code.first(length);

    const DB_StackGuard keep;
    if (!go_to_reference(element)) return db_clear_error();

    std::vector<int32_t> text(kLongestText);
    int32_t text_length = 0;
    int32_t status = 0;
    EXEVTX(stream, false, text, text_length, status);
    textual = status == 0;
    float value = 0.0F;
    int32_t dimension = 0;
    EXEVRE(stream, false, value, dimension, status);
    db_clear_error();

    std::vector<int32_t> attributes(kMostOperands);
    std::vector<int32_t> references(2 * kMostOperands);
    std::vector<int32_t> types(kMostOperands);
    int32_t count = 0;
    bool simple = false;
    EXATST(attributes, references, types, count, simple);
    count = std::clamp(count, 0, static_cast<int32_t>(kMostOperands));
    for (int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (references[2 * k] != element[0] || references[2 * k + 1] != element[1]) foreign = true;
        if (!badattr && !catalogue_operand(attributes[k])) {
            badattr = true;
            attribute = attributes[k];
        }
    }
}

}  // namespace krv
