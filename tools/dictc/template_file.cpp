/*
 * Turns a schema into the block image of a template file and prints schemas as text. Laying out
 * takes two passes: the first computes from sizes alone where each stretch will start and writes
 * that into the lookup, the second appends the stretches to a Blocks buffer. Both passes must take
 * the stretches in the same order and round sizes up alike, or the lookup would point at the wrong
 * blocks. The listing runs the same layout to show block numbers, and decodes the element
 * definitions by the word positions that schema_builder.cpp fills.
 */
#include "template_file.h"

#include <algorithm>
#include <map>
#include <utility>

#include "system/text/name_codes.h"
#include <sstream>

namespace dictc {
namespace {

constexpr int32_t kDataWords = kBlockWords - 1;
constexpr int32_t kTemplateKind = 6;
constexpr int32_t kLookupBlock = 2;

// Rounds up: 0 words need 0 blocks, 511 need 1, and 512 need (512 + 510) / 511 = 2.
int32_t blocks_for(std::size_t words) { return static_cast<int32_t>((words + kDataWords - 1) / kDataWords); }

// A growing image that is a whole number of blocks between calls. Blocks are numbered from 1, so
// block b starts at word (b - 1) * 512.
class Blocks {
public:
    Blocks() : words_(kBlockWords, 0) {}  // block 1, the header

    // With just the header present this is 512 / 512 + 1 = 2, the block where the lookup goes.
    int32_t next_block() const { return static_cast<int32_t>(words_.size() / kBlockWords) + 1; }

    // Appends the stretch as a chain; answers its first block, 0 when empty.
    int32_t append(const std::vector<int32_t>& stretch) {
        if (stretch.empty()) return 0;
        const int32_t first = next_block();
        for (std::size_t done = 0; done < stretch.size(); done += kDataWords) {
            const std::size_t start = words_.size();
            // Grows by a full block of zeros, so the tail of a partly filled last block reads as
            // zero.
            words_.resize(start + kBlockWords, 0);
            const std::size_t count = std::min<std::size_t>(kDataWords, stretch.size() - done);
            std::copy_n(stretch.begin() + static_cast<std::ptrdiff_t>(done), count,
                        words_.begin() + static_cast<std::ptrdiff_t>(start));
            // Evaluated after the resize, so next_block() names the block the next round will add.
            // Of 600 words, 511 go into the first block, which gets a link, and 89 into the
            // second, whose link stays 0. A stretch of exactly 511 words needs no link.
            if (done + kDataWords < stretch.size()) words_[start + kDataWords] = next_block();
        }
        return first;
    }

    std::vector<int32_t>& words() { return words_; }

private:
    std::vector<int32_t> words_;
};

}  // namespace

TemplateFile lay_out_template(const Schema& schema) {
    const std::size_t count = schema.entries.size();
    TemplateFile file;
    file.places.resize(count);
    // The stretches follow the lookup, whose length is known before its words.
    int32_t next = kLookupBlock + blocks_for(count * kLookupEntryWords);
    std::vector<int32_t> lookup;
    for (std::size_t i = 0; i < count; ++i) {
        const LookupEntry& entry = schema.entries[i];
        EntryPlaces& places = file.places[i];
        lookup.push_back(entry.code);
        const std::vector<int32_t>* stretches[3] = {&entry.definition, &entry.element_skeleton, &entry.da_skeleton};
        for (int k = 0; k < 3; ++k) {
            places.sizes[k] = static_cast<int32_t>(stretches[k]->size());
            // An empty stretch leaves next where it is, because blocks_for(0) is 0; this matches
            // append(), which adds no block for it.
            places.blocks[k] = stretches[k]->empty() ? 0 : next;
            next += blocks_for(stretches[k]->size());
            lookup.push_back(places.blocks[k]);
            lookup.push_back(places.sizes[k]);
        }
    }
    Blocks blocks;
    // This refers to the vector object and not to its elements, so it survives the reallocations
    // that append() causes.
    std::vector<int32_t>& header = blocks.words();
    header[0] = kTemplateKind;
    header[2] = schema.type.code;
    header[3] = schema.type.version;
    header[4] = schema.type.version;
    header[5] = static_cast<int32_t>(count);
    header[7] = kLookupBlock;
    // Has to be the first append after the header so that it lands on kLookupBlock. The returned
    // block numbers can be ignored here and below because the loop above has already worked them
    // out.
    blocks.append(lookup);
    for (const LookupEntry& entry : schema.entries) {
        blocks.append(entry.definition);
        blocks.append(entry.element_skeleton);
        blocks.append(entry.da_skeleton);
    }
    // Empties the buffer, so header must not be used after this.
    file.words = std::move(blocks.words());
    return file;
}

namespace {

// Starts a row every eight words with the index of its first word, so a position named in a
// definition can be looked up by eye.
void put_words(std::ostream& out, const char* label, const std::vector<int32_t>& words) {
    out << "    " << label << " (" << words.size() << " words):";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i % 8 == 0) out << "\n      " << i << ":";
        out << " " << words[i];
    }
    out << "\n";
}

// The header words and descriptors of an element definition, by name.
void put_definition(std::ostream& out, const std::vector<int32_t>& definition,
                    const std::map<int32_t, std::string>& names) {
    // A code that no listed schema accounts for is shown as its number.
    auto name = [&](int32_t code) {
        const auto found = names.find(code);
        return found == names.end() ? std::to_string(code) : found->second;
    };
    out << "    flags " << definition[0] << ", hard type " << name(definition[2]) << ", owned members "
        << definition[3] << ", primary " << definition[4] << ", " << definition[9] << " descriptors\n";
    // The first descriptor follows the 14 header words; from there each descriptor's own length in
    // word 1 leads to the next.
    std::size_t at = 14;
    for (int32_t i = 0; i < definition[9]; ++i) {
        // Undoes the packing of word 5: 3145733 prints as place 5 bit 3. Bit 0 cannot be told from
        // no bit here, so neither is printed.
        out << "    " << name(definition[at]) << ": kernel type " << definition[at + 2] << ", size "
            << definition[at + 3] << ", words " << definition[at + 4] << ", place " << (definition[at + 5] & 0xFFFFF);
        if (definition[at + 5] >> 20) out << " bit " << (definition[at + 5] >> 20);
        if (definition[at + 6]) out << ", noclaim";
        // A plain descriptor is exactly 7 words long. Word 9 may be read for longer ones alone,
        // since for a plain one that index already lies beyond its end.
        if (definition[at + 1] > 7) {
            out << ", targets";
            // For any target the count is -1, so the loop that follows prints nothing more.
            if (definition[at + 9] < 0) out << " any";
            for (int32_t t = 0; t < definition[at + 9]; ++t) out << " " << name(definition[at + 10 + static_cast<std::size_t>(t)]);
        }
        out << "\n";
        at += static_cast<std::size_t>(definition[at + 1]);
    }
    // The number paired with each label is the index of the count word; the word after it holds
    // the list's position in the definition.
    for (const auto& [label, count_word] : {std::pair("members", 10), std::pair("owners", 12)}) {
        const int32_t count = definition[static_cast<std::size_t>(count_word)];
        out << "    " << label << ":";
        if (count < 0) out << " any";
        if (count == 0) out << " none";
        for (int32_t t = 0; t < count; ++t) {
            out << " " << name(definition[static_cast<std::size_t>(definition[static_cast<std::size_t>(count_word) + 1] + t)]);
        }
        out << "\n";
    }
}

}  // namespace

std::string schema_listing(const std::vector<Schema>& schemas) {
    // Names are gathered from all schemas before printing, so a hard type or target that belongs
    // to another schema still shows by name. Attributes without a table have no entry and come
    // from the attributes list. If two names share a code, the first one met is shown.
    std::map<int32_t, std::string> names;
    for (const Schema& schema : schemas) {
        for (const LookupEntry& entry : schema.entries) names.emplace(entry.code, entry.name);
        for (const std::string& name : schema.attributes) names.emplace(krv::pack_name(name), name);
    }
    std::ostringstream out;
    for (const Schema& schema : schemas) {
        // Laid out here for the block numbers and the total; the words printed below come from the
        // schema itself.
        const TemplateFile file = lay_out_template(schema);
        out << "schema " << schema.type.file << ".dat: type " << schema.type.number << " " << schema.type.word
            << " (code " << schema.type.code << "), \"" << schema.type.title << "\", version "
            << schema.type.version << ", " << schema.entries.size() << " entries, "
            << file.words.size() / kBlockWords << " blocks\n";
        for (std::size_t i = 0; i < schema.entries.size(); ++i) {
            const LookupEntry& entry = schema.entries[i];
            const EntryPlaces& places = file.places[i];
            out << "  " << (entry.table ? "table " : "noun ") << entry.name << " (code " << entry.code
                << "): definition block " << places.blocks[0] << " size " << places.sizes[0]
                << ", element skeleton block " << places.blocks[1] << " size " << places.sizes[1]
                << ", da skeleton block " << places.blocks[2] << " size " << places.sizes[2] << "\n";
            // A table's header words mean other things than an element's, so tables are shown as
            // raw words alone.
            if (!entry.table) put_definition(out, entry.definition, names);
            put_words(out, "definition", entry.definition);
            if (!entry.element_skeleton.empty()) put_words(out, "element skeleton", entry.element_skeleton);
            if (!entry.da_skeleton.empty()) put_words(out, "da skeleton", entry.da_skeleton);
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace dictc
