// The records of the message file: an identifying record, the module index,
// one entry table per module and the texts, packed one after the other.
#include "message_file_writer.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace msgc {
namespace {

namespace layout = krv::message_file;

constexpr std::string_view kIdentification = "krv message file";

// Appends records as the words of the text area are used.
class TextArea {
public:
    TextArea(std::vector<Record>& records) : records_(records), first_(records.size()) {}

    // The record number and 1-based word of the next word written.
    int32_t record() const { return static_cast<int32_t>(first_ + used_ / layout::kRecordWords) + 1; }
    int32_t word() const { return static_cast<int32_t>(used_ % layout::kRecordWords) + 1; }

    void put(int32_t value) {
        if (used_ % layout::kRecordWords == 0) records_.push_back(Record{});
        records_.back()[used_ % layout::kRecordWords] = value;
        ++used_;
    }

private:
    std::vector<Record>& records_;
    std::size_t first_;
    std::size_t used_ = 0;
};

}  // namespace

std::vector<Record> lay_out(const std::vector<SourceMessage>& messages) {
    std::map<int32_t, std::map<int32_t, const SourceMessage*>> modules;
    for (const SourceMessage& message : messages) modules[message.module][message.number] = &message;

    std::vector<Record> records(3, Record{});
    std::copy(kIdentification.begin(), kIdentification.end(), records[0].begin());

    std::map<int32_t, int32_t> bases;
    for (const auto& [module, unused] : modules) {
        const auto base = static_cast<int32_t>(records.size());  // the entry table follows it
        bases[module] = base;
        records[static_cast<std::size_t>(layout::index_record(module) - 1)]
               [static_cast<std::size_t>(layout::index_word(module))] = base;
        records.resize(records.size() + layout::kEntryRecords, Record{});
    }

    TextArea texts(records);
    for (const auto& [module, numbered] : modules) {
        for (const auto& [number, message] : numbered) {
            // The entry is written before the text: the text may add records.
            Record& entries = records[static_cast<std::size_t>(layout::entry_record(bases[module], number) - 1)];
            const auto word = static_cast<std::size_t>(layout::entry_word(number));
            entries[word] = texts.record();
            entries[word + 1] = texts.word();
            texts.put(static_cast<int32_t>(message->text.size()));
            for (char c : message->text) texts.put(static_cast<unsigned char>(c));
        }
    }
    return records;
}

}  // namespace msgc
