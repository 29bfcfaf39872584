// P-line points of an element carried into the frame of a wrt element.
#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

#include "database/access/getattlib/database_readers.h"
#include "database/access/pline_values.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/pline_points.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace w = pline_words;

// Gets a p-line point's position, direction or offset in the element's own system and carries it
// into the frame of a wrt element. The three getters share pline_value, which makes the element
// current, builds the transform, calls the p-line routine through local_value and converts the
// answer. A status left by one step skips the next, and failures end in one block that sets the
// message arguments and chooses the status returned.
constexpr int32_t kPlineNotFound = 9;
constexpr int32_t kNoPline = 224;
constexpr int32_t kNoPlineValue = 220;

// A position is a point and needs the translation of the transform; a direction or offset is a
// vector and must not be shifted.
enum class PlineValue { position, direction, offset };

// The point's value in the element's system, from the p-line routine.
void local_value(PlineValue kind, std::span<const int32_t, 2> element, std::span<const int32_t> words,
                 std::span<float, 3> value, int32_t& status) {
    // A view into the words, not a copy; a null reference here means there is no second element,
    // and use_second says so to the routines.
    const std::span<const int32_t, 2> second(words.data() + w::kSecond, 2);
    const bool use_second = !is_null_reference(second);
    const int32_t key = words[w::kKey];
    // The integer words carry the bits of floats, so a numeric conversion would be wrong: the word
    // 0x3F000000 means 0.5, not 1056964608.
    const float proportion = std::bit_cast<float>(words[w::kProportion]);
    const float distance = std::bit_cast<float>(words[w::kDistance]);
    const bool from_end = words[w::kFromEnd] != 0;
    const int32_t mode = words[w::kMode];
    const bool spine = words[w::kSpine] != 0;
    switch (kind) {
        case PlineValue::position:
            PAPPOS(element, 0, second, use_second, key, proportion, distance, from_end, mode, spine, value, status);
            break;
        case PlineValue::direction:
            PLDIR(element, 0, second, use_second, key, proportion, distance, from_end, mode, spine,
                  words[w::kAxisOrKey], value, status);
            break;
        case PlineValue::offset:
            PLOF(element, 0, second, use_second, key, proportion, distance, from_end, mode, spine,
                 words[w::kAxisOrKey], value, status);
            break;
    }
}

void pline_value(PlineValue kind, std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> words,
                 std::span<const int32_t, 2> wrt, int32_t companion, std::span<float, 3> out, int32_t& status) {
    // Cleared before anything can fail, so a failing call hands back zeros.
    std::fill(out.begin(), out.end(), 0.0F);
    status = 0;
    const DB_StackGuard keep;
    std::array<float, 12> transform{};
    // An unreachable element takes the same exit as a failed transform: status is set, so
    // local_value is skipped.
    if (!go_to_reference(element)) {
        status = kNoPlineValue;
    } else if (IFCOMP(type) > 0) {
        GATTRO(wrt, companion, transform, status);
    } else {
        GATTRC(element, type, wrt, transform, status);
    }
    std::array<float, 3> local{};
    // Skipped after a failure, which also keeps the earlier status for the choice below.
    if (status == 0) local_value(kind, element, words, local, status);
    db_clear_error();
    if (status == 0) {
        if (kind == PlineValue::position) {
            TRAVEC(out, transform, local);
        } else {
            // Passes the first nine of the twelve floats, the rotation part, so the last three
            // cannot displace a vector.
            MVMULT(out, std::span<const float, 9>(transform.data(), 9), local);
        }
        return;
    }
    MRSREF(1, element);
    // Status 9 becomes 224 with the element as its message argument; other failures become 220 and
    // also name the attribute.
    if (status == kPlineNotFound) {
        status = kNoPline;
        return;
    }
    // An offset failure is reported under PPOS, like a position.
    const std::string_view name = kind == PlineValue::direction ? "PDIR" : "PPOS";
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    status = kNoPlineValue;
}

}  // namespace

void GATPLP(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 8> arguments,
            std::span<const int32_t, 2> wrt, int32_t companion, std::span<float, 3> position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/GATPLP");
    // The shared code takes nine words but a position brings eight, so the last stays zero; the
    // position branch of local_value does not read kAxisOrKey.
    std::array<int32_t, 9> words{};
    std::copy(arguments.begin(), arguments.end(), words.begin());
    pline_value(PlineValue::position, element, type, words, wrt, companion, position, status);
}

void GATPLD(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 9> arguments,
            std::span<const int32_t, 2> wrt, int32_t companion, std::span<float, 3> direction, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/GATPLD");
    pline_value(PlineValue::direction, element, type, arguments, wrt, companion, direction, status);
}

void GATPLO(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 9> arguments,
            std::span<const int32_t, 2> wrt, int32_t companion, std::span<float, 3> offset, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/GATPLO");
    pline_value(PlineValue::offset, element, type, arguments, wrt, companion, offset, status);
}

}  // namespace krv
