#include <algorithm>
#include <string>

#include "runtime/console/console.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/bead_stacks.h"

namespace krv {
namespace {

constexpr int32_t kDepthWord = 1;
constexpr int32_t kTopBead = 2;

// The length word of a bead as the caller holds it, 0 when it is no bead.
int32_t bead_length(std::span<const int32_t> bead) {
    if (bead.empty() || bead[0] < 1 || static_cast<std::size_t>(bead[0]) > bead.size()) return 0;
    return bead[0];
}

// The top bead's length as stored, 0 when the stack holds no sound bead.
int32_t top_length(int32_t stack) {
    if (forms_stack_depth(stack) < 1 || HQLNIR(stack) < kTopBead) return 0;
    const int32_t length = HGETI1(stack, kTopBead);
    return length >= 1 && length <= HQLNIR(stack) - 1 ? length : 0;
}

}  // namespace

int32_t forms_stack_depth(int32_t stack) {
    return HQEXST(stack) && HQLNIR(stack) >= kDepthWord ? HGETI1(stack, kDepthWord) : 0;
}

void FZSINI(int32_t stack, int32_t length, std::string_view name) {
    const std::string_view given = name.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(name.size()))));
    const std::string_view shown = given.empty() ? std::string_view("unnamed") : given;
    HLENIR(stack, 1);
    HPUTI1(stack, kDepthWord, 0);
    HLENSA(stack, 0);
    HPUTS1(stack, 0, "STACK", 5);
    HPUTS1(stack, 0, shown, narrow<int32_t>(shown.size()));
    HPUTS1(stack, 0, "v2.0-beaded int", 15);
}

void FZSPUS(int32_t stack, std::span<const int32_t> bead) {
    const int32_t length = bead_length(bead);
    if (length == 0) return;
    HADDIA(stack, kTopBead, bead, length);
    HPUTI1(stack, kDepthWord, forms_stack_depth(stack) + 1);
}

void FZSPOP(int32_t stack) {
    const int32_t length = top_length(stack);
    if (length == 0) {
        CONOUT(" ***System Error in FZSPOP");
        CONOUT("     attempt to pop empty stack");
        return;
    }
    HEXTIR(stack, kTopBead, -length);
    HPUTI1(stack, kDepthWord, forms_stack_depth(stack) - 1);
}

void FZSTOP(int32_t stack, int32_t capacity, std::span<int32_t> bead) {
    const int32_t length = top_length(stack);
    if (length == 0) {
        if (!bead.empty()) bead[0] = 1;
        return;
    }
    const int32_t count = std::min({length, capacity, narrow<int32_t>(bead.size())});
    if (count > 0) HGETIA(stack, kTopBead, bead, count);
}

void FZSREP(int32_t stack, std::span<const int32_t> bead) {
    const int32_t length = bead_length(bead);
    if (length == 0) return;
    const int32_t old_length = top_length(stack);
    if (old_length == 0) {
        FZSPUS(stack, bead);
        return;
    }
    if (length != old_length) HEXTIR(stack, kTopBead, length - old_length);
    HPUTIA(stack, kTopBead, bead, length);
}

}  // namespace krv
