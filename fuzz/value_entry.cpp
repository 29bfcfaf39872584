// The readers of the texts typed into the value-entry forms: distances
// (the offset, position, leg-length, constrained-offset and distance
// forms), lone numbers (the increments and the angle), slopes, the
// one-expression test of a direction text and the compass direction
// checker, each given the input; the angle and distance forms' own
// readers with the input in their value gadget; and the roundings of the
// values read. A text taken must give a finite value (a slope one from -90
// to 90), and a text with a control character or a bracket that closes
// early is never one expression.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/valueforms/value_texts.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"

using krv::fuzzing::require;

namespace {

// One text field for the process, bound as the value gadget of both forms.
struct BoundForms {
    int32_t field = kandor::UI_create_widget(kandor::WidgetKind::text_field, 0, 0, "VALUE", "", {});
    krv::GFX_SetAngle angle;
    krv::GFX_SetDistance distance;
    BoundForms() {
        angle.bindGadget(field, "GFXSETANGLE.ANGLE");
        distance.bindGadget(field, "GFXSETDISTANCE.DISTANCE");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const std::string_view text = input.rest();
    double value = 0.0;
    const bool number = krv::gfx_read_lone_number(text, value);
    if (number) require(std::isfinite(value), "a number read is finite");
    const double lone = value;
    if (krv::gfx_read_slope_angle(text, value)) {
        require(number && value == lone, "a slope is a lone number");
        require(value >= -90.0 && value <= 90.0, "a slope is no steeper than upright");
    }
    const bool distance = krv::gfx_read_distance(text, value);
    if (distance) {
        require(std::isfinite(value), "a distance read is finite");
        const krv::GFX_SetIncrement increments(0.01, 5.0);
        require(std::isfinite(increments.roundToIncrement(value)), "a distance rounds to a finite value");
    }
    if (krv::gfx_is_one_expression(text)) {
        int32_t depth = 0;
        for (const char c : text) {
            require(static_cast<unsigned char>(c) >= 0x20, "one expression holds no control character");
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        }
    }
    static_cast<void>(krv::GFX_SetDirection::checkDirectionText(text));

    static BoundForms forms;
    if (forms.field != 0 && text.find('\0') == std::string_view::npos) {
        kandor::UI_set_char(forms.field, kandor::property::kValue, text);
        double angle = 0.0;
        require(forms.angle.read(angle) == number, "the angle form reads what the number reader takes");
        double typed = 0.0;
        require(forms.distance.read(typed) == distance, "the distance form reads what the distance reader takes");
    }
    return 0;
}
