// The classification of the member the branch walk takes: whether it is a
// piping component, its generic type, and the handler the type chooses.
#include <array>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/handler_steps.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

using namespace std::string_view_literals;
namespace names = iso_names;

// These values are the answers of bend_class_of_key, and OBJECT passes them on to ELBEND, so they
// must keep their numbers.
constexpr int32_t kBendClass = 0;
constexpr int32_t kPulledBendClass = 1;
constexpr int32_t kElbowClass = 2;

constexpr std::array kElbowClassKeys{"ELBW"sv, "ETBW"sv, "EUBW"sv, "ELCP"sv, "ETCP"sv,
                                     "EBSC"sv, "ELSC"sv, "ETSC"sv, "ELSW"sv, "ETSW"sv};
constexpr std::array kBendClassKeys{"BEFL"sv, "BTFL"sv, "BUFL"sv, "MIFL"sv, "MTFL"sv, "MIBW"sv, "MTBW"sv};
constexpr std::array kPulledBendKeys{"MTPL"sv, "MIPL"sv};

// "L1FL" to "L9FL": the letter, a digit 1 to 9, then the two characters.
bool numbered_key(std::span<const int32_t, 4> key, std::span<const std::string_view> shapes) {
    // Each key word holds one character code, so the digit is compared as a character. The shape
    // leaves the digit out: "T3BW" fits "TBW", while "T0BW" fits nothing.
    if (key[1] < '1' || key[1] > '9') return false;
    for (std::string_view shape : shapes) {
        if (key[0] == shape[0] && key[2] == shape[1] && key[3] == shape[2]) return true;
    }
    return false;
}

constexpr std::array kNumberedBendShapes{"LFL"sv, "TFL"sv, "LBW"sv, "TBW"sv};
constexpr std::array kNumberedPulledShapes{"LPL"sv, "TPL"sv};

}  // namespace

// Reads the specification of the current element, so the component must be current. Without a
// specification the key is asked for with a null reference, and the generic type may then decide.
int32_t BNOREL(int32_t generic_type) {
    std::array<int32_t, 2> spec{};
    if (!read_reference(names::kSpecReference, spec)) spec = {};
    IsoHandlerKey raw{};
    return bend_class_of_key(base_symbol_key(spec, raw), generic_type);
}

int32_t bend_class_of_key(std::span<const int32_t, 4> key, int32_t generic_type) {
    // The full keys must be tested before the two-letter beginnings. "BUFL" is in the bend list
    // and gives 0, but it also begins with "BU" and would give 1 if the beginnings came first.
    if (key_in(key, kElbowClassKeys)) return kElbowClass;
    if (key_in(key, kBendClassKeys) || numbered_key(key, kNumberedBendShapes)) return kBendClass;
    if (key_begins(key, "BU") || key_begins(key, "PB") || key_begins(key, "TB")) return kPulledBendClass;
    if (key_in(key, kPulledBendKeys) || numbered_key(key, kNumberedPulledShapes)) return kPulledBendClass;
    // A key that fits no list falls back on the generic type: "L0FL" gives 0 for a bend and 2 for
    // anything else.
    return generic_type == names::kBend ? kBendClass : kElbowClass;
}

int32_t INSTTY(std::span<const int32_t, 4> key) {
    // Only these two full keys give class 1; another key beginning "ID" reaches the last line and
    // gives 2.
    if (key_is(key, "IDFL") || key_is(key, "IDPL")) return 1;
    if (key_begins(key, "II") || key_begins(key, "OP")) return 2;
    static constexpr std::array kValveLike{"CV"sv, "MV"sv, "HV"sv, "SV"sv, "RV"sv, "XV"sv, "CA"sv,
                                           "MA"sv, "HA"sv, "SA"sv, "RA"sv, "XA"sv, "IA"sv};
    static constexpr std::array kCentred{"IO"sv, "IR"sv};
    static constexpr std::array kThreeWay{"C3"sv, "M3"sv, "H3"sv, "S3"sv};
    static constexpr std::array kFourWay{"C4"sv, "M4"sv, "H4"sv, "S4"sv};
    const auto begins_one_of = [&](std::span<const std::string_view> prefixes) {
        for (std::string_view p : prefixes) {
            if (key_begins(key, p)) return true;
        }
        return false;
    };
    // No two-letter beginning stands in more than one group, so the groups may be tested in any
    // order. For example "CAFL" gives 3, "C3FL" gives 5 and "C4FL" gives 6.
    if (begins_one_of(kValveLike)) return 3;
    if (begins_one_of(kCentred)) return 4;
    if (key_begins(key, "DR")) return 3;
    if (begins_one_of(kThreeWay)) return 5;
    if (begins_one_of(kFourWay)) return 6;
    return 2;
}

bool OBJECT(int32_t element_type, int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin,
            IsoPoint leave, int32_t branch_word) {
    // An element that is not a piping component is reported by its reference and answered as
    // two-way, so the walk goes on to the next member.
    if (IPCOMP(element_type) <= 0) {
        MRSREF(1, current_reference());
        MSGERR(167);
        return false;
    }
    const int32_t type = GENTYP(element_type);
    IsoWalkWords& walk = iso_walk();
    // A failed read clears the word, otherwise the specification of an earlier component would
    // still stand in the shared walk words when this one is handled.
    if (!read_reference(names::kSecondSpec, walk.extraSpecA)) walk.extraSpecA = {};
    if (!read_reference(names::kThirdSpec, walk.extraSpecB)) walk.extraSpecB = {};
    const int32_t a = arrive_ppoint;
    const int32_t b = leave_ppoint;
    const int32_t w = branch_word;
    // The return value steers PBRAN2: true sends it to the saved legs, and it stops the walk if
    // there are none. Handlers that answer bool decide this for each component; for the others the
    // value is fixed here.
    if (type == names::kElbow || type == names::kBend) return ELBEND(a, b, arrive, origin, leave, w, BNOREL(type));
    if (type == names::kTee || type == names::kOlet) {
        std::array<int32_t, 2> spec{};
        if (!read_reference(names::kSpecReference, spec)) spec = {};
        IsoHandlerKey raw{};
        const IsoHandlerKey key = base_symbol_key(spec, raw);
        // ITEOL decides from the type and the symbol key together, so the generic type alone does
        // not settle the handler. Both ways end as multi-way.
        if (ITEOL(type, key) == 1) {
            TEE(a, b, arrive, origin, leave, w);
        } else {
            OLET(a, b, arrive, origin, leave, w, type);
        }
        return true;
    }
    if (type == names::kValve) {
        VALVE(a, b, arrive, origin, leave, w, element_type);
        return false;
    }
    if (type == names::kReducer) return REDUCE(a, b, arrive, origin, leave, w, type);
    if (type == names::kFlange || type == names::kBlindFlange || type == names::kLapJoint) {
        return FLANNG(a, b, arrive, leave, w, type);
    }
    if (type == names::kGasket) {
        GASKT(a, arrive, leave);
        return false;
    }
    if (type == names::kDuct || type == names::kCap || type == names::kCoupling || type == names::kUnion) {
        // The condition above admits four types only, so the last value, 127, is left for the
        // union. A new type added to that condition would get 127 too unless it is given its own
        // case here.
        const int32_t kind = type == names::kDuct ? 9999 : type == names::kCap ? 125 : type == names::kCoupling ? 126 : 127;
        SIMPLE(a, b, arrive, origin, leave, w, kind, type);
        return false;
    }
    if (type == names::kVent) {
        VENT(a, b, arrive, origin, leave, w, type);
        return false;
    }
    if (type == names::kFixedTube) {
        FTUB(a, b, arrive, origin, leave, w, type);
        return false;
    }
    if (type == names::kPartComponent || type == names::kShu) {
        return PCOMP(a, b, arrive, origin, leave, w, type == names::kPartComponent, type);
    }
    if (type == names::kClosure) {
        CLOSU(a, arrive, leave, w, element_type);
        return false;
    }
    if (type == names::kThreeWayValve) {
        VTWAY(a, b, arrive, origin, leave, w);
        return true;
    }
    if (type == names::kFourWayValve) {
        VFWAY(a, b, arrive, origin, leave, w);
        return true;
    }
    if (type == names::kTrap) {
        TRAP(a, b, arrive, origin, leave, w, element_type);
        return false;
    }
    if (type == names::kFilter) return FILTER(a, b, arrive, origin, leave, w, type);
    if (type == names::kWeld) {
        // The word is cleared before WELDS runs, so the handler sees 0 for a weld that is a member
        // of the branch.
        iso_walk().impliedWeld = 0;
        WELDS(a, arrive, leave);
        return false;
    }
    if (type == names::kInstrument) return INSTRU(a, b, arrive, origin, leave, w, type);
    if (type == names::kAttachment) {
        ATTAC(origin, element_type);
        return false;
    }
    if (type == names::kCross) {
        CROSSS(a, b, arrive, origin, leave, w);
        return true;
    }
    // A piping component whose generic type has no case above calls no handler and counts as
    // two-way.
    return false;
}

}  // namespace krv
