#pragma once
// The rows of the reference-pair table, all name codes: an element type, one
// of its reference attributes, a type of element it may refer to and the
// attribute by which that element refers back. Generated from the pair
// statements of data/dictionary by dictc during the build, with the table of
// the database types, in the order the statements are written.
#include <cstdint>
#include <span>

namespace krv {

struct ConnectionPair {
    int32_t type = 0;
    int32_t attribute = 0;
    int32_t partner = 0;
    int32_t back = 0;
};

extern const std::span<const ConnectionPair> connection_pairs;

}  // namespace krv
