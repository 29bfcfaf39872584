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
#include "database/objects/stack_guard.h"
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

// What the connected branches of the current member say: true when they
// have contradicted each other and the run has no high or low point.
bool both_senses(bool& down_seen, bool& up_seen) {
    int32_t word = 0;
    GATDRA(word);
    if (word == kPointRoles.down) down_seen = true;
    if (word == kPointRoles.up) up_seen = true;
    return down_seen && up_seen;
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
    bool down_seen = false;
    bool up_seen = false;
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
    // Out along the leave side to the first member that leaves the level.
    float forward = 0.0F;
    for (;;) {
        if (!tube_walk::back_to_branch(status)) return;
        const Step s = tube_walk::step(kDbDirectionForward, status);
        if (s == Step::failed) return;
        if (s == Step::list_end) {
            word = kPointRoles.none;
            return;
        }
        if (!tube_walk::leave(end, true)) {
            status = kNoEndData;
            return;
        }
        if (both_senses(down_seen, up_seen)) {
            word = kPointRoles.none;
            return;
        }
        if (!horizontal(end)) {
            forward = end.direction[2];
            break;
        }
    }
    // Back along the arrive side, the element itself first.
    go_to_reference(element);
    float backward = 0.0F;
    for (;;) {
        if (!tube_walk::arrive(end, true)) {
            status = kNoEndData;
            return;
        }
        if (both_senses(down_seen, up_seen)) {
            word = kPointRoles.none;
            return;
        }
        if (!horizontal(end)) {
            backward = end.direction[2];
            break;
        }
        if (!tube_walk::back_to_branch(status)) return;
        const Step s = tube_walk::step(kDbDirectionBackward, status);
        if (s == Step::failed) return;
        if (s == Step::list_end) {
            word = kPointRoles.none;
            return;
        }
    }
    if (forward * backward < 0.0F) word = kPointRoles.none;
    else if (forward < 0.0F) word = up_seen ? kPointRoles.none : kPointRoles.high;
    else word = down_seen ? kPointRoles.none : kPointRoles.low;
}

}  // namespace krv
