// The compile actions of positions, directions and orientations: the words
// each step appends, the axis form's placeholders and the nesting of one
// stream inside another.
#include <algorithm>
#include <array>

#include "database/dictionary/attribute_operand.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/position_actions.h"
#include "language/expressions/save_stack.h"
#include "model/catalogue/ppoint_results.h"
#include "module/idact/identification_list.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using ActionTrace = RoutineTrace<kDatabaseAccessFlag>;

// Item codes the actions write.
constexpr int32_t kLocate = 35;
constexpr int32_t kAtPoint = 36;
constexpr int32_t kPointItem = 34;
constexpr int32_t kFromTo = 51;
constexpr int32_t kTo = 52;
constexpr int32_t kPolar = 84;
constexpr int32_t kOnePair = 41;
constexpr int32_t kTwoPairs = 42;
constexpr int32_t kOpposite = 88;
constexpr int32_t kNoWrt = 61;
constexpr int32_t kWrtElement = 62;
constexpr int32_t kWrtCurrent = 63;
constexpr int32_t kNoFrom = 71;
constexpr int32_t kFromPosition = 73;
constexpr int32_t kPointElement = 81;
constexpr int32_t kPointPpoint = 82;
constexpr int32_t kPointAttribute = 83;
constexpr int32_t kPointPline = 86;
constexpr int32_t kPointPin = 87;
constexpr int32_t kOfCurrent = 91;
constexpr int32_t kOfElement = 92;
// One, two or three axes: 21 to 23 for directions, 31 to 33 for positions.
constexpr int32_t kDirectionAxes = 20;
constexpr int32_t kPositionAxes = 30;

PositionCompileRecord& state() { return position_compile(); }
bool failed() { return state().status != 0; }
void fail(int32_t status) {
    if (state().status == 0) state().status = status;
}

int32_t& word_at(int32_t position) { return state().buffer[static_cast<std::size_t>(position)]; }
bool in_buffer(int32_t position) { return position >= 1 && position <= kPositionStreamWords; }

// A pop that fails is reported and otherwise passed over; after a compile
// error the steps that would have pushed may not have run, so it is quiet.
bool pop(int32_t& value, int32_t tag) {
    int32_t status = 0;
    ATPOP(value, tag, status);
    if (status != 0 && !failed()) MOLMES(status);
    return status == 0;
}

// A list whose first word is its own length, appended whole after the
// marker, or its status as the compile status.
template <std::size_t N, typename Take>
void append_list(int32_t marker, Take take) {
    std::array<int32_t, N> list{};
    int32_t status = 0;
    take(std::span<int32_t>(list), status);
    if (status != 0) return fail(status);
    DOPTE1(marker);
    DOPTEN(list, std::clamp(list[0], 0, static_cast<int32_t>(N)));
}

void append_identification(int32_t marker) {
    append_list<kIdentificationListWords>(marker, [](std::span<int32_t> words, int32_t& status) {
        IDGTST(words, status);
    });
}

void append_ppoint(int32_t marker) {
    append_list<kIdentificationListWords>(marker, [](std::span<int32_t> words, int32_t& status) {
        int32_t kind = 0;
        PPGTST(words, kind, status);
    });
}

void append_expression() {
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) return fail(status);
    DOPTEN(code, std::clamp(code[0], 0, kCodeStreamWords));
}

void begin_stream() {
    PositionCompileRecord& p = state();
    if (p.next != 1) ATPUSH(p.status, kPositionStatusTag);
    ATPUSH(p.next, kPositionStartTag);
    p.finished = kPositionUnfinished;
    if (p.next + 1 > kPositionStreamWords) {
        p.status = kPositionBufferFull;
        return;
    }
    word_at(p.next + 1) = kPositionStreamKind;
    p.next += 2;
    p.status = 0;
}

// The stream from start to the next free word is finished: its length goes
// into its first word, and an outer stream gets its compile status back.
void finish_stream(int32_t start) {
    PositionCompileRecord& p = state();
    if (in_buffer(start)) word_at(start) = p.next - start;
    p.next = start;
    p.finished = p.status;
    if (start != 1) {
        int32_t outer = 0;
        if (pop(outer, kPositionStatusTag)) p.status = outer;
    }
}

// Ends the stream as an orientation of one or two direction pairs: the
// stream's items are put under 3 and the pair code, the first of them made a
// direction when it is not one.
void end_orientation(int32_t pairs) {
    int32_t start = 0;
    if (!pop(start, kPositionStartTag)) return;
    if (!failed()) {
        const int32_t first = start + 2;
        if (!in_buffer(first) || word_at(first) != kDirectionResult) DOPTB1(first, kDirectionResult);
        DOPTB1(first, pairs);
        DOPTB1(first, kOrientationResult);
    }
    finish_stream(start);
}

// The axis form ends as a direction or a position item at its placeholders,
// whose position it answers (0 when it was lost); the outer axis flags come
// back.
int32_t end_axes(int32_t kind, int32_t base) {
    PositionCompileRecord& p = state();
    int32_t at = 0;
    if (!pop(at, kAxisPlaceholderTag) || !in_buffer(at) || !in_buffer(at + 1) || at + 1 >= p.next) at = 0;
    const auto given = static_cast<int32_t>(std::count(p.axes.begin(), p.axes.end(), true));
    if (at != 0) {
        word_at(at) = kind;
        word_at(at + 1) = base + (given == 0 ? 3 : given);
    }
    for (int32_t axis = 2; axis >= 0; --axis) {
        int32_t flag = 0;
        if (pop(flag, kFirstAxisTag + axis)) p.axes[static_cast<std::size_t>(axis)] = flag != 0;
    }
    return at;
}

void axis(int32_t step) {
    PositionCompileRecord& p = state();
    const auto index = static_cast<std::size_t>((step - 1) / 2);
    if (p.axes[index]) return fail(kFirstAxisTwice + static_cast<int32_t>(index));
    p.axes[index] = true;
    DOPTE1(10 + step);
}

}  // namespace

void DOPE(int32_t& step) {
    const ActionTrace trace("dopeact/DOPE");
    switch (step) {
        case 1: return begin_stream();
        case 3: {
            int32_t start = 0;
            if (pop(start, kPositionStartTag)) finish_stream(start);
            return;
        }
        case 4: return end_orientation(kOnePair);
        case 5: return end_orientation(kTwoPairs);
        default: return unknown_compile_step();
    }
}

void DOPSET(int32_t& step) {
    const ActionTrace trace("dopeact/DOPSET");
    if (step != 1) return unknown_compile_step();
    DOPTE1(kPositionResult);
    DOPTE1(kLocate);
}

void DOPAT(int32_t& step) {
    const ActionTrace trace("dopeact/DOPAT");
    if (step != 1) return unknown_compile_step();
    DOPTE1(kPositionResult);
    DOPTE1(kAtPoint);
    DOPTE1(kPointItem);
}

void DOPDR2(int32_t& /*step*/) {
    const ActionTrace trace("dopeact/DOPDR2");
    if (!failed()) DOPTE1(kTwoItemDirection);
}

void DOPFT(int32_t& step) {
    const ActionTrace trace("dopeact/DOPFT");
    if (step != 1 && step != 2) return unknown_compile_step();
    if (failed()) return;
    DOPTE1(kDirectionResult);
    DOPTE1(step == 1 ? kFromTo : kTo);
}

void DOPPOL(int32_t& step) {
    const ActionTrace trace("dopeact/DOPPOL");
    if (step == 1) {
        DOPTE1(kPositionResult);
        DOPTE1(kPolar);
    } else if (step == 2) {
        if (!failed()) append_expression();
    } else {
        unknown_compile_step();
    }
}

void DOPBAS(int32_t& step) {
    const ActionTrace trace("dopeact/DOPBAS");
    PositionCompileRecord& p = state();
    switch (step) {
        case 1:
            if (failed()) return;
            for (std::size_t i = 0; i < 3; ++i) ATPUSH(p.axes[i] ? 1 : 0, kFirstAxisTag + static_cast<int32_t>(i));
            ATPUSH(p.next, kAxisPlaceholderTag);
            DOPTE1(0);
            DOPTE1(0);
            p.axes = {false, false, false};
            return;
        case 2:
            if (!failed()) append_expression();
            return;
        case 3: end_axes(kDirectionResult, kDirectionAxes); return;
        case 4: end_axes(kPositionResult, kPositionAxes); return;
        case 5: {
            // A position read as the direction towards it.
            const int32_t at = end_axes(kPositionResult, kPositionAxes);
            if (at == 0) return;
            DOPTB1(at, kTo);
            DOPTB1(at, kDirectionResult);
            return;
        }
        default: return unknown_compile_step();
    }
}

void DOPAX(int32_t& step) {
    const ActionTrace trace("dopeact/DOPAX");
    if (step < 1 || step > 6) return unknown_compile_step();
    if (!failed()) axis(step);
}

void DOPWRT(int32_t& step) {
    const ActionTrace trace("dopeact/DOPWRT");
    if (step < 1 || step > 3) return unknown_compile_step();
    if (failed()) return;
    if (step == 1) return DOPTE1(kNoWrt);
    if (step == 2) return append_identification(kWrtElement);
    DOPTE1(kWrtCurrent);
}

void DOPFRM(int32_t& step) {
    const ActionTrace trace("dopeact/DOPFRM");
    if (step != 1 && step != 2) return unknown_compile_step();
    if (!failed()) DOPTE1(step == 1 ? kNoFrom : kFromPosition);
}

void DOPOPS(int32_t& step) {
    const ActionTrace trace("dopeact/DOPOPS");
    if (step != 1) return;
    DOPTE1(kPositionResult);
    DOPTE1(kPointItem);
}

void DOPODR(int32_t& step) {
    const ActionTrace trace("dopeact/DOPODR");
    if (step == 1) {
        DOPTE1(kDirectionResult);
        DOPTE1(kPointItem);
    } else if (step == 2) {
        DOPTE1(kOpposite);
    }
}

void DOPPT(int32_t& step) {
    const ActionTrace trace("dopeact/DOPPT");
    if (step < 1 || step > 7) return unknown_compile_step();
    if (failed()) return;
    switch (step) {
        case 1: return append_identification(kPointElement);
        case 2: return append_ppoint(kPointPpoint);
        case 3: {
            int32_t key = 0;
            int32_t type = 0;
            int32_t first = 0;
            int32_t last = 0;
            int32_t qualifier = 0;
            int32_t status = 0;
            ATCATT(key, type, first, last, qualifier, status);
            if (status != 0) return fail(status);
            DOPTE1(kPointAttribute);
            DOPTE1(key);
            DOPTE1(qualifier);
            return;
        }
        case 4: return DOPTE1(kOfCurrent);
        case 5: return append_identification(kOfElement);
        case 6: return append_ppoint(kPointPline);
        default: DOPTE1(kPointPin); DOPTE1(TKVALI());
    }
}

}  // namespace krv
