// The object layer's geometry is double precision and its elements are
// handles; the routine layer's is single precision and two words. The
// services convert at this boundary only.
#include "piping/router/services/database_services.h"
#include "piping/router/services/routine_words.h"

#include <array>
#include <cstdint>
#include <span>

#include "database/dictionary/attribute_definitions.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "geometry/backend/computed_values.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/router/clash_check.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/autorouter/router/component_placing.h"
#include "piping/autorouter/router/ppoint_queries.h"
#include "piping/autorouter/router/volume_queries.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/router_components.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace {

using namespace krv::router_services;
using Triple = std::array<float, 3>;

// Each query has its own failure code, so a caller can tell from the number which end or point
// could not be read. The codes 12 and 13 belong to the arrive and leave queries, 10 and 11 to the
// own-end queries.
constexpr int kArriveFailed = 12;
constexpr int kLeaveFailed = 13;
constexpr int kPpointFailed = 9;
constexpr int kOwnArriveFailed = 10;
constexpr int kOwnLeaveFailed = 11;
constexpr int kClashFailed = 1;
constexpr int kListsFailed = 17;
// The first value is compared with a component's placement state, the second is written to its
// RLOC attribute.
constexpr int kCreatedByRouter = 2;
constexpr int kPositionedByRouter = 1;
constexpr double kObstructionMargin = 1.0;


D3_Point point_of(const Triple& t) { return {t[0], t[1], t[2]}; }
D3_Vector vector_of(const Triple& t) { return {t[0], t[1], t[2]}; }
// Narrowing to single precision keeps about seven significant digits: a coordinate of 16777217
// becomes 16777216. A position sent to the routine layer and read back need not equal the original
// exactly.
Triple triple_of(const D3_Point& p) {
    return {static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(p.z())};
}
Triple triple_of(const D3_Vector& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

// The six values are the low corner's x, y, z followed by the high corner's.
D3_Limits limits_of(std::span<const float, 6> box) {
    return D3_Limits(D3_Point(box[0], box[1], box[2]), D3_Point(box[3], box[4], box[5]));
}

// An attribute that cannot be read counts as not set.
bool flag_set(const DB_ClientElement& component, const DB_Attribute& attribute) {
    bool value = false;
    return component.getAtt(attribute, value) && value;
}

using EndQuery = void (*)(std::span<const int32_t, 2>, std::span<float, 3>, std::span<float, 3>, int32_t&);

// One end of the component; its failure reported with the routine's name.
bool read_end(EndQuery query, std::string_view failure, const DB_ClientElement& component, Triple& position,
              Triple& direction) {
    int32_t status = 0;
    query(routine_words(component), position, direction, status);
    if (status == 0) return true;
    krv::rr_reportStatus(status, failure);
    return false;
}

// Asks for the position only when the component's POSI flag is set. An unset flag gives false
// without a message, while a failed query is reported; in both cases the output keeps its old
// value.
bool end_position(EndQuery query, std::string_view failure, const DB_ClientElement& component, D3_Point& out) {
    if (!flag_set(component, *ATT_POSI)) return false;
    Triple position{};
    Triple direction{};
    if (!read_end(query, failure, component, position, direction)) return false;
    out = point_of(position);
    return true;
}

// The same reading as for the position, but guarded by the ORIL flag: a component can have a
// usable position while its direction is still refused.
bool end_direction(EndQuery query, std::string_view failure, const DB_ClientElement& component, D3_Vector& out) {
    if (!flag_set(component, *ATT_ORIL)) return false;
    Triple position{};
    Triple direction{};
    if (!read_end(query, failure, component, position, direction)) return false;
    out = vector_of(direction);
    return true;
}

// Reads both values with one query and without looking at the POSI and ORIL flags, so it can
// answer where end_position and end_direction decline. Failure returns the code given by the
// caller and leaves both outputs alone.
int end_reading(EndQuery query, std::string_view failure, int code, const DB_ClientElement& component,
           D3_Vector& direction, D3_Point& position) {
    Triple p{};
    Triple d{};
    if (!read_end(query, failure, component, p, d)) return code;
    direction = vector_of(d);
    position = point_of(p);
    return 0;
}

using OwnEndQuery = void (*)(std::span<const int32_t, 2>, std::span<float, 3>, std::span<float, 3>, float&,
                             int32_t&, int32_t&, bool&);

// These queries answer with a found flag and have no status, so the failure text is sent as a
// debug message. An output the caller does not want is passed as null and skipped; the connection
// is read because the query demands it, then dropped.
int own_end(OwnEndQuery query, std::string_view failure, int code, const DB_ClientElement& component,
            D3_Vector* direction, D3_Point* position, int* number, double* bore) {
    Triple p{};
    Triple d{};
    float b = 0.0F;
    int32_t connection = 0;
    int32_t n = 0;
    bool found = false;
    query(routine_words(component), p, d, b, connection, n, found);
    if (!found) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, failure);
        return code;
    }
    if (direction != nullptr) *direction = vector_of(d);
    if (position != nullptr) *position = point_of(p);
    if (number != nullptr) *number = n;
    if (bore != nullptr) *bore = b;
    return 0;
}

// The two-word references of the elements, for the routine layer.
bool reference_words(const std::vector<DB_Element>& elements, std::vector<int32_t>& words) {
    // The whole size is reserved here, two words for each element, so the appends below need no
    // further memory and running out can be answered with false at this one place.
    try {
        words.reserve(2 * elements.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (const DB_Element& element : elements) {
        // A null element still adds the two words of a default reference. The list thus keeps two
        // words for each element, and the count taken as half its size stays right.
        const DB_Ref ref = element.isNull() ? DB_Ref() : element->ref();
        words.push_back(ref[0]);
        words.push_back(ref[1]);
    }
    return true;
}

}  // namespace

bool rr_getArrivePosition(const DB_ClientElement& component, D3_Point& position) {
    return end_position(krv::QROPAR, "QROPAR() failed", component, position);
}

bool rr_getArriveDirection(const DB_ClientElement& component, D3_Vector& direction) {
    return end_direction(krv::QROPAR, "QROPAR() failed", component, direction);
}

bool rr_getLeavePosition(const DB_ClientElement& component, D3_Point& position) {
    return end_position(krv::QROPLE, "QROPLE() failed", component, position);
}

bool rr_getLeaveDirection(const DB_ClientElement& component, D3_Vector& direction) {
    return end_direction(krv::QROPLE, "QROPLE() failed", component, direction);
}

// Unlike the separate position and direction functions above, this returns 0 for success and a
// code for failure, not a bool.
int rr_getArrive(const DB_ClientElement& component, D3_Vector& direction, D3_Point& position) {
    return end_reading(krv::QROPAR, "QROPAR() failed", kArriveFailed, component, direction, position);
}

int rr_getLeave(const DB_ClientElement& component, D3_Vector& direction, D3_Point& position) {
    return end_reading(krv::QROPLE, "QROPLE() failed", kLeaveFailed, component, direction, position);
}

// Outputs are written only after the query has succeeded, and each may be null when the caller has
// no use for it.
int rr_getPPoint(const DB_ClientElement& component, int number, D3_Vector* direction, D3_Point* position,
                 float* bore, int* connection) {
    Triple p{};
    Triple d{};
    float b = 0.0F;
    int32_t c = 0;
    int32_t status = 0;
    krv::QROPPO(routine_words(component), number, p, d, b, c, status);
    if (status != 0) {
        krv::rr_reportStatus(status, "QROPPO() failed");
        return kPpointFailed;
    }
    if (direction != nullptr) *direction = vector_of(d);
    if (position != nullptr) *position = point_of(p);
    if (bore != nullptr) *bore = b;
    if (connection != nullptr) *connection = c;
    return 0;
}

int rr_getPArrive(const DB_ClientElement& component, D3_Vector* direction, D3_Point* position, int* number,
                  double* bore) {
    return own_end(krv::QROARV, "rr_getPArrive (): call to parriv () failed", kOwnArriveFailed, component,
                   direction, position, number, bore);
}

int rr_getPLeave(const DB_ClientElement& component, D3_Vector* direction, D3_Point* position, int* number,
                 double* bore) {
    return own_end(krv::QROLEV, "rr_getPLeave (): call to pleave () failed", kOwnLeaveFailed, component,
                   direction, position, number, bore);
}

int rr_clashCheck(const DB_ClientElement& component, std::vector<DB_Element> first, std::vector<DB_Element> second,
                  int& flags, D3_Limits* first_box, D3_Limits* second_box) {
    flags = 0;
    std::vector<int32_t> first_words;
    std::vector<int32_t> second_words;
    // Running out of memory for either list returns 17 before any check is run; the flags are then
    // 0, which must not be read as the absence of a clash.
    if (!reference_words(first, first_words) || !reference_words(second, second_words)) return kListsFailed;
    // The lists were passed by value, and once their words are copied the handles are no longer
    // needed, so they are dropped before the check runs.
    first.clear();
    second.clear();
    std::array<float, 6> arrive_box{};
    std::array<float, 6> leave_box{};
    int32_t status = 0;
    int32_t found = 0;
    // The routine takes the number of elements, not of words: three elements make six words and a
    // count of 3.
    krv::ROCLCK(routine_words(component), first_words, static_cast<int32_t>(first_words.size() / 2), second_words,
                static_cast<int32_t>(second_words.size() / 2), found, arrive_box, leave_box, status);
    // Flags and boxes are handed back before the status is examined, so a check that fails still
    // passes on what it had found.
    flags = found;
    if (flags != 0) {
        // Bit 2 says that the first box is filled and bit 4 the second. Flags of 6 copy both
        // boxes, flags of 1 copy neither, and a box not copied keeps the caller's old value.
        if ((flags & 2) != 0 && first_box != nullptr) *first_box = limits_of(arrive_box);
        if ((flags & 4) != 0 && second_box != nullptr) *second_box = limits_of(leave_box);
    }
    if (status == 0) return 0;
    krv::rr_reportStatus(status, "ROCLCK() failed");
    return kClashFailed;
}

int rr_clashCheckSimple(const DB_ClientElement& component, int& flags) {
    // With both lists empty and no boxes wanted, the caller gets only the flags and the return
    // code.
    return rr_clashCheck(component, {}, {}, flags, nullptr, nullptr);
}

// Collects the elements that the volume search finds, each with a box. An empty volume is answered
// at once, since its corners give nothing to search.
std::vector<RR_Obstruction> rr_getObstructions(const D3_Limits& volume) {
    std::vector<RR_Obstruction> found;
    if (volume.isEmpty()) return found;
    const D3_Point low = volume.minCorner();
    const D3_Point high = volume.maxCorner();
    // The volume is drawn in by the margin on every side, so 0 to 100 is searched as 1 to 99. An
    // object outside that merely touches a face then lies clear of the searched box.
    const std::array<float, 6> shrunk{
        static_cast<float>(low.x() + kObstructionMargin),  static_cast<float>(low.y() + kObstructionMargin),
        static_cast<float>(low.z() + kObstructionMargin),  static_cast<float>(high.x() - kObstructionMargin),
        static_cast<float>(high.y() - kObstructionMargin), static_cast<float>(high.z() - kObstructionMargin)};
    int32_t list = 0;
    krv::ZAPVOL(shrunk, list);
    // No list was handed back, so there is nothing to delete on this way out.
    if (list == 0) return found;
    const int32_t words = krv::HQLNIR(list);
    // Entries are three words long and word numbers start at 1; the first two words are the
    // reference and the third is not used here. The condition needs a whole entry: 7 words give
    // the entries at 1 and 4, and the leftover word is ignored.
    for (int32_t at = 1; at + 2 <= words; at += 3) {
        const DB_Element element(DB_Ref(krv::HGETI1(list, at), krv::HGETI1(list, at + 1)));
        if (!element.isOK()) continue;
        const RoutineWords reference = routine_words(element->ref());
        const int type = element->hashValue();
        const DB_Element owner = element->owner();
        std::array<float, 6> box{};
        int32_t status = 0;
        // Tubes and direct members of a branch are measured without regard to the volume. For
        // anything else the shrunk volume is passed along to the box routine. The owner is checked
        // before its type is read.
        if (type == kTubeType || (owner.isOK() && owner->hashValue() == kBranchType)) {
            krv::BOXWOR(reference, type, box, status);
        } else {
            krv::BOXINT(reference, type, shrunk, box, status);
        }
        found.push_back({limits_of(box), element});
    }
    // The list element belongs to this function once the search has returned it. The loop has no
    // return of its own; one added there would have to delete the list first.
    krv::HDLTEL(list);
    return found;
}

// Creates a bend or elbow for the component and wraps it in a router object. The flag reaches the
// routine as a bool, true for 0, and also selects the message on failure: 836 for 0, 837 for other
// values. The result is null on failure.
RR_BendOrElbow* rr_createBendOrElbow(int flag, const DB_ClientElement& component) {
    std::array<int32_t, 2> created{};
    int32_t status = 0;
    krv::ROCREA(routine_words(component), flag == 0, created, status);
    if (status != 0 && (created[0] != 0 || created[1] != 0)) {
        // A bend its specification could not give is no member to leave
        // behind in the branch.
        int32_t deleted = 0;
        krv::RODELE(created, deleted);
        // Clearing the words keeps the deleted element's reference from being used further on.
        created = {};
    }
    // A status of 0 with a null reference is a failure too, as there is no element to wrap.
    if (status != 0 || (created[0] == 0 && created[1] == 0)) {
        krv::rr_reportMessage(flag == 0 ? 836 : 837, "rr_createBendOrElbow(): ROCREA() failed",
                              DB_Element(component.ref()));
        return nullptr;
    }
    const DB_Element made(DB_Ref(created[0], created[1]));
    if (krv::rr_isDebugBitSet(krv::kDebugProgress)) {
        krv::rr_debugLine(krv::kDebugProgress, "created new elbow/bend: " + made->asPrintString());
    }
    RR_BendOrElbow* bend = RRconstructBendOrElbowForRouter(made);
    // The mark is set only on an object that was really built; if the factory gives null, null is
    // returned.
    if (bend != nullptr) bend->setCreatedByRouter();
    return bend;
}

bool rr_positionBendOrElbow(RR_PipingComponent& component, const D3_Point& position, const D3_Vector& direction,
                            bool backward) {
    // A component the router created keeps its RLOC value; any other is recorded as positioned by
    // the router before it is moved.
    if (component.placementState() != kCreatedByRouter) component.putAtt(*ATT_RLOC, kPositionedByRouter);
    int32_t status = 0;
    const Triple at = triple_of(position);
    const Triple along = triple_of(direction);
    // Backward placing uses ROMDEB and forward placing ROMDEL. Both take the direction before the
    // position, the reverse of this function's own parameters, so the two triples are easily
    // swapped by mistake.
    if (backward) {
        krv::ROMDEB(routine_words(component), along, at, status);
    } else {
        krv::ROMDEL(routine_words(component), along, at, status);
    }
    // The display is brought up to date before the status is tested, so this happens after a
    // failed move as well.
    rr_updateGraphics();
    if (status == 0) return true;
    krv::rr_reportStatus(status, "ROMDEL()/ROMDEB() failed");
    return false;
}

// Places a fitting from both its directions in one call, with no forward or backward variant. The
// routine expects arrive, leave and then position, and the RLOC attribute is not written here.
bool rr_positionFitting(RR_PipingComponent& component, const D3_Point& position, const D3_Vector& arrive,
                        const D3_Vector& leave, float selection) {
    int32_t status = 0;
    krv::ROMDEF(routine_words(component), triple_of(arrive), triple_of(leave), triple_of(position), selection, status);
    rr_updateGraphics();
    if (status == 0) return true;
    krv::rr_reportStatus(status, "ROMDEF() failed");
    return false;
}

void rr_updateGraphics() {
    // Redrawing happens only while the graphics debug bit is set. Otherwise the positioning
    // functions can call this after each move at the cost of one test.
    if (!krv::rr_isDebugBitSet(krv::kDebugGraphicsUpdate)) return;
    krv::GCWORL();
    krv::UPDATD();
    pelvane::GLUPDA(0);
}
