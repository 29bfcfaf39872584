#include "template_reader.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace krv::testing {

TemplateReader::TemplateReader(const std::string& file) {
    const std::string bytes = read_whole_file(file);
    EXPECT_EQ(bytes.size() % 2048, 0u) << file << " is not a whole number of blocks";
    words_.resize(bytes.size() / 4);
    for (std::size_t i = 0; i < words_.size(); ++i) {
        uint32_t word = 0;
        for (std::size_t j = 0; j < 4; ++j) word = word << 8 | static_cast<unsigned char>(bytes[4 * i + j]);
        words_[i] = static_cast<int32_t>(word);
    }
}

int32_t TemplateReader::word(int32_t block, int32_t index) const {
    const auto at = static_cast<std::size_t>(block - 1) * 512 + static_cast<std::size_t>(index);
    if (block < 1 || index < 0 || index >= 512 || at >= words_.size()) {
        ADD_FAILURE() << "word " << index << " of block " << block << " is outside the file";
        return 0;
    }
    return words_[at];
}

std::vector<int32_t> TemplateReader::stretch(int32_t block, int32_t size) const {
    std::vector<int32_t> words;
    while (static_cast<int32_t>(words.size()) < size) {
        const int32_t remaining = size - static_cast<int32_t>(words.size());
        const int32_t count = remaining > 511 ? 511 : remaining;
        for (int32_t i = 0; i < count; ++i) words.push_back(word(block, i));
        if (remaining > 511) {
            const int32_t next = word(block, 511);
            if (next <= block) {
                ADD_FAILURE() << "block " << block << " links back to block " << next;
                break;
            }
            block = next;
        }
    }
    return words;
}

std::vector<LookupRow> TemplateReader::lookup() const {
    const int32_t count = word(1, 5);
    const std::vector<int32_t> words = stretch(word(1, 7), count * 7);
    std::vector<LookupRow> rows;
    for (std::size_t i = 0; i + 7 <= words.size(); i += 7) {
        LookupRow row;
        row.code = words[i];
        for (std::size_t k = 0; k < 3; ++k) {
            row.blocks[k] = words[i + 1 + 2 * k];
            row.sizes[k] = words[i + 2 + 2 * k];
        }
        rows.push_back(row);
    }
    return rows;
}

LookupRow TemplateReader::row(int32_t code) const {
    for (const LookupRow& row : lookup()) {
        if (row.code == code) return row;
    }
    ADD_FAILURE() << "no lookup entry for code " << code;
    return {};
}

std::vector<int32_t> TemplateReader::definition(int32_t code) const {
    const LookupRow found = row(code);
    return stretch(found.blocks[0], found.sizes[0]);
}

std::vector<int32_t> TemplateReader::element_skeleton(int32_t code) const {
    const LookupRow found = row(code);
    return stretch(found.blocks[1], found.sizes[1]);
}

std::vector<int32_t> TemplateReader::da_skeleton(int32_t code) const {
    const LookupRow found = row(code);
    return stretch(found.blocks[2], found.sizes[2]);
}

std::map<int32_t, Descriptor> descriptors(const std::vector<int32_t>& definition) {
    std::map<int32_t, Descriptor> found;
    if (definition.size() < 14) {
        ADD_FAILURE() << "a definition of " << definition.size() << " words";
        return found;
    }
    std::size_t at = 14;
    for (int32_t i = 0; i < definition[9]; ++i) {
        if (at + 7 > definition.size() || definition[at + 1] < 7 ||
            at + static_cast<std::size_t>(definition[at + 1]) > definition.size()) {
            ADD_FAILURE() << "descriptor " << i << " runs past the definition";
            break;
        }
        Descriptor descriptor;
        descriptor.code = definition[at];
        descriptor.length = definition[at + 1];
        descriptor.type = definition[at + 2];
        descriptor.size = definition[at + 3];
        descriptor.words = definition[at + 4];
        descriptor.place = definition[at + 5];
        descriptor.extra = definition[at + 6];
        if (descriptor.length >= 10) {
            descriptor.target_count = definition[at + 9];
            descriptor.targets.assign(definition.begin() + static_cast<std::ptrdiff_t>(at + 10),
                                      definition.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(descriptor.length)));
        }
        found[descriptor.code] = descriptor;
        at += static_cast<std::size_t>(descriptor.length);
    }
    return found;
}

std::vector<int32_t> definition_list(const std::vector<int32_t>& definition, int count_word) {
    const int32_t count = definition.at(static_cast<std::size_t>(count_word));
    if (count < 0) return {-1};
    const auto first = static_cast<std::size_t>(definition.at(static_cast<std::size_t>(count_word) + 1));
    if (first + static_cast<std::size_t>(count) > definition.size()) {
        ADD_FAILURE() << "the list at word " << count_word << " runs past the definition";
        return {};
    }
    return {definition.begin() + static_cast<std::ptrdiff_t>(first),
            definition.begin() + static_cast<std::ptrdiff_t>(first + static_cast<std::size_t>(count))};
}

}  // namespace krv::testing
