// The open text files over a module switch: saved as records of words into
// the communications file's buffer and reopened from it in the next module.
// A record is the slot, the counted name, the mode and, for a file being
// read, its read position and a zero word.
#include <algorithm>

#include "language/objects/txflib/text_file_area.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

// Words appended while they fit the buffer.
class SavedWords {
public:
    explicit SavedWords(std::span<int32_t> buffer, int32_t capacity)
        : buffer_(buffer.first(static_cast<std::size_t>(std::clamp<int32_t>(capacity, 0,
                                                                            static_cast<int32_t>(buffer.size()))))) {}
    bool put(int32_t word) {
        if (used_ >= buffer_.size()) return false;
        buffer_[used_++] = word;
        return true;
    }
    int32_t used() const { return static_cast<int32_t>(used_); }

private:
    std::span<int32_t> buffer_;
    std::size_t used_ = 0;
};

bool save_slot(SavedWords& words, int32_t number, const TextFileSlot& slot) {
    if (!words.put(number) || !words.put(static_cast<int32_t>(slot.name.size()))) return false;
    for (const char c : slot.name) {
        if (!words.put(static_cast<unsigned char>(c))) return false;
    }
    if (!words.put(slot.mode)) return false;
    if (slot.mode != kTextFileRead) return true;
    int32_t position = 0;
    return FHQPOS(slot.token, position) && words.put(position) && words.put(0);
}

}  // namespace

void TXFSAV(std::span<int32_t> buffer, int32_t& size, int32_t& status) {
    const TxfTrace trace("txflib/TXFSAV");
    SavedWords words(buffer, size);
    status = 0;
    for (int32_t n = 1; n <= kTextFileSlots && status == 0; ++n) {
        const TextFileSlot* slot = open_slot(n);
        // Paged files are not carried over: their pages could not go on.
        if (slot == nullptr || slot->page_length != 0) continue;
        if (!save_slot(words, n, *slot)) status = kTextFileFailed;
    }
    size = status == 0 ? words.used() : 0;
    TXFFIN();
}

void TXFRES(std::span<const int32_t> buffer, int32_t size, int32_t& status) {
    const TxfTrace trace("txflib/TXFRES");
    // Another process wrote the buffer: every word is checked before use.
    const std::span<const int32_t> words =
        buffer.first(static_cast<std::size_t>(std::clamp<int32_t>(size, 0, static_cast<int32_t>(buffer.size()))));
    std::size_t at = 0;
    status = 0;
    const auto fail = [&status] { status = kTextFileFailed; };
    while (at < words.size()) {
        if (words.size() - at < 2) return fail();
        const int32_t number = words[at];
        const int32_t count = words[at + 1];
        if (number < 1 || number > kTextFileSlots || count < 0 || count > static_cast<int32_t>(kTextFileNameLimit) ||
            words.size() - at - 2 < static_cast<std::size_t>(count) + 1) {
            return fail();
        }
        std::string name;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t c = words[at + 2 + static_cast<std::size_t>(i)];
            if (c < 1 || c > 255) return fail();
            name += static_cast<char>(c);
        }
        at += 2 + static_cast<std::size_t>(count);
        const int32_t mode = words[at++];
        if (mode < kTextFileWrite || mode > kTextFileRead) return fail();
        int32_t position = 0;
        if (mode == kTextFileRead) {
            if (words.size() - at < 2 || words[at] < 0) return fail();
            position = words[at];
            at += 2;
        }
        if (open_slot(number) != nullptr) return fail();
        int32_t slot = 0;
        int32_t opened = 0;
        TXFOPN(name, mode == kTextFileRead ? kTextFileRead : kTextFileAppend, false, number, slot, opened);
        if (opened != 0) return fail();
        TextFileSlot* entry = open_slot(slot);
        entry->mode = mode;
        if (mode == kTextFileRead && !FHSPOS(entry->token, position)) return fail();
    }
}

}  // namespace krv
