// Q MASS: the area, volume, centre of gravity and inertia of the current
// element, measured on its geometry in its own frame or in another
// element's, in the project's distance unit.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/access/mass_computation.h"
#include "database/access/masprp/mass_build_scopes.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/elements/entry_codes.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_forms_composite.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_forms_transforms.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/values/mathlib_transforms.h"
#include "language/macro/macro_variables.h"
#include "model/catalogue/unit_settings.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "query/query_actions.h"
#include "query/query_frame.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

constexpr int32_t kMassModule = 62;
constexpr int32_t kNoMassMessage = 340;
constexpr int32_t kSectionType = name_code("SCTN");
// The other type built about a neutral axis, whose centre goes back too.
constexpr int32_t kGenericSectionType = name_code("GENS");
// The types whose holes are merged into the solid for the gross form.
constexpr std::array<int32_t, 3> kMergedHoleTypes{kSectionType, kGenericSectionType, name_code("PANE")};
// The fitting class is measured as built, but for the copied fittings.
constexpr int32_t kPlacedFittingType = name_code("COFI");
constexpr int32_t kHolesKept = 0;
constexpr int32_t kHolesMerged = 2;
constexpr float kSmallestVolume = 0.001F;
constexpr float kFineTolerance = 0.25F;
constexpr float kCoarseTolerance = 10.0F;
constexpr std::array<float, 12> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

// The mass query's settings, for the session.
struct MassQuery {
    std::array<int32_t, 2> frame{};
    float tolerance = kFineTolerance;
    bool geometry = true;
};

MassQuery& mass_query() {
    static MassQuery record;
    return record;
}

struct MassResults {
    float area = 0.0F;
    float volume = 0.0F;
    std::array<float, 3> centre{};
    std::array<float, 9> matrix{};
};

// What the measurement creates in the library, removed whatever the
// outcome: the built item with its tree, the rest object by object, since
// the built item's members are in the combinations too.
class LibraryObjects {
public:
    LibraryObjects() = default;
    LibraryObjects(const LibraryObjects&) = delete;
    LibraryObjects& operator=(const LibraryObjects&) = delete;
    ~LibraryObjects() {
        for (auto object = created_.rbegin(); object != created_.rend(); ++object) GMROBJ(*object);
        if (built_ != 0) GMRTRE(built_);
    }
    void built(int32_t item) { built_ = item; }
    int32_t add(int32_t object) {
        if (object != 0) created_.push_back(object);
        return object;
    }

private:
    int32_t built_ = 0;
    std::vector<int32_t> created_;
};

// The item in a new combination with the placement; 0 when it cannot be
// added.
int32_t placed_in_combination(LibraryObjects& objects, int32_t item, std::span<const float, 12> placement) {
    const int32_t transform = GMCTRA();
    GMTS12(transform, placement);
    const int32_t combination = objects.add(GMCCOM(entry_codes::kComplex));
    if (transform != 0 && combination != 0 && GMAMEM(item, transform, combination) != 0) return combination;
    // A member's transform goes with its combination; one not taken in is
    // removed on its own.
    objects.add(transform);
    return 0;
}

// The first member of the item that is a primitive, 0 when none is.
int32_t first_primitive(LibraryObjects& objects, int32_t item) {
    const int32_t iterator = objects.add(GMCITR(item));
    if (iterator == 0) return 0;
    int32_t level = 0;
    while (GMINXT(iterator, level)) {
        const int32_t member = GMIITM(iterator);
        int32_t kind = 0;
        std::array<float, 10> values{};
        GMQITM(member, kind, values);
        if (member != 0 && ovx_kind_is_primitive(kind)) return member;
    }
    return 0;
}

// Status 0 with the results, or 1 for an element without mass properties.
int32_t QMASS2(std::span<const int32_t, 2> frame, bool geometry, float tolerance, MassResults& results) {
    const RoutineTrace<kActionsFlag> trace("queryact/QMASS2");
    results = {};
    const MassKernelKeeper kept;
    const std::array<int32_t, 2> own = current_reference();
    const int32_t type = current_element_type();
    if (mass_free_type(type)) return 1;

    std::array<float, 12> offset = kIdentity;
    if (type == kSectionType) {
        if (element_access::section_length() == 0.0F) return 0;
        const std::array<float, 3> shift = mass_section_offset();
        std::copy(shift.begin(), shift.end(), offset.begin() + 9);
    }

    LibraryObjects objects;
    int32_t item = 0;
    std::array<float, 12> built_transform{};
    {
        const MassTolerances tolerances(tolerance);
        const bool merged = !geometry && std::find(kMergedHoleTypes.begin(), kMergedHoleTypes.end(), type) !=
                                             kMergedHoleTypes.end();
        const MassBuildScope scope(0, merged ? kHolesMerged : kHolesKept);
        GTGEOM(item, built_transform);
    }
    if (item == 0) return 1;
    objects.built(item);
    if (GMVITM(item) <= 0) return 0;

    if (INCOMP(type) > 0) {
        const int32_t primitive = first_primitive(objects, item);
        if (primitive != 0) {
            std::array<float, 12> in_owner{};
            GETRAM(in_owner);
            item = placed_in_combination(objects, primitive, in_owner);
            if (item == 0) return 1;
        }
    }

    const bool own_frame = is_null_reference(frame) || EQREF(frame, own);
    int32_t measured = item;
    if (!own_frame) {
        std::array<float, 12> between{};
        int32_t status = 0;
        CSTRAM(between, frame, own, status);
        if (status != 0) return 1;
        std::array<float, 12> placement{};
        CONCAT(placement, between, offset);
        measured = placed_in_combination(objects, item, placement);
    } else if (IFCOMP(type) <= 0 || type == kPlacedFittingType) {
        measured = placed_in_combination(objects, item, built_transform);
    }
    if (measured == 0) return 1;

    GMQMAS(measured, results.volume, results.area, results.centre, results.matrix);
    if (own_frame) {
        // The tensor was measured about the solid's own origin: it is taken
        // to the centre found there, before the centre moves to the
        // element's origin, or a shifted section would show a negative
        // moment.
        mass_inertia_to_centre(results.centre, results.matrix);
        if (std::fabs(results.volume) > kSmallestVolume && (type == kSectionType || type == kGenericSectionType)) {
            const std::array<float, 3> centre = results.centre;
            TRAVEC(results.centre, offset, centre);
        }
    }
    return 0;
}

// The results in the project's distance unit, and the unit's message.
int32_t in_distance_unit(MassResults& results) {
    const int32_t unit = QDISUN();
    if (unit != kUnitInches && unit != kUnitFeetInches && unit != kUnitFeetInchesAlias) return 264;
    const auto scale = [&](float area, float volume, float length) {
        results.area /= area;
        results.volume /= volume;
        for (float& value : results.matrix) value /= area;
        for (float& value : results.centre) value /= length;
    };
    scale(645.16F, 25.4F * 25.4F * 25.4F, 25.4F);
    if (unit == kUnitInches) return 265;
    scale(144.0F, 1728.0F, 12.0F);
    return 266;
}

void append_real(float value) { QADRM(value, UQPREC(kUnitMillimetres, 2)); }

// The value, the unit and blanks up to the next column step of two.
void append_in_column(float value, int32_t heading, int32_t unit_message) {
    append_real(value);
    if (heading != 0) QADMSG(heading, kMassModule);
    QADMSG(unit_message, kMassModule);
    int32_t column = 0;
    QADSPC(2, QUNQPS(), column);
}

void print_results(const MassResults& results, int32_t unit_message, std::span<const int32_t, 2> frame) {
    QADMSG(259, kMassModule);
    append_real(results.area);
    QADMSG(267, kMassModule);
    QADMSG(unit_message, kMassModule);
    QADNL();
    QADMSG(260, kMassModule);
    append_real(results.volume);
    QADMSG(268, kMassModule);
    QADMSG(unit_message, kMassModule);
    QADNL();
    QADMSG(261, kMassModule);
    for (const float value : results.centre) append_in_column(value, 0, unit_message);
    QADNL();
    for (std::size_t row = 0; row < 3; ++row) {
        if (row == 0) {
            QADMSG(262, kMassModule);
        } else {
            int32_t column = 0;
            QADSPC(15, QUNQPS(), column);
        }
        for (std::size_t k = 0; k < 3; ++k) append_in_column(results.matrix[row * 3 + k], 267, unit_message);
        QADNL();
    }
    if (!is_null_reference(frame)) {
        QADMSG(436, kMassModule);
        QADRFF(frame, 2, 1);
        QADNL();
    }
}

// The longest name the scanner identifies a variable by, with its marks.
constexpr std::size_t kVariableRecord = 3 + 80;
constexpr int32_t kIndexed = 2;
constexpr int32_t kVariableModule = 46;

// Element i of the variable named next on the command: the numbers joined.
bool set_element(std::vector<int32_t> variable, int32_t index, std::span<const float> numbers) {
    std::string joined;
    for (const float number : numbers) {
        std::array<char, 32> text{};
        const int32_t written = SYFMTF(number, 2, "M", text);
        if (!joined.empty()) joined += ' ';
        std::string piece(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(written, 0, 32)));
        piece.erase(0, piece.find_first_not_of(' '));
        joined += piece;
    }
    std::vector<int32_t> counted{static_cast<int32_t>(joined.size())};
    counted.insert(counted.end(), joined.begin(), joined.end());
    variable[0] = kIndexed;
    variable[1] = index;
    int32_t status = 0;
    ZEKSNV(variable, counted, status);
    if (status == 0) return true;
    constexpr std::array<int32_t, 6> kByStatus{40, 28, 42, 46, 43, 44};
    if (status >= 1 && status <= 6) {
        MRSNNR(1, std::span<const int32_t>(variable).subspan(2));
        QUERR(2, kByStatus[static_cast<std::size_t>(status - 1)], kVariableModule);
    } else {
        QUERR(2, 0, kVariableModule);
    }
    return false;
}

void store_results(const MassResults& results) {
    std::vector<int32_t> variable(kVariableRecord, 0);
    variable.resize(static_cast<std::size_t>(std::clamp(TKVARI(variable), 0, static_cast<int32_t>(kVariableRecord))));
    if (variable.size() < 3) return;
    if (!set_element(variable, 1, std::span(&results.area, 1))) return;
    if (!set_element(variable, 2, std::span(&results.volume, 1))) return;
    if (!set_element(variable, 3, results.centre)) return;
    set_element(variable, 4, results.matrix);
}

void measure_and_print() {
    const MassQuery& q = mass_query();
    MassResults results;
    if (QMASS2(q.frame, q.geometry, q.tolerance, results) != 0) {
        QUERR(2, kNoMassMessage, kMassModule);
        return;
    }
    const int32_t unit_message = in_distance_unit(results);
    int32_t mode = 0;
    QUXMOD(mode);
    if (mode == 1) {
        print_results(results, unit_message, q.frame);
    } else {
        store_results(results);
    }
}

}  // namespace

void QMASS(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QMASS");
    MassQuery& q = mass_query();
    switch (step) {
        case 1:
        case 2:
        case 5:
            q.geometry = step == 1;
            q.tolerance = step == 5 ? kCoarseTolerance : kFineTolerance;
            q.frame = {};
            break;
        case 3: {
            int32_t type = 0;
            int32_t status = 0;
            IDGTEV(q.frame, type, status);
            if (status != 0) {
                q.frame = {};
                MOLMES(status);
            }
            break;
        }
        case 4: measure_and_print(); break;
        default: break;
    }
}

}  // namespace krv
