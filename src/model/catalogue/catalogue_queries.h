#pragma once
// What the computed attributes ask of bolting and of the catalogue's texts
// and users. The bolting getters set up the joint at the p-point first
// (BLTSET, bolting.h) and answer its statuses; an out-argument stays as it
// was when the status is not 0.
// Implemented in boltlib/bolting_getters.cpp, pplib/value_texts.cpp and
// catdblib/catalogue_users.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The number of bolt-list entries of the element's joint at the p-point.
void BGTBTO(std::span<const int32_t, 2> element, int32_t type, int32_t joint, int32_t& total, int32_t& status);
// Which end of its joint the current element's p-point is ("Start", "End",
// or "None" for an end that is not flanged), one character per word, cut at
// the room of text.
void BGTBJN(int32_t joint, std::span<int32_t> text, int32_t& length, int32_t& status);
// Entry second (from 1) of the bolt list of the element's joint at the
// p-point: the bolt's specification component, its diameter and length
// (millimetres), its number off, and the description text named by its kind
// (BRTXT, BXTXT, BSTXT, BTTXT, BYTXT, BZTXT; 201 for another), one character
// per word within the room of text.
void BGTSP(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second,
           std::span<int32_t, 2> reference, int32_t& status);
void BGTDI(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second, float& diameter,
           int32_t& status);
void BGTLEN(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second, float& length,
            int32_t& status);
void BGTNOF(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second, int32_t& count,
            int32_t& status);
void BGTTXT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t ppoint, int32_t second,
            std::span<int32_t> text, int32_t& length, int32_t& status);
// The catalogue value attribute of the current element as the user wrote it
// (axis_texts.h), one character per word; status 201 (it cannot be read) or
// 223 (empty or malformed).
void CATTXT(int32_t attribute, std::span<int32_t> text, int32_t& length, int32_t& status);
// The elements that refer to the element directly (through the attribute
// given, 0 for every referring attribute of its type), and the design
// elements that use it through chains of catalogue elements, appended to the
// memory-area reference list (three words an entry) and counted in count
// (catalogue_users.h).
void GATGDP(std::span<const int32_t, 2> element, int32_t type, int32_t qualifier, int32_t list, int32_t& count,
            int32_t& status);
void GATDDP(std::span<const int32_t, 2> element, int32_t type, int32_t list, int32_t& count, int32_t& status);

}  // namespace krv
