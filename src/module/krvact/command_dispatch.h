#pragma once
// The main module's command dispatch: its syntax entry, its action dispatcher
// and its build stamp, over the tables compiled from data/grammar/main.grm.
// Implemented in command_dispatch.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "module/sp/command_tables.h"

namespace krv {

inline constexpr int32_t kBuildStampLength = 39;

// Passes step of graph through the action gate to the graph's action routine
// of the given tables; dispatcher names the entry in the error lines on
// standard output (a graph number outside the tables, a graph without action).
void dispatch_command_step(const CommandTables& tables, std::string_view dispatcher, int32_t graph, int32_t& step);

// The main module's syntax entry: the graph interpreter over its tables.
void KRVSYN();

// The main module's dispatcher.
void KRVACT(int32_t& graph, int32_t& step);

// The 39 characters of the main module's stamp, one per word (cut at the
// field's size); count and the answer are 39.
int32_t KRVSTP(std::span<int32_t> text, int32_t& count);

}  // namespace krv
