/*
 * Writes what goes into and comes out of a conversion to the console, with unprintable codes shown
 * as numbers. A conversion calls begin_conversion_dump before its work and end_conversion_dump
 * after it; both do nothing below trace level 2. Each dump is compared with the previous one kept
 * in the shared record, and the header line clears that memory, so an output equal to its input
 * shows only as a repeat.
 */
#include "system/text/charset/code_page_diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/console/console.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/charset/charset_diagnostics.h"
#include "system/text/charset/code_pages.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

std::vector<int32_t> codes_of(std::string_view bytes) {
    std::vector<int32_t> codes;
    codes.reserve(bytes.size());
    // Through unsigned char, bytes from 128 up give 128..255 and not negative codes, so a byte
    // text can compare equal to a word text.
    for (char c : bytes) codes.push_back(static_cast<unsigned char>(c));
    return codes;
}

bool printable(int32_t code) { return code >= 32 && code <= 126; }

std::string rendered(std::span<const int32_t> text, bool hex) {
    std::string out;
    // Room for the longest form, <-2147483648>, which takes 13 characters and the final zero.
    char buffer[16];
    for (int32_t code : text) {
        if (printable(code)) {
            out += static_cast<char>(code);
        } else {
            if (hex) {
                std::snprintf(buffer, sizeof buffer, "<%X>", static_cast<unsigned>(code));
            } else {
                std::snprintf(buffer, sizeof buffer, "<%d>", code);
            }
            out += buffer;
        }
    }
    return out;
}

void dump(std::string_view label, std::span<const int32_t> text) {
    CodePageRecord& state = code_page_state();
    std::string line(label);
    line += " : " + std::to_string(text.size()) + " chars : ";
    // Only the codes count here, not the label; the four-iterator form also finds texts of
    // different length unequal.
    bool same = state.dumped && std::equal(text.begin(), text.end(), state.last_dump.begin(),
                                           state.last_dump.end());
    if (same) {
        CONOUT(line + "<same>");
        return;
    }
    // A copy is kept because CHSBIL changes its input words in place after they were dumped.
    state.last_dump.assign(text.begin(), text.end());
    state.dumped = true;
    // The codes 65 and 10 come out as A<10> here and as A<A> on the hexadecimal line.
    CONOUT(line + rendered(text, false));
    bool plain = std::all_of(text.begin(), text.end(), printable);
    if (!plain) CONOUT(" or (hex) : " + rendered(text, true));
}

}  // namespace

void CHDBHD(std::string_view label) {
    code_page_state().dumped = false;
    std::string line(trim_right(label));
    // The single-byte settings are named only while the character mode is 0.
    if (UQMBYT() != 0) {
        line += ": UQMBYT is " + std::to_string(UQMBYT());
        if (UQFMBJ()) line += ", UQFMBJ() - Japanese - is TRUE";
        if (UQFMBC()) line += ", UQFMBC() - Chinese - is TRUE";
        if (UQFMBK()) line += ", UQFMBK() - Korean - is TRUE";
        if (UQFMBT()) line += ", UQFMBT() - Taiwanese - is TRUE";
    } else if (UQSBYT() != 0) {
        line += ": UQSBYT is " + std::to_string(UQSBYT());
        if (UQFSBR()) line += ", UQFSBR() - Russian - is TRUE";
        if (UQFSBH()) line += ", UQFSBH() - Hungarian - is TRUE";
    }
    CONOUT(line);
}

void CHDBDP(std::string_view label, std::string_view bytes) { dump(label, codes_of(bytes)); }

void CHDBDP(std::string_view label, std::span<const int32_t> text) { dump(label, text); }

bool conversion_diagnostics() { return charset_trace_level() >= 2; }

void begin_conversion_dump(std::string_view routine, std::string_view input_label,
                           std::span<const int32_t> input) {
    if (!conversion_diagnostics()) return;
    CHDBHD(routine);
    CHDBDP(input_label, input);
}

void begin_conversion_dump(std::string_view routine, std::string_view input_label, std::string_view input) {
    if (!conversion_diagnostics()) return;
    CHDBHD(routine);
    CHDBDP(input_label, input);
}

void end_conversion_dump(std::string_view output_label, std::span<const int32_t> output) {
    if (conversion_diagnostics()) CHDBDP(output_label, output);
}

void end_conversion_dump(std::string_view output_label, std::string_view output) {
    if (conversion_diagnostics()) CHDBDP(output_label, output);
}

}  // namespace krv
