#pragma once
// The texts of messages found in the message file, kept so that a message
// formatted again is not rebuilt character by character from its records.
// It belongs to the open file: emptied whenever a file is opened or closed,
// so that no text outlives the file it came from. Direct-mapped: a text
// pushes out only the one that shares its place.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace krv {

class MessageTextCache {
public:
    // The text of message (module, number), or null when it is not held.
    const std::string* find(int32_t module, int32_t number) const {
        const Entry& entry = entries_[place_of(module, number)];
        return entry.module == module && entry.number == number ? &entry.text : nullptr;
    }

    // Module and number are those of a defined message (module 1 or more).
    void store(int32_t module, int32_t number, const std::string& text) {
        Entry& entry = entries_[place_of(module, number)];
        entry.module = module;
        entry.number = number;
        entry.text = text;
    }

    void clear() { entries_.fill(Entry{}); }

private:
    // Room for a report's worth of one module's labels: the option report
    // alone formats about 150 texts of the drawing module in turn, and 64
    // places had each push out the one formatted 64 lines before it.
    static constexpr std::size_t kEntries = 1024;

    struct Entry {
        int32_t module = 0;  // 0: empty
        int32_t number = 0;
        std::string text;
    };

    // Neighbouring numbers of a module take neighbouring places; modules are
    // spread apart by a step prime to the table's size.
    static std::size_t place_of(int32_t module, int32_t number) {
        return (static_cast<std::size_t>(module) * 37 + static_cast<std::size_t>(number)) % kEntries;
    }

    std::array<Entry, kEntries> entries_;
};

}  // namespace krv
