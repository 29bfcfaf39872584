#pragma once
// Buffered binary files: a plain stream of 32-bit words (integers, reals,
// logicals and arrays of them) written to or read from an open file token
// through a pool of eight block buffers of 440 words. The file has no header
// and no record marks; it is 1,760-byte blocks, the last one filled with zero
// words. The reader takes values in the order in which they were written.
#include <array>
#include <cstdint>
#include <span>

#include "system/files/block_swap.h"

namespace krv {

inline constexpr int32_t kBinarySlotCount = 8;
inline constexpr int32_t kBinaryBlockWords = static_cast<int32_t>(kBufferedBlockWords);

// The buffer pool (a shared record).
struct BinaryBufferPool {
    struct Slot {
        std::array<int32_t, kBufferedBlockWords> block{};
        int32_t position = 0;   // the block word the next value goes to or comes from
        int32_t token = -1;     // the file token owning the slot, -1 when free
        bool swap = false;      // words are byte-reversed on their way to and from the file
    };
    std::array<Slot, kBinarySlotCount> slots;
    int32_t last_error = 0;     // file error number of the last failed block transfer
    int32_t cached_token = -1;  // the last token looked up and its slot (0-based)
    int32_t cached_slot = 0;
};
BinaryBufferPool& binary_buffer_pool();

// mode < 0: every slot freed and reset; mode 0: every slot back to its first
// word, bindings kept; mode > 0: the last transfer error cleared.
void BINIT(int32_t mode);

// Writing: attach (a token that has a slot restarts it), append values, switch
// to the other byte order, end (pad the block with zeros, write it, free the
// slot). A value routine for a token without a slot, or an attachment with all
// slots taken, ends the process through the fatal exit.
void BWINIT(int32_t token);
void BWIA(std::span<const int32_t> values, int32_t n, int32_t token);
void BWINT(int32_t value, int32_t token);
void BWRA(std::span<const float> values, int32_t n, int32_t token);
void BWREAL(float value, int32_t token);
void BWLOG(bool value, int32_t token);
void BWSWAP(int32_t token);
void BWEND(int32_t token);

// Reading: attach and read the first block, take values, end (free the slot).
// Past the end of the file values read as zero and BRWERR tells the failure.
void BRINIT(int32_t token);
void BRIA(std::span<int32_t> values, int32_t n, int32_t token);
void BRINT(int32_t& value, int32_t token);
void BRRA(std::span<float> values, int32_t n, int32_t token);
void BRREAL(float& value, int32_t token);
void BRLOG(bool& value, int32_t token);
void BREND(int32_t token);

// The file error number of the last failed block transfer, 0 when none.
int32_t BRWERR();

// Whether the token has a buffer attached for writing or reading.
bool binary_buffer_attached(int32_t token);

}  // namespace krv
