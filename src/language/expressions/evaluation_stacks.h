#pragma once
// The evaluation stacks of the expression interpreter: one shared record of
// fixed capacities that every evaluation, and the compile actions between
// their steps, push onto and pop from. Every value carries a status word: 0
// valid, 223 unset, 114 not applicable, else an error (a message of module
// 2); a value pushed with a non-zero status is stored as its kind's neutral
// value. The values of all kinds count together against one limit of 30.
//
// A push that does not fit sets the evaluation error word to 428 and stores
// nothing; a pop from an empty stack answers 425 and, except for the
// logical pop, sets the error word to 425. A non-zero error word stops the
// interpreter after the opcode being run.
// Implemented in exprlib/.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kStackValues = 30;
inline constexpr int32_t kTextPoolWords = 2000;
inline constexpr int32_t kPositionEntries = 2;
inline constexpr int32_t kReferenceEntries = 2;
inline constexpr int32_t kArrayEntries = 2;
inline constexpr int32_t kRealArrayPool = 1000;
inline constexpr int32_t kIntegerArrayPool = 1000;
inline constexpr int32_t kLogicalArrayPool = 400;

// Statuses of values and of evaluations.
inline constexpr int32_t kValueUnset = 223;
inline constexpr int32_t kValueNotApplicable = 114;
inline constexpr int32_t kDamagedEvaluation = 425;  // unknown opcode, empty pop, damaged stream
inline constexpr int32_t kStackFull = 428;

// Logicals: true -1, false 0; a logical's truth is its lowest bit.
inline constexpr int32_t kTrueLogical = -1;
inline constexpr int32_t kFalseLogical = 0;
constexpr bool truth(int32_t logical) { return (logical & 1) != 0; }

// The unit codes that reals carry.
namespace unit_code {
inline constexpr int32_t kPlain = name_code("NONE");
inline constexpr int32_t kLength = name_code("UNKN");  // in the distance unit, not converted yet
inline constexpr int32_t kMillimetres = name_code("MM");
inline constexpr int32_t kInches = name_code("INCH");
inline constexpr int32_t kFeetInches = name_code("FINC");
inline constexpr int32_t kArea = name_code("SQIN");
inline constexpr int32_t kVolume = name_code("CUIN");
inline constexpr int32_t kGivenWithoutUnit = name_code("UKNO");
inline constexpr float kMillimetresPerInch = 25.4f;
}  // namespace unit_code

// The current distance and bore units as unit codes, feet and inches
// turned into inches.
int32_t current_length_unit();
int32_t current_bore_unit();

struct StackedReal {
    float value = 0.0f;
    int32_t unit = 0;
    int32_t status = 0;
};
struct StackedRun {  // a text or an array: its run in a pool
    int32_t start = 0;
    int32_t count = 0;
    int32_t unit = 0;  // real arrays
    int32_t status = 0;
};
struct StackedWord {
    int32_t value = 0;
    int32_t status = 0;
};
struct StackedPosition {  // positions, directions and orientations
    std::array<float, 3> values{};
    std::array<int32_t, 3> flags{};  // which coordinates are given, or the frame record
    int32_t status = 0;
};
struct StackedReference {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t status = 0;
};

template <typename Entry, std::size_t N>
struct StackOf {
    std::array<Entry, N> entries{};
    int32_t count = 0;
};

struct EvaluationStacksRecord {
    int32_t values = 0;  // of all kinds, at most kStackValues
    StackOf<StackedReal, kStackValues> reals;
    StackOf<StackedRun, kStackValues> texts;
    std::array<int32_t, kTextPoolWords> text_pool{};
    StackOf<StackedWord, kStackValues> logicals;
    StackOf<StackedPosition, kPositionEntries> positions;
    StackOf<StackedReference, kReferenceEntries> references;
    StackOf<StackedRun, kArrayEntries> real_arrays;
    std::array<float, kRealArrayPool> real_pool{};
    StackOf<StackedRun, kArrayEntries> integer_arrays;
    std::array<int32_t, kIntegerArrayPool> integer_pool{};
    StackOf<StackedRun, kArrayEntries> logical_arrays;
    std::array<int32_t, kLogicalArrayPool> logical_pool{};
    int32_t error = 0;  // the evaluation error word
};
EvaluationStacksRecord& evaluation_stacks();

// ---- Pushes -----------------------------------------------------------------

void EXPURE(float value, int32_t unit, int32_t status);
void EXPUTE(std::span<const int32_t> words, int32_t count, int32_t status);
void EXPULE(int32_t value, int32_t status);
void EXPURA(std::span<const float> reals, int32_t count, int32_t unit, int32_t status);
void EXPUIA(std::span<const int32_t> integers, int32_t count, int32_t status);
// The pushes of the element operands: a logical array (two at most, 400
// logicals in all), a position, direction or orientation with its three
// flags or frame words (two at most; zeros with a non-zero status), an
// element reference with its type (two at most; zeros with a non-zero
// status).
void EXPULA(std::span<const int32_t> logicals, int32_t count, int32_t status);
void EXPUPE(std::span<const float, 3> values, std::span<const int32_t, 3> flags, int32_t status);
void EXPUFE(std::span<const int32_t, 2> reference, int32_t type, int32_t status);

// A list of element references (its scratch element and its number of
// entries) pushed as an integer array and marked as one, so that only such a
// list is ever handed out or deleted as one.
void push_reference_list(int32_t list, int32_t count, int32_t status);
bool reference_list_on_top();

// ---- Pops and peeks ----------------------------------------------------------
// The run forms copy into the caller's span; a value longer than the span is
// still popped, nothing of it is copied and the status is 428.

void EXPORE(float& value, int32_t& unit, int32_t& status);
void EXCORE(float& value, int32_t& status);
void EXPOTE(std::span<int32_t> words, int32_t& count, int32_t& status);
void EXCOTE(std::span<int32_t> words, int32_t& count, int32_t& status);
void EXPOLE(int32_t& value, int32_t& status);
void EXPOPE(std::span<float, 3> values, std::span<int32_t, 3> flags, int32_t& status);
void EXPOFE(std::span<int32_t, 2> reference, int32_t& type, int32_t& status);
void EXPORA(std::span<float> reals, int32_t& count, int32_t& unit, int32_t& status);
void EXPOIA(std::span<int32_t> integers, int32_t& count, int32_t& status);
void EXPOLA(std::span<int32_t> logicals, int32_t& count, int32_t& status);

// Two reals, the right operand (the top) first, with the unit code of their
// sum or comparison (EXPOR2, which scales a length against inches, areas and
// volumes), of their product (EXPORM) or of their quotient (EXPORD); the
// status is EXDEF(right, left).
void EXPOR2(float& right, float& left, int32_t& unit, int32_t& status);
void EXPORM(float& right, float& left, int32_t& unit, int32_t& status);
void EXPORD(float& right, float& left, int32_t& unit, int32_t& status);

// ---- Statuses of several operands ---------------------------------------------

// a when a is not 0 and (b is 0 or a is not 223), else b.
int32_t EXDEF(int32_t a, int32_t b);
int32_t EX3DEF(int32_t a, int32_t b, int32_t c);
int32_t EX4DEF(int32_t a, int32_t b, int32_t c, int32_t d);
// A comparison's: a, or b when a is 0, 114 or 223; then 0 for 223 and 114.
int32_t EXDEF2(int32_t a, int32_t b);

// Empties every stack, clears the error word and the nesting count of
// element operands.
void EXINIE();

}  // namespace krv
