/*
 * Formats a numbered isometric message into a local buffer and appends it to the query output; an
 * empty result adds no text but can still end the line.
 */
#include "drawings/isometric/symbols/query_message.h"

#include <array>
#include <string_view>

#include "drawings/isometric/iso_util/iso_messages.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"

namespace krv {

void QMSISG(int32_t number, bool newline) {
    std::array<char, 120> text{};
    int32_t length = 0;
    MRMESL(kIsoMessageModule, number, text, length);
    if (length > 0) QADCHL(std::string_view(text.data(), text.size()), length);
    if (newline) QADNL();
}

}  // namespace krv
