#pragma once
// Targets whose routines report through the output streams: the request,
// command and debug streams all go to one driver that keeps nothing, so a
// run writes no lines however many reports an input causes.
#include <cstdint>
#include <string_view>

#include "runtime/output/routing.h"
#include "runtime/output/streams.h"
#include "system/files/file_tokens.h"

namespace krv::fuzzing {

inline void discard_stream_output() {
    class Discard : public RIO_GUIDriver {
    public:
        void write(const char*, int32_t) override {}
    };
    krv::fh_configure();
    krv::RIOSET();
    static Discard discard;
    const int32_t code = RIO_DriverTable::registerDriver(&discard);
    for (std::string_view name : {krv::kRequestStream, krv::kCommandStream, krv::kDebugStream}) {
        RIO_StreamManager* stream = RIO_StreamRegistry::find(name);
        while (stream->destinationCount() > 0) stream->removeDestination(stream->destination(0));
        stream->addDestination({code, kEncodingLocal});
    }
}

// The streams set to discard on a target's first input only: the driver and
// the streams' destinations last for the whole run.
inline void discard_stream_output_once() {
    static const bool discarding = (discard_stream_output(), true);
    (void)discarding;
}

}  // namespace krv::fuzzing
