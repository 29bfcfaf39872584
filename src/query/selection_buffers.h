#pragma once
// The compile buffers that the SELECT actions fill while a command is parsed,
// and the current element list they leave for the command that follows.
// Each buffer's first word is the length of the array it holds (0 when
// empty), so a copy of it is a whole stored selection or sub-array.
// Implemented in select/ (the buffers, the current list) and selact/ (the
// actions). SACINI, which clears the list at start-up, is in
// selection_start.h.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr std::size_t kSelectionBufferWords = 10000;
inline constexpr std::size_t kClassBufferWords = 200;
inline constexpr std::size_t kVolumeBufferWords = 5000;
inline constexpr std::size_t kHierarchyBufferWords = 1000;

// The class modifier that SELCLA step 7 appends, chosen by steps 5 and 6 and
// kept from one command to the next.
enum class ClassMode : int32_t { members = 1, items = 2 };

// The current element list: a list element of the selection library's area
// with one (reference word 1, word 2, type) triple per element.
struct CurrentElementList {
    int32_t list = 0;    // the list element, 0 none
    int32_t count = 0;   // 0 none, -1 every element
    int32_t status = 0;  // of the last evaluation
    bool option = false; // set by SELELE step 3, read by SELGTH
};

struct SelectionBuffersRecord {
    std::array<int32_t, kSelectionBufferWords> selection{};
    std::array<int32_t, kClassBufferWords> klass{};
    std::array<int32_t, kVolumeBufferWords> volume{};
    std::array<int32_t, kHierarchyBufferWords> hierarchy{};
    bool bracket_open = false;   // an open bracket of the SELECT actions is pending
    ClassMode class_mode = ClassMode::members;
    CurrentElementList current;
};
SelectionBuffersRecord& selection_buffers();

// The buffer's array (its first word its length) copied into words; status
// 533 (selection), 534 (class), 535 (volume) or 532 (hierarchy) and nothing
// copied when it is empty, 522 when words cannot hold it. ATGTST is in
// selection_results.h.
void CLGTST(std::span<int32_t> words, int32_t& status);
void VOGTST(std::span<int32_t> words, int32_t& status);
void HIGTST(std::span<int32_t> words, int32_t& status);

// Hands the current element list over: the caller owns the list element from
// now on, and the list is empty (handle, count and status 0).
void SELGET(int32_t& handle, int32_t& count, int32_t& status);
// The option flag of the current element list.
bool SELGTH();

// The SELECT actions, called with the step reached in their graphs.
void SELATT(int32_t& step);
void SELCLA(int32_t& step);
void SELVOL(int32_t& step);
void SELHIE(int32_t& step);
void SELELE(int32_t& step);
// The compiled selection evaluated into a list the caller owns: count -1 and
// handle 0 for a plain ALL, else the result list taken over; status 0 or the
// reason it could not be taken or evaluated.
void EVASEL(int32_t& handle, int32_t& count, int32_t& status);

}  // namespace krv
