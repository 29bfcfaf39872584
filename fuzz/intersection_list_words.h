#pragma once
// The words of a damaged intersection-point list, for the targets that read
// or edit one: mostly entries of the stored shapes with lengths, tags and
// item lengths bent now and then, and the whole list put into the four
// parts of a branch with the kernel's own put.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/access/intersection_lists.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"

namespace krv::fuzzing {

inline constexpr std::array<int32_t, 12> kTags{101, 103, 104, 106, 108, 109, 111, 112, 113, 114, 115, 116};

// A counted item of a few words, its length word mostly true.
inline void item(FuzzInput& input, std::vector<int32_t>& words) {
    const int32_t length = input.small(1, 12);
    words.push_back(input.small(0, 7) == 0 ? input.small(-3, 2100) : length);
    for (int32_t i = 1; i < length; ++i) words.push_back(input.small(0, 3) == 0 ? input.word() : input.small(0, 120));
}

inline std::vector<int32_t> list_words(FuzzInput& input) {
    std::vector<int32_t> words{0, 0};
    int32_t entries = 0;
    while (!input.empty() && words.size() < kIntersectionListWords) {
        const std::size_t start = words.size();
        words.push_back(0);
        const int32_t fields = input.small(0, 8);
        words.push_back(input.small(0, 1) == 0 ? intersection::kPoint : intersection::kPlane);
        for (int32_t f = 0; f < fields && !input.empty(); ++f) {
            if (input.small(0, 1) == 0) words.push_back(kTags[static_cast<std::size_t>(input.small(0, kTags.size() - 1))]);
            if (input.small(0, 2) != 0) item(input, words);
        }
        const auto length = static_cast<int32_t>(words.size() - start - 1);
        words[start] = input.small(0, 9) == 0 ? input.small(-2, 2100) : length;
        ++entries;
    }
    words.resize(std::min(words.size(), static_cast<std::size_t>(kIntersectionListWords)));
    words[0] = input.small(0, 9) == 0 ? input.word() : static_cast<int32_t>(words.size());
    words[1] = input.small(0, 9) == 0 ? input.word() : entries;
    return words;
}


// The words, padded to 2,000, as the branch's four parts; the kernel error
// of a refused put is left behind.
inline void put_list(std::span<const int32_t, 2> branch, std::vector<int32_t> words) {
    words.resize(kIntersectionListWords, 0);
    DGOTO(branch);
    constexpr std::array<int32_t, 4> kParts{name_code("IPLA"), name_code("IPLB"), name_code("IPLC"), name_code("IPLD")};
    for (std::size_t k = 0; k < kParts.size(); ++k) DPUTIA(kParts[k], std::span<const int32_t>(words).subspan(k * 500, 500), 500);
    forget_error();
}

}  // namespace krv::fuzzing
