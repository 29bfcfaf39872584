// The answers that the element itself implies: its type, where it connects,
// its own values and those of its branch.
#include <array>
#include <cmath>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/specification_selection.h"
#include "model/catalogue/specselect/selection_elements.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/stack_guard.h"

namespace krv {
namespace element_answers {
namespace {

using namespace selection_names;

constexpr int32_t kHeadBore = name_code("HBOR");
constexpr int32_t kTailBore = name_code("TBOR");
constexpr int32_t kHeadConnection = name_code("HCON");
constexpr int32_t kTailConnection = name_code("TCON");
// A kElementValue2 within this distance of zero counts as not given, so component_answers presets
// nothing for it.
constexpr float kSmallestLength = 1e-7F;

constexpr std::array<int32_t, 3> kAnyWord = {'A', 'N', 'Y'};

// The answers the element implies are preset: a search that does not use
// one says nothing of it, so a full table is the only failure and the
// search reports it.
void add_value(int32_t attribute, float value, int32_t qualifier) {
    int32_t status = 0;
    SPATT(attribute, value, qualifier, status);
}

void add_text(int32_t attribute, std::span<const int32_t> text, int32_t qualifier) {
    int32_t status = 0;
    SPATX(attribute, text, static_cast<int32_t>(text.size()), qualifier, status);
}

void add_connection(int32_t connection, int32_t qualifier) {
    add_text(kConnection, code_letters(connection), qualifier);
}

bool is_tube_target(int32_t target) { return target == kTubeReference || target == kHeadTubeReference; }
bool is_rod_target(int32_t target) { return target == kRodReference || target == kHeadRodReference; }

// The reads are of the current element, so for a component the caller must have moved off it
// first, as component_answers does. An attribute that is absent adds no answer.
void add_branch_values() {
    if (const auto value = element_real(kBranchValue1)) add_value(kBranchValue1, *value, 0);
    if (const auto value = element_real(kBranchValue2)) add_value(kBranchValue2, *value, 0);
}

// The specification read from the element becomes the start of the search, and the head values go
// in under connection 1. A missing head bore is still answered, as 0.0, while a missing head
// connection adds nothing.
void add_head(int32_t specification) {
    ChooseRecord& record = choose_record();
    record.start = element_reference(specification);
    add_value(kBore, element_real(kHeadBore).value_or(0.0F), 1);
    if (const auto connection = element_word(kHeadConnection)) add_connection(*connection, 1);
}

void component_answers(bool piping) {
    ChooseRecord& record = choose_record();
    {
        // The specification and branch values are read after CRETUR has moved away from the
        // component. The guard ends with this block, so the reads further down are of the
        // component again. If CRETUR fails, start keeps its earlier value and no branch value is
        // added.
        const DB_StackGuard kept;
        int32_t status = 0;
        CRETUR(status);
        db_clear_error();
        if (status == 0) {
            record.start = element_reference(piping ? kPipingSpecification : kHangerSpecification);
            if (piping) add_branch_values();
        }
    }
    record.second_start = record.start;
    if (const auto value = element_real(kElementValue1)) add_value(kElementValue1, *value, 0);
    // The word's own value is not used: having the attribute at all is what gives the answer ANY.
    if (element_word(kYesNo)) add_text(kYesNo, kAnyWord, 0);
    if (const auto value = element_real(kElementValue2); value && std::fabs(*value) > kSmallestLength) {
        add_value(kElementValue2, *value, 0);
    }
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    // One bore and connection serve both ends, answered first under the arrive number and then
    // under the leave number. An element without those attributes uses 1 and 2.
    GEBOCO(bore, connection, status);
    const int32_t arrive = arrive_number(1);
    const int32_t leave = leave_number(2);
    add_value(kBore, bore, arrive);
    add_connection(connection, arrive);
    add_value(kBore, bore, leave);
    add_connection(connection, leave);
}

// The bore and connection of the current element's p-point.
int32_t ppoint_of(int32_t number, float& bore, int32_t& connection) {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    int32_t status = 0;
    PPOINT(number, position, direction, bore, connection, 0, status);
    db_clear_error();
    return status;
}

}  // namespace
}  // namespace element_answers

// The type answer follows the second target, so a tube or rod is asked for as TUBE or ROD and not
// by the element's default type. A type that is neither a component nor kPipingFurtherType falls
// through to the hanger head. SPUSER runs after the implied answers are in the table.
void SLDEFQ(std::span<const int32_t, 2> /*element*/, int32_t type) {
    using namespace element_answers;
    const ChooseRecord& record = choose_record();
    if (is_tube_target(record.second_target)) {
        add_text(kElementType, kTubeWord, 0);
    } else if (is_rod_target(record.second_target)) {
        add_text(kElementType, kRodWord, 0);
    } else {
        add_text(kElementType, code_letters(element_word(kDefaultType).value_or(0)), 0);
    }
    const bool piping = IPCOMP(type) > 0;
    if (piping || IHCOMP(type) > 0) {
        component_answers(piping);
    } else if (type == kPipingFurtherType) {
        add_head(kPipingSpecification);
        add_branch_values();
    } else {
        add_head(kHangerSpecification);
    }
    SPUSER();
}

void GEBOCO(float& bore, int32_t& connection, int32_t& status) {
    using namespace element_answers;
    bore = 0.0F;
    connection = kDefaultConnection;
    status = 0;
    const int32_t target = choose_record().target;
    // For these two targets the element's own leave p-point answers, and no neighbour is looked
    // at.
    if (target == kTubeReference || target == kRodReference) {
        status = ppoint_of(leave_number(2), bore, connection);
        return;
    }
    const DB_StackGuard kept;
    // The direction is taken before the loop, because CFIND changes the current element.
    const bool forward = IDQFOR();
    while (CFIND(IDQPRV())) {
        db_clear_error();
        // A neighbour with no component chosen has no p-points to match, so the walk goes on past
        // it.
        if (is_null_reference(element_reference(kSpecReference))) continue;
        // The p-point number is read from the neighbour, which is current now: its leave when
        // going forward, its arrive when going backward. A neighbour without the attribute uses 2
        // or 1.
        status = ppoint_of(forward ? leave_number(2) : arrive_number(1), bore, connection);
        return;
    }
    db_clear_error();
    // CFIND leaves the owner current when the element is the first.
    bore = element_real(forward ? kHeadBore : kTailBore).value_or(0.0F);
    connection = element_word(forward ? kHeadConnection : kTailConnection).value_or(kDefaultConnection);
}

}  // namespace krv
