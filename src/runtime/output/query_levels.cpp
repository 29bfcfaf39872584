// The levels of the query buffer: set-up, suspending and resuming, saved
// buffers, the mode and cutting back.
#include <algorithm>
#include <utility>
#include <vector>

#include "module/fatal_handler.h"
#include "runtime/output/query_answer.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_collection.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// A suspended or saved level becomes current again: its mode is its last word.
void resume_level(int32_t handle) {
    QueryBufferRecord& record = query_buffer_record();
    record.current = handle;
    const std::span<const int32_t> words = HQIXIR(handle);
    if (words.empty()) {
        // Not a level that was ever suspended; it has no mode of its own.
        record.mode = 1;
        return;
    }
    record.mode = words.back();
    HLENIR(handle, static_cast<int32_t>(words.size()) - 1);
}

// The kept element of the last finished level, no longer kept; 0 when none
// is kept or it was deleted meanwhile.
int32_t take_spare_level() {
    const int32_t spare = std::exchange(query_buffer_record().spare_level, 0);
    return spare != 0 && HQEXST(spare) ? spare : 0;
}

// The kept element of a finished level is deleted now, as QUFIN would have
// deleted it, before any other element of the buffer is deleted: freed slots
// are then reused in the same order as without it.
void release_spare_level() {
    if (const int32_t spare = take_spare_level(); spare != 0) HDLTEL(spare);
}

// A new empty level, with room for a usual line so that composing it does
// not grow the element again and again. The kept element of the last
// finished level serves when there is one: a new element would take its
// slot, the most recently freed, anyway.
int32_t new_level() {
    constexpr int32_t kUsualLine = 128;
    QueryBufferRecord& record = query_buffer_record();
    if (const int32_t spare = take_spare_level(); spare != 0) return spare;
    int32_t level = 0;
    HCRTEL(record.area, 0, 0, level);
    HLENIR(level, kUsualLine);
    HLENIR(level, 0);
    return level;
}

// The current level is suspended or detached: it carries its mode with it.
void keep_mode_with_level() {
    QueryBufferRecord& record = query_buffer_record();
    HADDI1(query_current_level(), 0, record.mode);
}

// Resumes the last suspended level, or starts a new empty one when nothing is
// suspended.
void resume_previous_level() {
    QueryBufferRecord& record = query_buffer_record();
    const std::span<const int32_t> stack = HQIXIR(record.level_stack);
    if (stack.empty()) {
        record.current = new_level();
        record.mode = 1;
        return;
    }
    const int32_t handle = stack.back();
    HLENIR(record.level_stack, static_cast<int32_t>(stack.size()) - 1);
    resume_level(handle);
}

}  // namespace

SetAsideLevel query_enter_saved(int32_t handle) {
    QueryBufferRecord& record = query_buffer_record();
    const SetAsideLevel previous{query_current_level(), record.mode};
    resume_level(handle);
    return previous;
}

int32_t query_leave_saved(const SetAsideLevel& previous) {
    QueryBufferRecord& record = query_buffer_record();
    const int32_t handle = record.current;
    HADDI1(handle, 0, record.mode);
    record.current = previous.level;
    record.mode = previous.mode;
    return handle;
}

void QUSETU() {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUSETU");
    QUACIN(0);
    QueryBufferRecord& record = query_buffer_record();
    if (!record.first_setup_pending) return;
    record.first_setup_pending = false;
    HCRTAR(" ", record.area);
    HPLGER(record.area, FATSPL);
    HTAGAR(record.area, "Query Area");
    HCRTEL(record.area, 0, 0, record.current);
    record.mode = 1;
    HCRTEL(record.area, 0, 0, record.level_stack);
    QUPDEF(3);
}

void QUINI() {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUINI");
    QueryBufferRecord& record = query_buffer_record();
    const int32_t collector_mode = query_current_level() == record.collecting_level ? record.mode : 0;
    keep_mode_with_level();
    HADDI1(record.level_stack, 0, record.current);
    record.current = new_level();
    record.mode = collector_mode != 0 ? collector_mode : 1;
}

void QUFIN() {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUFIN");
    QueryBufferRecord& record = query_buffer_record();
    const int32_t current = query_current_level();
    if (current == record.collecting_level) record.collecting_level = 0;
    if (current == record.answer_level) record.answer_level = 0;
    if (HQLNIR(record.level_stack) == 0) {
        HLENIR(current, 0);
        record.mode = 1;
        return;
    }
    release_spare_level();
    HLENIR(current, 0);
    record.spare_level = current;
    resume_previous_level();
}

int32_t QUSAVE() {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUSAVE");
    keep_mode_with_level();
    QueryBufferRecord& record = query_buffer_record();
    const int32_t saved = record.current;
    if (saved == record.collecting_level) record.collecting_level = 0;
    if (saved == record.answer_level) record.answer_level = 0;
    resume_previous_level();
    return saved;
}

void QUSRST(int32_t& handle) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUSRST");
    QueryBufferRecord& record = query_buffer_record();
    const int32_t current = query_current_level();
    if (!HQEXST(handle)) {
        // Reported by the memory-area layer to the area's handler before any
        // level has moved.
        HQLNIR(handle);
        return;
    }
    keep_mode_with_level();
    HADDI1(record.level_stack, 0, current);
    resume_level(handle);
    handle = 0;
}

void QUSDEL(int32_t& handle) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUSDEL");
    // The current level is not a saved buffer: deleting it would leave the
    // buffer without a level.
    if (handle != query_current_level()) {
        release_spare_level();
        HDLTEL(handle);
    }
    handle = 0;
}

void QUMODE(int32_t mode) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUMODE");
    query_current_level();
    query_buffer_record().mode = mode;
}

void QUXMOD(int32_t& mode) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUXMOD");
    mode = query_mode();
}

void QULENG(int32_t& length) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QULENG");
    length = HQLNIR(query_current_level());
}

void QUREST(int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUREST");
    const int32_t current = query_current_level();
    if (n < HQLNIR(current)) HLENIR(current, std::max(n, 0));
}

void QADSAV(int32_t handle) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADSAV");
    const int32_t current = query_current_level();
    if (handle == current) {
        // The current level carries no mode word, and appending to the
        // element read from would move its words.
        const std::span<const int32_t> text = query_level_codes();
        const std::vector<int32_t> copy(text.begin(), text.end());
        query_append_codes(copy);
        return;
    }
    const int32_t length = HQLNIR(handle);
    if (length <= 1) return;  // nothing but the mode word
    query_append_codes(HQIXIR(handle).first(static_cast<std::size_t>(length - 1)));
}

void query_collect_output() { query_buffer_record().collecting_level = query_current_level(); }

bool query_output_collected() {
    QueryBufferRecord& record = query_buffer_record();
    if (record.collecting_level == 0) return false;
    const std::span<const int32_t> stack = HQIXIR(record.level_stack);
    return !stack.empty() && stack.back() == record.collecting_level;
}

void query_abandon_collection() {
    QueryBufferRecord& record = query_buffer_record();
    while (record.collecting_level != 0 && HQLNIR(record.level_stack) != 0) QUFIN();
    record.collecting_level = 0;
}

void query_hold_answer() { query_buffer_record().answer_level = query_current_level(); }

void query_abandon_answer() {
    QueryBufferRecord& record = query_buffer_record();
    const int32_t answer = record.answer_level;
    const std::span<const int32_t> stack = HQIXIR(record.level_stack);
    // A level no longer among the current and the suspended ones was let go
    // some other way: the levels there now belong to others.
    const bool held = answer != 0 && (query_current_level() == answer ||
                                      std::find(stack.begin(), stack.end(), answer) != stack.end());
    while (held && record.answer_level != 0 && HQLNIR(record.level_stack) != 0) QUFIN();
    record.answer_level = 0;
}

void QUACIN(int32_t handle) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUACIN");
    QueryBufferRecord& record = query_buffer_record();
    if (record.active_element != 0 && HQEXST(record.active_element)) {
        release_spare_level();
        HDLTEL(record.active_element);
    }
    record.active_element = handle;
}

void QUACRT(int32_t& handle) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUACRT");
    handle = query_buffer_record().active_element;
}

}  // namespace krv
