// The answer table: the answers a selection gives before it searches, and
// those the search adds, which the choose facility shows afterwards.
#include <algorithm>

#include "model/catalogue/sellib/specification_reads.h"
#include "model/catalogue/specification_search.h"

namespace krv {
namespace {

// A new answer at the end of the table; nullptr when the table is full.
Answer* appended(int32_t attribute, int32_t qualifier) {
    // Slots are reused after the count is lowered, so value and text length are reset here. Old
    // text words may remain beyond the length and must not be read.
    AnswerTableRecord& table = answer_table();
    if (table.count >= kMaximumAnswers) return nullptr;
    Answer& answer = table.answers[static_cast<std::size_t>(table.count++)];
    answer.attribute = attribute;
    answer.value = 0.0F;
    answer.qualifier = qualifier;
    answer.text[0] = 0;
    return &answer;
}

// The latest answer of the attribute that the test accepts.
template <typename Accepts>
const Answer* latest(int32_t attribute, Accepts accepts) {
    // Searching from the end lets a later answer hide an earlier one to the same attribute.
    const AnswerTableRecord& table = answer_table();
    for (int32_t i = table.count; i >= 1; --i) {
        const Answer& answer = table.answers[static_cast<std::size_t>(i - 1)];
        if (answer.attribute == attribute && accepts(answer.qualifier)) return &answer;
    }
    return nullptr;
}

}  // namespace

AnswerTableRecord& answer_table() {
    static AnswerTableRecord record;
    return record;
}

void SPINI() {
    // With the mark also at 0, SPRUSR empties the table if SPUSER has not been called since.
    answer_table().count = 0;
    answer_table().mark = 0;
}

void SPATT(int32_t attribute, float& value, int32_t qualifier, int32_t& status) {
    Answer* answer = appended(attribute, qualifier);
    status = answer == nullptr ? kAnswerTableFull : 0;
    if (answer == nullptr) return;
    // The caller's own variable becomes the nominal bore as well; SELIPC relies on this when it
    // stores the bore in its cache. With a full table the value is left as it was.
    if (specification::is_bore(attribute)) value = specification::nominal(value);
    answer->value = value;
}

void SPATX(int32_t attribute, std::span<const int32_t> words, int32_t count, int32_t qualifier, int32_t& status) {
    Answer* answer = appended(attribute, qualifier);
    status = answer == nullptr ? kAnswerTableFull : 0;
    if (answer == nullptr) return;
    // The length is bounded by the answer's room and by the words supplied; a negative count
    // stores an empty text.
    const auto length = static_cast<std::size_t>(std::clamp(count, 0, kAnswerTextLength));
    const std::size_t taken = std::min(length, words.size());
    answer->text[0] = static_cast<int32_t>(taken);
    std::copy_n(words.begin(), taken, answer->text.begin() + 1);
}

// SPUSER marks where the user's answers end and SPRUSR cuts the table back to there: with the mark
// at 3 and two answers added since, the count goes from 5 to 3.
void SPUSER() { answer_table().mark = answer_table().count; }
void SPRUSR() { answer_table().count = answer_table().mark; }
int32_t SPNUMB() { return answer_table().count; }

bool SPFIND(int32_t attribute, int32_t qualifier, float& value) {
    // Here kSearchAppended is a wildcard in the question: asking with it accepts an answer of any
    // qualifier. An answer stored with it matches no other question.
    const Answer* answer =
        latest(attribute, [qualifier](int32_t own) { return qualifier == kSearchAppended || own == qualifier; });
    if (answer != nullptr) value = answer->value;
    return answer != nullptr;
}

bool SPFNDX(int32_t attribute, int32_t qualifier, std::span<int32_t> words, int32_t& count) {
    // The wildcard works the other way round from SPFIND: an answer stored with kSearchAppended
    // fits whatever qualifier is asked.
    const Answer* answer =
        latest(attribute, [qualifier](int32_t own) { return own == qualifier || own == kSearchAppended; });
    if (answer == nullptr) return false;
    // An answer stored by SPATT has text length 0, so it is found with a count of 0.
    const auto length = std::min(static_cast<std::size_t>(answer->text[0]), words.size());
    std::copy_n(answer->text.begin() + 1, length, words.begin());
    count = static_cast<int32_t>(length);
    return true;
}

}  // namespace krv
