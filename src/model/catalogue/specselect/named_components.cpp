// Components named rather than searched for: by an element identification,
// by the specification's name and a short code, and the answers of the
// element's present component read back up its specification.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/guarded_puts.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/sellib/specification_reads.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/specification_selection.h"
#include "model/catalogue/specselect/selection_elements.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/stack_guard.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace named_components {
namespace {

using namespace selection_names;

constexpr int32_t kNotAComponent = 30;
constexpr int32_t kShortCodeNotFound = 31;
constexpr int32_t kShortCodeTooLong = 32;
constexpr int32_t kNoTarget = 28;
constexpr int32_t kUnreachable = 80;
// Limits the specification's name and the short code together, and the limit itself passes: 45 and
// 5 characters are accepted, 46 and 5 are refused.
constexpr std::size_t kLongestName = 50;
// A chain of owners longer than this never reaches its specification.
constexpr int32_t kMostOwnerSteps = 1000;

// The failed action is what SELEC tests after each step to abandon the command. Number 0 means
// that the caller has already written its message, so none is added here.
void fail(int32_t number) {
    choose_record().action = kChoiceFailed;
    if (number != 0) ERROR(kSelectionModule, number, true);
}

// Gives 0 when the reference cannot be reached, with the kernel's error cleared. The guard keeps
// the caller's current element unaffected by the move.
int32_t type_of(std::span<const int32_t, 2> reference) {
    const DB_StackGuard kept;
    DGOTO(reference);
    if (db_last_error() != 0) {
        db_clear_error();
        return 0;
    }
    return current_element_type();
}

// A specification component goes into the element's target; anything else
// is refused.
void take_component(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> component) {
    if (type_of(component) != catalogue_names::kSpecComponent) {
        MRSREF(1, component);
        return fail(kNotAComponent);
    }
    bool ok = false;
    // A refused put marks the choice as failed without a message from here.
    BPUTF(choose_record().target, component, element, type, ok);
    if (!ok) choose_record().action = kChoiceFailed;
}

// Whether the search would take an answer of the table for the question:
// one of the qualifier, one without a qualifier for the first two
// connections, and any bore for a bore asked at no connection in particular.
bool has_answer(int32_t question, int32_t qualifier) {
    // An answer may be held as a number or as a text, so both forms are tried. The one-word buffer
    // is enough because the text itself is thrown away and just its presence counts.
    const auto held = [question](int32_t asked) {
        float value = 0.0F;
        if (SPFIND(question, asked, value)) return true;
        std::array<int32_t, 1> first{};
        int32_t length = 0;
        return SPFNDX(question, asked, first, length);
    };
    if (held(qualifier)) return true;
    if (qualifier < 3 && held(0)) return true;
    return question == kBore && qualifier == 0 && held(kSearchAppended);
}

}  // namespace
}  // namespace named_components

void SLSPCO(std::span<const int32_t, 2> element, int32_t type) {
    using namespace named_components;
    std::array<int32_t, 2> reference{};
    int32_t found_type = 0;
    int32_t status = 0;
    IDGTEV(reference, found_type, status);
    if (status != 0) {
        // The message for the identification is written here, hence fail gets 0.
        MOLMES(status);
        return fail(0);
    }
    take_component(element, type, reference);
}

// The component's name is the specification's name with the code joined straight on: name ABC and
// code 12 look up ABC12. The specification is read from the element's owner for a component, and
// from the element itself for the other types.
void SHORTC(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> code, int32_t length) {
    using namespace named_components;
    // Keeps the code within the words supplied: a negative length gives an empty code, and one
    // beyond the span is cut to it.
    code = code.first(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(code.size()))));
    ElementReference specification{};
    {
        const DB_StackGuard kept;
        const bool component = IPCOMP(type) > 0 || IHCOMP(type) > 0;
        const bool hanger = IHCOMP(type) > 0 || type == kHangerFurtherType;
        if (component) {
            DGOTO(element_reference(name_code("OWNER")));
            db_clear_error();
        }
        specification = element_reference(hanger ? kHangerSpecification : kPipingSpecification);
    }
    std::string name;
    MDDECO(specification, name);
    db_clear_error();
    if (name.size() + code.size() > kLongestName) {
        MRSNNM(1, code, static_cast<int32_t>(code.size()));
        return fail(kShortCodeTooLong);
    }
    for (const int32_t c : code) name.push_back(static_cast<char>(c));
    ElementReference component{};
    MDENCO(name, component);
    // A lookup can fail by an error or by giving a null reference, and either one counts as not
    // found.
    const bool found = db_last_error() == 0 && !is_null_reference(component);
    db_clear_error();
    if (!found) {
        MRSNCH(1, name, static_cast<int32_t>(name.size()));
        return fail(kShortCodeNotFound);
    }
    take_component(element, type, component);
}

// Climbs from the present component to its specification and turns each level passed into an
// answer, as though the user had typed it. Answers already in the table generally win, so the
// component is searched for again with what was newly given. Answers put in before a failed climb
// stay in the table.
void RESELQ(std::span<const int32_t, 2> element, int32_t /*type*/) {
    using namespace named_components;
    const ChooseRecord& record = choose_record();
    const DB_StackGuard kept;
    DGOTO(element);
    db_clear_error();
    // Must be read before the move to the present component, since it belongs to the element. With
    // the default 0, every numbered bore passes the test against it in the loop.
    const int32_t arrive = arrive_number(0);
    ElementReference present{};
    DGETF(record.target, present);
    if (db_last_error() != 0) {
        db_clear_error();
        MRSREF(1, element);
        MRSHSH(1, record.target);
        return fail(kNoTarget);
    }
    DGOTO(present);
    if (db_last_error() != 0 || is_null_reference(present)) {
        db_clear_error();
        MRSREF(1, element);
        return fail(kUnreachable);
    }
    for (int32_t steps = 0; steps < kMostOwnerSteps; ++steps) {
        // The answer sits on the lower element but its question and qualifier sit on the owner, so
        // the text and value have to be read before the climb and the question after it. The owner
        // then serves as the lower element of the next turn.
        AnswerText text{};
        specification::read_text(specification::kTextAnswer, text);
        const float answer = specification::read_real(specification::kAnswerValue);
        DGOTO(element_reference(name_code("OWNER")));
        if (db_last_error() != 0) break;
        const int32_t owner_type = current_element_type();
        const int32_t question = specification::read_integer(specification::kQuestion);
        const int32_t qualifier = specification::read_integer(specification::kQualifier);
        int32_t status = 0;
        if (question != 0) {
            if (has_answer(question, qualifier)) {
                // A bore at a numbered connection other than the arrive one is put in from the
                // present component even though an answer is held. With arrive 1, a bore for
                // connection 2 is put in again, while one for connection 1 keeps the answer
                // already there.
                if (question == kBore && qualifier != 0 && qualifier != arrive) {
                    float value = answer;
                    SPATT(question, value, qualifier, status);
                }
            } else if (text[0] > 0) {
                // Word 0 of the text is its length and the characters start at word 1. A length of
                // 0 means that the level is answered by its number instead.
                SPATX(question, std::span<const int32_t>(text).subspan(1), text[0], qualifier, status);
            } else {
                float value = answer;
                SPATT(question, value, qualifier, status);
            }
        }
        // Tested after the answer is handled, so the question on the specification itself is
        // included before the climb ends.
        if (owner_type == catalogue_names::kSpecification) return;
    }
    // Reached when an owner cannot be gone to or the step limit runs out.
    db_clear_error();
    MRSREF(1, element);
    fail(kUnreachable);
}

}  // namespace krv
