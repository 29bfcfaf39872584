// The readings of spines an open read scope keeps, by spine and by member.
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "database/kernel/control/change_counter.h"
#include "geometry/backend/plines/spine_parts.h"
#include "geometry/backend/spine_read_scope.h"

namespace krv {

namespace {

// by_spine owns the readings and by_member holds bare pointers into them, so the two maps must be
// filled and dropped together.
struct Kept {
    std::map<DB_Ref, std::unique_ptr<spine_parts::SpineReading>> by_spine;
    // Each member of a kept spine: its reading and its place there.
    std::map<DB_Ref, std::pair<spine_parts::SpineReading*, std::size_t>> by_member;
};

// The open scope's readings; the routine layer's calls reach them only
// through the scope's lifetime.
std::unique_ptr<Kept>& kept() {
    static std::unique_ptr<Kept> value;
    return value;
}

bool& readings_kept() {
    static bool value = true;
    return value;
}

}  // namespace

void keep_spine_readings(bool keep) { readings_kept() = keep; }

// A scope opened inside another finds the store present, so it is not the outermost and its
// destructor leaves the store alone.
SpineReadScope::SpineReadScope() : m_outermost(kept() == nullptr && readings_kept()) {
    if (m_outermost) kept() = std::make_unique<Kept>();
}

SpineReadScope::~SpineReadScope() {
    if (m_outermost) kept().reset();
}

namespace spine_parts {

// Returns a reading owned by the store, &local when nothing is being kept, or null when the spine
// cannot be reached. Callers compare with &local to tell the first two apart. at becomes
// members.size() when the spine does not list the element, so test it before indexing.
SpineReading* spine_reading(const DB_Ref& element, SpineReading& local, std::size_t& at) {
    const auto place = [&at](const SpineReading& reading, const DB_Ref& of) {
        at = reading.members.size();
        for (std::size_t i = 0; i < reading.members.size(); ++i) {
            if (reading.members[i].reference == of) {
                at = i;
                break;
            }
        }
    };
    // While a trace is on every call reads afresh, as memos stand aside:
    // the trace shows each routine's own reads whether a scope is open.
    Kept* store = db_memos_hidden_by_trace() ? nullptr : kept().get();
    if (store != nullptr) {
        if (const auto found = store->by_member.find(element); found != store->by_member.end()) {
            at = found->second.second;
            return found->second.first;
        }
    }
    SpineReading fresh;
    // Positions are asked for only when the reading will be kept; with a local reading,
    // position_of later reads just the ones it needs.
    if (!spine_members(element, fresh.spine, fresh.members, store != nullptr)) return nullptr;
    fresh.segment_data.resize(fresh.members.size());
    if (store == nullptr) {
        local = std::move(fresh);
        place(local, element);
        return &local;
    }
    // The slot can already be filled when the element names this spine as its owner but is missing
    // from by_member; the earlier reading then stays, with its computed segments, and fresh is
    // dropped.
    auto& slot = store->by_spine[fresh.spine];
    if (slot == nullptr) {
        slot = std::make_unique<SpineReading>(std::move(fresh));
        for (std::size_t i = 0; i < slot->members.size(); ++i)
            store->by_member.emplace(slot->members[i].reference, std::make_pair(slot.get(), i));
    }
    place(*slot, element);
    return slot.get();
}

// The indexes are worked out on the first call and reused: members of types point, curve, point,
// point give 0, 2, 3.
const std::vector<std::size_t>& spine_points(SpineReading& reading) {
    if (!reading.points_known) {
        reading.points.clear();
        for (std::size_t i = 0; i < reading.members.size(); ++i)
            if (reading.members[i].type == kSpinePoint) reading.points.push_back(i);
        reading.points_known = true;
    }
    return reading.points;
}

int32_t reading_segment_data(SpineReading& reading, std::size_t at, SpineSegment& segment) {
    auto& kept_data = reading.segment_data[at];
    // The status is kept with the segment, so a failed read is remembered too and not tried again.
    if (!kept_data) {
        SpineSegment read;
        const int32_t ierr = member_segment_data(reading.members, at, read);
        kept_data.emplace(ierr, read);
    }
    segment = kept_data->second;
    return kept_data->first;
}

}  // namespace spine_parts

bool kept_spine_point_position(std::span<const int32_t, 2> point, std::array<double, 3>& position) {
    // Without a store, spine_reading would walk the whole spine into local and bring no positions,
    // so leave first.
    if (kept() == nullptr || db_memos_hidden_by_trace()) return false;
    spine_parts::SpineReading local;
    std::size_t at = 0;
    const spine_parts::SpineReading* reading = spine_parts::spine_reading(DB_Ref(point.data()), local, at);
    if (reading == nullptr || reading == &local || at >= reading->members.size()) return false;
    const spine_parts::Member& member = reading->members[at];
    if (member.type != spine_parts::kSpinePoint || !member.position_kept) return false;
    // The values were narrowed to float when read, so these doubles carry single precision only.
    for (std::size_t i = 0; i < 3; ++i) position[i] = member.position[i];
    return true;
}

}  // namespace krv
