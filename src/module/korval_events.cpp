#include "module/korval_events.h"

#include <memory>

#include "module/host_events.h"

namespace {

std::unique_ptr<korvalEvents>& installed_sink() {
    static std::unique_ptr<korvalEvents> sink;
    return sink;
}

// The sink made when the host installed none: it drops every event.
class BaseEvents : public korvalEvents {};

}  // namespace

void korvalEvents::send(types /*type*/, const std::string& /*first*/, const std::string& /*second*/) {}

korvalEvents* korvalEvents::instance() {
    std::unique_ptr<korvalEvents>& sink = installed_sink();
    if (!sink) sink = std::make_unique<BaseEvents>();
    return sink.get();
}

void korvalEvents::plugin(korvalEvents* sink) { installed_sink().reset(sink); }

namespace krv {

void send_host_event(int32_t type, std::string_view first, std::string_view second) {
    korvalEvents::instance()->send(static_cast<korvalEvents::types>(type), std::string(first), std::string(second));
}

}  // namespace krv
