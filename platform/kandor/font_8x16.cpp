#include "platform/kandor/widget_drawing.h"

namespace kandor {

const uint8_t* font_glyph(char /*c*/) { return nullptr; }

}  // namespace kandor
