/*
 * Resolves environment references in a file name one at a time, from the left. After a replacement
 * the search restarts at the beginning, so references inside a variable's value are expanded too.
 * A value that lists directories is settled by trying to open the resulting name in each directory
 * in turn.
 */
#include "drawings/isometric/cutlist/cut_paths.h"

#include <optional>
#include <vector>

#include "platform/os/environment.h"
#include "platform/os/files.h"

namespace krv {
namespace {

constexpr int32_t kUnclosedReference = 5;
constexpr int32_t kUnsetVariable = 6;
// A value naming itself, or lists of directories whose entries hold
// references again, would otherwise be expanded without end.
constexpr int kReplacementLimit = 32;

bool opens(const std::string& path) {
    const os::Handle handle = os::open_file(path, os::Access::read, os::Existence::open_existing);
    if (handle == os::invalid_handle) return false;
    os::close_file(handle);
    return true;
}

std::vector<std::string> directories(std::string_view value) {
    std::vector<std::string> list;
    std::size_t at = 0;
    while (at < value.size()) {
        // Without a further separator the piece runs to the end of the text. Adjacent separators
        // give empty pieces, which are dropped: "/a;;/b" yields "/a" and "/b".
        const std::size_t end = std::min(value.find_first_of(" ;", at), value.size());
        if (end > at) list.emplace_back(value.substr(at, end - at));
        at = end + 1;
    }
    return list;
}

}  // namespace

std::string ipp_expandPath(std::string_view text, int32_t& code) {
    code = 0;
    std::string expanded(text);
    for (int replacements = 0;; ++replacements) {
        const std::size_t open = expanded.find('%');
        if (open == std::string::npos) return expanded;
        const std::size_t close = expanded.find('%', open + 1);
        // After 32 replacements a text with no reference left has already been returned above; one
        // more reference gives code 5.
        if (close == std::string::npos || replacements >= kReplacementLimit) {
            code = kUnclosedReference;
            return " ";
        }
        const std::optional<std::string> value = os::get_environment(expanded.substr(open + 1, close - open - 1));
        if (!value || value->empty()) {
            code = kUnsetVariable;
            return " ";
        }
        // A single value is inserted without testing that the file exists.
        if (value->find_first_of(" ;") == std::string::npos) {
            expanded.replace(open, close - open + 1, *value);
            continue;
        }
        // When nothing opens, code stays 0 and the returned text still contains the reference.
        bool found = false;
        for (const std::string& directory : directories(*value)) {
            std::string candidate = expanded;
            candidate.replace(open, close - open + 1, directory);
            if (opens(candidate)) {
                expanded = std::move(candidate);
                found = true;
                break;
            }
        }
        // No directory holds the file: the later open of it fails.
        if (!found) return expanded;
    }
}

std::string ipp_expandPath(const char* text, int32_t& code) {
    // A null pointer is read as empty text, giving an empty name and code 0.
    return ipp_expandPath(std::string_view(text ? text : ""), code);
}

}  // namespace krv
