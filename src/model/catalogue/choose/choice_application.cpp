// Applying a chosen component to the current element: its target
// attribute, the answers copied into the element's own attributes, the flip
// of a component met at its other end, the connection, and the tube or rod
// that follows it.
#include <array>
#include <cmath>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/choice_levels.h"
#include "model/catalogue/choose/spec_members.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/component_choice.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/specification_selection.h"
#include "model/modelling/connect/connection_commands.h"
#include "model/modelling/orient/orientation.h"
#include "module/current_element.h"
#include "runtime/messages/message_routines.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

using namespace choice;

using namespace specification;

// The element keeps its own value of an answer that the component allows.
constexpr int32_t kKeepValues = name_code("KEEPV");
// The element is connected already (no connection is attempted).
constexpr int32_t kConnected = name_code("CONNF");
constexpr int32_t kOrientation = name_code("ORI");
// Bounds the climb through owners in CHOATT, so a chain that keeps yielding selectors still ends.
constexpr int32_t kMostOwnerSteps = 1000;


// Only the lowest bit counts as the truth value. An attribute that cannot be read gives false, the
// same as a stored false, and the error is cleared so that the next test of db_last_error sees its
// own call.
bool read_logical(int32_t attribute) {
    int32_t value = 0;
    DGETL(attribute, value);
    const bool read = db_last_error() == 0;
    db_clear_error();
    return read && (value & 1) != 0;
}

// The element's own real value of the attribute; false when it has none.
bool own_real(int32_t attribute, float& value) {
    DGETR(attribute, value);
    const bool read = db_last_error() == 0;
    db_clear_error();
    return read;
}

// Tries an integer read first and a real read second; either one succeeding counts as having the
// attribute. The value itself is dropped.
bool has_attribute(int32_t attribute) {
    int32_t value = 0;
    DGETI(attribute, value);
    const int32_t error = db_last_error();
    db_clear_error();
    if (error == 0) return true;
    float real = 0.0F;
    return own_real(attribute, real);
}

// Writes to the element only for the three element values, the yes/no question and the word
// question. Any other question, a bore for instance, falls through and changes nothing.
void write_answer(int32_t question, float value, int32_t word, const ElementRef& element, int32_t type) {
    bool ok = false;
    if (question == selection_names::kElementValue1 || question == selection_names::kElementValue2 || question == selection_names::kElementValue3) {
        float own = 0.0F;
        // The read into own is just a probe: an element that has no such real attribute is left
        // alone.
        if (own_real(question, own)) BPUTR(question, value, element, type, ok);
        return;
    }
    if (question == kYesNo) {
        const bool yes = word == kTrueWord || word == kOwnTrueWord;
        const bool no = word == kFalseWord || word == kOwnFalseWord;
        // A word that is none of the four true or false words writes nothing, so an unclear answer
        // does not become a false.
        if ((yes || no) && has_attribute(question)) BPUTL(question, yes ? 1 : 0, element, type, ok);
        return;
    }
    if (question == selection_names::kWord && has_attribute(question)) BPUTW(question, word, element, type, ok);
}

// Turns the element's third orientation angle half round, within
// (-180, 180].
void turn_half_round(const ElementRef& element, int32_t type) {
    std::array<float, 3> angles{};
    int32_t count = 3;
    DGETRA(kOrientation, angles, count);
    const bool read = db_last_error() == 0 && count == 3;
    db_clear_error();
    if (!read) return;
    // Subtracting first means only the lower bound needs correcting: 90 becomes -90, -30 becomes
    // -210 and then 150, and 0 becomes -180 and then 180, because the test includes -180 itself.
    angles[2] -= 180.0F;
    if (angles[2] <= -180.0F) angles[2] += 360.0F;
    bool ok = false;
    BPUTRA(kOrientation, angles, 3, element, type, ok);
}

// The bore at the element's arrive end when going forward, at its leave end otherwise. It works on
// the current element, and the bore starts at 0 in case the call does not set it.
float own_end_bore(bool forward) {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    if (forward) {
        PARRIV(position, direction, bore, connection, number, found);
    } else {
        PLEAVE(position, direction, bore, connection, number, found);
    }
    db_clear_error();
    return bore;
}

// Mode 0 asks for no connection, and an element already marked as connected is left as it is.
// CONDOR runs only once CONECT has succeeded.
void connect(int32_t mode) {
    if (mode == 0 || read_logical(kConnected)) return;
    // Mode 2 (the connect option) connects without the fit test of
    // connection types and bores.
    connection_record().force = mode == 2;
    bool failed = false;
    CONECT(failed);
    if (!failed) CONDOR(failed);
}

// The letters of a connection word, at most four, one a word.
int32_t connection_letters(int32_t connection, std::array<int32_t, 5>& letters) {
    UTHSWD(connection, letters);
    // Counting stops at the first blank or after four letters: 'A', 'B', ' ' gives 2. The fifth
    // place of the array is not counted.
    int32_t count = 0;
    while (count < 4 && letters[static_cast<std::size_t>(count)] != ' ') ++count;
    return count;
}

// The tube or rod after the component, searched from the choice's start.
void choose_follow_on(const ElementRef& element, int32_t type) {
    // Builds a fresh set of answers from the element just placed (type, then bore and connection
    // at both ends), searches with them, and writes the result to the rod reference for a hanger
    // component or the tube reference for any other.
    ChooseRecord& record = choose_record();
    const bool hanger = IHCOMP(type) != 0;
    const int32_t follow_on = hanger ? selection_names::kRodReference : selection_names::kTubeReference;
    // The follow-on's answers are its own: the table is as it was after.
    const AnswerTableRecord answers_before = answer_table();
    SLDEFQ(element, type);
    SPUSER();
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    PLEAVE(position, direction, bore, connection, number, found);
    int32_t arrive = 0;
    int32_t leave = 0;
    // Elements without arrive and leave numbers are taken to arrive at p-point 1 and leave at
    // p-point 2.
    if (!read_integer(kArrive, arrive)) arrive = 1;
    if (!read_integer(kLeave, leave)) leave = 2;
    int32_t status = 0;
    const std::array<int32_t, 4> word = hanger ? std::array<int32_t, 4>{'R', 'O', 'D', ' '}
                                                : std::array<int32_t, 4>{'T', 'U', 'B', 'E'};
    SPATX(kElementType, word, hanger ? 3 : 4, 0, status);
    std::array<int32_t, 5> letters{};
    const int32_t count = connection_letters(connection, letters);
    // A tube or rod has the same bore and connection at both ends, so the component's leave values
    // are given for both numbers. value is copied anew on each pass, and the first failing status
    // skips the remaining answers and the search.
    for (const int32_t at : {arrive, leave}) {
        float value = bore;
        if (status == 0) SPATT(kBore, value, at, status);
        if (status == 0) SPATX(selection_names::kConnection, letters, count, at, status);
    }
    std::array<int32_t, 2> result{};
    if (status == 0) {
        const DB_StackGuard kept;
        // The search names the tube or rod it chooses.
        const int32_t target = record.target;
        // The record's target is swapped for the length of the search only; it must be put back
        // because choice_target reports it to the rest of the choice.
        record.target = follow_on;
        SPSEAR(record.start, !record.quiet, follow_on, result, status);
        record.target = target;
    }
    // Put back before the status is examined, so success and failure both leave the caller's count
    // and mark.
    answer_table().count = answers_before.count;
    answer_table().mark = answers_before.mark;
    bool ok = false;
    if (status == 0) {
        BPUTF(follow_on, result, element, type, ok);
        return;
    }
    // Replaces the kChoiceApplied that CHOSET set earlier, although the component itself is
    // already written by then. Quiet mode suppresses the message but not this outcome.
    record.action = kChoiceFailed;
    if (!record.quiet) ERROR(kSearchModule, status, true);
}

}  // namespace

// Climbs from the chosen component towards the specification. Each step reads the member's answer
// range, then its owner's question, settles one value and writes it to the element, and then
// treats that owner as the next member.
void CHOATT(std::span<const int32_t, 2> component, bool use_defaults) {
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    const bool keep = read_logical(kKeepValues);
    const DB_StackGuard kept;
    Reference member{component[0], component[1]};
    for (int32_t step = 0; step < kMostOwnerSteps; ++step) {
        if (!go_to_reference(member)) return;
        const choice::Member read = choice::read_member();
        int32_t word = packed_word(read.text);
        // A text answer has no range. Setting both limits to 0 makes them equal, so it is settled
        // at once below and the member's own word is what gets written.
        const float low = choice::has_text(read.text) ? 0.0F : read.answer;
        const float high = choice::has_text(read.text) ? 0.0F : read.maximum;
        const ElementRef owner = current_owner();
        if (is_null_reference(owner) || !go_to_reference(owner)) return;
        // The first owner that is not a selector marks the top of the questions and is the normal
        // end of the climb.
        if (read_integer(kDbSettingHardType) != choice::kSelectorType) return;
        const int32_t question = read_integer(kQuestion);
        const float default_value = read_real(kDefaultValue);
        AnswerText default_text{};
        read_text(kDefaultText, default_text);
        // A range that nothing settles is written as its maximum: 50 to 100 with no answer and no
        // default gives 100.
        float value = high;
        bool decided = false;
        // The order sets the precedence: a single allowed value, then an answer already in the
        // table, then the selector's default if defaults are wanted.
        if (high == low) {
            value = low;
            decided = true;
        } else if (const int32_t at = choice::find_answer(question, 0); at >= 0) {
            value = answer_table().answers[static_cast<std::size_t>(at)].value;
            decided = true;
        } else if (use_defaults) {
            const int32_t given = packed_word(default_text);
            // No default text means that the numeric default applies. A text default settles on
            // the low value, except for the two special words, which leave the question undecided.
            if (given == 0) {
                word = 0;
                value = default_value;
                decided = true;
            } else {
                word = given;
                if (given != kMemberSearch && given != kNoDefault) {
                    value = low;
                    decided = true;
                }
            }
        }
        // The reads and writes of own values work on the current element, which is the selector at
        // this point, so the element must be made current again first.
        go_to_reference(element);
        bool write = true;
        if (!decided && keep) {
            float own = 0.0F;
            // With values kept, an own value of 80 survives an undecided range of 50 to 100,
            // limits included; 120 would be overwritten.
            if (own_real(question, own) && low <= own && own <= high) write = false;
        }
        if (write) write_answer(question, value, word, element, type);
        member = owner;
    }
}

// Writes the component to the target reference first, since the later steps work from the element
// as changed. The closing PPIHIB(false) pairs with the opening call, so a return added in between
// would skip it.
void CHOSET(std::span<const int32_t, 2> component, float bore, bool use_defaults) {
    PPIHIB(true);
    IDGOCE();
    ChooseRecord& record = choose_record();
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    const int32_t target = choice_target();
    bool ok = false;
    BPUTF(target, component, element, type, ok);
    record.action = kChoiceApplied;
    // A tube or rod reference needs no more than the write above; copying answers, flipping,
    // connecting and the follow-on belong to the specification reference.
    if (ok && target == selection_names::kSpecReference) {
        CHOATT(component, use_defaults);
        const bool forward = IDQFOR();
        // If 100 was asked for and the end being joined has 80, the component was matched by its
        // other end, so it is flipped and turned. This must precede the connection and the
        // follow-on, which reads the arrive and leave numbers afresh.
        if (!choice::same_bore(bore, own_end_bore(forward))) {
            STFLIP(element, type);
            turn_half_round(element, type);
        }
        connect(record.connect_mode);
        choose_follow_on(element, type);
    }
    db_clear_error();
    PPIHIB(false);
}

}  // namespace krv
