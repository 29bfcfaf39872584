#pragma once
// Reads a schema file word by word (most significant byte first) as the
// kernel does: the header block, the lookup and each stretch through its
// chain of blocks. Every word asked for past the file's end fails the test.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace krv::testing {

struct LookupRow {
    int32_t code = 0;
    int32_t blocks[3] = {0, 0, 0};  // definition, element skeleton, da skeleton
    int32_t sizes[3] = {0, 0, 0};
};

struct Descriptor {
    int32_t code = 0;
    int32_t length = 0;
    int32_t type = 0;
    int32_t size = 0;
    int32_t words = 0;
    int32_t place = 0;
    int32_t extra = 0;
    int32_t target_count = 0;  // reference kinds: -1 any
    std::vector<int32_t> targets;
};

class TemplateReader {
public:
    explicit TemplateReader(const std::string& file);

    std::size_t block_count() const { return words_.size() / 512; }
    // Word w (from 0) of block b (from 1).
    int32_t word(int32_t block, int32_t index) const;
    // A stretch of size words from its first block on, through the links.
    std::vector<int32_t> stretch(int32_t block, int32_t size) const;

    std::vector<LookupRow> lookup() const;
    // The row of that code; a row of zeros (and a failed test) when absent.
    LookupRow row(int32_t code) const;
    std::vector<int32_t> definition(int32_t code) const;
    std::vector<int32_t> element_skeleton(int32_t code) const;
    std::vector<int32_t> da_skeleton(int32_t code) const;

    bool empty() const { return words_.empty(); }

private:
    std::vector<int32_t> words_;
};

// The descriptors of an element definition, by attribute code.
std::map<int32_t, Descriptor> descriptors(const std::vector<int32_t>& definition);

// The list at definition words 10-11 (members) or 12-13 (owners): -1 alone
// for any.
std::vector<int32_t> definition_list(const std::vector<int32_t>& definition, int count_word);

}  // namespace krv::testing
