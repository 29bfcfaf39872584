/*
 * Finds the line owner that lists an element and reads the table held on it. QLNSET saves the
 * navigation stack, climbs with go_to_line_owner, reads the members there and searches them for
 * the element. The read functions work on the current element, so the climb has to come first.
 */
#include "database/changes/krvdblib/line_tables.h"

#include <algorithm>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/current_element_calls.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// The navigation stack, saved while the owner's table is looked at.
class SavedStack {
public:
    SavedStack() {
        DSAVE(number_);
        saved_ = db_last_error() == 0;
        db_clear_error();
    }
    ~SavedStack() {
        // Runs on each return of QLNSET after the save, found or not; without a successful DSAVE
        // there is no number to restore.
        if (saved_) DRESTO(number_);
        db_clear_error();
    }
    SavedStack(const SavedStack&) = delete;
    SavedStack& operator=(const SavedStack&) = delete;

private:
    int32_t number_ = 0;
    bool saved_ = false;
};

}  // namespace

bool read_line_members(std::vector<std::array<int32_t, 2>>& members) {
    members.clear();
    std::vector<int32_t> words(2 * kLineMemberRoom);
    auto count = static_cast<int32_t>(kLineMemberRoom);
    DGETFA(kLineMembers, words, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    if (!read) return false;
    // Bounds the returned count before it serves as an index: 1200 becomes 1000, and -1 becomes 0,
    // an empty list that still counts as read.
    count = std::clamp(count, 0, static_cast<int32_t>(kLineMemberRoom));
    for (int32_t i = 0; i < count; ++i) {
        members.push_back({words[2 * static_cast<std::size_t>(i)], words[2 * static_cast<std::size_t>(i) + 1]});
    }
    return true;
}

std::vector<int32_t> read_line_words(int32_t attribute) { return read_integers(attribute, kLineWordRoom); }

bool go_to_line_owner(std::span<const int32_t, 2> reference, bool from_owner) {
    if (!go_to_reference(reference)) return false;
    int32_t status = 0;
    // An element of the owner type steps up first, or CLIMB would stop on the element itself.
    if (from_owner && current_element_type() == kLineOwnerType) CRETUR(status);
    if (status == 0) CLIMB(kLineOwnerType, status);
    db_clear_error();
    return status == 0;
}

bool QLNSET(std::span<const int32_t, 2> reference, std::span<int32_t, 2> owner, int32_t& count, int32_t& index) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/QLNSET");
    owner[0] = owner[1] = 0;
    count = 0;
    index = 0;
    if (is_null_reference(reference)) return false;
    const SavedStack saved;
    if (!go_to_line_owner(reference, true)) return false;
    const ElementRef reached = current_reference();
    std::copy(reached.begin(), reached.end(), owner.begin());
    std::vector<std::array<int32_t, 2>> members;
    if (!read_line_members(members)) return false;
    // Set before the search, so an unlisted element returns false with owner and count filled in.
    count = static_cast<int32_t>(members.size());
    const auto found = std::find(members.begin(), members.end(), std::array<int32_t, 2>{reference[0], reference[1]});
    if (found == members.end()) return false;
    index = static_cast<int32_t>(found - members.begin()) + 1;
    return true;
}

}  // namespace krv
