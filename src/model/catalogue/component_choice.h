#pragma once
// Component choice: the choose command and its query, the selection scope
// that element selection asks for through its plug, the interactive choice
// for the current element with its list form, the non-interactive choice for
// a given element, and the application of a chosen component.
// Implemented in choose/ (choose_commands.cpp, choice_walk.cpp,
// choice_list.cpp, choice_application.cpp, choose_record.cpp). The record
// they share is in choose_record.h, the start-up's CHOINI in
// catalogue_start.h, VCHOOS in specification_choice.h.
#include <cstdint>
#include <span>

namespace krv {

// The choose command, Q CHOOSE and the selection-scope command, called with
// the step reached in their graphs.
void CHOOS(int32_t& step);
void QCHOO(int32_t& step);
void SELSPC(int32_t& step);

// The plug of the element selection's attribute criteria: appends the scope
// code (100021 or 100022) to the buffer (word 0 its length); status 533 while
// no scope is set, 522 when the buffer is full.
void SELMSP(std::span<int32_t> buffer, int32_t& status);

// The interactive choice for the current element: status 0, 1 cancelled or
// 2 failed (its message given).
void CHOOSE(bool use_defaults, int32_t display_mode, float required_bore, int32_t& status);
// The non-interactive choice for the element (start from the specification,
// null: the element's own): up to limit components into results, two words
// each; status 0 or the module 61 (or 42) message number that refuses it.
void VCHOS(std::span<const int32_t, 2> element, bool use_defaults, int32_t target, int32_t limit,
           std::span<const int32_t, 2> specification, std::span<int32_t> results, int32_t& count, int32_t& status);

// Puts the chosen component into the current element's target attribute and,
// for its specification reference, copies the answers into the element,
// flips and connects it and chooses the tube or rod after it.
void CHOSET(std::span<const int32_t, 2> component, float bore, bool use_defaults);
void CHOATT(std::span<const int32_t, 2> component, bool use_defaults);

// The list form and its rows, built from the level record.
void CHOCRE(float bore);
void CHOBLD(int32_t display_mode, int32_t& rows);
void CHOBL1(std::span<char> text, int32_t& length);
void CHOBL2(std::span<char> text, int32_t& length, int32_t display_mode);
void CHOVAL(float value, int32_t question, std::span<const int32_t> answer_text, std::span<char> text,
            int32_t& length, int32_t& count);
void CHOLHD(int32_t display_mode, int32_t levels);
void CHOHD1(int32_t levels, std::span<char> text, int32_t& length, int32_t& count);

}  // namespace krv
