// The transfer file written by TIDYUP from a section 1 of 200,000 records,
// one text record in five (40 characters with line feeds), beside a plain
// std::fwrite of the same bytes prepared in memory; and its export and import
// as a text transfer file beside std::snprintf and std::strtol of the same
// fields in a plain loop. Goals: within 1.3 and 2 times.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "drawings/isometric/extraction/iso_shortcuts.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "drawings/isometric/transfer_text/transfer_text.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/file_utilities.h"
#include "system/memory/memory_areas.h"

namespace {

// One in five makes 40,000 text records of 42 words and 160,000 others of 14, so the section holds
// 140 + 1,680,000 + 2,240,000 = 3,920,140 words.
constexpr int32_t kRecords = 200'000;
constexpr std::string_view kText = "FIRST LINE OF A TEXT\nSECOND LINE OF IT\n.";

// An unset or empty TMPDIR falls back to /tmp.
std::string scratch(std::string_view name) {
    const char* base = std::getenv("TMPDIR");
    return (std::filesystem::path(base != nullptr && *base != '\0' ? base : "/tmp") / name).string();
}

// Section 1 filled once: the header, then the records.
void make_section() {
    // Each benchmark that needs the section calls this, so any of them can run alone or first. The
    // section is shared between them, and a benchmark that changes its length has to set it back.
    static bool made = false;
    if (made) return;
    made = true;
    krv::HINIT(krv::kestro_default_handler);
    krv::fh_configure();
    krv::FITINI();
    krv::ISSARE();
    krv::IsoSharedRecord& shared = krv::iso_shared();
    std::copy(krv::kNoFontFileField.begin(), krv::kNoFontFileField.end(), shared.fontFile6.begin());
    krv::reset_transfer_section(krv::kWholeFileSection);
    krv::HCRTEL(shared.area(krv::IsoArea::DetailElements), 0, 0, shared.detailList[krv::kAddListIndex]);
    const std::array<int32_t, 3> entry{1, 2, 641779};
    krv::HADDIA(shared.detailList[krv::kAddListIndex], 0, entry, 3);
    // PlainWrite copies exactly these 140 words before it starts reading records, so the two
    // counts must change together.
    const std::vector<int32_t> header(140, 7);
    krv::HADDIA(krv::ISOSEC(1), 0, header, 140);
    std::vector<int32_t> words;
    for (int32_t r = 0; r < kRecords; ++r) {
        // The sign of the first word tells the two forms apart. Record 0 is -6, 40 and then 40
        // characters, one to a word; record 1 is 105 followed by 2 to 14. PlainWrite relies on
        // both layouts to find the next record.
        if (r % 5 == 0) {
            words.push_back(-6);
            words.push_back(static_cast<int32_t>(kText.size()));
            for (char c : kText) words.push_back(static_cast<unsigned char>(c));
        } else {
            words.push_back(105);
            for (int32_t w = 1; w < 14; ++w) words.push_back(r + w);
        }
    }
    krv::HADDIA(krv::ISOSEC(1), 0, words, static_cast<int32_t>(words.size()));
}

// Arg 0 writes block by block, as TIDYUP did before it gathered blocks.
void Tidyup(benchmark::State& state) {
    krv::iso_set_shortcuts(state.range(0) != 0);
    make_section();
    krv::IsoSharedRecord& shared = krv::iso_shared();
    const std::string file = scratch("krv-transfer-bench.trn");
    // The stored name has one more slash in front of the path, while the removal below uses the
    // path itself.
    shared.transferFileName.assign("/" + file);
    const int32_t length = krv::HQLNIR(krv::ISOSEC(1));
    for (auto _ : state) {
        // Everything in the loop is timed, so closing and removing the file count too, as they do
        // in PlainWrite.
        shared.pipeKept = -1;
        krv::TIDYUP();
        int32_t status = 0;
        krv::FICLU(shared.transferToken, status);
        // The closed token is dropped and the section length put back, so every pass starts with
        // no open file and the same number of words.
        shared.transferToken = krv::kNoFileToken;
        krv::HLENIR(krv::ISOSEC(1), length);
        std::filesystem::remove(file);
    }
    // The switch is global and would otherwise stay off for the benchmarks that run after Arg 0.
    krv::iso_set_shortcuts(true);
}
BENCHMARK(Tidyup)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void PlainWrite(benchmark::State& state) {
    make_section();
    // The same file image, converted once into memory.
    std::vector<int32_t> image;
    const std::span<const int32_t> words = krv::HQIXIR(krv::ISOSEC(1));
    image.assign(words.begin(), words.begin() + 140);
    // The step is left out of the loop head because it depends on the record: 42 words for a text
    // here, 14 for any other.
    for (std::size_t at = 140; at < words.size();) {
        if (words[at] < 0) {
            const auto n = static_cast<std::size_t>(words[at + 1]);
            // A text goes into the image as the file records text_file_records makes of it, not as
            // its words in the section.
            for (const krv::IsoRecord& r : krv::text_file_records(words[at], words.subspan(at + 2, n))) image.insert(image.end(), r.begin(), r.end());
            at += 2 + n;
        } else {
            image.insert(image.end(), words.begin() + static_cast<std::ptrdiff_t>(at), words.begin() + static_cast<std::ptrdiff_t>(at) + 14);
            at += 14;
        }
    }
    const std::string file = scratch("krv-transfer-plain.trn");
    for (auto _ : state) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(image.data(), sizeof(int32_t), image.size(), out);
        std::fclose(out);
        std::filesystem::remove(file);
    }
}
BENCHMARK(PlainWrite)->Unit(benchmark::kMillisecond);

void ExportAndImport(benchmark::State& state) {
    make_section();
    krv::IsoSharedRecord& shared = krv::iso_shared();
    const std::string binary = scratch("krv-transfer-round.trn");
    shared.transferFileName.assign("/" + binary);
    shared.pipeKept = -1;
    const int32_t length = krv::HQLNIR(krv::ISOSEC(1));
    // The binary file is written once, outside the timed loop, and serves as the source of every
    // export.
    krv::TIDYUP();
    int32_t status = 0;
    krv::FICLU(shared.transferToken, status);
    shared.transferToken = krv::kNoFileToken;
    krv::HLENIR(krv::ISOSEC(1), length);
    const std::string text = scratch("krv-transfer-round.txt");
    const std::string back = scratch("krv-transfer-back.trn");
    for (auto _ : state) {
        int32_t in = 0;
        int32_t out = 0;
        krv::FHFIND(binary, "OLD,READ", "SB", in);
        krv::FHFIND(text, "NEW,WRITE", "ST", out);
        int32_t code = 0;
        // The argument order differs between the two calls: TRFTXT takes the file it reads first,
        // TXTTRF below the file it writes.
        krv::TRFTXT(in, out, code);
        krv::FHLOSE(in, "KEEP");
        // The text has to be closed here, since the next step opens the same file for reading and
        // reuses both tokens.
        krv::FHLOSE(out, "KEEP");
        krv::FHFIND(text, "OLD,READ", "ST", in);
        krv::FHFIND(back, "NEW,WRITE", "SB", out);
        int32_t line = 0;
        krv::TXTTRF(out, in, false, code, line);
        krv::FHLOSE(in, "KEEP");
        krv::FHLOSE(out, "KEEP");
        // Both outputs are opened as NEW, so they are removed to let the next pass start without
        // them.
        std::filesystem::remove(text);
        std::filesystem::remove(back);
    }
    std::filesystem::remove(binary);
}
BENCHMARK(ExportAndImport)->Unit(benchmark::kMillisecond);

// The same number of general records' fields formatted and read back.
void PlainFields(benchmark::State& state) {
    const int32_t records = kRecords * 2;  // about the records of the file above
    for (auto _ : state) {
        std::array<char, 140> line{};
        long total = 0;
        for (int32_t r = 0; r < records; ++r) {
            // Values reach 400,006, six digits, so blanks always part the ten-wide fields and the
            // two literal blanks part the six-wide one. Wider values could run together and be
            // read back as one number.
            const int n = std::snprintf(line.data(), line.size(), "%5d %10d%10d%10d  %10d%10d%10d  %6d%10d", 105, r, r + 1, r + 2, r + 3,
                                        r + 4, r + 5, r + 6, r + 7);
            char* end = line.data();
            // strtol skips the leading blanks and moves end past each number, so nine calls read
            // the line. For r = 1 they add 105 + 1 + ... + 8 = 141.
            for (int f = 0; f < 9 && end < line.data() + n; ++f) total += std::strtol(end, &end, 10);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(PlainFields)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
