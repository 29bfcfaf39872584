#pragma once
// The attribute operand that the command syntax collects for a command's
// action: the attribute's key, the kind of its values, an index range and a
// qualifier, built step by step by the syntax actions ATCNUM (an attribute
// by name) and ATCSA (the special attribute forms), and the tracer's
// command action of the same source directory.
// Implemented in attactlib/.
#include <cstdint>

namespace krv {

// The operand (a shared record) and the statuses it may carry: 1 an integer
// qualifier below its bound, 3 an index not positive, 4 a range end before
// its start, 5 an index beyond the values (integer insert 1 the index), 6 the
// attribute is not in the dictionary, 8 it may not be used in this form, 152
// the name is not an attribute; 1 and 3 to 8 also set name insert 1 to the
// key.
struct AttributeOperand {
    int32_t status = 0;
    int32_t key = 776966;  // no attribute
    int32_t first = 1;     // -1: every value
    int32_t last = 1;
    int32_t qualifier = 0;
    int32_t type = 0;               // 1 integer .. 9 orientation
    int32_t qualifier_word = 776966;  // none
    int32_t text_kind = 0;          // kept from command to command
};
AttributeOperand& attribute_operand();

// The syntax actions; a step they do not know writes message 160 and
// abandons the command.
void ATCNUM(int32_t& step);
void ATCSA(int32_t& step);

// The attribute's name code, the kind of its values, the index range given
// with it (1 and 1 when none) and its qualifier (the qualifier word when the
// qualifier is 0); status 0, or the reason there is none.
void ATCATT(int32_t& key, int32_t& type, int32_t& first, int32_t& last, int32_t& qualifier, int32_t& status);

// The tracer's switches: 2 CPU timing off; 3 to 6 the CPU report on channel
// "DEBUG", then timing on; 7 trace flags 1 to 6 on with the kernel's call
// tracing and every trace line echoed; 8 only the entry and exit lines; any
// other step CPU timing on.
void MTRACT(int32_t& step);

}  // namespace krv
