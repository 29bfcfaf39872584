// The level record and the selection scope word, with the start-up's reset
// of the choose state and the plug that hands the scope to element
// selection.
#include "model/catalogue/choice_levels.h"
#include "model/catalogue/choose_record.h"

#include "model/catalogue/catalogue_start.h"
#include "model/catalogue/component_choice.h"
#include "query/selact/buffer_words.h"

namespace krv {
namespace {

constexpr int32_t kScopeCodeBase = 100020;
constexpr int32_t kNoScope = 533;

}  // namespace

int32_t choice_target() {
    const int32_t target = choose_record().target;
    return target != 0 ? target : selection_names::kSpecReference;
}

ChoiceLevels& choice_levels() {
    static ChoiceLevels levels;
    return levels;
}

int32_t& selection_scope() {
    static int32_t scope = 0;
    return scope;
}

void CHOINI() { choose_record().connect_mode = 2; }

void SELMSP(std::span<int32_t> buffer, int32_t& status) {
    const int32_t scope = selection_scope();
    if (scope != 1 && scope != 2) {
        status = kNoScope;
        return;
    }
    status = append_buffer_item(buffer, kScopeCodeBase + scope) ? 0 : kSelectionOverflow;
}

}  // namespace krv
