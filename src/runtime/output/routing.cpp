// Stream set-up and routing to the terminal or the windows, the conversion
// switches and the console line driver.
#include "runtime/output/routing.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "runtime/console/console.h"
#include "runtime/output/channels.h"
#include "support/lasting_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/streams.h"
#include "system/text/charset/code_pages.h"
#include "system/text/terminal_writer.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// Builds the named streams and the channels that feed them, and moves the screen streams between
// terminal and windows by swapping destination codes. RIOSET must create the streams before it
// binds channels or routes, because add_destination finds a stream by name and does nothing when
// it is missing. The filter and driver objects are owned by routing_state, while output_state
// holds the conversion flags. MUVO_WireDriver::write reads those flags for each line before
// handing it to CONOUT.
struct ChannelBinding {
    std::string_view channel;
    std::string_view stream;  // empty: bound to none
};

// LOGCHANNEL is opened with the others, but RIOSET skips it when binding. The array size must
// follow the number of rows, since a spare row would open a channel with an empty name.
constexpr std::array<ChannelBinding, 12> kChannels{{
    {"RQUEST", kRequestStream},
    {"MESSAGE", kRequestStream},
    {"CPMES", kRequestStream},
    {"COMMAND", kCommandStream},
    {"PROMPT", kCommandStream},
    {"ERROR", kCommandStream},
    {"CPERR", kCommandStream},
    {"AUTO", kCommandStream},
    {"BANNER", kCommandStream},
    {"DEBUG", kDebugStream},
    {"REPORT", kReportStream},
    {"LOGCHANNEL", {}},
}};

// Routes the three screen streams and gives REPORTSTREAM the screen only when
// it has nowhere else to go.
void route(int32_t request, int32_t command, int32_t report) {
    add_destination(kRequestStream, {request, kEncodingLocal});
    add_destination(kCommandStream, {command, kEncodingLocal});
    add_destination(kDebugStream, {kStandardError, kEncodingLocal});
    RIO_StreamManager* reports = RIO_StreamRegistry::find(kReportStream);
    // Callers take the old screen codes off first, so a count of 0 means no file or driver is
    // left. After RIOTTY the list is {-1}; RIOWIN empties it and -3 goes in, but a report with a
    // file token keeps only that.
    if (reports != nullptr && reports->destinationCount() == 0) reports->addDestination({report, kEncodingLocal});
    routing_state().default_report = {report, kEncodingLocal};
}

}  // namespace

RoutingRecord& routing_state() {
    static LastingRecord<RoutingRecord> record;
    return record.get();
}

void RIOSET() {
    RoutingRecord& routing = routing_state();
    QUSETU();
    TTYINI();
    for (std::string_view name : {kRequestStream, kCommandStream, kDebugStream, kReportStream, kFileStream}) {
        RIO_StreamRegistry::create(name);
    }
    // The chain holds a bare pointer to this filter, so replacing it on a second call would leave
    // the chain pointing at a freed object.
    if (!routing.report_wrap) {
        RIO_StreamManager* reports = RIO_StreamRegistry::find(kReportStream);
        // Without word break or continuation, a 250-character line leaves as pieces of 120, 120
        // and 10.
        routing.report_wrap = std::make_unique<RIO_FilterWrap>(nullptr, kReportWidth, false, '\0');
        reports->insertFilter(reports->output(), routing.report_wrap.get());
    }
    for (const ChannelBinding& binding : kChannels) OCOPEN(binding.channel);
    for (const ChannelBinding& binding : kChannels) {
        if (!binding.stream.empty()) IO_Channel(std::string(binding.channel)).AddStream(binding.stream);
    }
    RIOTTY();
    auto driver = std::make_unique<MUVO_WireDriver>();
    // The new driver is published before the next assignment frees an earlier one, so the shared
    // pointer does not dangle in between.
    output_state().console_driver = driver.get();
    routing.console_driver = std::move(driver);
    OCSELN("RQUEST");
}

void RIOTTY() {
    RIO_StreamRegistry::removeDestinationEverywhere(kRequestWindow);
    RIO_StreamRegistry::removeDestinationEverywhere(kCommandWindow);
    route(kStandardOutput, kStandardOutput, kStandardOutput);
}

void RIOWIN() {
    RIO_StreamRegistry::removeDestinationEverywhere(kStandardOutput);
    // This also strips standard error from DEBUGSTREAM; route puts it back.
    RIO_StreamRegistry::removeDestinationEverywhere(kStandardError);
    route(kRequestWindow, kCommandWindow, kRequestWindow);
}

bool CNVOFF() {
    OutputState& state = output_state();
    // One answer covers both flags, so true does not tell which was on.
    const bool previous = state.multibyte_conversion || state.code_page_conversion;
    state.multibyte_conversion = false;
    state.code_page_conversion = false;
    return previous;
}

bool CNVMBY() { return std::exchange(output_state().multibyte_conversion, true); }

bool CNVCPG() { return std::exchange(output_state().code_page_conversion, true); }

}  // namespace krv

void MUVO_WireDriver::write(const char* bytes, int32_t length) {
    const std::string_view line =
        bytes != nullptr && length > 0 ? std::string_view(bytes, static_cast<std::size_t>(length)) : std::string_view("");
    const krv::OutputState& state = krv::output_state();
    if (!state.multibyte_conversion && !state.code_page_conversion) return krv::CONOUT(line);
    std::vector<int32_t> words(line.size());
    krv::TXTINT(line, words);
    std::string local(line.size(), ' ');
    // Multibyte conversion wins when both flags are on.
    const int32_t written = state.multibyte_conversion ? krv::CHMBIL(words, local) : krv::CHSBIL(words, local);
    local.resize(static_cast<std::size_t>(written));
    krv::CONOUT(local);
}
