/*
 * Sends the segment routines' texts to the debug channel: both entry points return at once unless
 * the trace bit is set, then hand a writer to one helper, which saves the selected channel,
 * writes, flushes and restores it.
 */
#include "graphics/drawlist/css/segment_debug.h"

#include "runtime/output/channels.h"
#include "runtime/trace/trace_flags.h"

namespace krv::segment_debug {
namespace {

constexpr int32_t kSegmentDebugBit = 8;

bool wanted() { return (trace_flag(kSegmentGraphicsFlag) & kSegmentDebugBit) != 0; }

template <typename Write>
void on_debug_channel(Write write) {
    OCPUSH();
    OCSEL("DEBUG");
    write();
    OCFLSH();
    static_cast<void>(OCPOP());
}

}  // namespace

void line(std::string_view text, int32_t w0, int32_t w1, std::optional<Setting> setting) {
    if (!wanted()) return;
    on_debug_channel([&] {
        OCMESI(text, w0);
        OCMESI("/ $S ", w1);
        if (setting) OCMESI(setting->text, setting->value);
    });
}

void value_line(std::string_view text, int32_t value) {
    if (!wanted()) return;
    on_debug_channel([&] { OCMESI(text, value); });
}

}  // namespace krv::segment_debug
