#pragma once
// KERROR: the routine layer's word of the last kernel failure (0 none). The
// kernel's error callback sets it after every reported call; the routines of
// this folder leave their own codes in it. Other libraries keep copies of the
// word (mirrors) that follow every change.
// Implemented in kernel_error_word.cpp.
#include <cstdint>
#include <vector>

namespace krv {

struct KernelErrorWord {
    int32_t kerror = 0;
    std::vector<int32_t*> mirrors;  // not owned; each receives every new value
};
KernelErrorWord& kernel_error_word();

// Sets KERROR and every mirror.
void KERSET(int32_t code);
int32_t KERGET();

// A mirror receives the current value at once; registering it twice keeps
// one entry. Unregistering an address that is not listed does nothing.
void register_kerror_mirror(int32_t* word);
void unregister_kerror_mirror(int32_t* word);

}  // namespace krv
