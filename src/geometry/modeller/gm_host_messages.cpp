#include "geometry/modeller/gm_host_messages.h"

#include "geometry/modeller/gm_messages.h"
#include "support/narrow.h"

namespace {

// The routine the module start-up handed over.
struct GM_HostMessages {
    GM_HostMessageRoutine routine = nullptr;
};

GM_HostMessages& gm_host_messages() {
    static GM_HostMessages record;
    return record;
}

std::string_view text_of(const char* text) { return text != nullptr ? std::string_view(text) : std::string_view(); }

}  // namespace

void gm_set_host_message_routine(GM_HostMessageRoutine routine) {
    gm_host_messages().routine = routine;
    gm_set_message_callback(routine != nullptr ? gm_host_message_adapter : nullptr);
}

void gm_host_message_adapter(int32_t severity, const char* source, int32_t code, const char* text) {
    const GM_HostMessageRoutine routine = gm_host_messages().routine;
    const std::string_view module = text_of(source);
    const std::string_view message = text_of(text);
    if (routine == nullptr) {
        gm_default_message_sink(severity, source, code, text);
        return;
    }
    routine(severity, module, krv::narrow<int32_t>(module.size()), code, message,
            krv::narrow<int32_t>(message.size()));
}
