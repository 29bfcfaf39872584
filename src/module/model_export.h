#pragma once
// What the module keeps of a running model export for the drawing
// primitives: the state word (1 while the export runs, when primitives go
// to the export driver instead of the segment graphics library), the
// export's colour setting, its current element transform and the transform
// it last stored for a primitive; and the forwarders that hand each call on
// to the export driver loaded for the export.
// The record is implemented in model_export.cpp, the forwarders by the
// export (query/export/): without a loaded driver a primitive goes nowhere.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

inline constexpr int32_t kExportRunning = 1;

// Transforms of twelve reals: a rotation in column order, then the shift.
struct ModelExportState {
    int32_t state = 0;
    int32_t colour = 0;
    std::array<float, 12> element_transform{1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F};
    std::array<float, 12> primitive_transform{};
};
ModelExportState& model_export_state();

// The primitive to the export driver: 0 on success, else a result that
// export_error_acceptable judges with the error word the driver set.
int32_t export_write_primitive(std::span<const int32_t, 2> reference, std::string_view text, int32_t text_length,
                               int32_t type, int32_t kind, std::span<const int32_t> aux, std::span<const float> data,
                               std::span<const float, 12> transform, int32_t colour, std::string_view colour_text,
                               int32_t colour_text_length, int32_t& error_word);
bool export_error_acceptable(int32_t result, int32_t error_word);


}  // namespace krv
