// LABEL and GOLABEL: a label is a block of its own, registered with the
// scope when its line is first read. A jump to a known label closes the
// blocks it leaves; one to a label not read yet passes over the lines until
// it. Neither may enter a block from outside.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/block_actions.h"
#include "language/macro/scopes/zek_scope.h"
#include "module/sp/token_accessors.h"

namespace krv {
namespace {

constexpr std::size_t kLabelCharacters = 256;

// The name token, slash included, upper-cased; empty (and the internal
// error) when there is none.
std::string label_name() {
    std::array<int32_t, kLabelCharacters> codes{};
    const int32_t length = std::clamp(TKNAMA(codes), 0, static_cast<int32_t>(codes.size()));
    std::string name;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t c = codes[static_cast<std::size_t>(i)];
        name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    if (name.empty()) zek_internal_error("Label naming error");
    return name;
}

// Whether a jump from the block may reach a label of the owner: only
// outwards, or within the scope's own level.
bool reaches(const ZEKScope& scope, const ZEKBaseScope& owner, const ZEKBaseScope* from) {
    return &owner == &scope || owner.contains(from);
}

void set_label(ZEKScope& scope) {
    ZekRunState& state = zek_run_state();
    ZEKBaseScope* current = scope.currentBlock();
    if (!zek_first_pass(scope)) {
        if (current->hasNextBlock()) current->nextBlock();
        return;
    }
    const std::string name = label_name();
    if (name.empty()) return;
    const int32_t line = zek_statement_line(scope);
    auto made = std::make_unique<ZEKLabelBlock>(*current, line);
    ZEKLabelBlock* label = made.get();
    label->end_line = line + 1;
    label->name = name;
    current->addBlock(std::move(made));
    scope.addLabel(label);
    if (!state.label_search || name != scope.labelSearchText()) return;
    ZEKBaseScope* origin = scope.jumpOrigin();
    if (origin == nullptr || !scope.contains(origin)) origin = current;
    if (!reaches(scope, *current, origin)) {
        scope.setCurrentBlock(origin);
        zek_raise_engine_error(20);
        return;
    }
    state.label_search = false;
    scope.setLabelSearchText("");
    scope.setJumpOrigin(nullptr);
    state.execution = true;
    for (ZEKBaseScope* block = origin; block != current && block != &scope; block = block->owner()) {
        block->exitCleanUp(scope.store());
    }
}

void go_to_label(ZEKScope& scope) {
    ZekRunState& state = zek_run_state();
    const std::string name = label_name();
    if (name.empty()) return;
    ZEKBaseScope* current = scope.currentBlock();
    scope.setJumpOrigin(current);
    const ZEKBaseScope* label = scope.findLabel(name);
    if (label == nullptr) {
        state.execution = false;
        state.label_search = true;
        scope.setLabelSearchText(name);
        return;
    }
    ZEKBaseScope* owner = label->owner();
    if (!reaches(scope, *owner, current)) {
        zek_raise_engine_error(20);
        return;
    }
    while (scope.currentBlock() != owner && scope.currentBlock() != &scope) {
        ZEKBaseScope* leaving = scope.currentBlock();
        leaving->exitCleanUp(scope.store());
        zek_close_block(scope);
        if (scope.currentBlock() == leaving) return;
    }
    if (!scope.sourceIterator().jumpTo(static_cast<const ZEKControlBlock*>(label)->end_line)) return;
    owner->setCurrentBlockIndex(owner->indexOfBlock(label));
}

}  // namespace

void zek_label_action(ZEKScope& scope, int32_t action) {
    switch (action) {
        case 16: return set_label(scope);
        case 17: return go_to_label(scope);
        case 18:
            if (scope.booleanResult()) go_to_label(scope);
            return;
        default: return;
    }
}

}  // namespace krv
