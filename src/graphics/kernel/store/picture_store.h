#pragma once
// The central picture store: one tree of elements in the kernel area (the
// picture table, pictures, nested segments holding their picture
// descriptions) and the current position where new segments, groups and
// primitives go. The interface routines reach it only through its three
// handlers: GKCPS2 for class 1 (pictures, fonts, picture files, queries),
// GKCPS1 for classes 2 and 5 (structure, position, primitive output) and
// GKCPS3 for class 4 (edits of segments and groups). Arguments are indexed
// from 1 in the descriptions; ints[0] is ints word 1.
// Implemented in store_structure.cpp, store_output.cpp, store_edits.cpp,
// store_pictures.cpp, store_queries.cpp, picture_files_*.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Element types of the store.
inline constexpr int32_t kPictureTableType = 1;
inline constexpr int32_t kPictureType = 2;
inline constexpr int32_t kSegmentType = 3;

// Store function 1 of class 1.
inline constexpr int32_t kOpenStore = 1;

// The current position: handles of the current picture and the open
// segment, the open segment's header length, the current group (from the end
// of the header) and the current element (from the group's header word).
struct PictureStoreState {
    int32_t picture_table = 0;
    int32_t current_picture = 0;
    int32_t open_segment = 0;
    int32_t header_length = 0;
    int32_t current_group = 0;
    int32_t current_element = 0;
    // The stacks of the walks: the instanced elements open, and where each
    // instancing element goes on.
    int32_t instance_stack = 0;
    int32_t resume_stack = 0;
};

PictureStoreState& picture_store();
// Forgets the store when the kernel area is gone.
void picture_store_closed();

void GKCPS1(int32_t klass, int32_t function, std::span<int32_t> ints, std::span<float> reals);
void GKCPS2(int32_t klass, int32_t function, std::span<int32_t> ints, std::span<float> reals);
void GKCPS3(int32_t klass, int32_t function, std::span<int32_t> ints, std::span<float> reals);

}  // namespace krv
