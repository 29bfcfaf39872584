#pragma once
// What the picks share: the ID at a pixel, the segment scope of a pick and
// the detail of the primitive drawn at a pixel. Internal to platform/pelvane/.
#include <array>
#include <optional>
#include <vector>

#include "platform/pelvane/library.h"

namespace pelvane {

// The ID at a pixel of the picture, row counted from the top; null outside.
const PixelId* id_at(const View& view, int32_t x, int32_t row);
// The segment is top or lies under it.
bool within(const Segment* segment, const SegmentName& top);
// As within, the null name standing for every segment.
bool under(const Segment* segment, const SegmentName& start);

// The primitive drawn at a pixel and its points in its own frame: the
// nearest vertex within 5 pixels, the nearest side of the face (or of the
// curve) and the face's corners.
struct PrimitiveDetail {
    const Primitive* primitive = nullptr;
    Matrix matrix{};  // the primitive's world matrix
    std::optional<Point3> vertex;
    std::optional<std::array<Point3, 2>> edge;
    std::vector<Point3> face;
};
// False when no primitive of the segment with the hit's identifier covers
// the pixel (toolkit pixels).
bool primitive_detail(const View& view, const Segment& segment, const PixelId& hit, int32_t x, int32_t y,
                      PrimitiveDetail& detail);

}  // namespace pelvane
