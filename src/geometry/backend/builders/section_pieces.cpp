/*
 * Creates the solid for a straight piece of a section between two end planes. CRC2DI chooses the
 * way by the type of the current element, then by the type passed in: a tapered block, a ring
 * sector, or a plain extrusion of the element's own profile. Each path reads the section's values,
 * hands the section or profile, the transform and the length to an XS routine together with the
 * end points and normals, and then makes the item. The id is set to 0 first and stays so on every
 * early return.
 */
#include <array>

#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/backend/builders/profile_shapes.h"
#include "geometry/modeller/gm_forms_items.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

namespace ea = element_access;

}  // namespace

void CRTPYR(std::span<float, 12> transform, float& length, int32_t& id, std::span<const float, 3> start_point,
            std::span<const float, 3> start_normal, std::span<const float, 3> end_point,
            std::span<const float, 3> end_normal) {
    id = 0;
    std::array<float, 9> orientation{};
    std::array<float, 3> position{};
    OVX_TaperedSection section;
    float dxl = 0.0F;
    float dyl = 0.0F;
    int32_t status = 0;
    QSRECT(orientation, position, section.x_offset, section.y_offset, length, section.x_bottom, section.y_bottom, dxl,
           dyl, status);
    if (status != 0) return;
    // The catalogue gives the far end as growth over the near end: a bottom of 100 with dxl -20
    // has a top of 80.
    section.x_top = section.x_bottom + dxl;
    section.y_top = section.y_bottom + dyl;
    XSPYR(section, transform, length, {start_point, start_normal, end_point, end_normal});
    // Made after XSPYR, from the section and length as that call leaves them; the order matters if
    // it adjusts either.
    id = GMCPYR(section.x_bottom, section.y_bottom, section.x_top, section.y_top, length, section.x_offset,
                section.y_offset);
}

void CRRSLD(std::span<float, 12> transform, float& length, int32_t& id, std::span<const float, 3> start_point,
            std::span<const float, 3> start_normal, std::span<const float, 3> end_point,
            std::span<const float, 3> end_normal) {
    id = 0;
    std::array<float, 9> orientation{};
    std::array<float, 3> position{};
    OVX_AnnularSection section;
    float drad = 0.0F;
    float dwid = 0.0F;
    int32_t status = 0;
    QSANNU(orientation, position, section.x_offset, section.y_offset, section.angle, length, section.radius,
           section.width, drad, dwid, status);
    if (status != 0) return;
    // Any offset or growth, however small, makes the two ends differ and calls for a ruled solid;
    // the test is against exactly 0.
    const bool ruled = section.x_offset != 0.0F || section.y_offset != 0.0F || drad != 0.0F || dwid != 0.0F;
    section.end_radius = section.radius + drad;
    section.end_width = section.width + dwid;
    // The section's place is its centre: back by half the offsets, in the
    // plane of its start.
    for (std::size_t i = 0; i < 3; ++i) {
        // Elements 0 to 2 and 3 to 5 of the transform are the section's two axes, 9 to 11 its
        // origin. An x offset of 10 along (1, 0, 0) moves the origin by -5 in x.
        transform[9 + i] -= (section.x_offset * transform[i] + section.y_offset * transform[3 + i]) / 2.0F;
    }
    // Set after the loop, which also changes this element when the axes have a third component.
    transform[11] = 0.0F;
    XSRSLD(section, transform, length, {start_point, start_normal, end_point, end_normal});
    int32_t base = 0;
    CRAPRO(section.radius, section.width, section.angle, 0.0F, 0.0F, base);
    if (base == 0) return;
    if (!ruled) {
        id = GMCXTR(base, length);
        return;
    }
    int32_t top = 0;
    // The offsets go into the top profile alone; the base is drawn about the origin, so the solid
    // leans by the full offset over its length.
    CRAPRO(section.end_radius, section.end_width, section.angle, section.x_offset, section.y_offset, top);
    id = GMCRSL(length, base, top);
}

void CRC2DI(int32_t type, std::span<float, 12> transform, float& length, std::span<const float, 3> start_point,
            std::span<const float, 3> start_normal, std::span<const float, 3> end_point,
            std::span<const float, 3> end_normal, int32_t& id) {
    id = 0;
    const int32_t element = ea::element_type();
    // The element's own type is tested before the type argument, so SREC and SANN elements take
    // these paths whatever type was passed.
    if (element == name_code("SREC")) {
        CRTPYR(transform, length, id, start_point, start_normal, end_point, end_normal);
        return;
    }
    if (element == name_code("SANN")) {
        CRRSLD(transform, length, id, start_point, start_normal, end_point, end_normal);
        return;
    }
    if (type == name_code("SCTN")) {
        std::array<float, 9> orientation{};
        std::array<float, 3> position{};
        int32_t status = 0;
        // Only the status is used here: a SCTN whose profile data cannot be read makes nothing,
        // while a GENSEC goes straight on to its profile.
        QSPROF(orientation, position, status);
        if (status != 0) return;
    } else if (type != name_code("GENSEC")) {
        return;
    }
    const int32_t profile = ovx_profile_item();
    if (profile == 0) return;
    XSEXTR(profile, transform, length, {start_point, start_normal, end_point, end_normal});
    id = GMCXTR(profile, length);
}

}  // namespace krv
