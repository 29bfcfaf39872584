// Until alpha windows are built no window is bound to a channel: nothing is
// written or cleared.
#include "ui/gadgets/fmalpha/alpha_window.h"

namespace krv {

int32_t FQUCHN(std::string_view /*channel*/) { return 0; }
void FZALWR(int32_t /*window*/, std::string_view /*text*/) {}
void VACLEA(int32_t /*window*/) {}

}  // namespace krv
