/*
 * Gathers what the geometry callback needs to know about an element and puts the question for one
 * piece of it. PRMPAR reads the current element, so the caller must have moved there before
 * ovx_piece_arguments; ovx_want_piece then works from the stored copy and can be called for
 * several pieces without reading again. Flags are booleans in between and become -1 or 0 again for
 * the callback.
 */
#include "geometry/backend/access/callback_arguments.h"

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/modeller/gm_cc_settings.h"

namespace krv {

namespace {

inline constexpr int32_t kLevelRange = 646041;
inline constexpr int32_t kClashClass = 939021;
// The flags an element may switch off: tube, bore, centre line and tube-end.
inline constexpr std::array<int32_t, 4> kPieceFlags{912593, 912575, 772338, 772598};

inline constexpr int32_t kTrue = -1;
inline constexpr int32_t kFalse = 0;

int32_t logical_of(bool value) { return value ? kTrue : kFalse; }

// A flag the element does not carry does not switch anything off.
int32_t flag_or_true(int32_t code) {
    int32_t value = kTrue;
    DGETL(code, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return kTrue;
    }
    // Only the lowest bit counts: -1 and 1 are on, 0 and 2 are off. The result is brought back to
    // exactly -1 or 0.
    return (value & 1) != 0 ? kTrue : kFalse;
}

}  // namespace

void PRMPAR(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& logical1, int32_t& logical2,
            int32_t& logical3, int32_t& logical4, int32_t& logical5) {
    int32_t count = 2;
    DGETIA(kLevelRange, levels, count);
    // Cleared before the next read, because flag_or_true takes a pending error as its own and
    // would then answer on for a flag that is off.
    db_clear_error();
    DGETI(kClashClass, clash_class);
    db_clear_error();
    logical1 = kFalse;
    logical2 = flag_or_true(kPieceFlags[0]);
    logical3 = flag_or_true(kPieceFlags[1]);
    logical4 = flag_or_true(kPieceFlags[2]);
    logical5 = flag_or_true(kPieceFlags[3]);
}

OVX_PieceArguments ovx_piece_arguments() {
    OVX_PieceArguments out;
    std::array<int32_t, 5> logicals{};
    PRMPAR(out.levels, out.clash_class, logicals[0], logicals[1], logicals[2], logicals[3], logicals[4]);
    for (std::size_t i = 0; i < logicals.size(); ++i) out.flags[i] = (logicals[i] & 1) != 0;
    return out;
}

bool ovx_want_piece(const OVX_PieceArguments& arguments, const DB_Ref& reference, int32_t type, int32_t kind) {
    // Local copies, so that nothing the callback does to its arguments reaches the caller's set,
    // which serves the next piece too.
    std::array<int32_t, 2> levels = arguments.levels;
    int32_t clash_class = arguments.clash_class;
    std::array<int32_t, 5> logicals{};
    for (std::size_t i = 0; i < logicals.size(); ++i) logicals[i] = logical_of(arguments.flags[i]);
    std::array<int32_t, 2> words{reference[0], reference[1]};
    int32_t piece_type = type;
    int32_t piece_kind = kind;
    int32_t label = 0;
    const bool wanted = ovx_call_geometry_callback(levels, clash_class, logicals[0], logicals[1], logicals[2],
                                                   logicals[3], logicals[4], words, piece_type, piece_kind, label);
    gm_SetDefaultLabel(label);
    return wanted;
}

}  // namespace krv
