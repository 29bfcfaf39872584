#pragma once
// The drawing module's return file and the model updates queued from it: the
// file read into the return-file record tree after production, a revision
// record for each pipe drawn and a point record for each point placed at a
// component, queued in the macro work file, and the macro written from that
// queue for the owners of the database concerned.
// Implemented in return_file.cpp, return_points.cpp, update_queue.cpp and
// update_macro.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {

// Where a queued point lies: before or after its component (the database
// layer's previous and next), at the branch head or at its tail (first and
// last member).
inline constexpr int32_t kPointBefore = kDbDirectionBackward;
inline constexpr int32_t kPointAfter = kDbDirectionForward;
inline constexpr int32_t kPointAtHead = kDbDirectionFromStart;
inline constexpr int32_t kPointAtTail = kDbDirectionFromEnd;

// The kinds of the queued records; 0 ends the queue.
inline constexpr int32_t kQueuedPoint = 1;
inline constexpr int32_t kQueuedRevision = 2;

// The tag of the return file's record tree.
inline constexpr std::string_view kReturnRecordsTag = "RTN file records";

// Processes the return file; failed is set when the drawing module could not
// be run (the file, when there is one, is then only deleted).
void PRRTFN(int32_t failed);
// Queues a revision record for the pipe or branch of the counted name.
void INCREV(std::span<const int32_t, 2> element, std::span<const int32_t> counted_name);
// "a/b" as a reference of two 32-bit integers; null for anything else.
void ASTORF(std::string_view text, int32_t length, std::span<int32_t, 2> reference);
// Locates the point (hundredths of a millimetre, in the isometric axes) on
// the current element and queues it; status 1 when it cannot be placed.
void CRESPT(int32_t x, int32_t y, int32_t z, int32_t& status);
// The head or tail code when the point is the head or tail of the connected
// branch; 0 otherwise.
void CONREF(std::span<const float, 3> point, std::span<const int32_t, 2> connected, int32_t& found);
// Queues a point record for the current element.
void CRATTA(int32_t code, float distance);
// Writes the macro of the queued records and empties the queue.
void ISOMAC();

}  // namespace krv
