#pragma once
// Identifier blocks written as the identification actions write them: items
// in phrase order, each its operands then its kind word; the length word is
// filled in last.
#include <cstdint>
#include <string_view>
#include <vector>

#include "language/values/zodez/identifier_block.h"
#include "system/text/name_codes.h"

namespace krv::testing {

namespace kind = krv::identifier_item;

class Block {
public:
    static constexpr int32_t kNavigate = 1;
    static constexpr int32_t kLook = 2;

    explicit Block(int32_t mode) : words_{0, mode} {}

    Block& reference(int32_t first, int32_t second) { return add({first, second, kind::kReference}); }
    Block& name(std::string_view text) {
        for (const char c : text) words_.push_back(static_cast<unsigned char>(c));
        return add({static_cast<int32_t>(text.size()), kind::kName});
    }
    Block& attribute(std::string_view attribute, int32_t index) {
        return add({0, kind::kQualifierMarker, pack_name(attribute), index, kind::kAttribute});
    }
    Block& type(std::string_view type) { return add({pack_name(type), kind::kType}); }
    Block& count(int32_t n) { return add({n, kind::kCount}); }
    Block& word(int32_t k) { return add({k}); }

    std::vector<int32_t> words() const {
        std::vector<int32_t> done = words_;
        done[0] = static_cast<int32_t>(done.size());
        return done;
    }

private:
    Block& add(std::initializer_list<int32_t> more) {
        words_.insert(words_.end(), more);
        return *this;
    }
    std::vector<int32_t> words_;
};

}  // namespace krv::testing
