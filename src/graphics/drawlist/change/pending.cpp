// ---- The update after changes ----------------------------------------------------
// Until it is built, recording changes, the update after a command and the
// colouring of the current group do nothing; a tube-piece segment is opened
// as the draw list needs it.
#include <array>

#include "graphics/drawlist/change/element_changes.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/css/element_segments.h"

namespace krv {

void EVALNW(std::span<const int32_t, 2> /*element*/, int32_t /*type*/) {}
void EVALAT(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/) {}
int32_t IDCHNG(int32_t /*attribute*/) { return 0; }
void ADSTCH(std::span<const int32_t, 2> /*element*/) {}
bool EVALRF(std::span<const int32_t, 2> /*element*/, int32_t /*attribute*/, int32_t /*count*/,
            int32_t /*back_attribute*/) {
    return false;
}
void DEEVNA(std::span<const int32_t, 2> /*element*/, int32_t /*type*/) {}
void UPDATD() {}
void UPGRPH() {}
void TRASCN() {}
void SADREP(std::span<const int32_t, 2> /*name*/, bool /*tube*/, bool& found, std::span<const int32_t, 2> /*element*/) {
    found = false;
}
void UPCACP() {}
void COLRES(std::span<const int32_t, 2> /*element*/, bool /*lowlight*/, int32_t /*type*/) {}
void COLACT(std::span<const int32_t, 2> /*element*/) {}

void SOPNDM(std::span<const int32_t, 2> name, bool& found) {
    const std::array<int32_t, 2> tube_piece{-name[0], name[1]};
    SEGOPN(tube_piece, found);
    if (!found) SEGOPN(name, found);
}

}  // namespace krv
