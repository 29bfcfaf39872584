// The catalogue side of the checker: a model component against the
// catalogue component it refers to, and catalogue data itself: the answers
// that select a component, its references, p-points, primitives and
// bolting.
#include "checks/consistency/catalogue_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "checks/consistency/branch_reads.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/consistency_options.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/shared_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_vectors.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "model/catalogue/bolting.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"
#include "system/text/text_utilities.h"

namespace krv {

// Named, not anonymous: the checks' library is built in batches of files,
// and the other checks have helpers of the same names.
namespace catalogue_check {

using namespace datacon;

constexpr int32_t kTypeWord = name_code("GTYP");
constexpr int32_t kPpointList = name_code("PPLS");
constexpr int32_t kArrive = name_code("ARRI");
constexpr int32_t kLeave = name_code("LEAV");
constexpr int32_t kNoType = name_code("NONE");
constexpr int32_t kBoltType = name_code("BOLT");
constexpr int32_t kTubeType = name_code("TUBE");
constexpr int32_t kUnsetWord = name_code("UNSET");
constexpr int32_t kBoltingReference = name_code("BLCR");
constexpr int32_t kPointSet = name_code("PTRE");
constexpr int32_t kPrimitiveSet = name_code("GMRE");
constexpr int32_t kBoltingPoints = name_code("BLRF");
constexpr int32_t kNumber = name_code("NUMB");
constexpr int32_t kBoltedFlag = name_code("NOFF");
constexpr int32_t kJack = name_code("JACK");
// Two limits apply to p-point numbers: up to 100 are fetched for a model component, while the
// lists searched for duplicates stop growing at 40, so later numbers are not compared.
constexpr std::size_t kMostPpoints = 100;
constexpr std::size_t kListedPpoints = 40;
constexpr std::size_t kMostBoltingPoints = 10;
constexpr std::size_t kLongestAnswer = 257;

// The bolting context of one CHCATA call.
struct Bolting {
    // True when the specification's style text begins with NEW. It decides both whether bolting
    // points are checked and whether a missing bolting reference matters.
    bool style = false;
    CheckReference specification{};
};

// What the steps of one specification component hand on.
struct ComponentState {
    // type_word stays kNoType until a TYPE answer is found. bolting_z is 0 for nothing to report,
    // 1 for an unset bolting reference and 2 for one that cannot be reached. It is held back here
    // because only the p-points show whether there is a bolted end.
    int32_t type_word = kNoType;
    int32_t bolting_z = 0;
    bool bolting_z_set = false;
    bool bolted_end = false;
    std::vector<int32_t> ppoints;
};

bool can_reach(std::span<const int32_t, 2> element) {
    const KeptStack kept;
    return go_to(element);
}

// A text attribute of the current element, the blanks after it dropped.
std::string read_text(int32_t attribute, std::size_t longest) {
    // The buffer is filled with blanks and then cut to the length returned, clamped so that a bad
    // count cannot exceed the buffer. A failed read gives an empty string, which callers treat as
    // no answer.
    std::string text(longest, ' ');
    int32_t characters = 0;
    DGETS(attribute, std::span<char>(text), characters);
    if (!kernel_ok()) return {};
    text.resize(static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, static_cast<int32_t>(longest))));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

int32_t packed_answer(const std::string& text) {
    // Only the first four characters count, so VALVE and VALV pack to the same code. The unsigned
    // cast keeps characters above 127 from becoming negative.
    std::array<int32_t, 4> characters{};
    const auto count = std::min<std::size_t>(text.size(), characters.size());
    for (std::size_t i = 0; i < count; ++i) characters[i] = static_cast<unsigned char>(text[i]);
    int32_t code = 0;
    HSHPK4(characters, static_cast<int32_t>(count), code);
    return code;
}

// Reports with the element of the reference insert being another one; the
// component's own insert comes back afterwards.
void report_naming(std::span<const int32_t, 2> other, int32_t msgno, int32_t code) {
    MRSREF(1, other);
    COERR(msgno, code);
}

// A reference of the current element, reported (name insert 1 the
// attribute) when it is unset or cannot be reached; false then. References
// to data are reported as (253, 254), sets as (255, 256).
enum class Held { data, set };
bool reachable_reference(int32_t attribute, int32_t null_code, int32_t unreachable_code, CheckReference& target,
                         Held held = Held::data) {
    // The insert is set before the read because both reports below name the attribute. The
    // unreachable message is the unset one plus 1, so a set gives 255 or 256. target is filled
    // even when the result is false.
    MRSHSH(1, attribute);
    read_reference(attribute, target);
    const int32_t unset = held == Held::data ? 253 : 255;
    if (is_null(target)) {
        COERR(unset, null_code);
        return false;
    }
    if (!can_reach(target)) {
        COERR(unset + 1, unreachable_code);
        return false;
    }
    return true;
}

bool listed(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The p-point numbers of the model component's catalogue component.
bool ppoint_list(const CheckReference& element, int32_t type, std::vector<int32_t>& list) {
    // The list is given its full size first so GATINT has room to write, then cut to the count.
    // When the result is false it still holds entries that mean nothing, so callers must test the
    // result first.
    list.assign(kMostPpoints, 0);
    int32_t count = 0;
    int32_t status = 0;
    GATINT(element, type, kPpointList, 1, static_cast<int32_t>(kMostPpoints), 0, list, count, status);
    if (!kernel_ok() || status != 0 || count <= 0) return false;
    list.resize(static_cast<std::size_t>(std::min<int32_t>(count, static_cast<int32_t>(kMostPpoints))));
    return true;
}

// The selection answers from the component up through its selector levels.
void check_answers(ComponentState& state) {
    struct Level {
        int32_t question;
        int32_t qualifier;
    };
    std::vector<Level> levels;
    const KeptStack kept;
    // The bound ends the climb even if the owners never lead out of the selectors.
    for (int32_t depth = 0; depth < kDeepestWalk; ++depth) {
        const std::string answer = read_text(name_code("TANS"), kLongestAnswer);
        const int32_t code = answer.empty() ? 0 : packed_answer(answer);
        CheckReference owner{};
        int32_t owner_type = 0;
        if (!read_owner(owner) || !go_to(owner) || !read_type(owner_type)) return;
        int32_t question = 0;
        int32_t qualifier = 0;
        read_word(kQuestion, question);
        read_word(name_code("QUAL"), qualifier);
        MRSHSH(1, question);
        for (const Level& earlier : levels) {
            // A question may come back at another level with a different qualifier. Only the same
            // pair of question and qualifier is a repeat, and it is reported once for each earlier
            // level that holds it.
            if (earlier.question == question && earlier.qualifier == qualifier) COERR(251, 10);
        }
        // The last TYPE answer met on the way up wins, since a higher level overwrites a lower
        // one.
        if (question == name_code("TYPE") && !answer.empty()) state.type_word = code;
        levels.push_back({question, qualifier});
        // An owner that is not a selector is the top level. Its question has already been taken
        // into account at this point.
        if (owner_type != kSpecSelector) return;
    }
}

// A p-point's connection type and bore.
void CHPP(int32_t connection, float bore) {
    const DataconTrace trace("datacon/CHPP");
    CheckReference point{};
    read_own(point);
    // The three words that stand for no connection type are let through. Others are looked up with
    // -1 as the partner, and an incompatible answer is reported.
    if (connection != 0 && connection != kNull && connection != name_code("NUL") &&
        CMPTBL(connection, -1) == kIncompatibleWord) {
        MRSREF(1, point);
        MRSHSH(1, connection);
        COERR(259, 190);
    }
    const DCCATO& options = catalogue_check_options();
    if (!options.boreCheck) return;
    const bool unchecked_type = connection == name_code("CLOS") || connection == kNull ||
                                connection == name_code("NUL") || connection == 0;
    // A zero bore is accepted only together with an absent or CLOS connection. A CLOS point with a
    // real bore is still looked up below.
    if (REQTOL(bore, 0.0F, 0.00001F) && unchecked_type) return;
    float nominal = bore;
    CNOMBO(bore, nominal, name_code("MM"));
    for (const float entry : options.bores) {
        // The bore table ends at its first zero entry. The match is exact and uses the nominal
        // bore, while the report shows the bore as it was read.
        if (entry == 0.0F) break;
        if (entry == nominal) return;
    }
    MRSREF(1, point);
    MRSREL(1, bore);
    COERR(261, 210);
}

// A primitive's dimensions are not all zero.
void CHPRIM() {
    const DataconTrace trace("datacon/CHPRIM");
    if (trace_flag(kGeneralCommandsFlag) <= 1) PPIHIB(true);
    int32_t type = 0;
    read_type(type);
    GATINS(0);
    CheckReference primitive{};
    read_own(primitive);
    // Set once here, so that the reports below name this primitive.
    MRSREF(1, primitive);
    std::array<float, 9> orientation{};
    std::array<float, 3> axis{};
    std::array<float, 3> position{};
    // Collects the sizes that must not all be zero. Some values that are read stay out of it, such
    // as d for LSNO and e and f for LPYR, so they cannot hide a primitive whose listed sizes are
    // zero. A type without a branch leaves the list empty.
    std::vector<float> values;
    int32_t status = 0;
    if (type == name_code("SBOX")) {
        float x = 0, y = 0, z = 0;
        QSBOX(orientation, position, x, y, z, status);
        status = 0;
        values = {x, y, z};
    } else if (type == name_code("SCON")) {
        float a = 0, b = 0, c = 0;
        QSCONE(axis, position, a, b, c, status);
        values = {a, b, c};
    } else if (type == name_code("LSNO")) {
        float a = 0, b = 0, c = 0, d = 0;
        int32_t extra = 0;
        QLSNOU(orientation, position, a, b, c, d, extra, status);
        values = {a, b, c};
    } else if (type == name_code("SCYL") || type == name_code("LCYL")) {
        float a = 0, b = 0;
        if (type == name_code("SCYL")) {
            QSCYLI(axis, position, a, b, status);
        } else {
            QLCYLI(axis, position, a, b, status);
        }
        values = {a, b};
    } else if (type == kTubeType) {
        values = {YPARAM(name_code("PDIA"))};
    } else if (type == name_code("SSLC")) {
        float a = 0, b = 0;
        std::array<float, 4> slopes{};
        QSSLCY(axis, position, a, b, slopes, status);
        values = {a, b};
    } else if (type == name_code("BOXI")) {
        float a = 0, b = 0;
        QBOXI(axis, position, a, b, status);
        values = {a, b};
    } else if (type == name_code("LPYR") || type == name_code("NLPY")) {
        float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
        QLPYRA(orientation, position, a, b, c, d, e, f, g, status);
        values = {a, b, c, d, g};
    } else if (type == name_code("SDSH")) {
        float a = 0, b = 0, c = 0;
        QSDISH(axis, position, a, b, c, status);
        values = {a, b};
    } else if (type == name_code("SCTO")) {
        float a = 0, b = 0, c = 0;
        QCTORU(orientation, position, a, b, c, status);
        values = {a, b};
    } else if (type == name_code("SRTO")) {
        float a = 0, b = 0, c = 0, d = 0;
        QRTORU(orientation, position, a, b, c, d, status);
        values = {a, b, c};
    }
    kernel_ok();
    // Sizes of 0, 5 and 0 pass, and 0, 0 and 0 are reported. The test for an empty list is needed
    // because all_of is true when there is nothing to look at.
    if (!values.empty() && status == 0 &&
        std::all_of(values.begin(), values.end(), [](float v) { return v == 0.0F; })) {
        COERR(268, 280);
    }
    // Asked after the size reads, and separately from the zero test, so one primitive can give
    // both kinds of report.
    const int32_t error = PPQERR();
    if (error == 1) COERR(262, 220);
    if (error == 2) COERR(263, 230);
    if (error == 3) COERR(271, 310);
    PPIHIB(false);
}

// The bolt selection of a bolting point or of one of its members.
void select_bolt(const Bolting& bolting) {
    PPIHIB(true);
    if (BPARAM(name_code("BTHK")) < 0.0F) COERR(291, 90);
    if (PPQERR() > 0) COERR(292, 100);
    // Parameters come back as floats, so the fraction is dropped to get a whole code that can be
    // compared.
    const auto kind = static_cast<int32_t>(std::trunc(BPARAM(name_code("BTYP"))));
    const float diameter = BPARAM(name_code("BDIA"));
    if (diameter < 0.0F) COERR(277, 50);
    USSELL(diameter, kind);
    int32_t status = 0;
    BPPSEL(bolting.specification, 1, status);
    kernel_ok();
    PPIHIB(false);
    // A failed selection is reported with the text of its status as the insert, trimmed of
    // trailing blanks. There is then no chosen bolt to go on with.
    if (status != 0) {
        std::array<char, 256> text{};
        MRMESS(42, status, text);
        const std::string_view message(text.data(), text.size());
        MRSNCH(1, message, LENTRM(message));
        return COERR(274, 10);
    }
    CheckReference chosen{};
    UQBLSP(chosen);
    const KeptStack kept;
    CheckReference element{};
    CHSBOL(chosen, element);
    if (!is_null(element)) CHBITE(element);
}

// Step 8: the bolting points of a catalogue component with a bolted end.
void check_bolting(const Bolting& bolting) {
    DCSTAT& state = check_state();
    std::array<int32_t, 2 * kMostBoltingPoints> points{};
    // On entry this is the room in the array, counted in references of two words each. On return
    // it is the number read, which is clamped before it is used as a loop limit.
    int32_t count = static_cast<int32_t>(kMostBoltingPoints);
    DGETFA(kBoltingPoints, points, count);
    if (!kernel_ok()) count = 0;
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(kMostBoltingPoints));
    MRSHSH(1, kBoltingPoints);
    if (count == 0) return COERR(255, 150);
    for (int32_t i = 0; i < count; ++i) {
        // Reference i occupies words 2i and 2i + 1, so the fourth one, i = 3, is at 6 and 7.
        const CheckReference point{points[static_cast<std::size_t>(2 * i)], points[static_cast<std::size_t>(2 * i + 1)]};
        if (is_null(point)) {
            COERR(255, 150);
            continue;
        }
        const KeptStack kept;
        if (!go_to(point)) {
            // The insert is set again because the checks of an earlier point may have put a number
            // or a text in its place.
            MRSHSH(1, kBoltingPoints);
            COERR(256, 160);
            continue;
        }
        int32_t flag = 0;
        read_word(kBoltedFlag, flag);
        if (flag < 0) COERR(293, 110);
        if (flag > 0) select_bolt(bolting);
        std::vector<int32_t> numbers;
        for (int32_t n = 1; n <= kDeepestWalk; ++n) {
            // Goes down to the nth member, and DRETUR comes back up, so the next n is counted from
            // the same bolting point. A failed find means the members have run out.
            DFIND(kDbDirectionFromStart, n);
            if (!kernel_ok()) break;
            // Reports now concern this member. Clearing headerDone makes the next report introduce
            // the new element.
            state.reportType = kBoltTable;
            read_own(state.curRef);
            state.headerDone = false;
            int32_t number = 0;
            read_word(kNumber, number);
            const auto kind = static_cast<int32_t>(std::trunc(BPARAM(name_code("BTYP"))));
            // A negative number is an error for every kind, and zero is accepted only for kJack. A
            // member that fails is neither listed nor used to select a bolt.
            if (number < 0 || (number == 0 && kind != kJack)) {
                MRSINT(1, number);
                COERR(273, 10);
            } else {
                if (numbers.size() < kListedPpoints) numbers.push_back(number);
                select_bolt(bolting);
            }
            DRETUR();
            if (!kernel_ok()) break;
        }
        // Each number is compared with those before it. For 1, 2, 1 the third matches the first,
        // and 279 is reported with 1. The search stops there, so a point gives at most one such
        // report, made against the point and not its member.
        for (std::size_t a = 1; a < numbers.size(); ++a) {
            if (!listed({numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(a)}, numbers[a])) continue;
            state.reportType = kBoltSet;
            state.curRef = point;
            state.headerDone = false;
            MRSINT(1, numbers[a]);
            COERR(279, 70);
            break;
        }
    }
}

// Step 6.2: one member of the p-point set.
struct PointDirections {
    // P-point n is kept at index n - 1, for numbers 1 to 4. Positions are held for the first two
    // only, and found tells a point that was met from one that was not.
    std::array<Vector, 4> directions{};
    std::array<Vector, 2> positions{};
    std::array<bool, 4> found{};
};

void check_ppoint_member(ComponentState& state, PointDirections& points) {
    int32_t type = 0;
    read_type(type);
    int32_t number = 0;
    read_word(kNumber, number);
    // Listed before any test, so the number counts for the duplicate search whatever the rest of
    // the checks find.
    if (state.ppoints.size() < kListedPpoints) state.ppoints.push_back(number);
    const auto connection = static_cast<int32_t>(std::trunc(YPARAM(name_code("PCON"))));
    std::array<int32_t, 8> name{};
    int32_t length = 0;
    HSHTXT(connection, name, static_cast<int32_t>(name.size()), length);
    // The connection code is unpacked to characters, and a first letter of F or L marks a bolted
    // end. One such p-point is enough, because the flag is not cleared again.
    if (length > 0 && (name[0] == 'F' || name[0] == 'L')) state.bolted_end = true;
    Vector direction{};
    Vector position{};
    // These two types hold their direction and position as separate parameters. For the others
    // both are derived from the axis.
    if (type == name_code("PTCA") || type == name_code("PTPOS")) {
        DPARAM(name_code("PTCD"), direction);
        position = {YPARAM(name_code("PX")), YPARAM(name_code("PY")), YPARAM(name_code("PZ"))};
    } else {
        const Vector none{};
        RVAXI(name_code("PAXI"), direction, none, position, none);
    }
    if (number >= 1 && number <= 4) {
        const auto at = static_cast<std::size_t>(number - 1);
        points.directions[at] = direction;
        points.found[at] = true;
        if (number <= 2) points.positions[at] = position;
    }
    CHPP(connection, YPARAM(name_code("PBOR")));
}

// Steps 6 to 8 on the catalogue component, which is current.
void check_catalogue_component(ComponentState& state, const Bolting& bolting) {
    db_clear_error();
    const DCCATO& options = catalogue_check_options();
    bool points_read = false;
    // Bolts skip the p-point set, and with it the primitives and bolting points below, which
    // depend on the p-points found here.
    if (state.type_word != kBoltType) {
        CheckReference set{};
        if (reachable_reference(kPointSet, 130, 140, set, Held::set)) {
            points_read = true;
            PointDirections points;
            {
                const KeptStack kept;
                go_to(set);
                for (int32_t n = 1; n <= kDeepestWalk; ++n) {
                    DFIND(kDbDirectionFromStart, n);
                    if (!kernel_ok()) break;
                    check_ppoint_member(state, points);
                    DRETUR();
                    if (!kernel_ok()) break;
                }
            }
            // The bolting reference was examined earlier, but a missing one matters only now that
            // a bolted end is known. Without bolting_z_set, as when a catalogue component is
            // checked directly, nothing is reported.
            if (state.bolted_end && state.bolting_z_set) {
                MRSHSH(1, kBoltingReference);
                if (state.bolting_z == 1) COERR(253, 90);
                if (state.bolting_z == 2) COERR(254, 100);
            }
            bool listed_ok = !state.ppoints.empty();
            if (!listed_ok) COERR(258, 180);
            // The first repeated number ends the search and also rules out the CHISO call, which
            // relies on each number naming one point.
            for (std::size_t a = 1; listed_ok && a < state.ppoints.size(); ++a) {
                if (!listed({state.ppoints.begin(), state.ppoints.begin() + static_cast<std::ptrdiff_t>(a)},
                            state.ppoints[a])) {
                    continue;
                }
                MRSINT(1, state.ppoints[a]);
                COERR(257, 170);
                listed_ok = false;
            }
            if (listed_ok && state.type_word != kTubeType && options.skeyCheck) {
                // CHISO needs the first two p-points, so the lower missing one is reported
                // instead. Points 3 and 4 are optional and are passed with their found flags.
                if (!points.found[0]) {
                    MRSINT(1, 1);
                    COERR(264, 240);
                } else if (!points.found[1]) {
                    MRSINT(1, 2);
                    COERR(264, 240);
                } else {
                    CHISO(state.type_word, points.directions[0], points.directions[1], points.directions[2],
                          points.directions[3], points.positions[0], points.positions[1], points.found[2],
                          points.found[3]);
                }
            }
        }
    }
    (void)points_read;
    // An empty list means that the set was not reached or had no members, which has already been
    // reported, so the primitives are not visited.
    if (state.type_word != kBoltType && !state.ppoints.empty()) {
        const auto excluded = [&](const auto& list) {
            return std::find(list.begin(), list.end(), state.type_word) != list.end();
        };
        bool visit = true;
        CheckReference primitives{};
        if (options.catRefCheck2 && excluded(options.catExclude2)) {
            visit = false;
        } else if (options.catRefCheck2) {
            visit = reachable_reference(kPrimitiveSet, 150, 160, primitives, Held::set);
        } else {
            // With this check switched off, the walk below runs over the members of the catalogue
            // component itself and no reference is tested.
            read_own(primitives);
        }
        if (visit) {
            const KeptStack kept;
            go_to(primitives);
            for (int32_t n = 1; n <= kDeepestWalk; ++n) {
                DFIND(kDbDirectionFromStart, n);
                if (!kernel_ok()) break;
                CHPRIM();
                DRETUR();
                if (!kernel_ok()) break;
            }
        }
    }
    if (state.bolted_end && bolting.style && state.type_word != kBoltType) check_bolting(bolting);
}

// Step 5: one specification component, which is current.
void check_specification_component(const CheckReference& component, const Bolting& bolting) {
    DCSTAT& state = check_state();
    const DCCATO& options = catalogue_check_options();
    // The component must be current on entry. Its reference and the cleared header are put in
    // place before the first check, so that every report below is made against it.
    CSTCT2(component, kSpecComponent);
    state.headerDone = false;
    state.curRef = component;
    // A fresh state for each component, so that no type, p-point or bolting result carries over
    // from the one before.
    ComponentState walk;
    check_answers(walk);
    if (walk.type_word == kNoType) COERR(252, 20);
    CheckReference target{};
    // The CHSKEY check runs only if the detail reference can be reached. A failed reference here
    // does not stop the later ones from being tested.
    if (reachable_reference(kDetail, 30, 40, target) && options.skeyCheck) CHSKEY(component, walk.type_word);
    reachable_reference(name_code("MATX"), 50, 60, target);
    if (options.catRefCheck1 && std::find(options.catExclude1.begin(), options.catExclude1.end(), walk.type_word) ==
                                    options.catExclude1.end()) {
        reachable_reference(kComponentReference, 70, 80, target);
    }
    CheckReference bolting_reference{};
    read_reference(kBoltingReference, bolting_reference);
    walk.bolting_z_set = true;
    if (is_null(bolting_reference)) {
        // A missing bolting reference is remembered as a problem only outside the NEW style. One
        // that is set must be reachable in either style.
        walk.bolting_z = bolting.style ? 0 : 1;
    } else {
        walk.bolting_z = can_reach(bolting_reference) ? 0 : 2;
    }
    CheckReference catalogue{};
    // Everything after this reads the catalogue component, so without it the check of this
    // component ends.
    if (!reachable_reference(kCatalogueReference, 110, 120, catalogue)) return;
    catalogue_context().catalogue = catalogue;
    const KeptStack kept;
    go_to(catalogue);
    int32_t their_word = 0;
    read_word(kTypeWord, their_word);
    // The answer in the specification and the catalogue's own type word must agree. The comparison
    // is left out when no type was answered and for bolts. A zero word is shown as kUnsetWord so
    // that the report has something to print.
    if (walk.type_word != kNoType && walk.type_word != kBoltType && their_word != walk.type_word) {
        MRSHSH(1, their_word == 0 ? kUnsetWord : their_word);
        MRSHSH(2, walk.type_word);
        COERR(260, 200);
    }
    int32_t catalogue_type = 0;
    read_type(catalogue_type);
    // For these classes the check ends with the type comparison, and their p-points and primitives
    // are not visited.
    if (IPRCOM(catalogue_type) > 0 || IFICOM(catalogue_type) > 0 || IJOCOM(catalogue_type) > 0) return;
    check_catalogue_component(walk, bolting);
}

// Step 1: the bolting style and specification of a specification, or of
// the one above a component or selector.
Bolting bolting_context(const CheckReference& element, int32_t type) {
    Bolting bolting;
    const KeptStack kept;
    // A component or selector takes its bolting data from the specification above it. If the climb
    // fails, the default result stands: no NEW style and a null specification.
    if (type != kCatalogueSpec) {
        int32_t status = 0;
        CLIMB(kCatalogueSpec, status);
        if (status != 0 || !kernel_ok()) return bolting;
    }
    bolting.style = read_text(name_code("BSTY"), 20).rfind("NEW", 0) == 0;
    read_reference(name_code("BSRF"), bolting.specification);
    // Without a bolting specification of its own, the specification serves as its own source of
    // bolts.
    if (is_null(bolting.specification)) read_own(bolting.specification);
    BPPINI(1);
    (void)element;
    return bolting;
}

}  // namespace catalogue_check

using namespace catalogue_check;

void CHCATR() {
    const DataconTrace trace("datacon/CHCATR");
    DCSTAT& state = check_state();
    const KeptStack kept;
    // The header flag is held true during this check and put back at the end. The steps sit in a
    // lambda so that an early return still passes through that restoring line.
    const bool header = state.headerDone;
    state.headerDone = true;
    state.reportType = kComponent;
    [&] {
        int32_t type = 0;
        if (!read_type(type)) return;
        const bool nozzle = type == kNozzle;
        CheckReference entry{};
        // A nozzle holds its catalogue reference itself, so it is its own entry. Another component
        // goes through its specification reference, which must be set and reachable first.
        read_own(entry);
        if (!nozzle) {
            read_reference(kSpecificationReference, entry);
            if (is_null(entry)) return COERR(22, 100);
            if (!can_reach(entry)) return COERR(23, 110);
        }
        CheckReference component{};
        // Moves one step along the chain and leaves the result in component. Nozzles get their own
        // message numbers and codes for the same two failures.
        const auto catalogue_of = [&](const CheckReference& from) {
            const KeptStack here;
            go_to(from);
            read_reference(kCatalogueReference, component);
            if (is_null(component)) {
                COERR(nozzle ? 54 : 24, nozzle ? 160 : 120);
                return false;
            }
            if (!can_reach(component)) {
                COERR(nozzle ? 55 : 25, nozzle ? 170 : 130);
                return false;
            }
            return true;
        };
        if (!catalogue_of(entry)) return;
        if (nozzle) {
            int32_t component_type = 0;
            {
                const KeptStack here;
                go_to(component);
                read_type(component_type);
            }
            // A nozzle may refer to a specification component and not directly to the catalogue,
            // in which case one more step is taken. The copy keeps the argument apart from
            // component, which the step overwrites.
            if (component_type == kSpecComponent && !catalogue_of(CheckReference(component))) return;
        }
        int32_t theirs = 0;
        {
            const KeptStack here;
            go_to(component);
            read_word(catalogue_check::kTypeWord, theirs);
        }
        // A model component holds no type word of its own: its type is the
        // kind its catalogue component must be.
        int32_t mine = 0;
        int32_t status = 0;
        GATWR1(state.curRef, type, catalogue_check::kTypeWord, mine, status);
        if (!kernel_ok() || status != 0 || mine == 0) mine = type;
        if (theirs != mine) COERR(26, 140);
        std::vector<int32_t> list;
        if (!ppoint_list(state.curRef, type, list)) {
            report_naming(component, 29, 150);
            return;
        }
        if (nozzle) return;
        // The arrive and leave numbers are stored in the shared state, and each must be among the
        // catalogue's p-points. A bad arrive number ends the check before the leave number is
        // read.
        read_word(catalogue_check::kArrive, state.arriveNum);
        if (!listed(list, state.arriveNum)) return COERR(30, 200);
        read_word(catalogue_check::kLeave, state.leaveNum);
        if (!listed(list, state.leaveNum)) COERR(31, 210);
    }();
    state.headerDone = header;
}

void CHCATA(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHCATA");
    DCSTAT& state = check_state();
    const KeptStack kept;
    const CheckReference element{reference[0], reference[1]};
    if (!go_to(element)) return;
    // Clears the scratch length at the start of the call, so that a key from an earlier call is
    // not taken over.
    symbol_key_scratch().length = 0;
    Bolting bolting;
    if (type == kCatalogueSpec || type == kSpecComponent || type == kSpecSelector) {
        bolting = bolting_context(element, type);
    }
    if (type == kCatalogueComponent) {
        state.reportType = kCatalogueComponent;
        catalogue_context().catalogue = element;
        ComponentState walk;
        // A catalogue component checked directly has no selection answers, so its own type word
        // stands in for them.
        read_word(catalogue_check::kTypeWord, walk.type_word);
        state.curRef = element;
        return check_catalogue_component(walk, bolting);
    }
    state.reportType = kSpecComponent;
    const auto empty_selector = [&state](const CheckReference& selector) {
        const KeptStack here;
        go_to(selector);
        // A selector is empty when the search for its first member fails. The header is cleared so
        // that the report introduces the selector.
        DFIND(kDbDirectionFromStart, 1);
        if (kernel_ok()) return;
        state.headerDone = false;
        state.curRef = selector;
        COERR(272, 320);
    };
    if (type == kSpecSelector) empty_selector(element);
    if (type == kSpecComponent) return check_specification_component(element, bolting);
    if (type != kCatalogueSpec && type != kSpecSelector) return;
    // Visits the elements below the specification or selector one by one until XTREE signals the
    // end. The large bound guards against a scan that does not finish.
    for (int32_t step = 0; step < 100000; ++step) {
        int32_t member_type = 0;
        int32_t status = 0;
        XTREE(member_type, status);
        if (status != 0 || !kernel_ok()) break;
        CheckReference member{};
        read_own(member);
        if (member_type == kSpecComponent) {
            check_specification_component(member, bolting);
            // XTREE is given no position, so the current element is put back on this member before
            // the scan goes on.
            go_to(member);
        } else if (member_type == kSpecSelector) {
            empty_selector(member);
        }
    }
}

}  // namespace krv
