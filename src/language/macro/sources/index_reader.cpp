// Reading the library's index files one entry per call. One pass at a time:
// the open index and the directory in hand live in one shared record.
#include <algorithm>
#include <array>
#include <string>

#include "language/macro/sources/library_index.h"
#include "platform/os/process.h"
#include "support/narrow.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

struct IndexReadRecord {
    int32_t token = 0;          // the open index, 0 when none
    int32_t next_directory = 0; // how many directories of the path are done
    bool list = false;
    bool private_index = false; // the open index is this process's own, deleted at its end
    std::string directory;
};

void close_index(IndexReadRecord& record) {
    if (record.token != 0) FHLOSE(record.token, record.private_index ? "DELETE" : "KEEP");
    record.token = 0;
    record.private_index = false;
}

// Another process is building the directory's first index: rather than miss
// the library, this process builds and reads one of its own, named for the
// process so that readers starting together do not meet.
bool open_private_index(IndexReadRecord& record) {
    const std::string suffix = "." + std::to_string(os::process_id());
    if (zek_build_private_index(record.directory, suffix) != index_build::done) return false;
    if (!FHFIND(record.directory + "/zek.index" + suffix, "OLD,READ", "ST,NOBLANKPAD", record.token)) {
        record.token = 0;
        return false;
    }
    record.private_index = true;
    return true;
}

IndexReadRecord& index_read_record() {
    static IndexReadRecord record;
    return record;
}

void give_text(std::string_view text, std::span<char> out, int32_t& length) {
    put_padded(out, text);
    length = narrow<int32_t>(std::min(text.size(), out.size()));
}

// Opens the index of the directory in hand, building it when there is none.
bool open_index(IndexReadRecord& record) {
    const std::string name = record.directory + "/zek.index";
    if (FHFIND(name, "OLD,READ", "ST,NOBLANKPAD", record.token)) return true;
    record.token = 0;
    if (file_status() != "FNF") return false;
    std::array<char, kLongestIndexLine> directory{};
    int32_t length = 0;
    int32_t status = 0;
    ZEKIXB(0, record.directory, directory, length, status);
    if (status == index_build::being_rebuilt) {
        // The other build may have ended meanwhile.
        if (FHFIND(name, "OLD,READ", "ST,NOBLANKPAD", record.token)) return true;
        record.token = 0;
        return open_private_index(record);
    }
    if (status != index_build::done) return false;
    if (FHFIND(name, "OLD,READ", "ST,NOBLANKPAD", record.token)) return true;
    record.token = 0;
    return false;
}

}  // namespace

int32_t ZEKIXR(int32_t& state, std::string_view search_path, std::span<char> text, int32_t& length) {
    IndexReadRecord& record = index_read_record();
    bool take_next_directory = false;
    if (state == 0) {
        state = 1;
        close_index(record);
        record = IndexReadRecord{};
        take_next_directory = true;
    }
    for (;;) {
        if (take_next_directory) {
            if (!zek_library_directory(search_path, record.next_directory, record.directory, record.list)) {
                return index_read::finished;
            }
            ++record.next_directory;
            give_text(record.directory, text, length);
            return index_read::search_directory;
        }
        if (record.token != 0 || open_index(record)) {
            std::array<char, kLongestIndexLine> line{};
            int32_t n = 0;
            bool read = FHRLIN(record.token, line, n);
            while (read && n == 0) read = FHRLIN(record.token, line, n);
            // A line beyond the form's 1,024 characters comes back cut.
            if (read || file_status() == "RSE") {
                const std::string_view entry(line.data(), static_cast<std::size_t>(n));
                give_text(entry, text, length);
                return entry.ends_with('/') ? index_read::directory : index_read::file;
            }
            if (file_status() != "EOF") {
                close_index(record);
                return index_read::read_error;
            }
        }
        close_index(record);
        if (!record.list) return index_read::finished;
        take_next_directory = true;
    }
}

}  // namespace krv
