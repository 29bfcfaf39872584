#pragma once
// The element a catalogue command names, evaluated from its identification;
// a failure's message is printed and false answered, the caller abandoning
// the command.
#include <array>
#include <cstdint>

#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"

namespace krv::catalogue_identification {

inline bool identified_element(std::array<int32_t, 2>& element, int32_t& type) {
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status == 0) return true;
    MOLMES(status);
    return false;
}

}  // namespace krv::catalogue_identification
