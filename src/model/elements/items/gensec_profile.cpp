// The generic section's profile: the current catalogue profile placed on the
// section's origin, mirrored and turned by the bangle, as library profiles.
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/profile_shapes.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_trees.h"
#include "model/elements/items/db_gensec.h"
#include "model/elements/items/gensec_support.h"
#include "model/elements/items/item_codes.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;
using krv::gensec_support::add_placed;
using krv::gensec_support::kValidProfile;
using krv::gensec_support::line;
using krv::gensec_support::point_position;

namespace {


// Turns the section's catalogue outline into library profiles, one for a plain section and two for
// a tapered one. getCatalogueInfo fetches the outlines, placeProfile brings them into the
// section's frame, and the ids go back to do_solid_segments, which sweeps them. It also sets
// m_profileOrigin, which makeMitreBlock reads later, so it has to succeed before any mitre block
// is cut.
bool is_empty(const D2_Profile& profile) { return profile == D2_Profile(0); }

}  // namespace

// The shift comes first because the mirror and the turn work about (0, 0). With origin (-10, -20)
// the vertex (10, 20) lands on (0, 0) and stays there; turned first, it would swing away.
void DB_Gensec::placeProfile(D2_Profile& profile, const D2_Point& origin) const {
    profile.shift(origin - D2_Point());
    if (m_mirror) profile.mirrorX();
    profile.rotate(m_bangle);
}

// Returns 0 with profile_id set, or 1 with no library profile left behind. The caller must pass
// both ids in as 0: top_id is written only for a tapered section, and makeSegmentSolid takes a
// non-zero top_id as the sign of a taper.
int32_t DB_Gensec::getCatalogueInfo(const DB_Ref& section, D2_Profile& profile, int32_t& profile_id,
                                    D2_Profile& top, int32_t& top_id) {
    double ori_x = 0.0;
    double ori_y = 0.0;
    int32_t ierr = 0;
    {
        const DB_StackGuard guard;
        ierr = ea::go_to(section) ? ea::profile_origin(ori_x, ori_y) : 1;
    }
    if (ierr != 0) {
        line("!!! getProfileOrigin, ierr = ", ierr);
        return 1;
    }
    if (s_traceLevel >= 1) line(" ori_x,ori_y: ", ori_x, " ", ori_y);
    // Negated so that the shift carries the profile's origin to (0, 0): an origin of (10, 20)
    // gives a shift of (-10, -20).
    D2_Point ori(-ori_x, -ori_y);
    const int32_t type = ea::element_type();
    if (s_traceLevel >= 1) line(" Catalogue dbtype: ", type);
    double x = 0.0;
    double y = 0.0;
    profile = D2_Profile(0);
    top = D2_Profile(0);
    if (type == codes::kGeneralProfile) {
        krv::DB_Create_D2_Profiles(profile, top, false);
    } else if (type == codes::kRectangularProfile) {
        double xlen = 0.0;
        double ylen = 0.0;
        krv::DB_Create_D2_Profile_SREC(profile, top, x, y, xlen, ylen);
        // With ori.x() 0, x 5 and xlen 100 the shift is -45, so an outline running from 0 to 100
        // ends at -45 to 55, centred on 5.
        ori = D2_Point(ori.x() + x - xlen / 2.0, ori.y() + y - ylen / 2.0);
    } else if (type == codes::kAnnularProfile) {
        krv::DB_Create_D2_Profile_SANN(profile, top, x, y);
        ori = D2_Point(ori.x() + x, ori.y() + y);
    } else {
        line("!!! Other catalogue type not supported for GENSEC ", type);
        return 1;
    }
    if (is_empty(profile) || profile.numberOfSpans() == 0) {
        if (s_traceLevel >= 1) line("Null D2_Profile!");
        return 1;
    }
    const bool tapered = !is_empty(top) && top.numberOfSpans() > 0;
    if (s_traceLevel >= 1) {
        line(" Profile from catalogue ", profile);
        if (tapered) line(" TOP Profile from catalogue ", top);
    }
    placeProfile(profile, ori);
    if (s_traceLevel >= 1) line(" Profile to origin with bang ", m_bangle, ": ", profile);
    if (tapered) {
        placeProfile(top, ori);
        if (s_traceLevel >= 1) line(" TOP Profile to origin with bang ", m_bangle, ": ", top);
    }
    // A profile that does not validate is no use to the library: it goes
    // again, with the base when the top fails.
    const auto make = [this](const D2_Profile& outline, int32_t& id) {
        id = gm_CreateProfile(outline);
        if (s_traceLevel >= 2) line(" gm_CreateProfile: ", id);
        const int32_t validity = id != 0 ? gm_ValidateObject(id) : 0;
        if (s_traceLevel >= 1) line(" gm_ValidateObject: ", validity);
        if (id != 0 && validity == kValidProfile) return true;
        report(krv::gensec_support::kInvalidProfile);
        if (id != 0) gm_RemoveObject(id);
        id = 0;
        return false;
    };
    if (!make(profile, profile_id)) return 1;
    if (tapered && !make(top, top_id)) {
        gm_RemoveObject(profile_id);
        profile_id = 0;
        return 1;
    }
    {
        const DB_StackGuard guard;
        if (ea::go_to(section)) {
            double px = 0.0;
            double py = 0.0;
            double c = 0.0;
            double d = 0.0;
            ea::pline_profile_offsets(DB_Ref(), px, py, c, d);
            // x and y are still 0 for a general profile. With x 5 and c 20 the first coordinate
            // becomes -15. If the section cannot be reached, the earlier value stands and the call
            // still succeeds.
            m_profileOrigin = D2_Point(x - c, y - d);
        }
    }
    return 0;
}
