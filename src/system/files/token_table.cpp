// The token table, the issue of tokens and the layer's configuration.
#include "system/files/token_table.h"

#include <algorithm>
#include <cstring>

#include "platform/os/files.h"
#include "system/files/file_tokens.h"
#include "system/files/token_modes.h"

namespace krv {
namespace {

constexpr int32_t kPreferredTokens = 128;

// Closes a token's handle or pipe without tracing and without the mode-switch
// steps, writing out what its buffer still holds: used when the table is
// cleared under open tokens, so that neither data nor descriptors are lost.
void release_quietly(int32_t token) {
    FileTokenEntry& entry = token_entry(token);
    FileTokenExtras& extras = token_extras(token);
    if (entry.mode == AccessMode::closed) return;
    write_out_buffer(token);
    if (extras.pipe) {
        extras.pipe_end.close();
    } else if (entry.handle >= 0) {
        os::close_file(entry.handle);
    }
    entry.handle = -1;
    entry.mode = AccessMode::closed;
}

}  // namespace

FileTokenTable& MNTOKN() {
    static FileTokenTable table;
    return table;
}

bool token_valid(int32_t token) {
    if (token >= 1 && token <= kFileTokenCount && token_entry(token).in_use == 1) return true;
    FHSETS("TNV");
    return false;
}

std::string_view token_name(int32_t token) {
    const auto& name = token_extras(token).name;
    return std::string_view(name.data(), ::strnlen(name.data(), kFileNameLength));
}

void set_token_name(int32_t token, std::string_view name) {
    auto& stored = token_extras(token).name;
    std::size_t n = std::min(name.size(), kFileNameLength);
    std::copy_n(name.begin(), n, stored.begin());
    stored[n] = '\0';
}

void free_token(int32_t token) {
    token_entry(token) = FileTokenEntry{};
    FileTokenExtras& extras = token_extras(token);
    extras.name.fill('\0');
    extras.pipe = false;
    extras.pipe_end = os::PipeEnd{};
    extras.buffer = TransferBuffer{};
    extras.held_record = 0;
    extras.swap_area = {};
}

int32_t issue_token() {
    FileTokenTable& table = MNTOKN();
    if (table.low_token_preference) {
        for (int32_t tries = 0; tries < kPreferredTokens; ++tries) {
            int32_t candidate = table.last_issued % kPreferredTokens + 1;
            table.last_issued = candidate;
            if (token_entry(candidate).in_use == 0) return candidate;
        }
        table.low_token_preference = false;
    }
    for (int32_t tries = 0; tries < kFileTokenCount; ++tries) {
        int32_t candidate = table.last_issued % kFileTokenCount + 1;
        table.last_issued = candidate;
        if (token_entry(candidate).in_use == 0) return candidate;
    }
    return 0;
}

void fh_configure() {
    FileTokenTable& table = MNTOKN();
    for (int32_t token = 1; token <= kFileTokenCount; ++token) {
        if (token_entry(token).in_use == 1) release_quietly(token);
        free_token(token);
    }
    table.last_issued = 0;
    table.low_token_preference = true;
    FHSETS("AOK");
}

void fh_close_all_at_exit(int32_t keep_token) {
    for (int32_t token = 1; token <= kFileTokenCount; ++token) {
        if (token == keep_token || token_entry(token).in_use != 1) continue;
        const FileTokenEntry& entry = token_entry(token);
        bool remove = entry.permanence == Permanence::noname ||
                      (entry.marked(mark::auto_delete) && entry.mode != AccessMode::closed);
        FHMODE(token, AccessMode::closed);
        if (remove && !token_extras(token).pipe) os::delete_file(token_name(token));
        free_token(token);
    }
}

}  // namespace krv
