// Stand-in for the text-file areas of the macro language's FILE objects until
// those objects are built: an area holds the file layer's token of its open
// text file, and a record is one line of that file.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "language/objects/text_files.h"
#include "runtime/console/console.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

// Longer lines of a text file come back cut to this.
constexpr std::size_t kRecordLength = 1'000;

struct TextFileArea {
    int32_t token = 0;  // 0: the area is free
    std::string name;
    int32_t mode = 0;
    bool locked = false;
    int32_t page_length = 0;
    std::vector<int32_t> header;
    int32_t counted_lines = 0;
};

std::array<TextFileArea, kTextFileAreas>& text_file_areas() {
    static std::array<TextFileArea, kTextFileAreas> areas;
    return areas;
}

TextFileArea* open_area(int32_t area) {
    if (area < 1 || area > kTextFileAreas) return nullptr;
    TextFileArea& entry = text_file_areas()[static_cast<std::size_t>(area - 1)];
    return entry.token == 0 ? nullptr : &entry;
}

bool write_line(TextFileArea& entry, std::span<const int32_t> text) {
    std::string line;
    line.reserve(text.size());
    for (int32_t c : text) line += static_cast<char>(c);
    return FHWLIN(entry.token, line);
}

std::string_view status_text(int32_t status) {
    switch (status) {
        case kTextFileNoFreeArea: return "all text files are open";
        case kTextFileNotOpen: return "no text file is open there";
        case kTextFileCannotOpen: return "cannot be opened";
        case kTextFileEnd: return "end of file";
        case kTextFileCannotRead: return "cannot be read";
        case kTextFileCannotWrite: return "cannot be written";
        case kTextFileCannotClose: return "cannot be closed";
        case kTextFileCannotDelete: return "cannot be deleted";
        case kTextFileCannotCopy: return "cannot be copied";
        default: return "failed";
    }
}

}  // namespace

void TXFOPN(std::string_view name, std::string_view status_words, std::string_view type_words, int32_t& area,
            int32_t& status) {
    area = 0;
    auto& areas = text_file_areas();
    std::size_t free = 0;
    while (free < areas.size() && areas[free].token != 0) ++free;
    if (free == areas.size()) {
        status = kTextFileNoFreeArea;
        return;
    }
    int32_t token = 0;
    if (!FHFIND(name, status_words, type_words, token)) {
        status = kTextFileCannotOpen;
        return;
    }
    TextFileArea& entry = areas[free];
    entry = TextFileArea{};
    entry.token = token;
    entry.name = std::string(name);
    const auto has = [&](std::string_view word) { return status_words.find(word) != std::string_view::npos; };
    entry.mode = has("APPEND") ? 4 : has("NEW") ? 2 : has("UNKNOWN") ? 3 : 1;
    entry.locked = has("LOCKED");
    area = static_cast<int32_t>(free) + 1;
    status = 0;
}

void TXFCLS(int32_t area, bool remove, int32_t& status) {
    TextFileArea* entry = open_area(area);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    const bool closed = FHLOSE(entry->token, remove ? "DELETE" : "KEEP");
    *entry = TextFileArea{};
    status = closed ? 0 : kTextFileCannotClose;
}

void TXFREA(int32_t area, std::vector<int32_t>& text, int32_t& status) {
    text.clear();
    TextFileArea* entry = open_area(area);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    std::array<char, kRecordLength> field{};
    int32_t length = 0;
    // A longer line comes back cut, with the status RSE.
    if (!FHRLIN(entry->token, field, length) && file_status() != "RSE") {
        status = file_status() == "EOF" ? kTextFileEnd : kTextFileCannotRead;
        return;
    }
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kRecordLength));
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<unsigned char>(field[i]));
    status = 0;
}

void TXFPAG(int32_t area, int32_t length, std::span<const int32_t> header, int32_t& status) {
    TextFileArea* entry = open_area(area);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    entry->page_length = std::max<int32_t>(length, 0);
    entry->header.assign(header.begin(), header.end());
    status = 0;
}

void TXFHFT(int32_t area, int32_t& status) { status = open_area(area) == nullptr ? kTextFileNotOpen : 0; }

void TXFCHK(int32_t area, std::span<const int32_t> text, int32_t lines, bool count, int32_t& status) {
    TextFileArea* entry = open_area(area);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        if (!write_line(*entry, text.subspan(from, i - from))) {
            status = kTextFileCannotWrite;
            return;
        }
        from = i + 1;
    }
    if (count) entry->counted_lines += lines;
    status = 0;
}

void TXFCLR(int32_t area, bool count, int32_t& status) {
    TextFileArea* entry = open_area(area);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    if (count) entry->counted_lines = 0;
    status = 0;
}

std::vector<OpenTextFile> TXFQOP() {
    std::vector<OpenTextFile> open;
    const auto& areas = text_file_areas();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (areas[i].token == 0) continue;
        open.push_back({static_cast<int32_t>(i) + 1, areas[i].name, areas[i].mode, areas[i].locked, areas[i].token});
    }
    return open;
}

int32_t TXFLNS(int32_t area) {
    const TextFileArea* entry = open_area(area);
    return entry == nullptr ? 0 : entry->counted_lines;
}

void TXFDEL(std::string_view name, int32_t& status) {
    // Only an existing file of that very name: opening it first keeps the
    // search path from reaching further than a read would.
    int32_t token = 0;
    if (!FHFIND(name, "OLD,READ", "ST", token)) {
        status = kTextFileCannotDelete;
        return;
    }
    status = FHLOSE(token, "DELETE") ? 0 : kTextFileCannotDelete;
}

void TXFMCP(std::string_view source, std::string_view target, int32_t mode, int32_t& status) {
    status = kTextFileCannotCopy;
    int32_t from = 0;
    if (!FHFIND(source, "OLD,READ", "ST", from)) return;
    int32_t to = 0;
    if (!FHFIND(target, mode == 2 ? "NEW,WRITE" : "UNKNOWN,WRITE", "ST", to)) {
        FHLOSE(from, "KEEP");
        return;
    }
    bool copied = true;
    std::array<char, kRecordLength> field{};
    int32_t length = 0;
    while (copied) {
        if (!FHRLIN(from, field, length) && file_status() != "RSE") {
            copied = file_status() == "EOF";
            break;
        }
        copied = FHWLIN(to, std::string_view(field.data(),
                                              static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kRecordLength))));
    }
    FHLOSE(from, "KEEP");
    if (!FHLOSE(to, "KEEP")) copied = false;
    if (copied) status = 0;
}

void TXFWRI(int32_t area, std::span<const int32_t> text, int32_t& status) {
    TextFileArea* entry = open_area(area);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    // A record that ends with a new line is that line; the file layer ends it.
    if (!text.empty() && text.back() == '\n') text = text.first(text.size() - 1);
    status = write_line(*entry, text) ? 0 : kTextFileCannotWrite;
}

void TXFERR(std::string_view insert, int32_t area, int32_t status) {
    const TextFileArea* entry = open_area(area);
    const std::string name = entry != nullptr ? entry->name : std::string(insert);
    std::string line = "Text file";
    if (!name.empty()) line += " " + name;
    line += ": ";
    line += status_text(status);
    if (status == kTextFileCannotOpen || status == kTextFileCannotRead || status == kTextFileCannotDelete ||
        status == kTextFileCannotCopy)
        line += " (" + FLSTXT() + ")";
    console_error_line(line);
}

}  // namespace krv

// ---- Start-up of the text-file area, DATETIME and FILE ------------------------------
// Until they are built there is nothing to file or to set free.
#include "language/objects/system_objects.h"

namespace krv {

void TXFINI() {}

void DTOINI() {}

void FOINI() {}

void PXRPTI() {}

}  // namespace krv
