// The checks of the two kinds of fitting: what each is attached to, where it
// sits on its owner, what it joins, and the hanger or load element that
// hangs from it.
#include <algorithm>
#include <array>

#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/structure_check_frame.h"
#include "checks/consistency/structure_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using namespace datacon;


// CHPFIT looks up the fitting's SJUS word here as a whole name code, and a word that matches no
// entry gives (15, 220).
constexpr std::array<int32_t, 9> kFittingKinds{
    name_code("UBOT"), name_code("UCEN"), name_code("UTOP"), name_code("DBOT"), name_code("DCEN"),
    name_code("DTOP"), name_code("BOTT"), name_code("TOP"),  name_code("CENT"),
};

// The element a fitting is attached to, as far as the fitting's checks need
// it: read is false when the reference could not be read at all.
struct Attached {
    // CHFITT sets this only after GATRF1 has succeeded, while CHPFIT takes it from the outcome and
    // carries on. It guards the connection test in hanger_set, and in CHPFIT the whole test of
    // what hangs from the fitting.
    bool read = false;
    CheckReference element{};
    // Filled by compare_attached, which therefore has to run before hanger_set compares a hanger's
    // connection with it.
    int32_t connection = 0;
};

// Compares the value the fitting shares with the element it is attached to;
// false when that element cannot be made current.
bool compare_attached(StructuralCheck& check, Attached& attached) {
    // The connection is read from whatever element is current, so it has to be read between go_to
    // and check.back().
    int32_t theirs = 0;
    if (!go_to(attached.element)) {
        check.back();
        return false;
    }
    theirs = shared_value(attached.element);
    read_word(kStructuralConnection, attached.connection);
    check.back();
    const int32_t mine = shared_value(check.element());
    // A difference is only reported. The result stays true, because false is kept for an attached
    // element that cannot be reached, which CHFITT turns into message 231.
    if (shared_values_differ(mine, theirs)) {
        MRSHSH(1, mine);
        MRSHSH(2, theirs);
        check.report(kCheckModule, 166);
    }
    return true;
}

// The attachment set of a hanger that names the fitting: its connection type
// and point. False (after (15, 164)) when neither set names it.
bool hanger_set(StructuralCheck& check, const Attached& attached, CheckPoint& point) {
    // The hanger has to be current here, as both references and the chosen set are read from it.
    // The head is tried first, so a hanger that names the fitting at both ends is tested by its
    // head set alone.
    CheckReference head{};
    CheckReference tail{};
    read_reference(name_code("HREF"), head);
    read_reference(name_code("TREF"), tail);
    int32_t connection = 0;
    bool found = false;
    if (head == CheckReference{check.element()[0], check.element()[1]}) {
        read_word(name_code("HCON"), connection);
        found = read_three(name_code("HPOS"), point);
    } else if (tail == CheckReference{check.element()[0], check.element()[1]}) {
        read_word(name_code("TCON"), connection);
        found = read_three(name_code("TPOS"), point);
    } else {
        check.report(kCheckModule, 164);
        return false;
    }
    // A point that cannot be read counts as the origin of the hanger's frame, so the position test
    // still runs.
    if (!found) point = {};
    // The connections must be equal, and a difference does not stop the position test. Without a
    // readable, non-null attached element there is nothing to compare with.
    if (attached.read && !is_null(attached.element) && connection != attached.connection) {
        check.report(kCheckModule, 163);
    }
    return true;
}

// (15, 159) when the point carried by the transform, or the transform's
// shift, lies farther than the length tolerance from the fitting's position.
void compare_position(StructuralCheck& check, std::span<const float, 12> transform, const CheckPoint* point,
                      const CheckPoint& position) {
    // Words 9 to 11 of the transform are its shift, which is where the other frame's origin lands.
    // With unturned axes, a shift of (100, 0, 0) and a point of (0, 0, 50), the carried point is
    // (100, 0, 50). Against a fitting at (100, 0, 0) the distance of 50 is what is held against
    // GETTOL().
    CheckPoint carried{transform[9], transform[10], transform[11]};
    if (point != nullptr) TRAVEC(carried, transform, *point);
    if (distance(carried, position) > GETTOL()) check.report(kCheckModule, 159);
}

// The test of the hanger or load element that is current; make_transform
// gives the transform of its frame into the fitting's.
template <typename Transform>
void check_hanging(StructuralCheck& check, const Attached& attached, int32_t hanging_type, const CheckPoint& position,
                   Transform&& make_transform) {
    std::array<float, 12> transform{};
    // A hanger has two ends and a point at each, so the end that names the fitting must be found
    // first. If neither does, the check stops before a transform is made.
    if (hanging_type == kHanger) {
        CheckPoint point{};
        if (!hanger_set(check, attached, point)) return;
        if (!make_transform(transform)) return check.report(73, 216);
        return compare_position(check, transform, &point, position);
    }
    // The other types have a single reference back to the fitting and no point of their own, so
    // their frame origin is compared. A wrong reference is reported here, yet the position is
    // still tested.
    CheckReference fitting{};
    read_reference(kHangsFrom, fitting);
    if (fitting != CheckReference{check.element()[0], check.element()[1]}) check.report(kCheckModule, 164);
    if (!make_transform(transform)) return check.report(73, 216);
    compare_position(check, transform, nullptr, position);
}

}  // namespace

// Tests the position line on the owner, then the attached element, the place along the owner and
// last what hangs from the fitting. A missing or unreachable attached element ends the check, so
// the later tests can rely on its connection.
void CHFITT(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHFITT");
    StructuralCheck check(reference, type);
    int32_t own_type = 0;
    if (!check.entered() || !read_type(own_type) || own_type != kFitting) return;

    int32_t key = 0;
    CheckReference owner{};
    CheckPoint start{};
    CheckPoint end{};
    read_word(name_code("POSL"), key);
    read_owner(owner);
    bool pline_found = false;
    if (go_to(owner)) {
        read_three(name_code("POSS"), start);
        read_three(name_code("POSE"), end);
        // A zero key is not looked up, which keeps a key that was not given (161) apart from one
        // that finds no line (162). An owner that cannot be reached also ends in 162 when the key
        // is not zero.
        if (key != 0) {
            std::array<int32_t, 2> pline{};
            std::array<int32_t, 2> set{};
            int32_t status = 0;
            PIPLID(key, pline, set, status);
            pline_found = kernel_ok() && status == 0;
        }
    }
    check.back();
    if (key == 0) {
        check.report(kCheckModule, 161);
    } else if (!pline_found) {
        MRSREF(2, owner);
        check.report(kCheckModule, 162);
    }

    Attached attached;
    int32_t status = 0;
    GATRF1(check.element(), own_type, kCatalogueReference, attached.element, status);
    if (!kernel_ok() || status != 0) return check.report(73, 211);
    attached.read = true;
    if (is_null(attached.element)) return check.report(kCheckModule, 151);
    if (!compare_attached(check, attached)) return check.report(kCheckModule, 231);

    CheckPoint origin{};
    int32_t origin_status = 0;
    PICOPS(origin, origin_status);
    // A kernel error that came with a zero status is given a status of its own, so that
    // origin_status alone tells the code below whether origin can be used.
    if (!kernel_ok() && origin_status == 0) origin_status = kFrameNotDerived;
    if (origin_status != 0) {
        check.report(73, origin_status);
    } else {
        // The origin must not lie behind the start, nor farther from it than the end does. With
        // the start at (0, 0, 0) and the end at (1000, 0, 0), an origin at x = 400 passes. One at
        // x = -50 fails on the negative dot product, and one at x = 1200 fails because 1200 >
        // 1000.
        const std::array<float, 3> along{end[0] - start[0], end[1] - start[1], end[2] - start[2]};
        const std::array<float, 3> to{origin[0] - start[0], origin[1] - start[1], origin[2] - start[2]};
        const float dot = along[0] * to[0] + along[1] * to[1] + along[2] * to[2];
        if (distance(origin, start) > distance(end, start) || dot < 0.0F) {
            MRSREF(2, owner);
            check.report(kCheckModule, 169);
        }
    }

    CheckReference hanging{};
    read_reference(kHangsFrom, hanging);
    // Tested before origin_status, so a fitting with nothing hanging from it is reported even when
    // its origin could not be derived.
    if (is_null(hanging)) return check.report(kCheckModule, 165);
    if (origin_status != 0) return;
    CheckReference fitting_frame{};
    // frame_element works on the current element, so the fitting's frame must be taken before
    // moving to the hanging element.
    const bool have_fitting_frame = frame_element(fitting_frame);
    int32_t hanging_type = 0;
    if (!go_to(hanging) || !read_type(hanging_type)) return check.back();
    MRSREF(2, hanging);
    if (hanging_type != kHanger && hanging_type != kLoad) {
        check.back();
        return check.report(kCheckModule, 164);
    }
    CheckReference hanging_frame{};
    const bool have_hanging_frame = frame_element(hanging_frame);
    // A missing frame on either side makes the lambda return false, which check_hanging reports as
    // (73, 216).
    check_hanging(check, attached, hanging_type, origin, [&](std::span<float, 12> transform) {
        return have_fitting_frame && have_hanging_frame && transform_between(transform, fitting_frame, hanging_frame);
    });
    check.back();
}

// Unlike CHFITT, this check goes on to the kind and the joined fittings when the attached element
// is null or cannot be read.
void CHPFIT(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHPFIT");
    StructuralCheck check(reference, type);
    // The type is the dispatch's: only an element that cannot be reached
    // stops the check here.
    if (!check.entered()) return;

    Attached attached;
    int32_t status = 0;
    GATRF1(check.element(), type, kCatalogueReference, attached.element, status);
    attached.read = kernel_ok() && status == 0;
    if (attached.read && !is_null(attached.element)) compare_attached(check, attached);
    db_clear_error();

    int32_t kind = 0;
    read_word(name_code("SJUS"), kind);
    if (std::find(kFittingKinds.begin(), kFittingKinds.end(), kind) == kFittingKinds.end()) {
        check.report(kCheckModule, 220);
    }

    // Room for ten references of two words. The count is clamped to 10, so the highest index used
    // is 2 * 9 + 1 = 19.
    std::array<int32_t, 20> words{};
    int32_t count = 10;
    DGETFA(name_code("CFRA"), words, count);
    if (kernel_ok()) {
        const CheckReference fitting{check.element()[0], check.element()[1]};
        for (int32_t i = 0; i < std::clamp(count, 0, 10); ++i) {
            const CheckReference joined{words[2 * i], words[2 * i + 1]};
            int32_t joined_type = 0;
            CheckReference belongs{};
            if (!go_to(joined)) {
                check.back();
                // A null reference is an unused place in the list and is passed over, while one
                // that is set but cannot be reached is reported.
                if (is_null(joined)) continue;
                MRSREF(1, joined);
                check.report(kCheckModule, 221);
            } else if (!read_type(joined_type) || joined_type != name_code("COFI")) {
                check.back();
                MRSREF(1, joined);
                check.report(kCheckModule, 221);
            } else {
                // The joined element must name this fitting in return, and its reference has to be
                // read before check.back() leaves it.
                read_reference(name_code("PFRE"), belongs);
                check.back();
                if (belongs != fitting) {
                    MRSREF(1, joined);
                    MRSREF(2, fitting);
                    check.report(kCheckModule, 222);
                }
            }
            // The reports above put the joined element into insert 1, so the fitting is named
            // again for the messages that follow.
            MRSREF(1, fitting);
        }
    }

    CheckReference hanging{};
    read_reference(kHangsFrom, hanging);
    // Nothing hanging from this kind of fitting is accepted without a message, where CHFITT
    // reports 165.
    if (is_null(hanging) || !attached.read) return;
    CheckPoint origin{};
    int32_t origin_status = 0;
    PICOPS(origin, origin_status);
    kernel_ok();
    int32_t hanging_type = 0;
    if (!go_to(hanging) || !read_type(hanging_type)) return check.back();
    if (hanging_type != kHanger && hanging_type != kLoad && hanging_type != kAttachment) return check.back();
    MRSREF(2, hanging);
    check_hanging(check, attached, hanging_type, origin, [&](std::span<float, 12> transform) {
        return transform_between(transform, check.element(), hanging);
    });
    check.back();
}

}  // namespace krv
