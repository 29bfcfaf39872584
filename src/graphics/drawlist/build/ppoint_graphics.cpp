// The p-points of an element: fixed ones of its type, listed ones of the
// element, and the sphere or free-end disc of piping-like elements.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_orientations.h"
#include "graphics/drawlist/build/ppoint_graphics.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/drawlist/replib/local_frames.h"
#include "model/catalogue/catalogue_context.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Vec = std::array<float, 3>;

// Templates show their type's fixed p-points like equipment.
constexpr int32_t kTemplateType = name_code("TMPL");
// The further types whose own p-points are drawn.
constexpr std::array<int32_t, 11> kListedPpointTypes{
    name_code("NOZZ"), name_code("SNOD"), name_code("PNOD"), name_code("SJOI"), name_code("PJOI"), name_code("DATU"),
    name_code("POIN"), name_code("IPOI"), name_code("TANP"), name_code("RPLA"), name_code("PLDATU")};

constexpr int32_t kObstruction = name_code("OBST");
constexpr int32_t kLevelRange = name_code("LEVE");
constexpr int32_t kPpointPosition = name_code("PPOS");
constexpr int32_t kPpointDirection = name_code("PDIR");
constexpr int32_t kPpointList = name_code("PPLS");
constexpr int32_t kElementPpointPosition = name_code("DPPS");
constexpr int32_t kElementPpointDirection = name_code("DPDI");
// The numbers of the element's own p-points (its own set, not its
// catalogue's), as the p-point getters answer them.
constexpr int32_t kElementPpointList = name_code("DPPL");
constexpr int32_t kEndRadius = name_code("RADI");
constexpr int32_t kConnection = name_code("CREF");
constexpr int32_t kConnectedEnd = name_code("HREF");
constexpr std::array<int32_t, 2> kConnectedFlags{drawlist_names::kHeadLogical, drawlist_names::kTailLogical};
constexpr int32_t kNextMember = name_code("NEXT");
// Error number that fixed_ppoints_wanted reads as the element type having no level range, as
// opposed to a failed read.
constexpr int32_t kNoSuchAttribute = 18;
constexpr std::size_t kMaximumListed = 1500;
constexpr float kDiscHeightShare = 0.1F;

FrameMatrix translation(std::span<const float, 3> position) {
    const Vec x{1, 0, 0};
    const Vec y{0, 1, 0};
    const Vec z{0, 0, 1};
    return frame_of(x, y, z, position);
}

// One p-point: the symbol or marker at the position, and its number.
void draw_ppoint(int32_t word, int32_t number, std::span<const float, 3> position,
                 std::span<const float, 3> direction) {
    FrameMatrix matrix = translation(position);
    WDPPNT(matrix, word, direction);
    // The number gets a frame built afresh from the position, so nothing the symbol call does to
    // matrix can reach it.
    WDPPTX(translation(position), number);
}

// Position and direction of p-point number, relative to the element.
bool ppoint_of(std::span<const int32_t, 2> own, int32_t type, int32_t position_attribute,
               int32_t direction_attribute, int32_t number, Vec& position, Vec& direction) {
    // Position and direction count as read only when both lookups succeed; after a false answer
    // the caller must not draw from either.
    int32_t status = 0;
    GATPOS(own, type, position_attribute, number, own, 0, position, status);
    if (status != 0) return false;
    GATDIR(own, type, direction_attribute, number, own, 0, direction, status);
    return status == 0;
}

// Whether the fixed p-points are wanted at the level.
bool fixed_ppoints_wanted(int32_t level) {
    // The obstruction test comes first because a positive value settles the matter whatever the
    // level. An unreadable or zero value falls through to the level range.
    if ((representation_settings().words[0] & kRepObstruction) != 0) {
        int32_t obstruction = 0;
        DGETI(kObstruction, obstruction);
        const bool read = db_last_error() == 0;
        db_clear_error();
        if (read && obstruction > 0) return true;
    }
    std::array<int32_t, 2> range{};
    int32_t count = static_cast<int32_t>(range.size());
    DGETIA(kLevelRange, range, count);
    const int32_t error = db_last_error();
    db_clear_error();
    // A type without a level range is drawn at any level, while another read error hides the
    // p-points.
    if (error == kNoSuchAttribute) return true;
    if (error != 0) return false;
    // Both limits are inclusive and may be stored in either order: a range of 6 and 2 accepts
    // level 4 just as 2 and 6 does.
    return level >= std::min(range[0], range[1]) && level <= std::max(range[0], range[1]);
}

// Whether a member of the connected element is flagged as a connected end.
bool connected_end_flagged(std::span<const int32_t, 2> connected) {
    // The walk below moves the current element and can return from the middle of a member, so the
    // guard brings the position back.
    const DB_StackGuard keep;
    DGOTO(connected);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    for (;;) {
        DFIND(kNextMember, 1);
        // The kernel ends the walk with error 5 or 6, or another error.
        if (db_last_error() != 0) {
            db_clear_error();
            return false;
        }
        for (const int32_t flag : kConnectedFlags) {
            int32_t value = 0;
            DGETL(flag, value);
            const bool read = db_last_error() == 0;
            // Cleared after each flag, so that a member lacking the first attribute is still
            // tested for the second.
            db_clear_error();
            if (read && (value & 1) != 0) return true;
        }
        // Steps back from the member just tested, pairing with the DFIND at the top, so the next
        // pass goes on among the members of the same element.
        DRETUR();
        db_clear_error();
    }
}

// The disc at a free end: unless the connection leads to an element with a
// flagged member.
void draw_end_disc(std::span<const int32_t, 2> own, int32_t type, float radius, const Vec& direction) {
    // Two links are followed: from the element to second, then from second to connected. A null or
    // failed link at either stage leaves connected null, which counts as a free end and gets the
    // disc.
    std::array<int32_t, 2> second{};
    std::array<int32_t, 2> connected{};
    int32_t status = 0;
    GATRF1(own, type, kConnection, second, status);
    db_clear_error();
    if (status == 0 && !is_null_reference(second)) {
        // The lookup on second needs its type, which is read by going there. The inner block ends
        // the guard's life first, so the position is restored before the next lookup.
        int32_t second_type = 0;
        {
            const DB_StackGuard keep;
            if (go_to_reference(second)) second_type = current_element_type();
            db_clear_error();
        }
        GATRF1(second, second_type, kConnectedEnd, connected, status);
        db_clear_error();
        if (status != 0) connected = {};
    }
    if (!is_null_reference(connected) && connected_end_flagged(connected)) return;
    std::array<float, 9> axes{};
    int32_t error = 0;
    DIRMAT(axes, direction, error);
    const std::span<const float, 9> frame(axes);
    const Vec origin{0, 0, 0};
    FrameMatrix matrix = frame_of(frame.subspan<0, 3>(), frame.subspan<3, 3>(), frame.subspan<6, 3>(), origin);
    // The disc is sized from the end radius alone: a radius of 50 gives a diameter of 100 and a
    // height of 5.
    WDCYLI(true, matrix, 2.0F * radius, kDiscHeightShare * radius, false);
}

void draw_listed_ppoints(int32_t type) {
    const std::array<int32_t, 2> own = current_reference();
    Vec position{};
    Vec direction{};
    // P-point 0 has to be readable; without it the list, the sphere and the disc are skipped as
    // well.
    if (!ppoint_of(own, type, kPpointPosition, kPpointDirection, 0, position, direction)) {
        db_clear_error();
        return;
    }
    draw_ppoint(1, 0, position, direction);
    std::array<int32_t, kMaximumListed> list{};
    int32_t count = static_cast<int32_t>(list.size());
    int32_t status = 0;
    GATIAR(own, type, kPpointList, list, count, status);
    db_clear_error();
    const bool listed = status == 0;
    // The clamp keeps the loop inside the array whatever count comes back, and a failed list
    // counts as empty.
    count = listed ? std::clamp(count, 0, static_cast<int32_t>(kMaximumListed)) : 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t number = list[static_cast<std::size_t>(i)];
        if (ppoint_of(own, type, kPpointPosition, kPpointDirection, number, position, direction)) {
            // The identifier word is one above the number, so p-point 2 is identified by word 3
            // and p-point 0, drawn above, by word 1.
            draw_ppoint(number + 1, number, position, direction);
        }
        db_clear_error();
    }
    float radius = 0.0F;
    GATRE1(own, type, kEndRadius, radius, status);
    db_clear_error();
    if (status != 0) radius = 0.0F;
    // The sphere stands for a list that could not be read. The loop has then not run, so position
    // still belongs to p-point 0. A list that was read but is empty gets neither sphere nor disc.
    if (!listed) {
        FrameMatrix matrix = translation(position);
        WDSSPH(true, matrix, radius, false);
        return;
    }
    if ((representation_settings().words[0] & kRepEndSymbols) != 0 && count > 0) {
        // The direction is the one left by the last ppoint_of call in the loop, so the order of
        // the list decides which way the disc faces.
        draw_end_disc(own, type, radius, direction);
    }
}

}  // namespace

int32_t arc_chord_count(float radius, float bulge) {
    // An infinite bulge would otherwise count as a full circle, since its arctangent is finite.
    // The negated radius test also catches NaN.
    if (!std::isfinite(bulge) || !(radius > 0.0F)) return 1;
    const double swept = 4.0 * std::atan(std::fabs(static_cast<double>(bulge)));
    // For radius 200 the step is 0.2, so a half circle gives 3.1416 / 0.2 = 15.7, rounded to 16
    // chords. Radius 800 halves the step and gives 31, cut to 20.
    const double step = 2.0 * std::sqrt(2.0 / static_cast<double>(radius));
    const double count = std::floor(swept / step + 0.5);
    // Besides a count of 0, this catches the NaN that a zero bulge with an infinite radius gives
    // as 0 / 0.
    if (!(count >= 1.0)) return 1;
    // The cap is applied before the cast, so a huge or infinite count is never converted to an
    // integer.
    return static_cast<int32_t>(std::min(count, static_cast<double>(kMaximumArcChords)));
}

void KRVPPX(int32_t type) {
    int32_t count = 0;
    ICNTPP(type, count);
    db_clear_error();
    for (int32_t n = 0; n < count; ++n) {
        Vec direction{};
        Vec position{};
        int32_t status = 0;
        ECPP(type, n, direction, position, status);
        db_clear_error();
        // A p-point that cannot be evaluated is skipped without renumbering the ones after it.
        if (status == 0) draw_ppoint(n + 1, n, position, direction);
    }
}

void PPDRAX(int32_t type, int32_t level) {
    const bool fixed_class = IECOMP(type) != 0 || INCOMP(type) != 0 || type == kTemplateType;
    // The level is tested last, so the database is read just for types that can show fixed
    // p-points. This does not end the routine: a type in both classes goes on to its listed
    // p-points.
    if (fixed_class && type != drawlist_names::kNozzleLikeType && fixed_ppoints_wanted(level)) KRVPPX(type);
    const bool listed_class = IPCOMP(type) != 0 || IHCOMP(type) != 0 || IPFCOM(type) != 0 ||
                              std::find(kListedPpointTypes.begin(), kListedPpointTypes.end(), type) !=
                                  kListedPpointTypes.end();
    if (!listed_class) return;
    // The catalogue's p-points are evaluated for the element as its own type.
    std::array<int32_t, 2> context{};
    int32_t context_type = 0;
    // The context found here is put back after drawing. The early returns of draw_listed_ppoints
    // stay inside that function, so the restoring call still runs; a return added between the two
    // would leave the context changed.
    CGTCT2(context, context_type);
    CSTCT2(current_reference(), type);
    draw_listed_ppoints(type);
    CSTCT2(context, context_type);
}

void DPDRAX(std::span<const int32_t, 2> element, int32_t type, int32_t /*level*/) {
    std::array<int32_t, kMaximumListed> list{};
    int32_t count = static_cast<int32_t>(list.size());
    int32_t status = 0;
    GATIAR(element, type, kElementPpointList, list, count, status);
    db_clear_error();
    if (status != 0) return;
    count = std::clamp(count, 0, static_cast<int32_t>(kMaximumListed));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t number = list[static_cast<std::size_t>(i)];
        Vec position{};
        Vec direction{};
        if (ppoint_of(element, type, kElementPpointPosition, kElementPpointDirection, number, position, direction)) {
            // Negating keeps these apart from the positive words of the catalogue p-points: number
            // 3 is identified by -3 here and by 4 in the catalogue's list.
            draw_ppoint(-number, number, position, direction);
        }
        db_clear_error();
    }
}

}  // namespace krv
