// The phrase buffer, its nesting over the save stack, and the hand-over of
// the last finished phrase.
#include "model/catalogue/ppointact/phrase_buffer.h"

#include <algorithm>

#include "database/project/command_abort.h"
#include "language/expressions/save_stack.h"
#include "model/catalogue/ppoint_actions.h"
#include "model/catalogue/ppoint_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using PhraseTrace = RoutineTrace<kActionsFlag>;

constexpr int32_t kStepNotKnown = 160;
constexpr int32_t kOppositeItemCode = 27;

bool room_for(int32_t words) {
    // Written as a subtraction so that a huge word count cannot overflow: with fill at 498 two
    // words fit and three do not.
    const PpointCompileRecord& r = ppoint_compile();
    return words >= 0 && r.fill >= 0 && words <= kPpointCodeWords - r.fill;
}

// A failed pop is the graphs' fault, not the user's: its message is shown and
// the phrase goes on with what it has.
void pop_checked(int32_t& value, int32_t tag) {
    int32_t status = 0;
    ATPOP(value, tag, status);
    if (status != 0) MOLMES(status);
}

void begin_phrase() {
    // The outer phrase's error, fill and kind are pushed in this order, and end_phrase must pop
    // them in reverse: error and kind share one tag, so only the order tells them apart. The
    // outermost phrase saves the 260 that PPAINI set.
    PpointCompileRecord& r = ppoint_compile();
    ATPUSH(r.error, kPhraseStateTag);
    ATPUSH(r.fill, kPhraseStartTag);
    ATPUSH(r.kind, kPhraseStateTag);
    r.error = 0;
    r.kind = phrase_kind::kPlain;
    if (room_for(1)) {
        // Reserves the length word, which end_phrase fills in once the size is known.
        ++r.fill;
        r.code[static_cast<std::size_t>(r.fill)] = 0;
    } else {
        ppoint_phrase::fail(kPpointBufferFull);
    }
}

void end_phrase() {
    PpointCompileRecord& r = ppoint_compile();
    // The result kind is taken before the pop puts the outer phrase's kind back.
    r.last_kind = r.kind;
    int32_t start = r.fill;
    pop_checked(r.kind, kPhraseStateTag);
    pop_checked(start, kPhraseStartTag);
    start = std::clamp(start, 0, kPpointCodeWords);
    // The length word lies just after the start; a phrase that could not
    // reserve it has failed already and has no stream.
    if (start < kPpointCodeWords) r.code[static_cast<std::size_t>(start + 1)] = r.fill - start;
    // Dropping the fill frees the words without erasing them. PPGTST can still read the stream
    // just past the fill, but the next append or phrase overwrites it, so an outer phrase must
    // take an inner one before it adds anything.
    r.fill = start;
    r.last_error = r.error;
    pop_checked(r.error, kPhraseStateTag);
}

}  // namespace

namespace ppoint_phrase {

void fail(int32_t error) {
    PpointCompileRecord& r = ppoint_compile();
    // A failure does not stop later appends; their words still go in, and the error keeps PPGTST
    // from handing them out.
    if (r.error == 0) r.error = error;
}

void append(int32_t word) {
    PpointCompileRecord& r = ppoint_compile();
    if (!room_for(1)) return fail(kPpointBufferFull);
    r.code[static_cast<std::size_t>(++r.fill)] = word;
}

void append_pair(int32_t code, int32_t word) {
    if (!room_for(2)) return fail(kPpointBufferFull);
    append(code);
    append(word);
}

void append_block(int32_t code, std::span<const int32_t> block) {
    const int32_t length =
        block.empty() ? 0 : std::clamp(block[0], 0, static_cast<int32_t>(std::min<std::size_t>(block.size(), 1000)));
    // The whole block is checked before its code is written, so none of the appends below can run
    // out of room. A block starting with 3 needs four words: the code, the 3 and two more.
    if (!room_for(1 + length)) return fail(kPpointBufferFull);
    append(code);
    for (int32_t i = 0; i < length; ++i) append(block[static_cast<std::size_t>(i)]);
}

void set_kind(int32_t kind) { ppoint_compile().kind = kind; }

void unknown_step() {
    MOLMES(kStepNotKnown);
    LABORT();
}

}  // namespace ppoint_phrase

PpointCompileRecord& ppoint_compile() {
    static PpointCompileRecord record;
    return record;
}

void PPAINI() {
    const PhraseTrace trace("ppointact/PPAINI");
    PpointCompileRecord& r = ppoint_compile();
    r.fill = 1;
    r.kind = 0;
    r.error = kNoPhraseCompiled;
    r.last_error = kNoPhraseCompiled;
}

void PPOI(int32_t& step) {
    const PhraseTrace trace("ppointact/PPOI");
    switch (step) {
        case 1: return begin_phrase();
        case 2: return end_phrase();
        // Adds the same word as step 7 of PLNDIR to the phrase that is open.
        case 3: return ppoint_phrase::append(kOppositeItemCode);
        default: return ppoint_phrase::unknown_step();
    }
}

void PPGTST(std::span<int32_t> block, int32_t& kind, int32_t& status) {
    const PhraseTrace trace("ppointact/PPGTST");
    const PpointCompileRecord& r = ppoint_compile();
    if (r.last_error != 0) {
        status = r.last_error;
        return;
    }
    status = 0;
    kind = r.last_kind;
    const int32_t start = r.fill + 1;
    if (start < 1 || start > kPpointCodeWords) return;
    // The length is held to the words left up to position 500, so the copy stays inside the
    // buffer.
    const int32_t length = std::clamp(r.code[static_cast<std::size_t>(start)], 0, kPpointCodeWords - start + 1);
    const auto copied = std::min<std::size_t>(static_cast<std::size_t>(length), block.size());
    std::copy_n(r.code.begin() + start, copied, block.begin());
}

}  // namespace krv
