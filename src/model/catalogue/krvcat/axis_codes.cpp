// Axis codes and p-line axis pairs: an axis, a p-point's direction, or a
// direction between two axes at an angle or by an argument code; PLAXI
// writes its pair into the current element's p-line axis attribute.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "database/changes/guarded_puts.h"
#include "database/project/command_abort.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/krvcat/catalogue_messages.h"
#include "module/current_element.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kSameAxis = 6;
constexpr int32_t kBadAngle = 21;
constexpr int32_t kRefusedType = 301;
constexpr int32_t kRefusedElementType = name_code("SCTN");
constexpr int32_t kPlineAxis = name_code("PLA");
constexpr int32_t kNegatedPpoint = 1000;
constexpr float kHalfTurn = 180.0F;
constexpr float kLargestPlineAngle = 180.001F;

// The direction of the axis word of the command: X, Y, Z or their compass
// names E, N, U, and W, S, D for the negative axes. The zero vector for any
// other word.
std::array<int32_t, 3> axis_word_direction() {
    std::array<char, 8> field{};
    field.fill(' ');
    const int32_t length = TKWRDT(field);
    // The length is cut to the eight characters of the field, because the view would otherwise run
    // past the array.
    const std::string_view word =
        trim_right(std::string_view(field.data(), static_cast<std::size_t>(std::min<int32_t>(length, 8))));
    if (word == "X" || word == "E") return {1, 0, 0};
    if (word == "Y" || word == "N") return {0, 1, 0};
    if (word == "Z" || word == "U") return {0, 0, 1};
    if (word == "W") return {-1, 0, 0};
    if (word == "S") return {0, -1, 0};
    if (word == "D") return {0, 0, -1};
    return {0, 0, 0};
}

// The axis number (1 to 6) of a direction under a sign factor.
int32_t axis_number(const std::array<int32_t, 3>& direction, float sign) {
    // One component at most is set, so n is the axis number with its sign. Positive axes are 1 to
    // 3 and negative ones 4 to 6: the word S gives n = -2, which is axis 5 under a positive sign
    // and axis 2 under a negative one. The zero vector gives 0 under either sign.
    const int32_t n = direction[0] + 2 * direction[1] + 3 * direction[2];
    if (sign > 0.0F) return n < 0 ? -n + 3 : n;
    return n > 0 ? n + 3 : -n;
}

// The same or the opposite axis.
bool same_line(int32_t a, int32_t b) { return (a - 1) % 3 == (b - 1) % 3; }

// An angle reduced to at most a half turn, its sign kept, in hundredths.
int32_t reduced_angle(float angle) {
    // 200 degrees comes out as 2000 and -200 as -2000, while exactly 180 is not reduced and gives
    // 18000.
    float magnitude = std::fabs(angle);
    while (magnitude > kHalfTurn) magnitude -= kHalfTurn;
    return static_cast<int32_t>(std::lround(std::copysign(magnitude, angle) * 100.0F));
}

// Writes to the element remembered at PLAXI step 1, whatever is current by now. A refused write
// abandons the command.
void write_pair(const CatalogueDefinitionRecord& record) {
    const std::array<int32_t, 2> pair = {record.pair_code, record.pair_value};
    bool ok = false;
    BPUTIA(kPlineAxis, pair, 2, record.pair_element, record.pair_element_type, ok);
    if (!ok) LABORT();
}

}  // namespace

// Leaves its result in axis_kind and axis_value, which SDJC step 33 writes as a pair. Kind 1 is a
// positive axis, 2 a negative axis and 3 a p-point; a two-digit kind names two axes, and its sign
// tells whether the value is an angle or an argument code.
void AXIS(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/AXIS");
    CatalogueDefinitionRecord& record = catalogue_definitions();
    switch (step) {
        case 1: record.axis_sign = 1.0F; break;
        // Signs multiply, so two minus signs cancel out. Step 1 has to put the factor back to 1
        // before them.
        case 2: record.axis_sign *= TKSIGN(); break;
        case 3: record.first_axis = axis_number(axis_word_direction(), record.axis_sign); break;
        case 4:
            record.axis_kind = 3;
            // P-point 3 under a minus sign is stored as 1003.
            record.axis_value = TKVALI() + (record.axis_sign < 0.0F ? kNegatedPpoint : 0);
            break;
        case 5:
            record.axis_value = reduced_angle(TKVALR());
            record.angle_flag = true;
            break;
        case 6:
            record.axis_value = record.argument;
            record.angle_flag = false;
            break;
        case 7:
            // Axis 5, the negative Y axis, becomes kind 2 with value 2.
            if (record.first_axis <= 3) {
                record.axis_kind = 1;
                record.axis_value = record.first_axis;
            } else {
                record.axis_kind = 2;
                record.axis_value = record.first_axis - 3;
            }
            break;
        case 8: {
            const int32_t second = axis_number(axis_word_direction(), record.axis_sign);
            if (second == record.first_axis) return refuse_command(catalogue_messages::kModule, kSameAxis);
            // From X towards Y at 45 degrees gives kind -12 with value 4500; with an argument code
            // the kind is 12. Step 5 or 6 must have run before, since it sets both the value and
            // the flag that picks the sign.
            const int32_t kind = record.first_axis * 10 + second;
            record.axis_kind = record.angle_flag ? -kind : kind;
            break;
        }
        default: break;
    }
}

// Works on pair fields of its own, so it does not disturb what AXIS has left in the same record.
// The element and its type are taken once at step 1, and the checks and the write of the later
// steps rely on them.
void PLAXI(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/PLAXI");
    CatalogueDefinitionRecord& record = catalogue_definitions();
    switch (step) {
        case 1: {
            const CurrentElementRecord& current = current_element_record();
            record.pair_element = current.current;
            record.pair_element_type = current.current_type;
            record.pair_sign = 1.0F;
            break;
        }
        // The sign replaces the one before instead of multiplying with it, and it stays for the
        // second axis unless another sign is given.
        case 2: record.pair_sign = TKSIGN(); break;
        case 3: {
            const std::array<int32_t, 3> direction = axis_word_direction();
            record.pair_first_axis = axis_number(direction, record.pair_sign);
            record.pair_first_factor = record.pair_sign;
            break;
        }
        case 4: {
            const float angle = TKVALR();
            // Written as a negated comparison so that an angle that is not a number is refused
            // too. The small excess over 180 is lost in the rounding: 180.001 gives 18000.
            if (!(std::fabs(angle) <= kLargestPlineAngle)) return refuse_command(catalogue_messages::kModule, kBadAngle);
            record.pair_value = static_cast<int32_t>(std::lround(angle * 100.0F));
            record.pair_literal = false;
            break;
        }
        case 5:
            record.pair_value = record.argument;
            record.pair_literal = true;
            break;
        case 6: {
            const int32_t second = axis_number(axis_word_direction(), record.pair_sign);
            // Axes 2 and 5 leave the same remainder, so an axis and its opposite are both refused:
            // they span no plane in which to lay the angle.
            if (same_line(second, record.pair_first_axis)) return refuse_command(catalogue_messages::kModule, kSameAxis);
            const int32_t code = record.pair_first_axis * 10 + second;
            // pair_literal is true after an argument code and false after an angle. X towards Y at
            // 30 degrees gives code -12 with value 3000; an argument code gives 12 with that
            // argument as the value.
            record.pair_code = record.pair_literal ? code : -code;
            break;
        }
        case 7:
            if (record.pair_first_axis <= 3) {
                record.pair_code = 1;
                record.pair_value = record.pair_first_axis;
            } else {
                record.pair_code = 2;
                record.pair_value = record.pair_first_axis - 3;
            }
            break;
        case 8:
            // Tests the type remembered at step 1, so it must run after that step and before the
            // write of step 10.
            if (record.pair_element_type == kRefusedElementType) return refuse_command(catalogue_messages::kModule, kRefusedType);
            break;
        case 9: {
            // The word's code is split at 1000, so 654321 gives 654 and 321. A minus sign goes
            // onto the thousands alone.
            const int32_t code = TKWRD6();
            const int32_t thousands = code / 1000;
            record.pair_code = record.pair_sign < 0.0F ? -thousands : thousands;
            record.pair_value = code % 1000;
            break;
        }
        case 10: write_pair(record); break;
        default: break;
    }
}

}  // namespace krv
