// The search by the answers collected, its component put into the element,
// the answers it settled written back, and the tube or rod that follows.
#include <array>
#include <utility>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/specification_selection.h"
#include "model/catalogue/specselect/selection_elements.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace answer_search {
namespace {

using namespace selection_names;

constexpr int32_t kNoSpecification = 27;
constexpr int32_t kUnnamedSearch = 0;


// Words that answer the yes/no attribute, by their first four letters.
constexpr std::array<int32_t, 2> kTrueWords = {name_code("TRUE"), name_code("SHOP")};
constexpr std::array<int32_t, 2> kFalseWords = {name_code("FALS"), name_code("FIEL")};

// The component is set only when status is 0; after a failed search it keeps its initial value, so
// test status first.
struct Found {
    int32_t status = 0;
    ElementReference component{};
};

// SPSEAR moves the current element down to the component it finds. The guard saves the caller's
// element before the search and puts it back on return, so the puts and reads that follow don't
// start from the component.
Found search(std::span<const int32_t, 2> start, bool report, int32_t name) {
    Found found;
    const DB_StackGuard kept;
    SPSEAR(start, report, name, found.component, found.status);
    return found;
}

// The action word is set even in quiet mode, so a caller that suppresses messages can still see
// the failure there.
void failed(int32_t status) {
    ChooseRecord& record = choose_record();
    record.action = kChoiceFailed;
    if (!record.quiet) ERROR(kAnswerModule, status, true);
}

// The characters go in from word 1, and word 0 is not filled with their count, so callers must use
// length. An empty answer counts as not found.
bool found_text_answer(int32_t attribute, AnswerText& text, int32_t& length) {
    length = 0;
    return SPFNDX(attribute, 0, std::span<int32_t>(text).subspan(1), length) && length > 0;
}

// Qualifier 0 picks the answers that belong to no particular connection. For texts SPFNDX also
// accepts qualifier -1, so a word the search took from a member it tried is written back too.
void write_back(std::span<const int32_t, 2> element, int32_t type) {
    bool ok = false;
    for (const int32_t attribute : {kElementValue1, kElementValue2, kElementValue3}) {
        float value = 0.0F;
        if (SPFIND(attribute, 0, value)) BPUTR(attribute, value, element, type, ok);
    }
    AnswerText text{};
    int32_t length = 0;
    if (found_text_answer(kYesNo, text, length)) {
        int32_t word = 0;
        // Only four letters are packed, so FALSE arrives as FALS and FIELD as FIEL, the forms held
        // in the tables. A word in neither table leaves the attribute as it is.
        HSHPK4(std::span<const int32_t>(text).subspan(1), length, word);
        const bool yes = word == kTrueWords[0] || word == kTrueWords[1];
        const bool no = word == kFalseWords[0] || word == kFalseWords[1];
        if (yes || no) BPUTL(kYesNo, yes ? 1 : 0, element, type, ok);
    }
    if (found_text_answer(kWord, text, length)) {
        int32_t word = 0;
        HSHPK6(std::span<const int32_t>(text).subspan(1), length, word);
        if (word != 0) BPUTW(kWord, word, element, type, ok);
    }
}

// The tube or rod after the component, from the bore and connection at
// which the element is left.
void follow_on(std::span<const int32_t, 2> element, int32_t type) {
    ChooseRecord& record = choose_record();
    record.start = record.second_start;
    SPRUSR();
    const bool hanger = IHCOMP(type) > 0;
    record.target = hanger ? kRodReference : kTubeReference;
    int32_t status = 0;
    if (hanger) {
        SPATX(kElementType, kRodWord, static_cast<int32_t>(kRodWord.size()), 0, status);
    } else {
        SPATX(kElementType, kTubeWord, static_cast<int32_t>(kTubeWord.size()), 0, status);
    }
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    PLEAVE(position, direction, bore, connection, number, found);
    db_clear_error();
    const std::vector<int32_t> letters = code_letters(connection);
    for (const int32_t qualifier : {arrive_number(1), leave_number(2)}) {
        // SPATT makes the bore nominal in its argument, so each pass hands it a fresh copy and the
        // second answer starts from the bore as read.
        float value = bore;
        SPATT(kBore, value, qualifier, status);
        SPATX(kConnection, letters, static_cast<int32_t>(letters.size()), qualifier, status);
    }
    // With report off and a name other than kQuietSearch, a search in which nothing fits returns
    // 64 without giving its reason, and failed() raises the message. The component already put
    // into the element stays there.
    const Found tube = search(record.start, false, kUnnamedSearch);
    if (tube.status != 0) return failed(tube.status);
    bool ok = false;
    BPUTF(record.target, tube.component, element, type, ok);
}

}  // namespace
}  // namespace answer_search

void GODOSL(std::span<const int32_t, 2> element, int32_t type) {
    using namespace answer_search;
    ChooseRecord& record = choose_record();
    // The search's own reports say why nothing fits; a p-point it cannot
    // read on the way is no failure of the selection.
    PPIHIB(true);
    // The target doubles as the search's name, which the walk leaves as the message's word before
    // returning 64, ready for the message raised by failed().
    const Found found = search(record.start, !record.quiet, record.target);
    if (found.status != 0) {
        failed(found.status);
    } else {
        bool ok = false;
        BPUTF(record.target, found.component, element, type, ok);
        if (!ok) {
            record.action = kChoiceFailed;
        } else {
            // The write-back must come first: follow_on changes record.target, which this test
            // reads, and adds the tube's or rod's own answers to the table.
            if (record.target == kSpecReference) write_back(element, type);
            if (record.second_target == kFollowOn) follow_on(element, type);
        }
    }
    // Success and failure both reach this line; an early return above would leave the inhibition
    // on.
    PPIHIB(false);
}

void CNHSTU(std::span<const int32_t, 2> element, float bore) {
    using namespace answer_search;
    ChooseRecord& record = choose_record();
    ElementReference start{};
    {
        const DB_StackGuard kept;
        DGOTO(element);
        db_clear_error();
        start = element_reference(kPipingSpecification);
    }
    // Tested before the table and the target are touched, so an element without a specification
    // leaves both as they were.
    if (is_null_reference(start)) {
        record.action = kChoiceFailed;
        return ERROR(7, kNoSpecification, true);
    }
    SPINI();
    // The head tube is the connection's own choice: the attribute the user's
    // next CHOOSE fills stays the one chosen before.
    const int32_t user_target = std::exchange(record.target, kHeadTubeReference);
    int32_t status = 0;
    SPATX(kElementType, kTubeWord, static_cast<int32_t>(kTubeWord.size()), 0, status);
    float value = bore;
    SPATT(kBore, value, 1, status);
    const Found tube = search(start, false, record.target);
    // Restored before the status is tested, so the failure return keeps the user's target as well.
    record.target = user_target;
    if (tube.status != 0) {
        record.action = kChoiceFailed;
        return ERROR(kAnswerModule, tube.status, true);
    }
    bool ok = false;
    BPUTF(kHeadTubeReference, tube.component, element, kPipingFurtherType, ok);
}

}  // namespace krv
