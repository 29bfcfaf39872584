/*
 * Compares the counts and positions inside an element definition with the number of words held,
 * and answers the first mismatch as text. The flag word decides whether the rest applies at all;
 * then the descriptors are walked by their own lengths, and the member and owner lists come last.
 * Values are widened to long long, so adding a start and a count taken from the definition cannot
 * overflow.
 */
#include "database/kernel/attributes/definition_checks.h"

#include <array>
#include <cstddef>
#include <cstdio>

namespace krv {
namespace {

template <class... Values>
std::string fault_text(const char* format, Values... values) {
    // A longer text is cut to 159 characters, since snprintf keeps room for the terminator.
    std::array<char, 160> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

// The position is not checked here; callers must have compared it with the size first.
long long word(std::span<const int32_t> definition, long long n) {
    return definition[static_cast<std::size_t>(n)];
}

// A list of types that a definition points at: its count (-1 any, 0 none) and,
// for a positive count, where it starts.
std::string list_fault(std::span<const int32_t> definition, const char* name, int32_t count_word,
                       int32_t list_word) {
    const long long count = word(definition, count_word);
    const long long start = word(definition, list_word);
    const auto size = static_cast<long long>(definition.size());
    if (count < -1) return fault_text("%s count is %lld", name, count);
    // With 20 words, a list of 3 at word 17 ends exactly at 20 and passes, while one at word 18
    // fails. For counts 0 and -1 the start is not looked at.
    if (count > 0 && (start < kDefFirstDescriptor || start + count > size)) {
        return fault_text("%s list of %lld at word %lld is outside the definition of %lld words", name,
                           count, start, size);
    }
    return {};
}

}  // namespace

std::string db2_definition_fault(std::span<const int32_t> definition) {
    const auto size = static_cast<long long>(definition.size());
    if (size < 1) return "definition is empty";
    if ((definition[kDefFlags] & kDefNotElementBits) != 0) return {};
    if (size < kDefFirstDescriptor) {
        return fault_text("definition of %lld words is shorter than its header", size);
    }

    const long long count = word(definition, kDefDescriptorCount);
    // Dividing by the shortest descriptor bounds the loop before it starts: 30 words leave 16
    // after the header, room for 2 descriptors, so a count of 3 fails here.
    if (count < 0 || count > (size - kDefFirstDescriptor) / kDescMinimumLength) {
        return fault_text("descriptor count %lld does not fit a definition of %lld words", count,
                           size);
    }
    long long at = kDefFirstDescriptor;
    for (long long n = 1; n <= count; ++n) {
        // Earlier descriptors may be longer than the minimum and use up the room, so this must
        // hold before the length and type words are read.
        if (at + kDescMinimumLength > size) {
            return fault_text("descriptor %lld at word %lld runs past the definition of %lld words", n,
                               at, size);
        }
        const long long length = word(definition, at + kDescLength);
        const bool targets = descriptor_has_targets(definition[static_cast<std::size_t>(at + kDescType)]);
        // A type with targets needs at least 10 words, otherwise its target count at word 9 could
        // lie outside the descriptor.
        const long long least = targets ? kDescFirstTarget : kDescMinimumLength;
        if (length < least) {
            return fault_text("descriptor %lld at word %lld has length %lld", n, at, length);
        }
        if (at + length > size) {
            return fault_text("descriptor %lld at word %lld runs past the definition of %lld words", n,
                               at, size);
        }
        if (targets) {
            const long long target_count = word(definition, at + kDescTargetCount);
            // A descriptor of length 12 has room for 2 targets, so 3 is refused; -1 and 0 pass.
            if (target_count < -1 || kDescFirstTarget + target_count > length) {
                return fault_text("descriptor %lld at word %lld has target count %lld", n, at,
                                   target_count);
            }
        }
        at += length;
    }

    if (std::string fault = list_fault(definition, "member", kDefMemberCount, kDefMemberList);
        !fault.empty()) {
        return fault;
    }
    return list_fault(definition, "owner", kDefOwnerCount, kDefOwnerList);
}

}  // namespace krv
