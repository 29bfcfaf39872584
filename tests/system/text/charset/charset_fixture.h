#pragma once
// Shared by the character-mode, escape-string and code-page tests: a fixture
// that puts the language settings, the character mode, the conversion state and
// the diagnostics level back to their start values around every test, and a
// short way of writing internal texts ("A&~0! &B" is A, an escape holding the
// pair 48, 33, and B).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/trace/trace_flags.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/charset/code_pages.h"
#include "tests/system/text/charset/charset_resets.h"

namespace krv::testing {

inline std::vector<int32_t> internal_text(std::string_view text) {
    std::vector<int32_t> out;
    for (char c : text) out.push_back(static_cast<unsigned char>(c));
    return out;
}

inline std::string byte_text(std::span<const int32_t> text) {
    std::string out;
    for (int32_t code : text) out += static_cast<char>(code);
    return out;
}

class CharsetTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

public:
    static void reset() {
        reset_character_set_settings();
        USMBYT(0);
        reset_code_page_state();
        MTRSFL(kMultibyteTextFlag, 0);
    }

    // The language of a multibyte edition: mode 2, its flag and its character-set word.
    static void multibyte(bool (*set_flag)(bool), int32_t character_set) {
        USMBYT(2);
        set_flag(true);
        USCSET(character_set);
    }

    // Runs body with the diagnostics at level and answers what reached the console.
    template <class Body>
    static std::string console_of(int32_t level, Body body) {
        MTRSFL(kMultibyteTextFlag, level);
        ::testing::internal::CaptureStdout();
        body();
        std::string out = ::testing::internal::GetCapturedStdout();
        MTRSFL(kMultibyteTextFlag, 0);
        return out;
    }
};

}  // namespace krv::testing
