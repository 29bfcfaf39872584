/*
 * Keeps KERROR in one static record and copies each new code into the registered mirror words.
 * KERSET writes through the stored addresses, so a mirror must be unregistered before its word
 * goes away.
 */
#include "database/project/muvo_mrb/kernel_error_word.h"

#include <algorithm>

namespace krv {

KernelErrorWord& kernel_error_word() {
    static KernelErrorWord record;
    return record;
}

void KERSET(int32_t code) {
    KernelErrorWord& record = kernel_error_word();
    record.kerror = code;
    for (int32_t* mirror : record.mirrors) {
        *mirror = code;
    }
}

int32_t KERGET() { return kernel_error_word().kerror; }

void register_kerror_mirror(int32_t* word) {
    if (word == nullptr) {
        return;
    }
    KernelErrorWord& record = kernel_error_word();
    if (std::find(record.mirrors.begin(), record.mirrors.end(), word) == record.mirrors.end()) {
        record.mirrors.push_back(word);
    }
    *word = record.kerror;
}

void unregister_kerror_mirror(int32_t* word) {
    std::vector<int32_t*>& mirrors = kernel_error_word().mirrors;
    const auto found = std::find(mirrors.begin(), mirrors.end(), word);
    if (found != mirrors.end()) {
        // Order does not matter: the last entry takes the freed place.
        *found = mirrors.back();
        // If the entry found is itself the last, it was just assigned to itself, and the pop still
        // removes it.
        mirrors.pop_back();
    }
}

}  // namespace krv
