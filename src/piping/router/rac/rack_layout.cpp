// Where the pipes crossing the rack go: side by side across it, in the order
// they were found, and set down onto it.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/guarded_puts.h"
#include "piping/router/rac/rack_element_reads.h"
#include "piping/router/rac/rack_names.h"
#include "piping/router/rac/rack_layout.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

namespace rn = rack_names;

using Transform = std::array<float, 12>;

constexpr int32_t kRowTooWide = 118;
constexpr float kSpacingFactor = 0.6F;
// Debug message: an element is moved.
constexpr int32_t kElementMoved = 103;

RackHit& hit_number(int32_t hit) { return RACBRN().hits[static_cast<std::size_t>(hit - 1)]; }

// The distance between the centres of two neighbouring pipes.
float spacing(const RackHit& one, const RackHit& next) {
    // cmin and cmax are full widths, so a factor of a half would make the pipes touch. Two pipes
    // of 100 with clearance 50 are set 200 * 0.6 + 50 = 170 apart. The larger of the two pairings
    // is used, so an uneven component has room whichever side faces its neighbour.
    const float clearance = RACCOM().clearance;
    return std::max((one.cmin + next.cmax) * kSpacingFactor + clearance,
                    (one.cmax + next.cmin) * kSpacingFactor + clearance);
}

// Makes both extents of a hit equal, to cmax for -1 and to cmin for 1; 0 leaves them alone. The
// hits are changed in place, so the spacing of later hits uses the aligned values too.
void align_sides() {
    const int32_t alignment = RACCOM().side_alignment;
    RackCollection& collection = RACBRN();
    for (int32_t index = 0; index < collection.hit_count; ++index) {
        RackHit& hit = collection.hits[static_cast<std::size_t>(index)];
        if (alignment == -1) hit.cmin = hit.cmax;
        if (alignment == 1) hit.cmax = hit.cmin;
    }
}

// Centres the row on the rack's origin. Three pipes 170 apart give a width of 340, so the first
// goes to -170 with sense 1 and the others follow at 0 and 170. At least one hit is required.
float first_place() {
    const RackSettings& settings = RACCOM();
    const RackCollection& collection = RACBRN();
    const auto s = static_cast<std::size_t>(settings.shift_axis - 1);
    align_sides();
    const int32_t count = collection.hit_count;
    float width = 0.0F;
    for (int32_t index = 0; index + 1 < count; ++index)
        width += spacing(collection.hits[static_cast<std::size_t>(index)], collection.hits[static_cast<std::size_t>(index + 1)]);
    const RackHit& first = collection.hits[0];
    const RackHit& last = collection.hits[static_cast<std::size_t>(count - 1)];
    // A row too wide for the rack is only reported; the pipes are still placed.
    if (width + (first.cmax + last.cmax) / 2.0F + 4.0F * settings.clearance > settings.sizes[s])
        PRMESS(-kRackMessageModule, kRowTooWide);
    // The row then starts near the edge instead of being centred. With size 1000, cmax 100 and
    // clearance 50 the width becomes 700 and the first pipe goes to -350, its side 100 from the
    // edge at -500.
    if (settings.edge_alignment) width = settings.sizes[s] - first.cmax - 4.0F * settings.clearance;
    return -width * settings.shift_sense / 2.0F;
}

}  // namespace

RackPoint PSHIFT(int32_t hit) {
    const RackSettings& settings = RACCOM();
    const auto s = static_cast<std::size_t>(settings.shift_axis - 1);
    RackHit& current = hit_number(hit);
    // The preceding hit's position must already be its new one, so hits have to be passed in order
    // from 1. Hit 1 also triggers the side alignment of all hits.
    const float target = hit == 1 ? first_place()
                                  : hit_number(hit - 1).position[s] + settings.shift_sense * spacing(hit_number(hit - 1), current);
    RackPoint move{};
    move[s] = target - current.position[s];
    current.position[s] = target;
    return move;
}

RackPoint QSHIFT(int32_t hit, std::span<float, 3> point) {
    const RackSettings& settings = RACCOM();
    const auto b = static_cast<std::size_t>(settings.bottom_axis - 1);
    const RackHit& current = hit_number(hit);
    // With dmin 100 and a bottom clearance of 25, an insulated pipe goes to 75 and a bare one to
    // 50, on the side given by the sense.
    const float target =
        (current.dmin / 2.0F + settings.bottom_clearance * (current.insulated ? 1.0F : 0.0F)) * settings.bottom_sense;
    RackPoint move{};
    move[b] = target - point[b];
    point[b] = target;
    return move;
}

void NEWPOS(int32_t mode, int32_t hit, std::span<float, 3> point) {
    const RackSettings& settings = RACCOM();
    RackMove& move = RACMOV();
    move.visited_count = 0;
    move.stack_count = 0;
    move.abandoned = false;
    if (mode == kRackShiftMode) {
        const RackHit& current = hit_number(hit);
        move.element = current.element;
        move.kind = current.kind;
        move.frame_branch = current.branch;
    }
    move.arrival = 0;
    Transform from_rack{};
    // Positions are stored in the branch's frame while the layout is worked out in the rack's,
    // hence this transform. If it cannot be had, nothing is moved and abandoned stays false, so
    // the caller goes on.
    if (!rack_reads::transform_between(move.frame_branch, settings.rack, from_rack)) return;
    RackPoint vector{};
    RackPoint placed{};
    RackPoint axis{};
    if (mode == kRackShiftMode) {
        vector = PSHIFT(hit);
        placed = hit_number(hit).position;
        axis = settings.shift_unit;
    } else {
        vector = QSHIFT(hit, point);
        placed = {point[0], point[1], point[2]};
        axis = settings.bottom_unit;
    }
    // The move and the direction are turned only, since adding the translation would falsify a
    // displacement; the position below needs the full mapping.
    move.vector = rack_reads::turned(from_rack, vector);
    move.direction = rack_reads::turned(from_rack, axis);
    const RackPoint position = rack_reads::mapped(from_rack, placed);
    const int32_t attribute = move.kind == kRackComponentLeg ? rn::kComponentPosition : rn::kHeadPosition;
    bool ok = false;
    BPUTRA(attribute, position, 3, move.element, move.kind == kRackComponentLeg ? rack_reads::type_of(move.element) : rn::kBranch,
           ok);
    // When the new position is not accepted, the connected pipework must not be dragged after an
    // element that stayed put.
    if (!ok) return;
    MRSREF(1, move.element);
    rack_debug_message(kElementMoved);
    // The moved element starts the stack that DRLOOP works through. Its arrival is 0 because it
    // was not reached through a connection.
    if (!PUSH(move.element, move.kind, 0)) return;
    DRLOOP(move.direction);
}

}  // namespace krv
