#pragma once
// Commands through the macro engine over a fixture grammar whose actions
// record the line they ran on and call the engine's entries: REC records,
// RUN hands its word to a nested run and makes the answer pending again,
// FAIL raises an error, DEEP runs itself through a nested run, SUSP asks
// the running macro to stop for input, GOON lets it run on, MARK raises an
// error and marks "ABC" at mark_position(), ABN abandons.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"

namespace krv::testing {

int32_t& mark_position();
// Called by REC after it has recorded its line (none at the start of a test).
std::function<void()>& record_hook();

class EngineRunTest : public CommandTraceTest {
protected:
    void SetUp() override;

    // ZEKDO1 of the whole text; what was reported goes into reported.
    int32_t run_text(std::string_view text);
    // The lines the REC action ran on since the last call.
    std::vector<std::string> take_recorded();

    std::string reported;
};

}  // namespace krv::testing
