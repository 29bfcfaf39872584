// Timers: a hidden panel whose toolkit timer fires the timeout plug.
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {
namespace {

constexpr int32_t kPanelWord = 1;
constexpr int32_t kPeriodWord = 2;
constexpr int32_t kMilliseconds = 1000;

}  // namespace

bool FMPCAL(int32_t seconds, ActionPlug routine) {
    // The toolkit takes milliseconds in 32 bits: a longer period would wrap.
    if (seconds <= 0 || seconds > kLongestTimerSeconds) return false;
    int32_t timer = 0;
    HCRTEL(forms_record().main_area, 2, 0, timer);
    if (timer == 0) return false;
    const int32_t panel = kandor::UICRPN(timer, "Panel", 10, 10, 100, 100, "TITLE", 0);
    kandor::UISTIN(panel, kandor::property::kMapped, 0);
    kandor::UIINTO(panel, seconds * kMilliseconds);
    HPUTI1(timer, kPanelWord, panel);
    HPUTI1(timer, kPeriodWord, seconds);
    FSTPLG(routine, forms_plug::kTimeout);
    return true;
}

void FMTOUT(int32_t timer) {
    call_timeout_plug();
    kandor::UIINTO(forms_word(timer, kPanelWord), forms_word(timer, kPeriodWord) * kMilliseconds);
}

bool FMSTOP(int32_t gadget) { return kandor::UIIFEV(forms_word(gadget, 6), 4); }

}  // namespace krv
