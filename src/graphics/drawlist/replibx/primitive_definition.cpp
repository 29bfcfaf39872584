// VRGORX: the primitive into the open segment, its companion, or the
// export driver.
#include <algorithm>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_transforms.h"
#include "graphics/drawlist/replibx/primitive_definition.h"
#include "module/model_export.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Converts a primitive's angle words from degrees to radians, then sends it one of two ways by the
// now flag: into a segment of the graphics library, or to the export driver with its reference,
// text, type and placement. The export way always looks up the current element, the segment way
// only for a companion label. Colour and transforms come from the shared model export state, which
// draw_now also tests.
constexpr int32_t kExportModule = 75;
constexpr int32_t kExportText = name_code("NAME");
constexpr int32_t kLongestExportText = 1000;
constexpr int32_t kColourTextLength = 50;
// Paired with the factor 100 in to_radians: 90 degrees become 9000 / 5729.578125, about 1.5708.
constexpr float kHundredDegreesPerRadian = 5729.578125F;

// The last index is included, and data shorter than the range is converted only as far as it goes.
void to_radians(std::span<float> data, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last && i < data.size(); ++i) {
        data[i] = data[i] * 100.0F / kHundredDegreesPerRadian;
    }
}

// The angle words: 6 to 9 of a snout, 3 of a circular and 4 of a
// rectangular torus.
void angles_to_radians(int32_t kind, std::span<float> data) {
    // Folds a variant onto its plain kind, so a snout is treated alike as 7 or 57. The indices
    // below count from 0, so words 6 to 9 are 5 to 8.
    const int32_t plain = kind > kPrimitiveVariant ? kind - kPrimitiveVariant : kind;
    if (plain == kPrimitiveSnout) to_radians(data, 5, 8);
    else if (plain == kPrimitiveCircularTorus) to_radians(data, 2, 2);
    else if (plain == kPrimitiveRectangularTorus) to_radians(data, 3, 3);
}

std::array<int32_t, 2> current_reference() {
    std::array<int32_t, 2> reference{};
    DGETF(kDbSettingReference, reference);
    // A failed read becomes the zero reference, and its error is cleared so that later database
    // calls do not find it.
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    return reference;
}

// A primitive labelled 43 or 44 goes to the current element's companion
// segment when it has one, else to the open segment; after 43 the element's
// own segment is open again.
void define_in_segment(int32_t kind, const PrimitiveIdentifier& identifier, std::span<const int32_t> aux,
                       std::span<const float> data, std::span<const float, 16> matrix) {
    const bool companion = identifier[1] == kCompanionForOne || identifier[1] == kCompanionStaysOpen;
    std::array<int32_t, 2> own{};
    bool opened = false;
    if (companion) {
        own = current_reference();
        // The companion's name is the element's reference with the second word negated: 12, 7 has
        // the companion 12, -7.
        const pelvane::SegmentName name{own[0], -own[1]};
        if (own != std::array<int32_t, 2>{} && pelvane::GLXIST(name) == 1) {
            pelvane::GLGOTO(name);
            opened = true;
        }
    }
    pelvane::GLDFPR(kind, identifier, aux, data, matrix);
    // Returns only after a switch that was really made; otherwise this would move the caller away
    // from the segment it had open.
    if (opened && identifier[1] == kCompanionForOne) pelvane::GLGOTO(own);
}

int32_t export_primitive(int32_t kind, std::span<const int32_t> aux, std::span<const float> data,
                         std::span<const float, 16> matrix) {
    const std::array<int32_t, 2> reference = current_reference();
    int32_t type = 0;
    DGETI(kDbSettingHardType, type);
    db_clear_error();
    std::array<int32_t, kLongestExportText> words{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(reference, type, kExportText, 0, words, length, status);
    std::string text;
    if (status == 0) {
        // Each word holds one character. The reported length is brought within the buffer before
        // it serves as the loop bound.
        const int32_t used = std::clamp<int32_t>(length, 0, kLongestExportText);
        for (int32_t i = 0; i < used; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    }
    ModelExportState& exporting = model_export_state();
    // Colours outside 1 to 255 fall back to 1, so 0 and 256 both give 1 while 255 stays.
    const int32_t colour = exporting.colour < 1 || exporting.colour > 255 ? 1 : exporting.colour;
    std::string colour_text = "RED";
    colour_text.resize(kColourTextLength, ' ');
    // The primitive's axes and translation as a rotation by columns and a
    // shift, placed by the element's transform.
    std::array<float, 12> own{};
    // Drops the fourth word of each matrix row: matrix words 12 to 14, the translation, land in
    // words 9 to 11.
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t axis = 0; axis < 3; ++axis) own[row * 3 + axis] = matrix[row * 4 + axis];
    }
    CONCAT(exporting.primitive_transform, exporting.element_transform, own);
    int32_t error_word = 0;
    const int32_t result =
        export_write_primitive(reference, text, static_cast<int32_t>(text.size()), type, kind, aux, data,
                               exporting.primitive_transform, colour, colour_text, kColourTextLength, error_word);
    // A nonzero result that export_error_acceptable lets through still counts as success; any
    // other raises the driver's error word and returns 0.
    if (result != 0 && !export_error_acceptable(result, error_word)) {
        ERROR(kExportModule, error_word, true);
        return 0;
    }
    return 1;
}

}  // namespace

bool draw_now() { return model_export_state().state != kExportRunning; }

int32_t VRGORX(int32_t kind, const PrimitiveIdentifier& identifier, std::span<const int32_t> aux,
               std::span<float> data, std::span<const float, 16> matrix, bool now) {
    const RoutineTrace<kGeneralCommandsFlag> trace("replibx/VRGORX");
    // Works in the caller's array, so passing the same snout data twice would convert its angles
    // twice.
    angles_to_radians(kind, data);
    if (now) {
        define_in_segment(kind, identifier, aux, data, matrix);
        return 1;
    }
    return export_primitive(kind, aux, data, matrix);
}

}  // namespace krv
