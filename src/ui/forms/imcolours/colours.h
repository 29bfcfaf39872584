#pragma once
// The colour commands: entries of the toolkit's colour table redefined by
// name, by mix or by copy, the colour named for the next command, colour
// queries into the query buffer and the re-creation lines of the entries
// redefined in this run. The actions take the graph interpreter's steps.
// Implemented in colour_record.cpp, colour_definitions.cpp,
// colour_choice.cpp, colour_queries.cpp.
#include <array>
#include <cstdint>
#include <string>

namespace krv {

// Entries that can be redefined and marked user-defined.
inline constexpr int32_t kUserColours = 128;
// Entries a colour may name for a later command.
inline constexpr int32_t kNamedColours = 255;
inline constexpr std::size_t kColourNameLength = 24;
// The colour commands' messages: module, and the pair for no such colour.
inline constexpr int32_t kColourModule = 61;
inline constexpr int32_t kNoSuchColour = 604;

struct ColourRecord {
    std::array<bool, kUserColours> user_defined{};  // entry n at n - 1
    int32_t target = 0;
    bool mix_given = false;
    std::array<int32_t, 3> mix{};  // red, green, blue in percent
    int32_t mix_value = 0;
    int32_t chosen = 0;
    int32_t query = 0;
    std::string query_name;  // lower case, at most kColourNameLength
};

ColourRecord& colour_record();

// Redefines the target entry (graphs SETCL, SYSCL).
void SETCL(int32_t& step);
// Collects a red, green and blue mix.
void MIXCL(int32_t& step);
// The bell on (step 1) or off (step 2).
void AALARM(int32_t& step);
// Colour queries.
void QCOL(int32_t& step);
// Names the colour that the next command uses (graphs COLSYN, COLNO).
void COLNO(int32_t& step);
// The colour named by the last COLNO step (0 before any).
int32_t UQCOLN();
void UXCOLN(int32_t& colour);
// Appends the entry's definition to the query buffer: its name and a new
// line, or the words of its mix.
void QPTCOL(int32_t entry);
// Appends "Colour n definition" for each user-defined entry, ascending.
void RECCOL();
// Forgets which entries were redefined.
void CLINI();

}  // namespace krv
