// Numbered errors of the engine: the routine layer's ERROR with the shared
// message's inserts, and the text of a numbered message.
#include <string>

#include "language/macro/engine_errors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"

namespace krv {

void zek_routine_error(int32_t module, int32_t number, bool at_once) { ERROR(module, number, at_once); }

std::string zek_error_text(int32_t module, int32_t number) {
    MR_Message& shared = *mr_routine_message();
    std::string text = "(" + std::to_string(module) + "," + std::to_string(number) + ")";
    if (text.size() < 10) text.resize(10, ' ');
    text += shared.Format(module, number);
    shared.Reset(true);
    shared.ClearEmbeddedMessages();
    MR_Message::ClearExtraText();
    return text;
}

void zek_set_message_name(int32_t index, std::string_view text) {
    mr_routine_message()->Name(index, std::string(text));
}

void zek_set_message_int(int32_t index, int32_t value) { mr_routine_message()->Int(index, value); }

}  // namespace krv
