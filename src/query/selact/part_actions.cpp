// SELCLA, SELVOL and SELHIE: the class, volume and hierarchy sub-arrays
// built in their own buffers while the parser passes them.
#include <array>
#include <vector>

#include "database/dictionary/nounactlib/noun_operand_actions.h"
#include "database/project/command_abort.h"
#include "language/expressions/compiled_results.h"
#include "module/idact/identification_list.h"
#include "query/selact/buffer_words.h"
#include "query/selection_buffers.h"
#include "query/stored_selection.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using PartTrace = RoutineTrace<kSelectFlag>;

// The one kind from DOGTST that append_corner accepts.
constexpr int32_t kPositionKind = 1;

// The element just identified, its code first its length; empty after the
// message, with status set.
std::vector<int32_t> identified(int32_t& status) {
    std::vector<int32_t> code(kSelectionBufferWords);
    IDGTST(code, status);
    if (status != 0) return {};
    const std::span<const int32_t> array = taken_array(code);
    // The words are copied out, because the span points into the local buffer, which ends with
    // this call.
    return {array.begin(), array.end()};
}

// Used where the command cannot go on: the message comes first, then the abort. Callers return
// straight after it, so nothing is appended for the failed item.
void message_and_abandon(int32_t status) {
    MOLMES(status);
    LABORT();
}

// Appends to a sub-array buffer; overflow is reported and the command goes on.
void append_part(std::span<int32_t> buffer, int32_t code, std::span<const int32_t> words = {}) {
    if (!append_buffer_item(buffer, code, words)) MOLMES(kSelectionOverflow);
}

// The element is fetched completely before the buffer is touched, so a failed identification adds
// no partial item.
void append_identified(std::span<int32_t> buffer) {
    int32_t status = 0;
    const std::vector<int32_t> code = identified(status);
    if (status != 0) return message_and_abandon(status);
    append_part(buffer, kSubElement, code);
}

// The clearance is stored as its compiled expression, not as a number; a failure to take the
// expression abandons the command.
void append_clearance(std::span<int32_t> buffer) {
    std::vector<int32_t> code(kSelectionBufferWords);
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) return message_and_abandon(status);
    append_part(buffer, kSubClearance, taken_array(code));
}

// Unlike an element or a clearance, a bad corner is only reported: the volume buffer keeps its
// earlier items and the command continues.
void append_corner(std::span<int32_t> buffer) {
    std::vector<int32_t> code(kSelectionBufferWords);
    int32_t kind = 0;
    int32_t status = 0;
    DOGTST(code, kind, status);
    // The kind is looked at only after a successful take, so a failure of DOGTST keeps its own
    // status for the message.
    if (status == 0 && kind != kPositionKind) status = kCornerNotPosition;
    if (status != 0) return MOLMES(status);
    append_part(buffer, kSubCorner, taken_array(code));
}

void class_element(SelectionBuffersRecord& buffers) {
    int32_t status = 0;
    const std::vector<int32_t> code = identified(status);
    if (status != 0) return message_and_abandon(status);
    // Emptied only once the identification has succeeded; the element then starts a new class
    // sub-array instead of joining the previous one.
    buffers.klass[0] = 0;
    if (!append_buffer_item(buffers.klass, kSubElement, code)) message_and_abandon(kSelectionOverflow);
}

void class_type(SelectionBuffersRecord& buffers) {
    int32_t type = 0;
    int32_t flag = 0;
    NOCGET(type, flag);
    if (flag != 0) return message_and_abandon(flag);
    // The first word is the length and counts itself: length, code and type make 3. This replaces
    // whatever the class buffer held.
    set_buffer(buffers.klass, {3, kSubType, type});
}

// The class part closed into the selection, the class buffer emptied.
void close_class(SelectionBuffersRecord& buffers) {
    // An empty class buffer adds no item to the selection, and closing it is no error.
    if (!buffer_empty(buffers.klass)) {
        // The length word counts itself, so a sub-array of length 3 is passed as words 0 to 2, its
        // length included.
        const std::span<const int32_t> klass =
            std::span<const int32_t>(buffers.klass).first(static_cast<std::size_t>(buffers.klass[0]));
        if (!append_buffer_item(buffers.selection, kItemClass, klass)) return message_and_abandon(kSelectionOverflow);
    }
    // Without this, a later close would append the same class a second time.
    buffers.klass[0] = 0;
}

void open_bracket(SelectionBuffersRecord& buffers) {
    // Makes a repeated call harmless: one open bracket is written until the default step of SELATT
    // clears the flag.
    if (buffers.bracket_open) return;
    if (!append_buffer_item(buffers.selection, kItemOpenBracket)) return message_and_abandon(kSelectionOverflow);
    // Set only after the append has succeeded, because SELATT writes a closing bracket on the
    // strength of this flag.
    buffers.bracket_open = true;
}

}  // namespace

// Steps 5 and 6 only remember a mode in the shared record, and step 7 later turns it into the
// items or members code, so one of them has to run before step 7 for the choice to be the current
// one. Step 9 moves the finished sub-array into the selection.
void SELCLA(int32_t& step) {
    const PartTrace trace("selact/SELCLA");
    SelectionBuffersRecord& buffers = selection_buffers();
    switch (step) {
        case 2: return class_type(buffers);
        case 3: return append_part(buffers.klass, kSubMembers);
        case 4: return append_part(buffers.klass, kSubItems);
        case 5: buffers.class_mode = ClassMode::members; return;
        case 6: buffers.class_mode = ClassMode::items; return;
        case 7: return append_part(buffers.klass, buffers.class_mode == ClassMode::items ? kSubItems : kSubMembers);
        case 8: set_buffer(buffers.klass, {2, kSubAll}); return;
        case 9: return close_class(buffers);
        case 10: return open_bracket(buffers);
        default: return class_element(buffers);
    }
}

// The default step and steps 2 and 9 start the buffer anew, while steps 4, 5, 7 and 8 append to
// it; a starting step run later would wipe out the elements, clearance and corners gathered so
// far. The result reaches the selection through VOGTST in step 4 of SELATT.
void SELVOL(int32_t& step) {
    const PartTrace trace("selact/SELVOL");
    std::span<int32_t> volume = selection_buffers().volume;
    switch (step) {
        case 2: set_buffer(volume, {2, kSubExclusive}); return;
        case 3:
        case 6: return;
        case 4: return append_identified(volume);
        case 5: return append_clearance(volume);
        case 7: return append_corner(volume);
        case 8: return append_part(volume, kSubVolumeEnd);
        case 9: set_buffer(volume, {2, kSubGeometric}); return;
        default: volume[0] = 0; return;
    }
}

// The default step must come first, as it empties the buffer. The exclusion code is appended
// without words, and the elements are separate items in the order parsed. Step 8 of SELATT copies
// the whole into the selection.
void SELHIE(int32_t& step) {
    const PartTrace trace("selact/SELHIE");
    std::span<int32_t> hierarchy = selection_buffers().hierarchy;
    switch (step) {
        case 2: return append_identified(hierarchy);
        case 3: return append_part(hierarchy, kSubExclude);
        default: hierarchy[0] = 0; return;
    }
}

}  // namespace krv
