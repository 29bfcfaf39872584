#pragma once
// The operands of an expression that read the model: element identifiers,
// attributes of an element, positions relative to an element, p-points,
// words, and the tests of change since the comparison session; the fast
// evaluation of simple real expressions; the nesting count of element
// operands; and two small save slots that attribute getters share.
//
// A failure sets the evaluation error word (evaluation_stacks.h): 425 an
// opcode, element part or frame part that is not one, 208 more than ten
// element operands nested. An operand that fails otherwise pushes its
// kind's neutral value with the status (223 no element or no value, 477
// fewer values than the index range asks, 230 an invisible attribute, 155 a
// user-defined attribute without a usable unit, the getters' statuses).
// Implemented in expmuvo/.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kNestingLimit = 10;
inline constexpr int32_t kTooDeeplyNested = 208;
inline constexpr int32_t kIndexOutOfRange = 477;
inline constexpr int32_t kInvisibleAttribute = 230;
inline constexpr int32_t kUnitlessUserAttribute = 155;

// The marker of a last index that asks the qualified getters first.
inline constexpr int32_t kQualifiedLastIndex = -98765;
// A first index that takes the index from the real on the value stack.
inline constexpr int32_t kIndexFromStack = -1;

// Roles that later catalogue and piping work binds to element types and
// attributes of the dictionary; no element takes them yet (0 matches
// nothing).
namespace operand_role {
// The element type, and its two attributes, whose default frame is the
// element held in frame_reference when that element is of frame_type.
inline constexpr int32_t kFrameExceptionType = 0;
inline constexpr std::array<int32_t, 2> kFrameExceptionAttributes{0, 0};
inline constexpr int32_t kFrameExceptionReference = 0;
inline constexpr int32_t kFrameExceptionFrameType = 0;
// The reference attribute that names the element deciding the bore
// dimension of ANSW and MAXA, and its integer attribute.
inline constexpr int32_t kBoreDecidingReference = 0;
inline constexpr int32_t kBoreDecidingInteger = 0;
}  // namespace operand_role

// The operand whose opcode was read before position: evaluated and pushed;
// position moves past its words. context bit 0: the current element is an
// implied tube. list is the run's attribute-operand list (a scratch
// element, 0 until the first entry); not_simple is set by position operands.
void EXEVPD(std::span<const int32_t> code, int32_t& position, int32_t opcode, int32_t context, int32_t& list,
            bool& not_simple);
// The element part at position: the current element (1601) or the element
// of the identifier block that follows 1602.
void EXEVID(std::span<const int32_t> code, int32_t& position, int32_t context, std::span<int32_t, 2> element,
            int32_t& type, int32_t& status);
// The owner in whose frame the element lies; zeros when there is none.
void EXOWN(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> owner, int32_t& owner_type);
// Fetches and pushes one attribute operand; status in: a status already
// set (the operand pushes its neutral value with it), out: the operand's.
void EXATTE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t kind, int32_t first,
            int32_t last, int32_t qualifier, std::span<const int32_t, 2> frame, int32_t frame_type,
            int32_t& status);
// The reference kind of EXATTE.
void EXREF(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t first, int32_t last,
           int32_t qualifier, int32_t& status);
// True when the element cannot be made current.
bool EXBADF(std::span<const int32_t, 2> element);
// The value of a simple real expression of the element without the
// interpreter: numbers, pi, one value of a real attribute of the element
// and + - * / and negation, with a private stack of four reals; false (and
// no status) for anything else, the interpreter then being the way.
bool EXFAST(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> code, float& value,
            int32_t& status);

// ---- Nesting count and save slots ------------------------------------------------

// Mode 1 adds change (+1 or -1) to the nesting count: a result above ten
// leaves it and gives 208, a negative one leaves it; status 0 otherwise.
void EXPUPN(int32_t mode, int32_t change, int32_t& status);
void EXPNSV(int32_t mode, int32_t value);
void EXPNGT(int32_t mode, int32_t& value);
// A saved element reference and a saved dimension word.
void EXPFSV(std::span<const int32_t, 2> reference);
void EXPFGT(std::span<int32_t, 2> reference);
void GATPSV(int32_t dimension);
void GATPGT(int32_t& dimension);

// A real attribute's values in the frame of the element, as the getter reads
// them, and their dimension: the dictionary's, decided by a second element
// for the two attributes that depend on one, the special bore's, or what the
// getter of the four attributes that give their own left in the slot.
int32_t read_real_attribute(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t first,
                            int32_t last, int32_t qualifier, std::span<const int32_t, 2> frame, std::span<float> values,
                            int32_t& count, int32_t& status);

}  // namespace krv
