#pragma once
// A host's event sink that records every model event the module sends, for
// the checks of the database-event plugs: the first call installs it.
#include <cstdint>
#include <string>
#include <vector>

#include "module/korval_events.h"

namespace krv::testing {

struct HostEvent {
    int32_t type = 0;
    std::string first;
    std::string second;
};

class RecordingEvents : public korvalEvents {
public:
    std::vector<HostEvent> sent;
    void send(types type, const std::string& first, const std::string& second) override {
        sent.push_back({static_cast<int32_t>(type), first, second});
    }
};

// The events sent since the recorder was installed, oldest first.
inline std::vector<HostEvent>& recorded_host_events() {
    static RecordingEvents* recorder = nullptr;
    if (recorder == nullptr || korvalEvents::instance() != recorder) {
        recorder = new RecordingEvents;  // the module owns its sink
        korvalEvents::plugin(recorder);
    }
    return recorder->sent;
}

}  // namespace krv::testing
