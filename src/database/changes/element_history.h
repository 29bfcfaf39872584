#pragma once
// What the computed attributes read of an element's history, connections and
// piping sums: the session, date and user of its last modification, the
// moment a date attribute holds, the elements it connects to, its links, the connection check, and the weight
// and centre of gravity of branches and piping elements.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The last session in which the element (mode 1: or its tree) was modified;
// its date and its user as text, one character per word.
void MODSES(std::span<const int32_t, 2> element, int32_t mode, int32_t& session, int32_t& status);
void MODDAT(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status);
void MODUSR(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status);
// The moment a four-integer date attribute of the element holds, as DECDAT's
// text one character per word (within the text's room): length 0 when it
// holds no moment, status 201 when the element or attribute cannot be read.
// The current element is as it was. The second argument is not read.
void DATCON(std::span<const int32_t, 2> element, int32_t unused, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& status);

// The elements connected to the element through its reference attributes
// and tables, appended to the memory-area list; count the entries appended.
void CONNEC(std::span<const int32_t, 2> element, int32_t list, int32_t& count, int32_t& status);
// The current element's link references (two words each, within the room);
// count the non-null ones.
void LINKS(int32_t type, std::span<int32_t> references, int32_t& count, int32_t& status);
// Checks the connections of the element (and of every element below it);
// errors is how many were found, their texts written to the message element
// when it is not null.
void CKCONN(std::span<const int32_t, 2> element, bool below, bool second, bool corrections,
            std::span<const int32_t, 2> messages, int32_t& errors, int32_t& status);

// The weight of a branch or piping element (the attribute choosing the
// quantity) and its centre of gravity; status 1 when it cannot be summed.
void BRWGHT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, float& weight, int32_t& status);
void BRCOFG(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<float, 3> position,
            int32_t& status);

}  // namespace krv
