/*
 * Reads which attributes the current element holds and the references stored in them, turning the
 * kernel's fixed-size buffers into vectors. A failed read comes back empty with the kernel error
 * cleared, the outcome being noted before the clearing.
 */
#include "database/changes/dbgenlib/reference_reads.h"

#include <algorithm>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"

namespace krv::reference_reads {
namespace {

constexpr int32_t kAttributeRoom = 1000;

}  // namespace

std::vector<HeldAttribute> held_attributes() {
    std::vector<int32_t> names(kAttributeRoom);
    std::vector<int32_t> kinds(kAttributeRoom);
    // Goes in as the room of both buffers and comes back as the number filled.
    int32_t count = kAttributeRoom;
    DGETAL(0, names, kinds, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    std::vector<HeldAttribute> held;
    if (!read) return held;
    for (int32_t i = 0; i < std::clamp(count, 0, kAttributeRoom); ++i)
        held.push_back({names[static_cast<std::size_t>(i)], kinds[static_cast<std::size_t>(i)]});
    return held;
}

int32_t held_kind(int32_t attribute) {
    for (const HeldAttribute& a : held_attributes()) {
        if (a.name == attribute) return a.kind;
    }
    // Also the answer when the attribute list could not be read.
    return 0;
}

std::vector<ElementRef> held_references(int32_t attribute, int32_t kind, int32_t room) {
    std::vector<ElementRef> held;
    if (kind == kReference) {
        ElementRef one{};
        if (read_reference(attribute, one)) held.push_back(one);
        return held;
    }
    // At least one pair is allocated, so a room of 0 still reads up to one reference.
    room = std::max(room, 1);
    std::vector<int32_t> words(2 * static_cast<std::size_t>(room));
    int32_t count = room;
    DGETFA(attribute, words, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    if (!read) return held;
    // Two words make a reference: entry 2 is words 4 and 5. The clamp keeps the loop inside the
    // buffer whatever count comes back.
    for (int32_t i = 0; i < std::clamp(count, 0, room); ++i)
        held.push_back({words[static_cast<std::size_t>(2 * i)], words[static_cast<std::size_t>(2 * i + 1)]});
    return held;
}

}  // namespace krv::reference_reads
