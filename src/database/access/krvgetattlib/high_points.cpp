// High and low points: a horizontal component whose run falls away (or
// rises) on both sides, unless a branch connected on the way leaves in the
// sense that contradicts it.
#include <array>
#include <cmath>

#include "database/access/krvgetattlib/tube_walk.h"
#include "database/access/run_high_points.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using tube_walk::End;
using tube_walk::Step;

struct HighPointRoles {
    int32_t high = name_code("HIGH");
    int32_t low = name_code("LOW");
    int32_t none = name_code("NONE");
    int32_t unset = name_code("UNSET");
    int32_t up = name_code("UP");
    int32_t down = name_code("DOWN");
    // Only a branch whose head is led from the component counts.
    int32_t led_head = name_code("LHEA");
    int32_t connection = name_code("CREF");
    int32_t connection_list = name_code("CRFA");
};
constexpr HighPointRoles kPointRoles{};

constexpr float kSense = 1e-5F;
constexpr std::size_t kListRoom = 10;
constexpr int32_t kNotComponent = 201;
constexpr int32_t kNoEndData = 223;

bool horizontal(const End& end) { return REQTOL(end.direction[2], 0.0F, kSense); }

bool sense(float z, int32_t& word) {
    if (z > kSense) word = kPointRoles.up;
    else if (z < -kSense) word = kPointRoles.down;
    else return false;
    return true;
}

struct Senses {
    bool down = false;
    bool up = false;
};

enum class Side { sloped, none, failed };

// Along one side of the current component to the first member that leaves
// the level, whose z component is z: out from the leave side, or back from
// the arrive side with the component itself first. The branches connected to
// each member passed are noted; once both senses are seen there is no high
// or low point.
Side slope_on(bool forward, Senses& seen, float& z, int32_t& status) {
    const auto read = forward ? tube_walk::leave : tube_walk::arrive;
    const int32_t direction = forward ? kDbDirectionForward : kDbDirectionBackward;
    for (bool first = true;; first = false) {
        if (forward || !first) {
            if (!tube_walk::back_to_branch(status)) return Side::failed;
            const Step s = tube_walk::step(direction, status);
            if (s == Step::failed) return Side::failed;
            if (s == Step::list_end) return Side::none;
        }
        End end{};
        if (!read(end, true)) {
            status = kNoEndData;
            return Side::failed;
        }
        int32_t sense_word = 0;
        GATDRA(sense_word);
        if (sense_word == kPointRoles.down) seen.down = true;
        if (sense_word == kPointRoles.up) seen.up = true;
        if (seen.down && seen.up) return Side::none;
        if (!horizontal(end)) {
            z = end.direction[2];
            return Side::sloped;
        }
    }
}

}  // namespace

void GATDRN(std::span<const int32_t, 2> branch, int32_t& word) {
    const Trace trace("krvgetattlib/GATDRN");
    const DB_StackGuard keep;
    if (!go_to_reference(branch) || !logical_is_set(kPointRoles.led_head)) return;
    End end{};
    float z = tube_walk::head(end) ? end.direction[2] : 0.0F;
    if (std::abs(z) <= kSense) {
        // Any kernel error ends the walk: the end of the list (6) or of the
        // walk (5), or a member that cannot be reached.
        DFIND(kDbDirectionFromStart, 1);
        for (;;) {
            const int32_t code = db_last_error();
            db_clear_error();
            if (code != 0) break;
            if (!tube_walk::leave(end, true)) break;
            z = end.direction[2];
            if (std::abs(z) > kSense) break;
            int32_t status = 0;
            if (!tube_walk::back_to_branch(status)) break;
            DFIND(kDbDirectionForward, 1);
        }
    }
    sense(z, word);
}

void GATDRA(int32_t& word) {
    const Trace trace("krvgetattlib/GATDRA");
    word = kPointRoles.none;
    std::array<int32_t, 2> reference{};
    if (read_reference(kPointRoles.connection, reference)) {
        if (!is_null_reference(reference)) GATDRN(reference, word);
        return;
    }
    db_clear_error();
    std::array<int32_t, 2 * kListRoom> list{};
    auto count = static_cast<int32_t>(kListRoom);
    DGETFA(kPointRoles.connection_list, list, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    for (int32_t k = 0; k < count && k < static_cast<int32_t>(kListRoom); ++k) {
        const std::span<const int32_t, 2> entry(list.data() + 2 * k, 2);
        if (is_null_reference(entry)) continue;
        GATDRN(entry, word);
        if (word != kPointRoles.none) return;
    }
}

void GATPOC(int32_t type, std::span<const int32_t, 2> element, int32_t& word, int32_t& status) {
    const Trace trace("krvgetattlib/GATPOC");
    status = 0;
    word = kPointRoles.unset;
    Senses seen;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    if (IPCOMP(type) == 0) {
        status = kNotComponent;
        return;
    }
    End end{};
    if (!tube_walk::leave(end, true)) {
        status = kNoEndData;
        return;
    }
    if (!horizontal(end)) {
        word = kPointRoles.none;
        return;
    }
    float forward = 0.0F;
    float backward = 0.0F;
    Side side = slope_on(true, seen, forward, status);
    if (side == Side::sloped) {
        go_to_reference(element);
        side = slope_on(false, seen, backward, status);
    }
    if (side == Side::none) word = kPointRoles.none;
    if (side != Side::sloped) return;
    if (forward * backward < 0.0F) word = kPointRoles.none;
    else if (forward < 0.0F) word = seen.up ? kPointRoles.none : kPointRoles.high;
    else word = seen.down ? kPointRoles.none : kPointRoles.low;
}

}  // namespace krv
