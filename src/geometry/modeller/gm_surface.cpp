/*
 * Moves a surface's point and direction with a transform and prints the surface as a bracketed
 * block.
 */
#include "geometry/modeller/gm_surface.h"

#include <ostream>

#include "geometry/values/d3_transform.h"

void GM_Surface::transform(const D3_Transform& t) {
    point = t.apply(point);
    // A normal or axis has no place in space, so the shift must not reach it.
    direction = t.applyToVector(direction);
}

void GM_Surface::printOn(std::ostream& os) const {
    // A type outside the three named constants prints as "***".
    const char* word = type == gm_surface_flat          ? "FLAT"
                       : type == gm_surface_cylindrical ? "CYLINDRICAL"
                       : type == gm_surface_unknown     ? "UNKNOWN"
                                                        : "***";
    os << "GM_Surface\n[\n"
       << "   type: " << word << "\n"
       << "   point: " << point << "\n"
       << "   direction: " << direction << "\n"
       << "   label: " << label << "\n"
       << "]";
}
