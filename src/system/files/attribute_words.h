#pragma once
// The attribute words of FHFIND: the status words (existence, initial mode,
// concurrency, permanence) and the type words (file type, carriage control,
// block size, line length, marks, pipe), and the check of their combination.
#include <cstdint>
#include <string_view>

#include "system/files/token_table.h"

namespace krv {

struct OpenRequest {
    Existence existence = Existence::old_file;
    AccessMode mode = AccessMode::closed;
    Concurrency concurrency = Concurrency::locked;
    Permanence permanence = Permanence::file;
    FileType type = FileType::none;
    CarriageControl carriage_control = CarriageControl::none;
    int32_t block_size = 0;
    bool block_given = false;
    int32_t line_length = 0;
    bool pipe = false;
    int32_t marks = 0;

    bool marked(int32_t bit) const { return (marks & bit) != 0; }
};

// Each reads its words into request; false with the status set (BFS for the
// status words, BFT or KNI for the type words).
bool parse_status_words(std::string_view words, OpenRequest& request);
bool parse_type_words(std::string_view words, OpenRequest& request);
// Fills in the defaults and checks the combination; false with the status set.
bool complete_and_check(OpenRequest& request);

}  // namespace krv
