// A million composed report lines (text, integers, lengths in millimetres,
// decimal inches and feet and inches, reals) written to a file: composed in
// the query buffer and sent through the current channel and the stream chain
// to a file token, beside the same text written by std::fprintf.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/output/channels.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/streams.h"
#include "system/files/file_tokens.h"

namespace {

constexpr int kLines = 1'000'000;
constexpr std::string_view kChannel = "BENCHREPORT";
constexpr std::string_view kStream = "BENCHSTREAM";

// The values of line i, chosen so that both writers print the same digits.
struct LineValues {
    int item;
    int millimetres;     // printed whole: the value is 0.25 above it
    int tenth_inches;    // k.3 inches
    int ratio_whole;     // r.125
    int feet, inches, thirty_seconds;  // odd numerator: the fraction stays /32
};

LineValues values_of(int i) {
    return {i, i % 5000, i % 700, i % 97 + 1, i % 40, i % 12, 2 * (i % 16) + 1};
}

float feet_inches_in_mm(const LineValues& v) {
    return static_cast<float>(25.4 * (12.0 * v.feet + v.inches + v.thirty_seconds / 32.0));
}

void compose_and_write(const LineValues& v) {
    krv::QUINI();
    krv::QADCHN("Item ");
    krv::QADI1(v.item);
    krv::QADCHN(": length ");
    krv::QADR1U(static_cast<float>(v.millimetres) + 0.25F, krv::kUnitMillimetres);
    krv::QADCHN(" width ");
    krv::QADR1U(static_cast<float>(25.4 * (v.tenth_inches + 0.3)), krv::kUnitInches);
    krv::QADCHN(" ratio ");
    krv::QADR1(static_cast<float>(v.ratio_whole) + 0.125F);
    krv::QADCHN(" size ");
    krv::QADR1U(feet_inches_in_mm(v), krv::kUnitFeetInches);
    krv::QADCHN(" ok");
    krv::QUOUT(1);
}

// The same line from the same reals: fprintf formats them itself, as the
// query buffer does, so both sides pay for turning reals into digits.
void print_line(std::FILE* file, const LineValues& v) {
    const float length = static_cast<float>(v.millimetres) + 0.25F;
    const float width_mm = static_cast<float>(25.4 * (v.tenth_inches + 0.3));
    const float ratio = static_cast<float>(v.ratio_whole) + 0.125F;
    std::fprintf(file, "Item %d: length %.0fmm width %.1fin ratio %.3f size ", v.item, length, width_mm / 25.4,
                 ratio);
    const double inches = feet_inches_in_mm(v) / 25.4;
    const double feet = std::floor(inches / 12.0);
    const double rest = inches - 12.0 * feet;
    const double whole = std::floor(rest);
    if (feet != 0) std::fprintf(file, "%.0f'", feet);
    std::fprintf(file, "%.0f.%.0f/32 ok\r\n", whole, std::round((rest - whole) * 32.0));
}

// The stream and channel of the report: a file destination, bound and selected.
class ReportFile {
public:
    explicit ReportFile(const std::string& path) {
        krv::fh_configure();
        krv::QUSETU();
        destination_ = krv::open_file_destination(path, "UNKNOWN, WRITE", "ST, VAR 1000", kEncodingLocal);
        if (destination_.code <= 0) {
            std::fprintf(stderr, "cannot open %s\n", path.c_str());
            std::exit(1);
        }
        RIO_StreamRegistry::create(kStream)->addDestination(destination_);
        krv::OCOPEN(kChannel);
        krv::OCADDS(kChannel, kStream);
        krv::OCPUSH();
        krv::OCSEL(kChannel);
    }
    ~ReportFile() {
        krv::OCPOP();
        krv::OCDELE(kChannel);
        RIO_StreamRegistry::erase(kStream);
        krv::close_file_destination(destination_, "KEEP");
    }
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

private:
    RIO_Destination destination_{};
};

std::string bench_file(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

std::string content_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both writers must produce the same bytes, or the comparison means nothing.
void check_same_text() {
    const std::string ours = bench_file("krv_report_check_query.txt");
    const std::string theirs = bench_file("krv_report_check_printf.txt");
    {
        ReportFile report(ours);
        for (int i = 0; i < 20'000; ++i) compose_and_write(values_of(i));
    }
    std::FILE* file = std::fopen(theirs.c_str(), "wb");
    for (int i = 0; i < 20'000; ++i) print_line(file, values_of(i));
    std::fclose(file);
    const bool same = content_of(ours) == content_of(theirs);
    std::remove(ours.c_str());
    std::remove(theirs.c_str());
    if (!same) {
        std::fprintf(stderr, "the two writers do not produce the same text\n");
        std::exit(1);
    }
}

void QueryBufferReport(benchmark::State& state) {
    const std::string path = bench_file("krv_report_query.txt");
    for (auto _ : state) {
        ReportFile report(path);
        for (int i = 0; i < kLines; ++i) compose_and_write(values_of(i));
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    std::remove(path.c_str());
}

void FprintfReport(benchmark::State& state) {
    const std::string path = bench_file("krv_report_printf.txt");
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        for (int i = 0; i < kLines; ++i) print_line(file, values_of(i));
        std::fclose(file);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    std::remove(path.c_str());
}

BENCHMARK(QueryBufferReport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FprintfReport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    check_same_text();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
