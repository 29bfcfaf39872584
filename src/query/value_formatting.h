#pragma once
// The one evaluator and formatter of queried values: QEXPGO evaluates a
// compiled expression by its result kind, finds whether it is a single
// attribute and takes that attribute's data-type code and unit kind; QFORMT
// appends a value block to the current query buffer in the form its
// data-type code asks for. The helpers print the special kinds.
//
// Modes: 1 a query for a person, 2 a value for a variable, 3 command text
// that reads back, 4 a comparison listing, 5 as 2 with an unset value
// answered as status 223; a negative mode asks for the number of values.
// Implemented in query/.
#include <cstdint>
#include <span>

namespace krv {

// The room of each part of a value block.
inline constexpr std::size_t kValueBlockWords = 1000;

// Data-type codes the formatter and its callers name.
namespace value_code {
inline constexpr int32_t kInteger = 1;
inline constexpr int32_t kIntegers = 2;
inline constexpr int32_t kReal = 3;
inline constexpr int32_t kReals = 4;
inline constexpr int32_t kReference = 5;
inline constexpr int32_t kMembers = 6;
inline constexpr int32_t kLogicals = 7;
inline constexpr int32_t kReferences = 8;
inline constexpr int32_t kCharacters = 10;
inline constexpr int32_t kPlainText = 11;
inline constexpr int32_t kText = 12;
inline constexpr int32_t kPosition = 13;
inline constexpr int32_t kDirection = 14;
inline constexpr int32_t kOrientation = 15;
inline constexpr int32_t kMixed = 16;
inline constexpr int32_t kAxis = 21;
inline constexpr int32_t kPpoints = 22;
inline constexpr int32_t kRelation = 37;
inline constexpr int32_t kSelection = 38;
inline constexpr int32_t kWords = 42;
inline constexpr int32_t kRule = 48;
}  // namespace value_code

// A value to format. Reals, integers (references take three words each:
// the reference and its type word; texts one character a word) and
// logicals are read only within their spans, whatever count says.
struct ValueBlock {
    int32_t code = 0;
    std::span<const float> reals;
    int32_t unit = 0;
    std::span<const int32_t> integers;
    std::span<const int32_t> logicals;
    int32_t count = 0;      // the values; for the entry lists of codes 44 to 47, their words
    int32_t attribute = 0;  // 0 when the value is not one attribute's
};

// The status of a single reference attribute whose value leads to no
// element or to one of a type the attribute cannot hold (message inserts 1
// and 2 are the reference's words).
inline constexpr int32_t kBadReference = 205;
// The status of a table attribute whose rows a damaged file keeps from being
// read (inserts: the attribute, the element, the database, the kernel's
// error).
inline constexpr int32_t kDamagedRows = 212;

// Evaluates the stream (tube: the current element is an implied tube) and
// appends its value and a new line; status 223 when unset, or the
// evaluation's error (nothing printed then).
void QEXPGO(std::span<const int32_t> code, bool tube, int32_t kind, int32_t mode, int32_t& status);
// Appends the value without a new line.
void QFORMT(const ValueBlock& value, int32_t mode, int32_t& status);

// Reals that may hold name codes.
void QADMIX(std::span<const float> reals, int32_t count);
// The bore and the distance unit, a line each.
void QPTUNI();
// "X", "Y", "Z" for 1 to 3, "-X", "-Y", "-Z" for 4 to 6.
void QPTXYZ(int32_t axis);
// The coded argument of an axis angle.
void QPTARG(int32_t argument);
// An axis given by its two words.
void QPTAXI(int32_t first, int32_t second);
// The relation words of the flags.
void QPTREL(int32_t flags);
// The default forms of the module's special data types 23 to 29.
void QEXDFL(std::span<const float> reals, int32_t count, int32_t unit, int32_t code, int32_t attribute);
// One member line: its type and count among the members of that type shown
// so far (in a query for a person), its name, a new line.
void QMENAM(std::span<const int32_t, 2> reference);
// Forgets the member counts.
void QGENIN();

}  // namespace krv
