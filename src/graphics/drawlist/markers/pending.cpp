// Until the markers are built: no marker is ever recorded, and the axes
// record is kept but never drawn.
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/markers/axes_markers.h"

namespace krv {

AxesRecord& axes_record() {
    static AxesRecord record;
    return record;
}

MarkerList& marker_list() {
    static MarkerList list;
    return list;
}

void MRKINI() { marker_list().entries.clear(); }
void RAXES(int32_t& /*step*/) {}
void AXECRE(float height, std::span<const float, 3> position) {
    axes_record() = AxesRecord{{position[0], position[1], position[2]}, height, true};
}
void AXEDEL() { axes_record().on = false; }
void AXEPAR(std::span<const float, 16> /*transform*/, float /*height*/) {}
void AXELAB(bool /*lower_case*/, float /*distance*/) {}
void TAG(int32_t& /*step*/) {}
void MRKELE(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<const int32_t> /*expression*/) {}
void RMKELE(std::span<const int32_t, 2> /*element*/, int32_t /*type*/) {}
void UNMELE(std::span<const int32_t, 2> /*element*/, int32_t /*type*/) {}
void UNMALL() { MRKINI(); }
bool LMARKD(std::span<const int32_t, 2> /*segment*/, int32_t& entry, std::vector<int32_t>& expression) {
    entry = 0;
    expression.clear();
    return false;
}
void MRKCRE(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<const int32_t> /*expression*/) {}
void MRKDEL(int32_t /*entry*/) {}
void GRELDL(std::span<const int32_t, 2> /*element*/) {}

}  // namespace krv
