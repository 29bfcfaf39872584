/*
 * Works out which p-points of a component remain, tests and snaps points against lines, finds the
 * current element's transform in the frame of the axes element, and reads connection references.
 * The transform comes from two chains, one from each element, that climb through their owners
 * until they meet; the climbed transform of one is then joined to the inverse of the other. Both
 * chains share a static memo, which must be checked against the database and dictionary counters
 * before each use. Reads that fail have their error cleared here, so callers judge the result by
 * the values they get back.
 */
#include "drawings/isometric/extraction/ppoint_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/member_positions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/dp_transforms.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kPpointOutOfRange = 184;
constexpr int32_t kAttributeNotValid = 18;
// Stands in for the depth of a chain that has no further owner. It is lower than a depth counted
// from the world, so IGTRAM goes on climbing the other chain, and stops when both carry it.
constexpr int32_t kBrokenChain = -100;
// Counted in references of two words each, so the buffer in GTCREF holds 20 words.
constexpr int32_t kConnectionArrayRoom = 10;

// T(a, b): the p-point that a four-way component arrived at a and left at b
// has on its way; row a, column b.
constexpr std::array<std::array<int32_t, 4>, 4> kFourWay = {{
    {0, 4, 4, 2},
    {3, 0, 4, 1},
    {2, 1, 0, 2},
    {3, 3, 1, 0},
}};

float length(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }

float distance(std::span<const float, 3> p, std::span<const float, 3> q) {
    return length(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
}

using Transform = std::array<double, 12>;

Transform identity() {
    Transform t{};
    DPMUNI(std::span<double, 12>(t).first<9>());
    return t;
}

struct Chain {
    ElementRef element{};
    int32_t depth = kBrokenChain;
    Transform transform = identity();
};

// What a climb reads of an element, kept while the databases and the
// dictionary stand as they were: its depth below the world, its local
// transform and the owner the climb goes on to. The components of one
// drawing share their upper levels, and each call climbs them again.
struct KeptStep {
    std::array<float, 12> local{};
    ElementRef owner{};
    bool broken = false;
};

struct ClimbMemo {
    uint64_t changes = 0;
    uint64_t openings = 0;
    uint32_t dictionary_generation = 0;
    std::unordered_map<int64_t, int32_t> depths;
    std::unordered_map<int64_t, KeptStep> steps;
};

// Past this many elements the memo starts again, so that it stays small.
constexpr std::size_t kMostKeptSteps = 100000;

int64_t element_key(const ElementRef& element) {
    // Both words pass through uint32_t first, so a negative second word does not spread its sign
    // over the upper half: {0, -1} gives 0x00000000FFFFFFFF.
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(element[0])) << 32) |
                                static_cast<uint32_t>(element[1]));
}

// The memo, emptied first when anything it holds may have moved; null while
// the frame memos stand aside (a trace on, or tests comparing both ways).
ClimbMemo* usable_climb_memo() {
    static ClimbMemo memo;
    if (!frame_memos_kept()) return nullptr;
    const uint64_t changes = db_change_total();
    const uint64_t openings = db_openings();
    const uint32_t generation = attlib_memo_view().generation;
    // The limit is tested once for each IGTRAM call, before the climb, so the entries used or
    // added during one climb are not dropped halfway.
    if (changes != memo.changes || openings != memo.openings || generation != memo.dictionary_generation ||
        memo.steps.size() + memo.depths.size() > kMostKeptSteps) {
        memo.depths.clear();
        memo.steps.clear();
        memo.changes = changes;
        memo.openings = openings;
        memo.dictionary_generation = generation;
    }
    return &memo;
}

// The chain's depth below the world; false when its element cannot be reached.
bool start_chain(Chain& chain, ClimbMemo* memo) {
    if (memo != nullptr) {
        const auto kept = memo->depths.find(element_key(chain.element));
        if (kept != memo->depths.end()) {
            chain.depth = kept->second;
            return true;
        }
    }
    if (!go_to_reference(chain.element)) return false;
    int32_t depth = 0;
    ITTREE(depth);
    chain.depth = depth;
    // Only a depth that was found is kept; an element that could not be reached is tried again on
    // the next call.
    if (memo != nullptr) memo->depths.emplace(element_key(chain.element), depth);
    return true;
}

void take_step(Chain& chain, const KeptStep& step) {
    Transform local{};
    RTDCPY(local, step.local);
    // The copy is needed because the chain's transform is both an input and the output of the
    // joining call.
    const Transform before = chain.transform;
    DPCONC(chain.transform, local, before);
    // The local transform is joined even on the last step. The element then stays in place instead
    // of becoming a null owner, so the other chain can still meet it there.
    if (step.broken) {
        chain.depth = kBrokenChain;
    } else {
        chain.element = step.owner;
    }
}

// One step up: the element's local transform after the chain's.
bool climb(Chain& chain, ClimbMemo* memo) {
    --chain.depth;
    // Taken before take_step, which replaces the chain's element by its owner; a later key would
    // store the step under the wrong element.
    const int64_t key = element_key(chain.element);
    if (memo != nullptr) {
        const auto kept = memo->steps.find(key);
        if (kept != memo->steps.end()) {
            take_step(chain, kept->second);
            return true;
        }
    }
    if (!go_to_reference(chain.element)) return false;
    KeptStep step;
    GETRAM(step.local);
    step.owner = current_owner();
    const bool failed = db_last_error() != 0;
    if (failed) db_clear_error();
    // A failed read and a null owner end the chain in the same way, and the broken step is kept in
    // the memo like a good one.
    step.broken = failed || is_null_reference(step.owner);
    take_step(chain, step);
    if (memo != nullptr) memo->steps.emplace(key, step);
    return true;
}

}  // namespace

// Works because the p-points 1, 2 and 3 add up to 6: for 1 and 3 it gives 2. Two equal points give
// no real third one (1 and 1 give 4), so GTCRFA checks the range of the result.
int32_t LASTPP(int32_t a, int32_t b) { return 6 - a - b; }

void FWPPTS(int32_t a, int32_t b, int32_t& out1, int32_t& out2) {
    out1 = 0;
    out2 = 0;
    if (a < 1 || b < 1 || a > 4 || b > 4) {
        MRSINT(1, std::max(a, b));
        MSGERR(kPpointOutOfRange);
        return;
    }
    // The table is read both ways round to get the two points: arriving at 1 and leaving at 2
    // gives T(1, 2) = 4 and T(2, 1) = 3. Equal points fall on the diagonal and give 0 for both.
    out1 = kFourWay[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)];
    out2 = kFourWay[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(a - 1)];
}

bool ONSEGM(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const float, 3> c, float& d) {
    const float d1 = distance(a, c);
    if (d1 <= 1.0F) {
        d = 0.0F;
        return true;
    }
    // Set before the remaining tests, so the caller gets the distance from A even when the answer
    // is false.
    d = d1;
    const float bc = distance(b, c);
    if (bc <= 1.0F) return true;
    // The slack here is a share of the length, not a fixed distance. On a segment of 1000 the two
    // parts may add up to 1001, which lets C lie about 22 to the side at the middle.
    return d1 + bc <= 1.001F * distance(a, b);
}

void ADJUST(std::span<const float, 3> a, std::span<float, 3> p, std::span<float, 3> d) {
    // The caller's direction is cleaned in place, and stays changed even when P is then left where
    // it was.
    for (float& v : d) {
        if (std::fabs(v) < 1e-6F) v = 0.0F;
        if (v > 0.999999F) v = 1.0F;
        if (v < -0.999999F) v = -1.0F;
    }
    const IsoOptions& options = ISOOPT();
    const float tolerance = options.lengthTolerance;
    const float dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const std::array<float, 3> v{p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    // D need not have unit length: the cross product divided by |D| is the distance of P from the
    // line, and the dot product divided by |D| squared is the place along it in multiples of D. A
    // place within the tolerance of 0 becomes exactly A.
    if (std::sqrt(dd) > 1.2e-38F) {
        const std::array<float, 3> cross{v[1] * d[2] - v[2] * d[1], v[2] * d[0] - v[0] * d[2], v[0] * d[1] - v[1] * d[0]};
        const float off = length(cross[0], cross[1], cross[2]) / std::sqrt(dd);
        if (off > tolerance) return;
        const float t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd;
        for (std::size_t k = 0; k < 3; ++k) p[k] = std::fabs(t) > tolerance ? a[k] + t * d[k] : a[k];
        return;
    }
    // Without a direction there is no line to snap to, so each coordinate is judged alone. One
    // whose offset is small against the whole distance takes A's value: with offsets (1000, 0.5,
    // 0) the ratio for Y is 0.0005. A point within the length tolerance becomes A itself.
    const float apart = length(v[0], v[1], v[2]);
    if (apart > tolerance) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (std::fabs(v[k]) / apart <= options.angleTolerance) p[k] = a[k];
        }
        return;
    }
    std::copy(a.begin(), a.end(), p.begin());
}

void IGTRAM(std::span<float, 12> transform) {
    Transform result = identity();
    // The identity is handed out first, so every early return below leaves a usable transform.
    DTRCPY(transform, result);
    const DB_StackGuard keep;
    Chain axes;
    Chain current;
    axes.element = ISOOPT().axesElement;
    // Read before start_chain, which moves to other elements.
    current.element = current_reference();
    if (axes.element == current.element) return;
    ClimbMemo* memo = usable_climb_memo();
    if (!start_chain(axes, memo) || !start_chain(current, memo)) {
        db_clear_error();
        return;
    }
    while (!(axes.element == current.element) && !(axes.depth == kBrokenChain && current.depth == kBrokenChain)) {
        // The deeper chain climbs, and the current element's chain on a tie. With current at depth
        // 4 and axes at 2, current climbs to 3, 2 and then 1 before axes climbs to 1, with a test
        // for a meeting before each step.
        Chain& climber = current.depth >= axes.depth ? current : axes;
        if (!climb(climber, memo)) {
            db_clear_error();
            return;
        }
    }
    Transform inverse_axes = axes.transform;
    DPINTR(inverse_axes);
    // Goes from the current element up to the meeting point, then down into the axes frame by the
    // inverse.
    DPCONC(result, inverse_axes, current.transform);
    DTRCPY(transform, result);
}

void GTCRFA(std::span<int32_t> references, int32_t& count, int32_t a, int32_t b) {
    // Count comes in as the room in references, and is cut to the pairs that the span can really
    // hold.
    const int32_t room = std::clamp(count, int32_t{0}, static_cast<int32_t>(references.size() / 2));
    int32_t got = room;
    DGETFA(iso_names::kConnectionArray, references.first(static_cast<std::size_t>(room) * 2), got);
    const int32_t error = db_last_error();
    if (error == 0) {
        count = std::clamp(got, int32_t{0}, room);
        return;
    }
    db_clear_error();
    count = 0;
    // Only the error for an attribute that does not apply leads to the single reference; any other
    // failure ends with count 0.
    if (error != kAttributeNotValid) return;
    std::array<int32_t, 2> single{};
    DGETF(iso_names::kConnection, single);
    if (db_last_error() != 0 || is_null_reference(single)) {
        db_clear_error();
        return;
    }
    const int32_t entries = LASTPP(a, b);
    if (entries < 1 || entries > room) return;
    // The entries before the placed one are nulled. For a = 1 and b = 2 the entry is 3: words 0 to
    // 3 become 0, words 4 and 5 take the reference, and count is 3.
    std::fill(references.begin(), references.begin() + 2 * (entries - 1), 0);
    references[static_cast<std::size_t>(2 * (entries - 1))] = single[0];
    references[static_cast<std::size_t>(2 * (entries - 1) + 1)] = single[1];
    count = entries;
}

void GTCREF(std::span<int32_t, 2> reference) {
    reference[0] = 0;
    reference[1] = 0;
    DGETF(iso_names::kConnection, reference);
    const int32_t error = db_last_error();
    if (error == 0) return;
    db_clear_error();
    // Nulled again because the failed read may have written into the output.
    reference[0] = 0;
    reference[1] = 0;
    if (error != kAttributeNotValid) return;
    std::array<int32_t, 2 * kConnectionArrayRoom> entries{};
    int32_t count = kConnectionArrayRoom;
    DGETFA(iso_names::kConnectionArray, entries, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    if (count < 1) return;
    // The count is held to the room of the buffer before it is used as an index; a count of 3
    // gives words 4 and 5.
    const auto last = static_cast<std::size_t>(2 * (std::min(count, kConnectionArrayRoom) - 1));
    reference[0] = entries[last];
    reference[1] = entries[last + 1];
}

}  // namespace krv
