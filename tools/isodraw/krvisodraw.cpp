// krvisodraw TRANSFER-FILE MUVO
//
// The stand-in for the isometric drawing program, for tests. It reads the
// transfer file as records of 14 little-endian 32-bit words and checks it:
// at least the 10 header records, no continuation record (kind -1) that does
// not follow a text record, and the end record 999 last. It then writes the
// return file "<transfer file>-rtn", the dump block of one record tree:
//   "error" "OK"; "numofplotfiles" (1) holding the "plotfile" record (the
//   plot file name of kind -102 followed by "001") with one "title" and its
//   "sheet" "1"; a "pipename" record for each pipe name (kind -6) without its
//   leading "/"; and, when KRVISODRAW_POINTS names a file of lines
//   "reference x y z", a "coords" record for each line.
// When line 2 of the newest cut-list hand-over file in the work folder is not
// "OFF", the cut-pipe data file of that name with ".csv" lists the implied
// tubes of each pipe (item code, description, bore, length and the piece
// number in the pipe) and a subtotal line per pipe.
// Exit status: 0 done, 1 bad arguments, 2 malformed transfer file (nothing
// written), 3 when KRVISODRAW_FAIL is set (nothing written).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "system/files/file_tokens.h"
#include "system/files/search_paths.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"

namespace {

constexpr std::size_t kRecordWords = 14;
constexpr std::size_t kHeaderRecords = 10;
constexpr int32_t kEndKind = 999;
constexpr int32_t kContinuationKind = -1;
constexpr int32_t kPlotFileKind = -102;
constexpr int32_t kPipeNameKind = -6;
constexpr int kMalformed = 2;
constexpr int kFailureAsked = 3;

using Record = std::array<int32_t, kRecordWords>;

[[noreturn]] void area_failure(int32_t, int32_t, std::string_view message) {
    std::cerr << "krvisodraw: " << message << "\n";
    std::exit(1);
}

// A file-layer name ("/" and variables such as %MUVOWK%) as a path.
std::string path_of(std::string_view name) {
    if (name.starts_with("/%")) name.remove_prefix(1);
    return krv::expanded_file_name(name);
}

bool read_records(const std::string& path, std::vector<Record>& records) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() % (4 * kRecordWords) != 0) return false;
    for (std::size_t at = 0; at < bytes.size(); at += 4 * kRecordWords) {
        Record record{};
        for (std::size_t w = 0; w < kRecordWords; ++w) {
            const std::size_t b = at + 4 * w;
            record[w] = static_cast<int32_t>(static_cast<uint32_t>(bytes[b]) | static_cast<uint32_t>(bytes[b + 1]) << 8 |
                                             static_cast<uint32_t>(bytes[b + 2]) << 16 | static_cast<uint32_t>(bytes[b + 3]) << 24);
        }
        records.push_back(record);
    }
    return true;
}

bool well_formed(const std::vector<Record>& records) {
    if (records.size() < kHeaderRecords + 1 || records.back()[0] != kEndKind) return false;
    for (std::size_t k = kHeaderRecords; k < records.size(); ++k) {
        if (records[k][0] != kContinuationKind) continue;
        if (records[k - 1][0] >= 0 || k == kHeaderRecords) return false;
    }
    return true;
}

// The text of the record at k with its continuations, blanks trimmed.
std::string text_at(const std::vector<Record>& records, std::size_t k) {
    std::string text;
    for (std::size_t r = k; r < records.size() && (r == k || records[r][0] == kContinuationKind); ++r) {
        for (std::size_t w = 1; w < kRecordWords; ++w) text.push_back(static_cast<char>(records[r][w] & 0xFF));
    }
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty() && text.back() == '@') text.back() = ' ';
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

int32_t add_record(int32_t area, int32_t owner, std::string_view keyword, std::string_view text,
                   const std::vector<int32_t>& words) {
    int32_t element = 0;
    krv::HCRTEL(area, static_cast<int32_t>(words.size()), 2, element);
    krv::HPUTS1(element, 1, keyword, static_cast<int32_t>(keyword.size()));
    if (!text.empty()) krv::HPUTS1(element, 2, text, static_cast<int32_t>(text.size()));
    for (std::size_t w = 0; w < words.size(); ++w) krv::HPUTI1(element, static_cast<int32_t>(w + 1), words[w]);
    krv::HINSEL(element, owner, 6);
    return element;
}

// The newest cut-list hand-over file of the work folder; empty when none.
std::filesystem::path newest_hand_over() {
    const std::string folder = krv::expanded_file_name("%MUVOWK%");
    std::filesystem::path newest;
    std::filesystem::file_time_type when{};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.path().filename().string().starts_with("ippwk")) continue;
        const auto time = entry.last_write_time(error);
        if (newest.empty() || time > when) {
            newest = entry.path();
            when = time;
        }
    }
    return newest;
}

// One comma-separated field, quoted when it holds a comma, a quote or a line break.
std::string csv_field(std::string_view text) {
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    return quoted + "\"";
}

// What the cut list needs of one pipe: its name, its implied tubes and the
// material item texts in item-number order.
struct Tube {
    int32_t item = 0;
    int32_t bore = 0;
    long length = 0;
};
struct CutPipe {
    std::string name;
    std::vector<Tube> tubes;
    std::vector<std::pair<std::string, std::string>> items;
};

constexpr int32_t kImpliedTubeKind = 100;
constexpr int32_t kItemCodeKind = -20;
constexpr int32_t kItemTextKind = -21;
constexpr int32_t kProjectNumberKind = -9;
constexpr int32_t kDateKind = -14;
constexpr std::size_t kNamesPerLine = 9;

std::vector<CutPipe> cut_pipes(const std::vector<Record>& records) {
    std::vector<CutPipe> pipes;
    for (std::size_t k = kHeaderRecords; k < records.size(); ++k) {
        const Record& r = records[k];
        if (r[0] == kPipeNameKind) {
            std::string name = text_at(records, k);
            if (name.starts_with('/')) name.erase(0, 1);
            pipes.push_back({name, {}, {}});
        } else if (pipes.empty()) {
            continue;
        } else if (r[0] == kImpliedTubeKind) {
            const double dx = r[4] - r[1];
            const double dy = r[5] - r[2];
            const double dz = r[6] - r[3];
            // Positions are in hundredths of a millimetre; lengths in whole millimetres.
            pipes.back().tubes.push_back({r[8], r[7], std::lround(std::sqrt(dx * dx + dy * dy + dz * dz) / 100.0)});
        } else if (r[0] == kItemCodeKind) {
            pipes.back().items.emplace_back(text_at(records, k), "");
        } else if (r[0] == kItemTextKind && !pipes.back().items.empty()) {
            pipes.back().items.back().second = text_at(records, k);
        }
    }
    return pipes;
}

std::string first_text(const std::vector<Record>& records, int32_t kind) {
    for (std::size_t k = kHeaderRecords; k < records.size(); ++k) {
        if (records[k][0] == kind) return text_at(records, k);
    }
    return {};
}

// The cut-pipe data file: the header, the pipe names, then for each pipe one
// line per implied tube and its subtotal.
void write_cut_pipe_data(const std::vector<Record>& records, const std::vector<CutPipe>& pipes) {
    const std::filesystem::path hand_over = newest_hand_over();
    if (hand_over.empty()) return;
    std::ifstream in(hand_over);
    std::string line;
    std::getline(in, line);
    if (!std::getline(in, line)) return;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (line.empty() || line == "OFF") return;

    std::ofstream out(path_of(line + ".csv"));
    out << csv_field(first_text(records, kProjectNumberKind)) << "," << csv_field(first_text(records, kDateKind))
        << ",MM,MM,,,,,,\n";
    for (std::size_t first = 0; first < pipes.size(); first += kNamesPerLine) {
        out << "PIPELINE NAMES";
        for (std::size_t k = first; k < first + kNamesPerLine; ++k) {
            out << "," << (k < pipes.size() ? csv_field(pipes[k].name) : std::string());
        }
        out << "\n";
    }
    for (const CutPipe& pipe : pipes) {
        long total = 0;
        for (std::size_t k = 0; k < pipe.tubes.size(); ++k) {
            const Tube& tube = pipe.tubes[k];
            const bool known = tube.item >= 1 && static_cast<std::size_t>(tube.item) <= pipe.items.size();
            const std::string code = known ? pipe.items[static_cast<std::size_t>(tube.item) - 1].first : "";
            const std::string text = known ? pipe.items[static_cast<std::size_t>(tube.item) - 1].second : "";
            out << csv_field(code) << "," << csv_field(text) << "," << tube.bore << "," << tube.length << ","
                << tube.length << ",," << k + 1 << "," << csv_field(pipe.name) << ",,,\n";
            total += tube.length;
        }
        out << "SUB TOTAL,,," << total << "," << total << ",,," << csv_field(pipe.name) << ",,,\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[2]) != "MUVO") {
        std::cerr << "usage: krvisodraw TRANSFER-FILE MUVO\n";
        return 1;
    }
    if (std::getenv("KRVISODRAW_FAIL") != nullptr) return kFailureAsked;
    krv::fh_configure();
    const std::string transfer = argv[1];
    std::vector<Record> records;
    if (!read_records(path_of(transfer), records) || !well_formed(records)) {
        std::cerr << "krvisodraw: " << transfer << " is no transfer file\n";
        return kMalformed;
    }
    std::string plot_file;
    for (std::size_t k = kHeaderRecords; k < records.size() && plot_file.empty(); ++k) {
        if (records[k][0] == kPlotFileKind) plot_file = text_at(records, k);
    }
    const std::vector<CutPipe> pipes = cut_pipes(records);

    krv::HINIT(area_failure);
    int32_t area = 0;
    krv::HCRTAR("TREE", area);
    int32_t root = 0;
    krv::HCRTEL(area, 0, 0, root);
    add_record(area, root, "error", "OK", {});
    const int32_t count = add_record(area, root, "numofplotfiles", "", {0, 1});
    const std::string plot = (plot_file.starts_with('/') ? plot_file.substr(1) : plot_file) + "001";
    const int32_t plot_record = add_record(area, count, "plotfile", plot, {0, 0, 1, 1});
    add_record(area, plot_record, "title", "1", {});
    add_record(area, plot_record, "sheet", "1", {});
    for (const CutPipe& pipe : pipes) add_record(area, root, "pipename", pipe.name, {});
    if (const char* points = std::getenv("KRVISODRAW_POINTS")) {
        std::ifstream in(points);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string reference;
            int32_t x = 0;
            int32_t y = 0;
            int32_t z = 0;
            if (fields >> reference >> x >> y >> z) add_record(area, root, "coords", reference, {0, x, y, z});
        }
    }
    // A return file left by an earlier run is replaced.
    const std::string returned = path_of(transfer + "-rtn");
    std::error_code ignored;
    std::filesystem::remove(returned, ignored);
    int32_t token = 0;
    if (!krv::FHFIND(returned, "NEW,WRITE", "SB", token)) {
        std::cerr << "krvisodraw: the return file cannot be written\n";
        return 1;
    }
    krv::HDMPAR(area, token);
    krv::FHLOSE(token, "KEEP");
    write_cut_pipe_data(records, pipes);
    return 0;
}
