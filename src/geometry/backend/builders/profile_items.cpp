/*
 * Makes modelling-library profile items from the current element's 2D profiles. Both entry points
 * fetch the spans first, turn away a base with fewer than 2 of them, and pass the rest through
 * checked_item. That function keeps an item only if it validates, so an id other than 0 is always
 * a validated profile.
 */
#include <array>
#include <string>

#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/profile_shapes.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_trees.h"
#include "runtime/console/console.h"

namespace krv {

namespace {

namespace ea = element_access;

inline constexpr int32_t kProfileClosed = 4;
inline constexpr int32_t kProfileOutAndBack = 5;
// The section and negative section types whose failed profile is reported.
inline constexpr std::array<int32_t, 4> kReportedTypes{942751, 1008005, 968617, 643505};

// The validated profile item of the profile, 0 when it does not close.
int32_t checked_item(const D2_Profile& profile) {
    const int32_t id = gm_CreateProfile(profile);
    if (id == 0) return 0;
    const int32_t status = gm_ValidateObject(id);
    if (status == kProfileClosed || status == kProfileOutAndBack) return id;
    // The rejected item is removed before returning, since the caller gets 0 and could no longer
    // reach it.
    gm_RemoveObject(id);
    const int32_t type = ea::element_type();
    for (const int32_t reported : kReportedTypes) {
        if (type == reported) {
            console_output_line("!!! Could not create OVX profile, error " + std::to_string(status));
            break;
        }
    }
    return 0;
}

}  // namespace

int32_t ovx_profile_item() {
    bool differs = false;
    const D2_Profile base = DB_Create_D2_Profile(0, false, differs);
    if (base.numberOfSpans() < 2) return 0;
    return checked_item(base);
}

int32_t ovx_base_and_top_items(int32_t& base_id, int32_t& top_id) {
    base_id = 0;
    top_id = 0;
    D2_Profile base(0);
    D2_Profile top(0);
    DB_Create_D2_Profiles(base, top, false);
    if (base.numberOfSpans() < 2) return 1;
    // A base that fails validation still leads to a result of 0, with base_id 0, so callers must
    // test the ids as well as the result.
    base_id = checked_item(base);
    if (top.numberOfSpans() >= 2) top_id = checked_item(top);
    return 0;
}

}  // namespace krv
