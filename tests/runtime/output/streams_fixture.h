#pragma once
// The output wiring brought back to its start-up state around every test:
// report file, alpha log and FILESTREAM file closed, conversions off, streams
// and channels as the stream set-up makes them, a fresh file layer and a fresh
// temporary directory. Collector drivers catch the lines a stream writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/faults.h"
#include "runtime/output/channels.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/routing.h"
#include "runtime/output/streams.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/files/file_tokens.h"
#include "system/text/terminal_writer.h"

namespace krv::testing {

// A line driver that keeps what it is given.
class LineCollector : public RIO_GUIDriver {
public:
    void write(const char* bytes, int32_t length) override { lines.emplace_back(bytes, static_cast<std::size_t>(length)); }
    std::vector<std::string> lines;
};

// A collector registered in the driver table for one test.
class RegisteredCollector : public LineCollector {
public:
    RegisteredCollector() : code(RIO_DriverTable::registerDriver(this)) {}
    ~RegisteredCollector() override { RIO_DriverTable::unregisterDriver(code); }
    RegisteredCollector(const RegisteredCollector&) = delete;
    RegisteredCollector& operator=(const RegisteredCollector&) = delete;
    RIO_Destination destination() const { return {code, kEncodingLocal}; }
    const int32_t code;
};

class OutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        os::clear_faults();
        fh_configure();
        reset_output();
    }
    void TearDown() override {
        reset_output();
        os::clear_faults();
        fh_configure();
    }

    static void reset_output() {
        RPFCLS();
        ALGCLS();
        FSTCLS();
        CNVOFF();
        ChannelState& channels = channel_state();
        for (auto& [name, record] : channels.channels) {
            record->streams.clear();
            record->tab_stops.clear();
            record->line->Reset();
        }
        channels.stack.clear();
        for (std::string_view name : {kRequestStream, kCommandStream, kDebugStream, kReportStream, kFileStream}) {
            if (RIO_StreamManager* stream = RIO_StreamRegistry::find(name)) {
                while (stream->destinationCount() > 0) stream->removeDestination(stream->destination(0));
            }
        }
        RIOSET();
        RPFSWR(kReportWidth, 0, ' ');
        TTYINI();
        output_state().request_window = nullptr;
        output_state().command_window = nullptr;
    }

    // Sends a stream's output to a collector only.
    static RIO_StreamManager& collect(std::string_view name, const RegisteredCollector& collector) {
        RIO_StreamManager* stream = RIO_StreamRegistry::find(name);
        while (stream->destinationCount() > 0) stream->removeDestination(stream->destination(0));
        stream->addDestination(collector.destination());
        return *stream;
    }

    std::string path(std::string_view name) const { return dir.file(name); }

    TempDir dir;
};

}  // namespace krv::testing
