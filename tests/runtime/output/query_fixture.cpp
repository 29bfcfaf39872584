/*
 * Reads the query buffer through its shared record and brings it back to one known level before
 * each test. composed() opens a level with QUINI, runs the callback in it and copies the text
 * before QUFIN, because finishing the level drops its text and resumes the caller's.
 */
#include "runtime/output/query_fixture.h"

#include "runtime/output/query_numbers.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "system/memory/memory_areas.h"
#include "tests/model/catalogue/catalogue_resets.h"

namespace krv::testing {

QueryLevelState query_level_state() {
    QueryBufferRecord& record = query_buffer_record();
    QueryLevelState state;
    state.current = record.current;
    state.mode = record.mode;
    state.text = current_level_text();
    for (int32_t handle : HQIXIR(record.level_stack)) state.stack.push_back(handle);
    return state;
}

std::string current_level_text() {
    std::string text;
    for (int32_t code : HQIXIR(query_buffer_record().current)) text += static_cast<char>(code);
    return text;
}

std::string composed(const std::function<void()>& compose, int32_t mode) {
    QUINI();
    QUMODE(mode);
    compose();
    std::string text = current_level_text();
    QUFIN();
    return text;
}

void QueryTest::SetUp() {
    QueryBufferRecord& record = query_buffer_record();
    // Another test in this process may have restarted the memory-area manager.
    if (!record.first_setup_pending && !HQEXST(record.current)) record = QueryBufferRecord{};
    QUSETU();
    while (HQLNIR(record.level_stack) > 0) QUFIN();
    // The loop above stops once nothing is suspended, so this extra call empties the remaining
    // level and returns it to mode 1.
    QUFIN();
    QUPDEF(3);
    reset_unit_settings();
}

void QueryTest::TearDown() {}

}  // namespace krv::testing
