// One execution of the rack router: the branches below the listed elements
// and everything connected to them are collected, the legs that cross the
// rack found, and each pipe moved across the rack and set down on it.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/krvdblib/tree_scans.h"
#include "database/changes/modification_checks.h"
#include "graphics/drawlist/change/change_list.h"
#include "piping/router/rac/rack_analysis.h"
#include "piping/router/rac/rack_command.h"
#include "piping/router/rac/rack_element_reads.h"
#include "piping/router/rac/rack_names.h"
#include "piping/router/rac/rack_layout.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

namespace rn = rack_names;

using Transform = std::array<float, 12>;

constexpr int32_t kColourRules = 4;
constexpr int32_t kNoHit = 104;
// Debug message: the execution starts on the rack.
constexpr int32_t kExecutionStarts = 100;

void start_collection() {
    RackCollection& collection = RACBRN();
    collection.branch_count = 0;
    collection.leg_count = 0;
    collection.hit_count = 0;
    collection.depth = 0;
    collection.full = false;
    // Hits are numbered from 0 in this table, so -1 is needed to mark a leg that belongs to no
    // hit; CKIMPG relies on it when it looks at the preceding leg.
    for (auto& reference : collection.hit_references) reference = {-1, -1};
}

// The branches at and below the element; false when it cannot be reached.
bool branches_below(std::span<const int32_t, 2> element, std::vector<RackRef>& branches) {
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return false;
    }
    // The walk covers what lies below the element, so an element that is itself a branch is taken
    // here.
    if (current_element_type() == rn::kBranch) {
        branches.push_back(current_reference());
        return true;
    }
    walk_tree_below([&](int32_t type) {
        if (type != rn::kBranch) return TreeStep::kGoOn;
        branches.push_back(current_reference());
        // Passing over the members of a branch saves walking its components, which are read later
        // from the branch itself.
        return TreeStep::kPassMembers;
    });
    return true;
}

void collect() {
    const RackSettings& settings = RACCOM();
    RackCollection& collection = RACBRN();
    for (int32_t index = 0; index < settings.element_count; ++index) {
        std::vector<RackRef> branches;
        // An element that cannot be reached ends the collection, but the hits found up to then are
        // still laid out.
        if (!branches_below(settings.elements[static_cast<std::size_t>(index)], branches)) return;
        for (const RackRef& branch : branches) {
            EVALCD(branch, kColourRules);
            FINSTR(branch);
            if (collection.full) {
                // Keeps the count within the hit table, since lay_out uses it as its loop bound.
                collection.hit_count = std::min(collection.hit_count, kRackHitRoom);
                return;
            }
        }
    }
}

// Makes the element current: false, the refusal printed, when its position
// may not be changed.
bool may_move(std::span<const int32_t, 2> element, int32_t kind) {
    if (!go_to_reference(element)) {
        db_clear_error();
        return false;
    }
    return BTSELE(kind == kRackComponentLeg ? rn::kComponentPosition : rn::kHeadPosition, true);
}

// The position of the head or component in rack co-ordinates.
bool rack_position(std::span<const int32_t, 2> element, int32_t kind, RackPoint& point) {
    // A component's position is held in its owner's co-ordinates, a head position in those of the
    // branch itself, so the frame to transform from depends on the kind.
    const RackRef frame = kind == kRackComponentLeg ? rack_reads::owner_of(element) : RackRef{element[0], element[1]};
    Transform to_rack{};
    RackPoint position{};
    if (!rack_reads::transform_between(RACCOM().rack, frame, to_rack)) return false;
    if (!rack_reads::three_reals_of(element, kind == kRackComponentLeg ? rn::kComponentPosition : rn::kHeadPosition, position))
        return false;
    point = rack_reads::mapped(to_rack, position);
    return true;
}

// Hits are taken in ascending order because PSHIFT places each one from its predecessor. A refused
// change or an abandoned drag ends the whole layout, and pipes already moved stay where they were
// put.
void lay_out() {
    const RackSettings& settings = RACCOM();
    RackCollection& collection = RACBRN();
    for (int32_t number = 1; number <= collection.hit_count; ++number) {
        RackHit& hit = collection.hits[static_cast<std::size_t>(number - 1)];
        hit.dmin = hit.cmin;
        // The senses are 1, -1 or 0, so the test passes for either direction and fails for one
        // switched off by step 8 or 9.
        if (std::fabs(settings.shift_sense) >= 0.5F) {
            if (!may_move(hit.element, hit.kind)) return;
            // In shift mode NEWPOS takes everything from the hit and does not touch the point, so
            // a copy is enough to fill the argument.
            RackPoint unused = hit.position;
            NEWPOS(kRackShiftMode, number, unused);
            if (RACMOV().abandoned) return;
        }
        // Without a flat leg in the run, last_component was not set and there is nothing to set
        // down.
        if (std::fabs(settings.bottom_sense) >= 0.5F && hit.run_ended) {
            if (!may_move(hit.last_component, hit.last_kind)) return;
            RackPoint point{};
            // The position is read from the database again, after the shift, so that the move down
            // starts from where the element now is. When it cannot be read, only this hit's
            // setting down is skipped.
            if (!rack_position(hit.last_component, hit.last_kind, point)) continue;
            RackMove& move = RACMOV();
            move.element = hit.last_component;
            move.kind = hit.last_kind;
            move.frame_branch = hit.last_branch;
            NEWPOS(kRackBottomMode, number, point);
            if (move.abandoned) return;
        }
    }
}

}  // namespace

void rack_execute() {
    RackSettings& settings = RACCOM();
    if (!settings.rack_set) {
        RACERR(rn::kNoRack);
        return;
    }
    // An element that could not be identified cleared valid. This execution is dropped and the
    // flag restored, so the next one can run.
    if (!settings.valid) {
        settings.valid = true;
        return;
    }
    // Each execution uses up the rack: it has to be named again before the next one, even when no
    // pipe turns out to cross it.
    settings.rack_set = false;
    MRSREF(1, settings.rack);
    rack_debug_message(kExecutionStarts);
    start_collection();
    collect();
    // Besides telling the user, this guards first_place, which reads the first and last hit
    // without a check.
    if (RACBRN().hit_count == 0) {
        PRMESS(-kRackMessageModule, kNoHit);
        return;
    }
    lay_out();
}

}  // namespace krv
