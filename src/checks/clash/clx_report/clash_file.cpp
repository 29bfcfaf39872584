// The clash file opened through the file layer as a stream of words. A file
// that replaces another is written under a name of its own beside it and
// renamed over the old one when it is closed, so that a full disc or a crash
// while writing leaves the old file as it was.
#include <algorithm>
#include <bit>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "checks/clash/clx_report/clash_save_file.h"
#include "system/files/file_names.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

constexpr std::string_view kWordStream = "SB";
constexpr std::string_view kBesideSuffix = ".krvnew";

struct WrittenFile {
    // Empty when the file is written in its own place.
    std::string final_name;
    bool failed = false;
};

std::map<int32_t, WrittenFile>& written_files() {
    static std::map<int32_t, WrittenFile> files;
    return files;
}

// The name held one character per word, as a name of the local code page.
bool local_file_name(std::span<const int32_t> name, std::string& local) {
    const std::size_t length = std::min(name.size(), static_cast<std::size_t>(kTemplateNameWords));
    std::vector<int32_t> counted(length + 1);
    counted[0] = static_cast<int32_t>(length);
    std::copy_n(name.begin(), length, counted.begin() + 1);
    if (length > 0 && name[0] == '/') return counted_local_name(counted, kLongestFileName, local);
    std::string internal;
    for (std::size_t k = 0; k < length; ++k) internal += static_cast<char>(name[k] & 0xFF);
    return local_name_of(internal, kLongestFileName, local);
}

}  // namespace

void CLOPEN(int32_t mode, std::span<const int32_t> name, int32_t& file, int32_t& error) {
    file = 0;
    error = 1;
    std::string local;
    if (!local_file_name(name, local) || local.empty()) return;
    bool beside = false;
    std::string_view status_words = "OLD,READ";
    switch (mode) {
        case 2: status_words = "NEW,WRITE"; break;
        case 3: beside = true; break;
        case 4:
            // Only a file that is there may be written again.
            if (!FHEXST(local)) return;
            beside = true;
            break;
        default: break;
    }
    if (beside) {
        if (!FHFIND(local + std::string(kBesideSuffix), "UNKNOWN,WRITE,FILE", kWordStream, file)) return;
        written_files()[file] = WrittenFile{local, false};
    } else {
        if (!FHFIND(local, status_words, kWordStream, file)) return;
        if (mode == 2) written_files()[file] = WrittenFile{};
    }
    error = 0;
}

bool close_clash_file(int32_t& file) {
    const auto found = written_files().find(file);
    if (found == written_files().end()) return FHLOSE(file, "KEEP");
    const WrittenFile written = found->second;
    written_files().erase(found);
    if (written.final_name.empty()) {
        return FHLOSE(file, "KEEP") && !written.failed;
    }
    // Closing writes the last words out before the rename puts the file in
    // the old one's place.
    if (!written.failed && FHSWIT(file, "CLOSED") && rename_token_replacing(file, written.final_name)) {
        return FHLOSE(file, "KEEP");
    }
    FHLOSE(file, "DELETE");
    return false;
}

bool clash_file_put(int32_t file, int32_t word) {
    if (FHWSQ1(file, word)) return true;
    const auto found = written_files().find(file);
    if (found != written_files().end()) found->second.failed = true;
    return false;
}

bool clash_file_get(int32_t file, int32_t& word) { return FHRSQ1(file, word); }

bool clash_file_put_real(int32_t file, float value) { return clash_file_put(file, std::bit_cast<int32_t>(value)); }

bool clash_file_get_real(int32_t file, float& value) {
    int32_t word = 0;
    if (!clash_file_get(file, word)) return false;
    value = std::bit_cast<float>(word);
    return true;
}

}  // namespace krv
