/*
 * Sets up a marker glyph, classes positions against a box and draws the glyph where it can be
 * seen. GKMKDR matches classes to positions by index, so it needs the list GKMKCL made from the
 * same positions.
 */
#include "graphics/kernel/output/marker_output.h"

#include "graphics/kernel/driver/device_tables.h"

namespace krv {

MarkerSetUp GKMKST(int32_t glyph, int32_t default_glyph, float size) {
    MarkerSetUp m;
    std::vector<int32_t> record = device_table_record(kGlyphList, glyph);
    if (record.size() < 3) record = device_table_record(kGlyphList, default_glyph);
    if (record.size() < 3) return m;
    const float extent = static_cast<float>(std::max(record[2], 1));
    m.strokes.assign(record.begin() + 3, record.end());
    m.size = size;
    // The extent is at least 1, so the division is defined; an extent of 20 at size 5 gives 0.25
    // per glyph unit.
    m.x_vector = {size / extent, 0.0F};
    m.y_vector = {0.0F, size / extent};
    m.fill_mode = GKGFCK(m.strokes);
    return m;
}

std::vector<int32_t> GKMKCL(std::span<const float> positions, const KernelBox& box, float size) {
    std::vector<int32_t> classes;
    for (std::size_t i = 0; i + 1 < positions.size(); i += 2) {
        const float x = positions[i];
        const float y = positions[i + 1];
        // With a box from 0 to 100 and size 5, a centre at (50, 50) gives 1, (50, 3) gives -1 and
        // (50, -6) gives 0. A box narrower than twice the size never yields 1.
        if (x >= box[0] + size && x <= box[2] - size && y >= box[1] + size && y <= box[3] - size) {
            classes.push_back(1);
        } else if (x >= box[0] - size && x <= box[2] + size && y >= box[1] - size && y <= box[3] + size) {
            classes.push_back(-1);
        } else {
            classes.push_back(0);
        }
    }
    return classes;
}

void GKMKDR(const MarkerSetUp& marker, std::span<const float> positions, std::span<const int32_t> classes,
            GlyphDrawing drawing) {
    drawing.x_vector = marker.x_vector;
    drawing.y_vector = marker.y_vector;
    drawing.mode = marker.fill_mode;
    for (std::size_t i = 0; i < classes.size() && 2 * i + 1 < positions.size(); ++i) {
        if (classes[i] == 0) continue;
        drawing.origin = {positions[2 * i], positions[2 * i + 1]};
        drawing.clip = classes[i] == -1;
        GKGSTR(marker.strokes, drawing);
    }
}

}  // namespace krv
