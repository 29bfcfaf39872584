// The attribute dictionary on a damaged attribute data file: the input is the
// whole file, opened, then asked for properties, arrays and typed names of
// both families, so that the loaded tables lead the reads into its entries.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_tables.h"
#include "fuzz/discarded_output.h"
#include "fuzz/scratch_directory.h"

namespace {

// Each input becomes a scratch file that ATTOPE opens, after which both families are read, the
// banner calls are made and ATCLOS closes the dictionary. The codes and prefixes used in the
// queries come from the tables loaded from the file, so the calls follow its own entries instead
// of guessed ones. Values and statuses are ignored, as the target only exercises the reads.
constexpr int32_t kMostEntries = 64;  // keeps one input quick on a file of many entries

// Pairs each of the first 64 subjects with every property of the family, whatever type the
// property has, so a value is also asked for as types it may not hold. Properties are not capped:
// 64 subjects and 10 properties make 5,120 calls for attributes, at 8 a pair, and 3,840 for nouns,
// at 6.
void read_family(bool attributes) {
    const krv::AttlibFamily& family = attributes ? krv::attlib_tables().attributes : krv::attlib_tables().nouns;
    std::array<int32_t, 32> words{};
    std::array<int32_t, 8> lengths{};
    std::array<float, 8> reals{};
    // std::min also covers a count of zero or less, for which the loop does not run.
    for (int32_t i = 0; i < std::min(family.index_count, kMostEntries); ++i) {
        const int32_t subject = family.index_code[static_cast<std::size_t>(i)];
        for (int32_t j = 0; j < family.property_count; ++j) {
            const int32_t property = family.property_code[static_cast<std::size_t>(j)];
            int32_t value = 0;
            int32_t length = 0;
            int32_t count = 0;
            int32_t status = 0;
            bool logical = false;
            float real = 0;
            if (attributes) {
                krv::ATAINT(subject, property, value, status);
                krv::ATAHAS(subject, property, value, status);
                krv::ATALOG(subject, property, logical, status);
                krv::ATAREA(subject, property, real, status);
                krv::ATATXT(subject, property, words, 40, length, status);
                krv::ATAAIN(subject, property, 2, 40, words, count, status);
                krv::ATAARE(subject, property, 1, 40, reals, count, status);
                krv::ATAATX(subject, property, 1, 8, 4, words, lengths, count, status);
            } else {
                krv::ATNINT(subject, property, value, status);
                krv::ATNLOG(subject, property, logical, status);
                krv::ATNREA(subject, property, real, status);
                krv::ATNTXT(subject, property, words, 40, length, status);
                krv::ATNAIN(subject, property, 1, 40, words, count, status);
                krv::ATNATX(subject, property, 2, 8, 3, words, lengths, count, status);
            }
        }
    }
    for (int32_t i = 0; i < std::min(family.syntax_count, kMostEntries); ++i) {
        std::array<char, 5> letters{};
        int32_t length = 0;
        krv::ATUNPK(family.syntax_prefix[static_cast<std::size_t>(i)], letters, length);
        std::array<int32_t, 7> name{};
        // Builds a 7-character name, one character to a word, from the unpacked prefix and a
        // filler: a prefix ABC gives ABCXXXX. It is looked up first at all 7 characters, then at
        // the prefix length alone, so both a longer name and the bare prefix are tried.
        for (std::size_t k = 0; k < name.size(); ++k) name[k] = k < static_cast<std::size_t>(length) ? letters[k] : 'X';
        int32_t code = 0;
        int32_t type = 0;
        bool found = false;
        if (attributes) krv::ATASYN(name, 7, code, type, found);
        else krv::ATNSYN(name, 7, code, found);
        if (attributes) krv::ATASYN(name, length, code, type, found);
        else krv::ATNSYN(name, length, code, found);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::discard_stream_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::string path = krv::fuzzing::scratch_directory().write("attlib.dat", file);
    int32_t status = 0;
    // The status is not tested, so the reads below also run after a failed open, on whatever
    // attlib_tables() then gives.
    krv::ATTOPE("/" + path, status);
    read_family(true);
    read_family(false);
    std::array<char, 40> banner{};
    int32_t length = 0;
    for (int32_t what = 0; what <= 6; ++what) krv::ATBANN(what, length, banner);
    // Closing comes last, so that the next input starts with its own ATTOPE.
    krv::ATCLOS();
    return 0;
}
