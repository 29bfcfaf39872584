// The traceback, the CPU report and the saved lines on a named channel. Each
// is taken whole before the first character goes to the channel: writing to a
// channel runs traced routines, which change the stack and the profile.
#include "runtime/output/io_channel.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/mtr_tracer.h"
#include "runtime/trace/tracer.h"
#include "system/text/fixed_text.h"

namespace {

constexpr const char* kDebugChannel = "DEBUG";

IO_Channel named_channel(std::string_view name) { return IO_Channel(std::string(krv::trim_right(name))); }

}  // namespace

void MTR_Entry::OutputCPU(IO_Channel channel) {
    const krv::CpuReport report = krv::tracer().cpu_report();
    krv::put_cpu_report(channel, report);
}

void MTR_Entry::OutputCPU() { OutputCPU(IO_Channel(kDebugChannel)); }

void MTR_Entry::OutputTB(IO_Channel channel) {
    const std::size_t depth = krv::tracer().depth();
    const std::vector<krv::TracebackPiece> pieces = krv::tracer().traceback();
    krv::put_traceback(channel, depth, pieces);
}

void MTR_Entry::OutputTB() { OutputTB(IO_Channel(kDebugChannel)); }

void MTR_Entry::OutputSavedTrace(IO_Channel channel) {
    if (!channel.valid()) return;
    for (const std::string& line : krv::tracer().saved_lines()) {
        channel.Append(line);
        channel.Flush();
    }
}

namespace krv {

void MTROTB(std::string_view channel) { MTR_Entry::OutputTB(named_channel(channel)); }
void MTROCP(std::string_view channel) { MTR_Entry::OutputCPU(named_channel(channel)); }
void MTROST(std::string_view channel) { MTR_Entry::OutputSavedTrace(named_channel(channel)); }

}  // namespace krv
