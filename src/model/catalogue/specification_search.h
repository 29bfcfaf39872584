#pragma once
// The specification search: the answer table that every component selection
// fills (answers of an attribute, a value or a text and a qualifier), the
// search of a specification's selectors from a start element down to one
// component, and the cached selection of an insulation component.
// Statuses are message numbers of module 42.
// Implemented in sellib/answer_table.cpp, sellib/member_answers.cpp,
// sellib/specification_walk.cpp and sellib/insulation_selection.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kMaximumAnswers = 20;
inline constexpr int32_t kAnswerTextLength = 256;
// A text answer: word 0 its length, then one character a word.
using AnswerText = std::array<int32_t, kAnswerTextLength + 1>;

// The qualifier of an answer that the search appended itself.
inline constexpr int32_t kSearchAppended = -1;

struct Answer {
    int32_t attribute = 0;  // the attribute whose question it answers
    float value = 0.0F;     // nominal for the bore attributes; 0.0 for a text
    int32_t qualifier = 0;  // the instance meant (a connection of a bore)
    AnswerText text{};
};

// Answers 1 to mark are preset (a member search may override them), those
// after it required (a search that does not use one reports it).
struct AnswerTableRecord {
    int32_t count = 0;
    int32_t mark = 0;
    std::array<Answer, kMaximumAnswers> answers{};
};
AnswerTableRecord& answer_table();

// The statuses of the search.
inline constexpr int32_t kAnswerTableFull = 51;
inline constexpr int32_t kNoStartElement = 52;
inline constexpr int32_t kNoDefaultAnswer = 55;
inline constexpr int32_t kNothingFits = 64;

// The caller's name under which the search answers the reason of a failure
// as its status instead of reporting it.
inline constexpr int32_t kQuietSearch = name_code("QUIET");
// The name under which SELIPC searches.
inline constexpr int32_t kInsulationSelection = name_code("INSU");

void SPINI();
// Appends a numeric answer; a bore is made nominal in value itself. Status 0,
// or 51 with the table full (unchanged).
void SPATT(int32_t attribute, float& value, int32_t qualifier, int32_t& status);
// Appends a text answer of count characters (at most 256) from words.
void SPATX(int32_t attribute, std::span<const int32_t> words, int32_t count, int32_t qualifier, int32_t& status);
void SPUSER();
void SPRUSR();
int32_t SPNUMB();
// The latest answer of the attribute with the qualifier (-1: any qualifier).
bool SPFIND(int32_t attribute, int32_t qualifier, float& value);
// The latest text answer of the attribute whose qualifier is the one given or
// -1; count characters into words (cut at its room).
bool SPFNDX(int32_t attribute, int32_t qualifier, std::span<int32_t> words, int32_t& count);

// Searches from start down to a component: status 0 and the component as
// result (the current element), else 52, 55 or 64 (quietly, 51, 65, 66, 501
// or 502). Callers save the current element before and restore it after.
void SPSEAR(std::span<const int32_t, 2> start, bool report, int32_t name, std::span<int32_t, 2> result,
            int32_t& status);
// The first member of the current selector that accepts the answer (value or
// counted text) becomes current, status 0; a second one that would too is
// the alternative. Status 1, the selector current, when none accepts it.
void ANFIND(int32_t question, float value, std::span<const int32_t> text, std::span<int32_t, 2> alternative,
            int32_t& status);
// The insulation component of the specification for the bore and the further
// value (its temperature); the last call's answer is kept and given again for
// equal arguments. Status 0 or 1.
void SELIPC(std::span<const int32_t, 2> specification, float value, float& bore, std::span<int32_t, 2> result,
            int32_t& status);

}  // namespace krv
