/*
 * Writes the plane and the validity flag that grids share to a stream.
 */
#include "language/objects/geometry/grids/virtual_grid.h"

#include <ostream>

namespace mth {

void Virtual_Grid::dumpCommon(std::ostream& os) const {
    os << "plane: " << plane_ << "\n" << "valid: " << (valid_ ? 1 : 0) << "\n ";
}

}  // namespace mth
