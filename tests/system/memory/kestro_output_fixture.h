#pragma once
// Memory areas and the output wiring together: a fresh manager with the
// recording handler (as in kestro_fixture.h) whose area 1 is the query area
// that formatted output lives in, so that the areas of a test start at 2.
// Channel lines are held in the query area, so the channels are built afresh
// in the new manager.
#include <gtest/gtest.h>

#include "runtime/output/channels.h"
#include "runtime/output/query_record.h"
#include "runtime/output/streams_fixture.h"
#include "system/memory/kestro_fixture.h"

namespace krv::testing {

class KestroOutputTest : public OutputTest {
protected:
    void SetUp() override {
        // With no area live, the old lines' handles report harmlessly as they go.
        HINIT(recording_handler);
        ChannelState& channels = channel_state();
        channels.stack.clear();
        channels.current.reset();
        channels.channels.clear();
        query_buffer_record() = QueryBufferRecord{};
        OutputTest::SetUp();
        kestro_reports().clear();
    }

    static int32_t area(std::string_view options = " ") {
        int32_t number = 0;
        HCRTAR(options, number);
        return number;
    }
    static int32_t element(int32_t in_area, int32_t nwds = 0, int32_t ns = 0) {
        int32_t handle = 0;
        HCRTEL(in_area, nwds, ns, handle);
        return handle;
    }
    static void expect_no_report() {
        EXPECT_TRUE(kestro_reports().empty())
            << kestro_reports().size() << " reports, first: " << kestro_reports().front().message;
        kestro_reports().clear();
    }
};

}  // namespace krv::testing
