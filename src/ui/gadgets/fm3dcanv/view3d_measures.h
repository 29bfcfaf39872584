#pragma once
// The workstation's measures that lay out a 3D view, in pixels.
#include <cstdint>

namespace krv {

struct ViewMeasures {
    float character_width = 0.0F;
    float character_height = 0.0F;
    float line_height = 0.0F;
    int32_t label_height = 0;
    int32_t label_margin = 0;
    int32_t slider_height = 0;  // a horizontal slider's
    int32_t slider_width = 0;   // a vertical slider's
    // The form's margin, kept in characters across and lines down.
    float margin_columns = 0.0F;
    float margin_lines = 0.0F;
};
ViewMeasures view_measures();

}  // namespace krv
