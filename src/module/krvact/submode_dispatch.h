#pragma once
// The command modules of the router and isometric sub-modes: each a syntax
// entry and a dispatcher over its own tables, of the same form as the main
// module's, installed in its place while the sub-mode lasts.
// Implemented in submode_dispatch.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The router sub-mode's syntax entry, dispatcher and build stamp (39
// characters, one per word, cut at the field's size; count and the answer
// are 39).
void ROUSYN();
void ROUACT(int32_t& graph, int32_t& step);
int32_t ROUSTP(std::span<int32_t> text, int32_t& count);

// The isometric sub-mode's syntax entry and dispatcher.
void ISSSYN();
void ISSACT(int32_t& graph, int32_t& step);

}  // namespace krv
