/*
 * Runs both queries along one path: the arguments are journalled, the two items checked, then the
 * transforms, and last the placed items are compared. A clash query is a close query at distance
 * 0. Everything runs inside gm_call, so an exception on the way answers false.
 */
#include "geometry/modeller/gm_cc_clash.h"

#include <string_view>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_journal_transform.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_positioned_item.h"
#include "geometry/modeller/gm_settings.h"

namespace {

// Each id is checked under its own prefix, so that a message can tell which of the two was bad.
struct PairPrefixes {
    std::string_view first;
    std::string_view second;
};

// Writes the part of the journal line that both queries share. A piece ends in $ while more
// follows, so after_second depends on the caller: gm_QueryClash ends there, gm_QueryClose goes on
// with the distance.
void journal_pair(std::string_view code, int32_t first, const D3_Transform& first_transform, int32_t second,
                  const D3_Transform& second_transform, std::string_view after_second) {
    gm_journal_line(code, gm_journal_name(first), ", rvec( $");
    gm_journal_transform(first_transform, " ), $");
    gm_journal_line(gm_journal_name(second), ", rvec( $");
    gm_journal_transform(second_transform, after_second);
}

// Both queries once the journal line is out: the ids checked one after the
// other, then the transforms, whose non-finite elements would turn every box
// into NaNs that overlap nothing and everything.
bool query(std::string_view prefix, const PairPrefixes& checks, int32_t first, const D3_Transform& first_transform,
           int32_t second, const D3_Transform& second_transform, double distance, D3_Point& point) {
    // A bad first id returns at once, so the second is not looked at and draws no message.
    GM_3DItem* first_item = gm_check_3d_item(first, checks.first);
    if (first_item == nullptr) return false;
    const GM_PositionedItem placed_first(*first_item, first_transform);
    GM_3DItem* second_item = gm_check_3d_item(second, checks.second);
    if (second_item == nullptr) return false;
    const GM_PositionedItem placed_second(*second_item, second_transform);
    // Tested after both ids, so a call with a bad id and a bad transform is refused for the id
    // alone.
    if (!first_transform.isFinite() || !second_transform.isFinite()) {
        gm_refuse(2014, prefix, " - Bad transform value");
        return false;
    }
    // The point is the caller's own variable and is handed on only here, which is why the early
    // returns above leave it untouched. The clash mode is the one in force at this moment, not an
    // argument of the query.
    return placed_first.closeTo(placed_second, distance, gm_settings().clash_mode, point);
}

}  // namespace

bool gm_QueryClash(int32_t first, const D3_Transform& first_transform, int32_t second,
                   const D3_Transform& second_transform, D3_Point& point) {
    static GM_CallSite site{"GMQCLS/gm_QueryClash"};
    static constexpr PairPrefixes checks{"GMQCLS/qm_QueryClash (1st)", "GMQCLS/qm_QueryClash (2nd)"};
    return gm_call(site, false, [&] {
        // Journalled before any check, so a refused query has its line too.
        journal_pair("gmqcls", first, first_transform, second, second_transform, " ), rvec 3");
        return query(site.prefix, checks, first, first_transform, second, second_transform, 0.0, point);
    });
}

bool gm_QueryClose(int32_t first, const D3_Transform& first_transform, int32_t second,
                   const D3_Transform& second_transform, double distance, D3_Point& point) {
    static GM_CallSite site{"GMQCLO/gm_QueryClose"};
    static constexpr PairPrefixes checks{"GMQCLO/gm_QueryClose (1st)", "GMQCLO/gm_QueryClose (2nd)"};
    return gm_call(site, false, [&] {
        journal_pair("gmqclo", first, first_transform, second, second_transform, " ), $");
        // The distance is written as given, before anything is checked; a negative or NaN value is
        // not refused here or in query().
        gm_journal_line(distance, ", $");
        gm_journal_line("rvec 3");
        return query(site.prefix, checks, first, first_transform, second, second_transform, distance, point);
    });
}
