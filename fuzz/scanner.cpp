// The command scanner: the input's first byte chooses the settings (the
// character mode, the mark offset, the star text, text queued ahead of the
// line); the rest is queued in the engine's input as command lines, cut at
// new lines, and tokenised as the parse entry does it. Every token in the
// token array must be whole, of a class the scanner gives, and made current
// again its value words must come back unchanged; a class test on it must
// not fail.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"
#include "module/sp/line_tokens.h"
#include "module/sp/scanner.h"
#include "system/text/charset/char_modes.h"
#include "language/macro/command_engine.h"
#include "module/muvosp/fatal_engine_error.h"

using krv::fuzzing::require;

namespace {

constexpr int kMaxLines = 64;

bool scanner_class(int32_t c) {
    return (c >= 1 && c <= 39) || (c >= 70 && c <= 76) || c == krv::kClassListingPath || c == krv::kClassListingRange;
}

void check_tokens() {
    const krv::CiTokenArray& array = krv::ci_token_array();
    const auto capacity = static_cast<int32_t>(array.words.size()) - 1;
    require(array.used >= 0 && array.used <= capacity, "the token array stays within its capacity");
    const krv::CiLineBuffer& line = krv::ci_line_buffer();
    for (int32_t at = 1; at <= array.used;) {
        require(at + krv::kTokenHeaderWords - 1 <= array.used, "a token header is whole");
        const auto word = [&](int32_t k) { return array.words[static_cast<std::size_t>(at + k)]; };
        const int32_t token_class = word(0);
        const int32_t n = word(4);
        require(scanner_class(token_class), "a stored token has a class the scanner gives");
        require(n >= 0 && at + krv::kTokenHeaderWords + n - 1 <= array.used, "a token's value words are whole");
        require(n <= krv::kMaxTokenValueWords, "a token's value fits its buffer");
        const std::span<const int32_t> value(array.words.data() + at + krv::kTokenHeaderWords,
                                             static_cast<std::size_t>(n));
        if (token_class < krv::kClassListingPath) {
            krv::CICURT(token_class, n, value);
            std::array<int32_t, krv::kMaxTokenValueWords> again{};
            const int32_t count = krv::token_value_words(token_class, again);
            require(std::equal(value.begin(), value.end(), again.begin(), again.begin() + count),
                    "a token made current gives its value words back");
            const int32_t column = word(1);
            const int32_t length = word(3);
            if (column >= 0 && length >= 0 && column + length <= line.length) {
                const std::span<const int32_t> text(line.chars.data() + column + 1, static_cast<std::size_t>(length));
                for (const int32_t wanted : {4, 13, 30, 31, 35, 40, 45})
                    krv::CICLAS(wanted, token_class, text);
            }
        }
        at += krv::kTokenHeaderWords + n;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool started = [] {
        krv::fuzzing::discard_stream_output();
        krv::CISCIN();
        return true;
    }();
    (void)started;
    krv::fuzzing::FuzzInput input(data, size);
    // A fresh input scope: lines an input left unread do not reach the next.
    krv::zek_start_engine(krv::FATZEK);
    const uint8_t settings = input.byte();
    krv::character_mode().mode = (settings & 1) != 0 ? 2 : 0;
    krv::CISTMB((settings & 2) != 0 ? 0 : 1);
    krv::CISTAR((settings & 4) != 0 ? "/STAR*" : "*");

    krv::CIINIT(1);
    std::vector<std::string_view> lines;
    while (!input.empty() && static_cast<int>(lines.size()) < kMaxLines) lines.push_back(input.text_until('\n'));
    if ((settings & 8) != 0 && !lines.empty()) krv::CIQUEU(lines.front(), settings >> 4);
    for (const std::string_view line : lines) krv::zek_queue_command(krv::CommandText(line));

    // Each round reads at least one line: one round more than there are
    // lines reaches the end of them.
    for (int round = 0; round <= static_cast<int>(lines.size()); ++round) {
        krv::ci_tokenise();
        check_tokens();
        if (krv::ci_line_buffer().status != 0) krv::CIDISC();
    }
    krv::CIDISC();
    return 0;
}
