// ---- Draw-list start-up ------------------------------------------------------------
// The draw list is not built: its lists and settings have no reader yet, the
// geometry callback wants every piece unlabelled, and the modelling library's
// messages go to the channel "ERROR".
#include <string>

#include "graphics/drawlist/drawlist_start.h"
#include "runtime/messages/message_routines.h"

namespace krv {

void LEVINI() {}
void DRPINI() {}
void TOLINI() {}
void ADDINI() {}
void CHAINI() {}
void MRKINI() {}
void CLPINI() {}
void AIDINI() {}
void COLINI() {}
void set_automatic_colouring(bool /*on*/) {}
void CSSINI() {}
void set_device_widget(int32_t /*widget*/) {}
void DECLMD() {}
void krv_create_graphics_mngr() {}
void krv_create_write_mngr() {}

bool DEWANT(std::span<int32_t, 2> /*levels*/, int32_t& /*clash_class*/, int32_t& /*logical1*/,
            int32_t& /*logical2*/, int32_t& /*logical3*/, int32_t& /*logical4*/, int32_t& /*logical5*/,
            std::span<int32_t, 2> /*reference*/, int32_t& /*type*/, int32_t& /*kind*/, int32_t& label) {
    label = 0;
    return true;
}

void EROVX4(int32_t& /*severity*/, std::string_view module, int32_t module_length, int32_t& code,
            std::string_view text, int32_t text_length) {
    const auto cut = [](std::string_view piece, int32_t length) {
        return piece.substr(0, length < 0 ? 0 : static_cast<std::size_t>(length));
    };
    ERROR2(std::string(cut(module, module_length)) + " " + std::to_string(code) + ": " +
           std::string(cut(text, text_length)));
}

}  // namespace krv
