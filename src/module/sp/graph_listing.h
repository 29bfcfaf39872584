#pragma once
// The printers of the interpreter's listing mode ($Q and $H): what may come
// next, in columns on the channel "CPMES".
// Implemented in graph_listing.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Pushes the output channel, selects "CPMES" and starts the listing; the
// range form prints "..." first when its range does not start at 1.
void ci_listing_begin(bool range);
// Ends the listing: "..." after a range cut short, the last line, the channel
// popped; a path that named a missing alternative raises (47, 60).
void ci_listing_end();
bool ci_listing_is_range();

// Begins a listing line: interrupt flag, column and terminated flag cleared.
void CILBEG();
// A keyword entry of the graph words (minimum, word count, length, text).
void CILKEY(std::span<const int32_t> entry);
// A token class by its name; class 99 is never printed.
void CILCLS(int32_t token_class);
// A described graph on its own line: with numbered, the path so far and
// number before the description.
void CILGRF(int32_t number, std::span<const int32_t> description, bool numbered);
void CILMOR();
void CILEND();

}  // namespace krv
