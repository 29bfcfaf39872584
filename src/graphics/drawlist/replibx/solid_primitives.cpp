// Lines and the library's solid shapes: the unit flag applied, the kind
// chosen, and the primitive defined.
#include <array>

#include "graphics/drawlist/replibx/primitive_definition.h"
#include "graphics/drawlist/replibx/unit_flag.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

// Gives each simple shape the same treatment: the unit flag is applied to the caller's matrix, the
// dimensions are supplied as writable reals and VRGORX defines the primitive. The solids share one
// identifier and have a variant form, while a line carries the caller's identifier word and has
// none. With unit false the caller gets its matrix back as the identity.
constexpr PrimitiveIdentifier kPlain{kPlainIdentifier, 0};

}  // namespace

void DRALIN(int32_t identifier_word, bool unit, PrimitiveMatrix matrix, std::span<const float, 6> ends, bool now) {
    const Trace trace("replibx/DRALIN");
    apply_unit_flag(unit, matrix);
    std::array<float, 6> data{};
    // VRGORX takes writable data, so the constant ends are copied first.
    std::copy(ends.begin(), ends.end(), data.begin());
    VRGORX(kPrimitiveLine, {identifier_word, 0}, {}, data, matrix, now);
}

void DRABOX(bool unit, PrimitiveMatrix matrix, std::span<const float, 3> sides, bool variant, bool now) {
    const Trace trace("replibx/DRABOX");
    apply_unit_flag(unit, matrix);
    std::array<float, 3> data{sides[0], sides[1], sides[2]};
    // A subtracted box is defined as kind 51, a plain one as kind 1.
    VRGORX(variant_kind(kPrimitiveBox, variant), kPlain, {}, data, matrix, now);
}

void DRACYL(bool unit, PrimitiveMatrix matrix, std::span<const float, 2> radius_height, bool variant, bool now) {
    const Trace trace("replibx/DRACYL");
    apply_unit_flag(unit, matrix);
    std::array<float, 2> data{radius_height[0], radius_height[1]};
    VRGORX(variant_kind(kPrimitiveCylinder, variant), kPlain, {}, data, matrix, now);
}

void DRASPH(bool unit, PrimitiveMatrix matrix, float radius, bool variant, bool now) {
    const Trace trace("replibx/DRASPH");
    apply_unit_flag(unit, matrix);
    std::array<float, 1> data{radius};
    VRGORX(variant_kind(kPrimitiveSphere, variant), kPlain, {}, data, matrix, now);
}

void DRASNO(bool unit, PrimitiveMatrix matrix, std::span<float, kSnoutWords> words, bool variant, bool now) {
    const Trace trace("replibx/DRASNO");
    apply_unit_flag(unit, matrix);
    // The words are passed without a copy, so after the call the caller's four angles are in
    // radians.
    VRGORX(variant_kind(kPrimitiveSnout, variant), kPlain, {}, words, matrix, now);
}

}  // namespace krv
