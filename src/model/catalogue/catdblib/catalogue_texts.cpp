// Texts of catalogue elements that may be stored as expressions.
#include <algorithm>
#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/expression_evaluation.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "model/catalogue/pplib/evaluation_scope.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kTextRoom = 256;

uint64_t& evaluations() {
    static uint64_t count = 0;
    return count;
}

}  // namespace

uint64_t catalogue_text_evaluations() { return evaluations(); }

void G1TCTX(int32_t type, std::span<const int32_t, 2> element, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/G1TCTX");
    status = 0;
    const auto room = static_cast<int32_t>(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(length, 0)), text.size()));
    length = 0;
    const CatalogueStack stack;
    if (!catalogue_go_to(element)) {
        status = catalogue_status::kSpecSideMissing;
        return;
    }
    // Most texts are stored as they stand: the element's own list of names
    // answers that it holds no compiled form, without a read that fails and
    // clears the whole room.
    CompiledForm form;
    const bool compiled = read_compiled(-attribute, form);
    std::array<int32_t, kTextRoom> value{};
    int32_t characters = kTextRoom;
    if (!compiled) {
        DGETA(attribute, value, characters);
        if (db_last_error() != 0) {
            db_clear_error();
            status = catalogue_status::kMissing;
            return;
        }
    } else {
        int32_t evaluated = 0;
        ++evaluations();
        EXEVTX(form.code(), type == catalogue_names::kImpliedTube, value, characters, evaluated);
        if (evaluated != 0) {
            status = catalogue_status::kEvaluationFailed;
            return;
        }
    }
    length = std::clamp(characters, 0, std::min(room, kTextRoom));
    std::copy_n(value.begin(), length, text.begin());
}

}  // namespace krv
