#pragma once
// The graph interpreter: walks a command module's compiled graph table over
// the tokens of the current line, records (graph, step) pairs and consumed
// tokens in nested output lists, and delivers them; lists what may come next
// for the $Q and $H directives.
// Implemented in graph_interpreter.cpp, output_lists.cpp, syntax_slots.cpp,
// graph_listing.cpp.
#include <cstdint>
#include <span>

#include "module/sp/command_tables.h"
#include "module/sp/input_records.h"

namespace krv {

// The routine the engine calls for every (graph, step) item.
using CiActionEntry = void (*)(int32_t& graph, int32_t& step);

// Installs a module's syntax entry and its dispatcher; the next line starts
// at the root of the newly installed table.
void CISMOD(CiSyntaxEntry syntax, CiActionEntry action);

// The dummies the slots hold until a module installs its entries.
void SPSYN2();
void ACTION(int32_t& graph, int32_t& step);

class CiGraphStarts;

// Interprets the tokens of the current line over the tables; starts, when
// given, is the start index built from these tables.
void CIGRAF(const CommandTables& tables, const CiGraphStarts* starts = nullptr);

// Appends a pair to the current output list; the two list steps open and
// close a nested list.
void CIPAIR(int32_t graph, int32_t step);
// Appends pairs (graph, step words, neither a list step) to the current
// output list in one write.
void ci_append_pairs(std::span<const int32_t> pairs);
// Tests only: false makes the walk append each pair as it records it, as
// before it gathered them.
void ci_set_pairs_gathered(bool on);
// Tests only: false makes the walk try every test again for each token, as
// before it kept where a token of a class goes from a node.
void ci_set_descents_kept(bool on);

// Copies the output lists into result, last opened nested list first; count
// 0 and (47, 19) when they do not fit.
void CIDELV(std::span<int32_t> result, int32_t& count);

// Puts the interpreter back to the start of the line; only between parses.
void CIRSTR();

// The next line starts a new command at the root, whatever command was
// still in progress; only between parses.
void ci_restart_at_root();

// Whether the next line starts a command: no graph in progress, or resting
// at the root's first node with an empty stack.
bool ci_at_root_start();

// Empties the output lists and creates their area when it is missing.
void ci_reset_output_lists();

}  // namespace krv
