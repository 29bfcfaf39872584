/*
 * Puts the process-wide flags and tracer into a known state before a test, and picks the test's
 * own lines out of the saved ones by a numbered marker line.
 */
#include "trace_fixture.h"

#include <sstream>

#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "runtime/trace/value_tracers.h"
#include "tests/runtime/trace/trace_resets.h"

namespace krv::testing {

void TraceTest::SetUp() {
    reset_trace_flags();
    reset_tracer();
    MTRSEN(true);
    MTRSCP(false);
    MTRSTB(false);
    MTRSOU(false);
    MTRSSV(true);
    // Marked last, once saving is on, so that the marker reaches the ring.
    mark();
}

void TraceTest::TearDown() { reset_trace_flags(); }

void TraceTest::mark() {
    static int count = 0;
    // The closing @ keeps mark 1 from being found in mark 12.
    marker_ = "@mark " + std::to_string(++count) + "@";
    MTRTXT(marker_, "", true);
}

std::vector<std::string> TraceTest::lines() const {
    std::vector<std::string> all;
    std::istringstream in(trace_saved_lines());
    for (std::string line; std::getline(in, line);) all.push_back(line);
    std::vector<std::string> since;
    for (const std::string& line : all) {
        if (line.find(marker_) != std::string::npos) {
            since.clear();
        } else {
            since.push_back(line);
        }
    }
    return since;
}

}  // namespace krv::testing
