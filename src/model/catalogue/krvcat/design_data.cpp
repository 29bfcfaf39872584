// The design data that stand in for a design element when catalogue
// components are shown or tested on their own: bores, a specification and
// the component selected from it, the design radius, angle and height, and
// the design-parameter triples.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "graphics/drawlist/draw_list.h"
#include "language/expressions/compile_state.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/krvcat/catalogue_messages.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_start.h"
#include "model/catalogue/krvcat/identified_element.h"
#include "model/catalogue/specification_search.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Keeps one static record that USDAT changes step by step and DCTINI sets to its starting state.
// Setting a specification or a bore runs the selection again, which goes through SELIPA to a
// component, on to its catalogue reference and back with the parameters found there. The design
// parameters lie apart, as kind, number and value triples in a database element; find_triple is
// the one way to look them up. Their kind and number are set by earlier steps, and the steps that
// store or delete a value use whatever was set last.
constexpr int32_t kBadDesignNumber = 13;
constexpr int32_t kNotPipingSpec = 216;
constexpr int32_t kBadDesignAngle = 33;
constexpr int32_t kAngleModule = 61;
constexpr int32_t kWordsPerTriple = 3;
constexpr int32_t kHighestNumber = 100;
// Marks the first bore as not given. It is compared exactly, so reset must store this same
// constant.
constexpr float kUnsetBore = -100000.0F;
constexpr int32_t kPurposeMember = name_code("TEXT");
constexpr int32_t kPurposeText = name_code("STEX");
constexpr std::string_view kExpectedPurpose = "PIPI";
constexpr int32_t kPurposeCharacters = 256;

// The element of the triples, made on first need in the area of its own.
bool has_list(const DesignDataRecord& record) {
    // A stored element number is not enough: if the element is no longer there, the list counts as
    // missing and make_list creates another.
    return record.list_element != 0 && HQEXST(record.list_element);
}

void make_list(DesignDataRecord& record) {
    if (has_list(record)) return;
    // The area is made once and kept, so a replacement list goes into the same area.
    if (record.area == 0) {
        HCRTAR(" ", record.area);
        if (record.area != 0) HTAGAR(record.area, "Design general");
    }
    record.list_element = 0;
    // A new element has no words, so the count has to start again with it. If no area could be
    // made, the list stays missing and callers must test has_list again.
    record.triple_count = 0;
    if (record.area != 0) HCRTEL(record.area, 0, 0, record.list_element);
}

int32_t triple_words(const DesignDataRecord& record) {
    return has_list(record) ? HQLNIR(record.list_element) : 0;
}

// The word of the triple of the kind and number, or 0.
int32_t find_triple(const DesignDataRecord& record, int32_t kind, int32_t number) {
    for (int32_t i = 0; i < record.triple_count; ++i) {
        // Words are numbered from 1: triple 0 starts at word 1 and triple 1 at word 4, with its
        // value in word 6. This also leaves 0 free to mean not found.
        const int32_t at = kWordsPerTriple * i + 1;
        // Stops before reading beyond the element if the count promises more triples than it
        // holds.
        if (at + 2 > triple_words(record)) break;
        if (HGETI1(record.list_element, at) == kind && HGETI1(record.list_element, at + 1) == number) return at;
    }
    return 0;
}

void clear_specification(DesignDataRecord& record) {
    record.specification = {};
    // With the flag down select_parameters returns at once, so a change of bore alone selects
    // nothing.
    record.specification_set = false;
}

void select_parameters(DesignDataRecord& record, float bore) {
    if (!record.specification_set) return;
    std::array<float, kSelectedParameters> params{};
    int32_t count = 0;
    int32_t status = 0;
    // SELIPA takes the bore by reference, and here it gets this function's own copy, so the
    // record's bores can't change. The local array likewise keeps the earlier selection whole when
    // the status is not 0.
    SELIPA(record.specification, record.further_value, bore, params, count, status);
    if (status != 0) return;
    record.selected = params;
    record.selected_count = count;
}

// The bore the selection uses: the first bore once one is given.
float selection_bore(const DesignDataRecord& record) {
    return record.first_bore != kUnsetBore ? record.first_bore : record.second_bore;
}

// The purpose text of the specification's first TEXT member: its first four
// letters say what the specification is for.
bool piping_specification(std::span<const int32_t, 2> element, int32_t type) {
    if (type != catalogue_names::kSpecification) return false;
    int32_t saved = 0;
    // The current element is saved before the search moves it and restored on every path below.
    // Errors are cleared first so that the tests see only those raised here, and cleared again so
    // that none reaches the caller.
    DSAVE(saved);
    db_clear_error();
    DGOTO(element);
    bool piping = false;
    if (db_last_error() == 0) {
        DFINDI(kDbDirectionFromStart, kDbSettingHardType, kPurposeMember, kPurposeMember);
        if (db_last_error() == 0) {
            std::array<int32_t, kPurposeCharacters> text{};
            int32_t length = kPurposeCharacters;
            DGETA(kPurposeText, text, length);
            // The text comes as one character per word. Case is ignored, so "Piping" passes, while
            // a text of three letters fails on length before any comparison.
            if (db_last_error() == 0 && length >= static_cast<int32_t>(kExpectedPurpose.size())) {
                piping = std::equal(kExpectedPurpose.begin(), kExpectedPurpose.end(), text.begin(),
                                    [](char want, int32_t got) { return std::toupper(got) == want; });
            }
        }
    }
    db_clear_error();
    DRESTO(saved);
    db_clear_error();
    return piping;
}

void set_specification(DesignDataRecord& record) {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    if (!catalogue_identification::identified_element(element, type)) {
        clear_specification(record);
        return LABORT();
    }
    // A zero reference is a valid way to unset the specification and raises no refusal, unlike an
    // element of the wrong kind.
    if (element[0] == 0 && element[1] == 0) return clear_specification(record);
    if (!piping_specification(element, type)) {
        clear_specification(record);
        return refuse_command(catalogue_messages::kModule, kNotPipingSpec);
    }
    record.specification = element;
    // The flag must be up before select_parameters runs, or it would return without selecting.
    record.specification_set = true;
    select_parameters(record, selection_bore(record));
}

void reset(DesignDataRecord& record) {
    record.first_bore = kUnsetBore;
    record.second_bore = 150.0F;
    record.radius = 225.0F;
    record.height = 100.0F;
    record.further_value = 0.0F;
    // Angles are held in hundredths of a degree, so this is 90 degrees.
    record.angle = 9000.0F;
    record.triple_count = 0;
    // Empties the element but keeps it for reuse; its length and triple_count must go to zero
    // together.
    if (has_list(record)) HLENIR(record.list_element, 0);
    clear_specification(record);
}

void set_number(DesignDataRecord& record) {
    const int32_t n = TKVALI();
    if (n < 1 || n > kHighestNumber) {
        MRSINT(1, n);
        // A refused number leaves the earlier one in force.
        return refuse_command(catalogue_messages::kModule, kBadDesignNumber);
    }
    record.number = n;
}

void set_value(DesignDataRecord& record) {
    make_list(record);
    if (!has_list(record)) return;
    int32_t at = find_triple(record, record.kind, record.number);
    if (at == 0) {
        // A new triple goes right after the last one: with 2 triples stored it takes words 7 to 9.
        // The count rises only once all three words are written.
        at = kWordsPerTriple * record.triple_count + 1;
        HPUTI1(record.list_element, at, record.kind);
        HPUTI1(record.list_element, at + 1, record.number);
        HPUTR1(record.list_element, at + 2, 0.0F);
        ++record.triple_count;
    }
    // Reached for new and existing triples alike, so setting the same kind and number twice
    // replaces the value and adds no duplicate.
    HPUTR1(record.list_element, at + 2, TKVALR());
}

void delete_triple(DesignDataRecord& record) {
    const int32_t n = record.number;
    const int32_t at = record.triple_count == 0 ? 0 : find_triple(record, record.kind, n);
    if (at == 0) {
        MRSINT(1, n);
        return refuse_command(catalogue_messages::kModule, kBadDesignNumber);
    }
    // Triples are found by position, so all three words must leave the element along with the drop
    // in the count.
    HEXTIR(record.list_element, at, -kWordsPerTriple);
    --record.triple_count;
}

}  // namespace

DesignDataRecord& design_data() {
    static DesignDataRecord record;
    return record;
}

void DCTINI() {
    DesignDataRecord& record = design_data();
    // Covers only what step 19 also resets; the selected count, kind and number are cleared here
    // and survive a step 19.
    reset(record);
    record.selected_count = 0;
    record.kind = 0;
    record.number = 0;
    empty_formula_store();
    draw_list_record().catalogue_drawn = {};
}

void USDAT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/USDAT");
    DesignDataRecord& record = design_data();
    float value = 0.0F;
    switch (step) {
        case 1: set_specification(record); break;
        case 2:
            record.first_bore = TKVALR();
            select_parameters(record, record.first_bore);
            break;
        case 3:
            // When no value can be had, the old bore and selection stay.
            if (!EXGERU(name_code("BORE"), value)) return;
            record.second_bore = value;
            select_parameters(record, record.second_bore);
            break;
        case 4: {
            const float angle = TKVALR();
            // Written as a negated test so that a NaN is refused too; -180 and 180 themselves are
            // accepted.
            if (!(std::fabs(angle) <= 180.0F)) return refuse_command(kAngleModule, kBadDesignAngle);
            record.angle = angle * 100.0F;
            break;
        }
        case 5:
            if (EXGERU(name_code("DIST"), value)) record.height = value;
            break;
        case 6:
            if (EXGERU(name_code("DIST"), value)) record.radius = value;
            break;
        case 7: record.further_value = TKVALR(); break;
        case 8:
            // Same kind as step 11, but the list is also made ready here; otherwise set_value
            // makes it when first needed.
            record.kind = catalogue_names::kParam;
            make_list(record);
            break;
        case 9: record.kind = catalogue_names::kDesignParam; break;
        case 10: record.kind = catalogue_names::kIparam; break;
        case 11: record.kind = catalogue_names::kParam; break;
        case 12:
            // The outcome depends on the kind set before: after step 11 this gives kAparam, after
            // step 9 kDesignAparam. Step 13 chooses in the same way.
            record.kind =
                record.kind == catalogue_names::kParam ? catalogue_names::kAparam : catalogue_names::kDesignAparam;
            break;
        case 13:
            record.kind =
                record.kind == catalogue_names::kParam ? catalogue_names::kOparam : catalogue_names::kDesignOparam;
            break;
        case 14: set_number(record); break;
        case 15: set_value(record); break;
        case 19: reset(record); break;
        case 20: delete_triple(record); break;
        default: break;
    }
}

void SELIPA(std::span<const int32_t, 2> spec, float value, float& bore, std::span<float> params, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("krvcat/SELIPA");
    std::array<int32_t, 2> component{};
    SELIPC(spec, value, bore, component, status);
    // Leaves before the current element is saved, so there is nothing to restore; params and count
    // keep the caller's values.
    if (status != 0) return;
    int32_t saved = 0;
    DSAVE(saved);
    db_clear_error();
    DGOTO(component);
    std::array<int32_t, 2> catalogue{};
    // Each move depends on the one before: component, then its catalogue reference, then the
    // element referred to. The first error skips the rest and becomes the status.
    if (db_last_error() == 0) DGETF(catalogue_names::kCatalogueReference, catalogue);
    if (db_last_error() == 0) DGOTO(catalogue);
    status = db_last_error();
    if (status == 0) {
        // Limits the read to the room in params, even when the caller passes a span shorter than
        // kSelectedParameters.
        int32_t n = std::min<int32_t>(kSelectedParameters, static_cast<int32_t>(params.size()));
        DGETRA(catalogue_names::kParam, params.first(static_cast<std::size_t>(n)), n);
        // Status is already fixed at 0 here, so a failed parameter read counts as a successful
        // selection with no parameters.
        count = db_last_error() == 0 ? n : 0;
    }
    db_clear_error();
    DRESTO(saved);
    db_clear_error();
}

}  // namespace krv
