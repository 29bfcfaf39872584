// The cut list of a data file of 200,000 rows, every fourth with a description
// that wraps into the rows after it: IPP_CutData::read and writeReport into
// memory, beside a plain reader that splits lines with std::getline and
// std::string::find (no quoting) and writes fixed-width lines with
// std::snprintf, in one run. Goal: within 1.5 times the plain pair.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "drawings/isometric/cutlist/cut_data.h"
#include "drawings/isometric/cutlist/cut_format.h"

namespace {

// Counts data rows only: the two heading lines that data_text() puts before them are not included,
// nor are they in the "rows" counters.
constexpr int kRows = 200000;

// Built once, on the first call, and then shared, so both benchmarks parse the same bytes. Every
// value derives from k, which makes the text identical from run to run. Row k = 5, for example, is
// "A1-TUBE-105,Tube,100,505,503,S1,6,P3,B7,BW,SP5".
const std::string& data_text() {
    static const std::string text = [] {
        std::string t = "P-1,02/01/2027,MM,MM,,,,,,\nPIPELINE NAMES,P1,P2,P3,,,,,,\n";
        for (int k = 0; k < kRows; ++k) {
            const bool wraps = k % 4 == 0;
            t += "A1-TUBE-" + std::to_string(100 + k % 7) + "," +
                 (wraps ? "Seamless tube, carbon steel, bevelled ends, DN100" : "Tube") + ",100," +
                 std::to_string(500 + k % 900) + "," + std::to_string(498 + k % 900) + ",S1," + std::to_string(k % 40 + 1) +
                 ",P" + std::to_string(k % 3 + 1) + ",B7,BW,SP" + std::to_string(k % 12) + "\n";
        }
        return t;
    }();
    return text;
}

// The gap of 1 matches the single space between fields in the plain writer's format string.
krv::IPP_Column column(const char* name, const char* heading, int32_t width) {
    krv::IPP_Column c;
    c.name = name;
    c.heading1 = heading;
    c.width = width;
    c.gap = 1;
    return c;
}

// The columns stand in the order of the fields in a data row, and their widths are those in the
// snprintf format below. A width changed here has to change there too, or the two reports no
// longer hold lines of like size.
const krv::IPP_Format& format() {
    static const krv::IPP_Format f = [] {
        krv::IPP_Format f;
        f.title = "PIPE CUT LIST";
        f.paging = true;
        f.pageLength = 60;
        f.pageLabel = "Page";
        f.subtotalLabel = "Sub total";
        f.columns = {column("Itemcode", "Item code", 20), column("Description", "Description", 30),
                     column("Size", "Size", 6),          column("Length", "Length", 8),
                     column("TruLength", "True", 8),     column("Specreq", "Spec", 6),
                     column("Pieceno", "Piece", 5),      column("Pipename", "Pipe", 12),
                     column("Batchref", "Batch", 6),     column("Endpreps", "Ends", 5),
                     column("Spoolno", "Spool", 5)};
        return f;
    }();
    return f;
}

void CutDataReadAndReport(benchmark::State& state) {
    for (auto _ : state) {
        // A stream is used up by one read, so each iteration needs a new one; both benchmarks pay
        // for this copy of the text.
        std::istringstream in(data_text());
        krv::IPP_CutData data;
        int32_t code = 0;
        data.read(in, code);
        std::ostringstream out;
        data.writeReport(out, format());
        benchmark::DoNotOptimize(out.tellp());
    }
    state.counters["rows"] = kRows;
}

void PlainSplitAndSnprintf(benchmark::State& state) {
    std::array<char, 256> line{};
    for (auto _ : state) {
        std::istringstream in(data_text());
        std::vector<std::vector<std::string>> rows;
        for (std::string text; std::getline(in, text);) {
            std::vector<std::string> fields;
            std::size_t from = 0;
            for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
                fields.push_back(text.substr(from, comma - from));
                from = comma + 1;
            }
            // The text after the last comma is a field too, even when empty, so a line with n
            // commas gives n + 1 fields.
            fields.push_back(text.substr(from));
            rows.push_back(std::move(fields));
        }
        std::ostringstream out;
        for (const auto& f : rows) {
            // Drops the two heading lines, which have 9 commas and so 10 fields, and keeps f[10]
            // below within bounds.
            if (f.size() < 11) continue;
            // The precisions cap each field at its width, so a line is at most 111 characters of
            // fields, 10 spaces and a newline. These 122 fit the 256-byte buffer, and n never
            // exceeds what was stored.
            const int n = std::snprintf(line.data(), line.size(), "%-20.20s %-30.30s %-6.6s %8.8s %8.8s %-6.6s %5.5s %-12.12s %-6.6s %-5.5s %-5.5s\n",
                                        f[0].c_str(), f[1].c_str(), f[2].c_str(), f[3].c_str(), f[4].c_str(), f[5].c_str(),
                                        f[6].c_str(), f[7].c_str(), f[8].c_str(), f[9].c_str(), f[10].c_str());
            out.write(line.data(), n);
        }
        benchmark::DoNotOptimize(out.tellp());
    }
    state.counters["rows"] = kRows;
}

}  // namespace

BENCHMARK(CutDataReadAndReport)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSplitAndSnprintf)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
