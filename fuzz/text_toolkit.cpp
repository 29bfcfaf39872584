// The text toolkit: the input split at its first two new lines into a text,
// a second text (searched, separator, pattern or replacement) and a third,
// with a routine and its numbers chosen by the first bytes. No routine may
// write past the room its result has.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "system/text/text_toolkit.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const uint8_t routine = input.byte();
    // Both numbers run from below zero to well past short texts, so positions and lengths before
    // the start and after the end are tried. Some routines take them as character codes instead.
    const int32_t first = input.small(-20, 235);
    const int32_t second = input.small(-20, 235);
    // The room is 0, 40, 80 or 120 words, so a routine also meets a result with no room at all.
    std::vector<int32_t> result(static_cast<std::size_t>(input.small(0, 3) * 40));
    const std::string_view raw_text = input.text_until('\n');
    const std::string_view raw_other = input.text_until('\n');
    const std::string_view raw_third = input.rest();
    const std::vector<int32_t> text = krv::fuzzing::words_of(raw_text);
    const std::vector<int32_t> other = krv::fuzzing::words_of(raw_other);
    const std::vector<int32_t> third = krv::fuzzing::words_of(raw_third);
    std::vector<int32_t> counted = other;
    // ASSPLT takes its separator with the length in front: three words become four, the first
    // being 3.
    counted.insert(counted.begin(), static_cast<int32_t>(other.size()));
    // Checks the length a routine reports against the room given: with 40 words, 0 to 40 pass.
    const auto fits = [&](int32_t length) {
        require(length >= 0 && static_cast<std::size_t>(length) <= result.size(), "a result stays in its room");
    };

    int32_t length = 0;
    int32_t status = 0;
    bool flag = false;
    // Remainders 17 to 19 have no case of their own and share the default with its fixed
    // wildcards.
    switch (routine % 20) {
        case 0: krv::ASTRIM(text, raw_other, first, result, length); fits(length); break;
        case 1: {
            krv::ASSPLT(text, counted, result, length, status);
            require(length >= 0, "a split fills no negative count");
            break;
        }
        case 2: krv::ASREPL(text, other, third, first, second, result, length); fits(length); break;
        case 3: {
            int32_t last = 0;
            krv::ASFIND(text, other, length, last, flag);
            break;
        }
        // The remainder keeps the sign of the number, so the mode runs from -2 to 2: -20 gives -2
        // and 235 gives 1.
        case 4: krv::ASCOMP(text, other, first % 3); krv::ASEQUL(text, other); break;
        case 5: krv::ASEXTR(text, first, second, result, length); fits(length); break;
        case 6: krv::ASEX16(text, first, second, result, length); fits(length); break;
        case 7: krv::ASWILD(text, other, first, second, flag, status); break;
        case 8: krv::ASCOUN(text, other, length); break;
        case 9: {
            // Dividing by 7 mostly leaves a fraction to format: 10 and 5 give about 7.142857.
            const float value = static_cast<float>(first) * static_cast<float>(second) / 7.0F;
            krv::ASSTRG(value, other, result, length, status);
            fits(length);
            break;
        }
        case 10: krv::ASPART(text, first, other, result, length); fits(length); break;
        case 11: krv::ASQUOT(text, result, length); fits(length); break;
        case 12: {
            std::array<int32_t, 2> reference{};
            // Whatever reference the text yields is then written out twice, as words and as
            // characters, into rooms of equal size.
            krv::UTCHRF(raw_text, reference);
            krv::UTRFAS(reference, result, length);
            fits(length);
            std::vector<char> field(result.size());
            krv::UTRFCH(reference, field, length);
            break;
        }
        // The product stays within 32 bits: its largest value is 235 * 9973 * 235, or 550758925.
        case 13: krv::UTINTA(first * 9973 * second, result, second, length); break;
        case 14: {
            std::vector<char> field(raw_other.begin(), raw_other.end());
            // The used length lies up to 7 either side of the field's size: for a field of 5, a
            // first of 7 gives -2 and one of -3 gives 8.
            int32_t used = static_cast<int32_t>(field.size()) - first % 8;
            krv::ASPRFX(raw_text, field, used);
            break;
        }
        case 15: {
            std::array<int32_t, 5> name{};
            krv::UTHSWD(first * 997 * second, name);
            break;
        }
        case 16: krv::ASINDX(text, first, second, length); break;
        default: krv::ASWILD(text, other, '*', '?', flag, status); break;
    }
    return 0;
}
