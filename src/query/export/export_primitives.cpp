// The draw code's primitives to the loaded export driver.
#include <algorithm>

#include "module/model_export.h"
#include "query/export/export_settings.h"

namespace krv {

// Hands each primitive of the draw code to the loaded driver and lets that driver judge its own
// failures. Both routines treat a missing driver as success. The primitive only borrows its texts
// and spans, so they are valid for the length of the call.
int32_t export_write_primitive(std::span<const int32_t, 2> reference, std::string_view text, int32_t text_length,
                               int32_t type, int32_t kind, std::span<const int32_t> aux, std::span<const float> data,
                               std::span<const float, 12> transform, int32_t colour, std::string_view colour_text,
                               int32_t colour_text_length, int32_t& error_word) {
    ExportDriver* driver = export_driver();
    error_word = 0;
    if (driver == nullptr) return 0;
    // Lengths are clamped to the text: 12 asked of an 8-character text gives 8, a negative length
    // gives an empty piece.
    const auto cut = [](std::string_view piece, int32_t length) {
        return piece.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(piece.size()))));
    };
    const ExportPrimitive primitive{reference, cut(text, text_length), type, kind, aux, data, transform, colour,
                                    cut(colour_text, colour_text_length)};
    return driver->primitive(primitive, error_word);
}

// The driver's last_error alone decides; its status is dropped.
bool export_error_acceptable(int32_t /*result*/, int32_t /*error_word*/) {
    ExportDriver* driver = export_driver();
    if (driver == nullptr) return true;
    int32_t status = 0;
    return driver->last_error(status);
}

}  // namespace krv
