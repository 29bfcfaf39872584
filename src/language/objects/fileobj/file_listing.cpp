// FILE by name: the parts of its path, its time of change, the folder's
// entries, and deleting, copying and moving it.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/file_object.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/text_files.h"
#include "language/values/zizoz/value_operands.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_text.h"
#include "system/text/path_utilities.h"
#include "ui/forms/iminit/start_picture.h"

namespace krv {
namespace {

// Copies and moves take names of at most this many characters.
constexpr std::size_t kCopiedNameLimit = 255;
constexpr std::size_t kField = 300;

using Field = std::array<char, kField>;

std::string text_of(const Field& field) { return std::string(trim_right(view_of(field))); }

int32_t plain_error(int32_t number) { return ZEKCEO(kFileObjectModule, number, true); }

// The kind of a named file, "FILE" or "DIRECTORY"; false with the file
// layer's status.
bool sort_of(std::string_view name, std::string& sort) {
    Field answer{};
    if (!FOINFO(name, "SORT", answer)) {
        if (file_status() != "FIU") return false;
        sort = "FILE";
        return true;
    }
    sort = text_of(answer);
    return true;
}

// The directory part of a name; false with the file layer's status.
bool directory_of(std::string_view name, std::string& directory) {
    Field folder{};
    Field leaf{};
    if (!SYSPLT(name, folder, leaf)) return false;
    directory = text_of(folder);
    return true;
}

int32_t list(std::span<const int32_t> tokens, int32_t kind) {
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    Field found{};
    if (!FHSRCH(name, found)) return file_layer_failure(name);
    const std::string folder = text_of(found);
    const int32_t entries = ZEKCV(" ", 1, "ARRAY", 5, false);
    std::string sort;
    if (!sort_of(folder, sort)) {
        ZEKDVT(entries);
        return file_layer_failure(folder);
    }
    if (sort != "DIRECTORY") return entries;
    Field entry{};
    for (int32_t index = 1; FOLIST(index == 1 ? 1 : 2, kind, folder, entry); ++index) {
        Field full{};
        if (!FOFULL(folder, text_of(entry), full)) continue;
        const int32_t file = new_file_object(text_of(full));
        int32_t stored = 0;
        if (file != 0 && !ZEKRCE(entries, index, file, stored)) ZEKDVT(file);
    }
    if (file_status() != "EOL") {
        ZEKDVT(entries);
        return file_layer_failure(folder);
    }
    return entries;
}

// Whether the target names an existing file, after a folder is taken as
// the source's entry inside it; 0, or the ERROR that stops the copy.
int32_t existing_target(std::string_view source, std::string& target, bool& exists) {
    exists = false;
    std::string sort;
    if (!sort_of(target, sort)) return file_status() == "FNF" ? 0 : file_layer_failure(target);
    if (sort != "DIRECTORY") {
        exists = true;
        return 0;
    }
    Field leaf{};
    Field inside{};
    if (!FOENTR(source, leaf) || !FOFULL(target, text_of(leaf), inside)) return file_layer_failure(target);
    target = text_of(inside);
    if (!sort_of(target, sort)) return file_status() == "FNF" ? 0 : file_layer_failure(target);
    if (sort != "FILE") return plain_error(55);
    exists = true;
    return 0;
}

int32_t FOCPMV(std::span<const int32_t> tokens, bool move) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOCPMV");
    std::string name;
    int32_t error = 0;
    if (tokens.size() < 2) return 0;
    if (!FOISET(tokens[0], name, error, kCopiedNameLimit)) return error;
    Field found{};
    if (!FHSRCH(name, found)) {
        return file_status() == "FNF" ? file_object_error(move ? 38 : 54, name) : file_layer_failure(name);
    }
    const std::string source = text_of(found);
    std::string sort;
    if (!sort_of(source, sort)) return file_layer_failure(source);
    if (sort != "FILE") return plain_error(39);
    const std::string given = px_type(tokens[1]) == "FILE" ? px_string_member(tokens[1], "NAME").value_or("")
                                                            : px_string(tokens[1]).value_or("");
    const int32_t copy = new_file_object(given);
    if (px_type(copy) != "FILE") return copy;
    std::string target_name;
    if (!FOISET(copy, target_name, error, kCopiedNameLimit)) {
        ZEKDVT(copy);
        return error;
    }
    Field full{};
    if (!FOFULL("", target_name, full)) {
        ZEKDVT(copy);
        return file_layer_failure(target_name);
    }
    std::string target = text_of(full);
    bool exists = false;
    if (const int32_t stop = existing_target(source, target, exists); stop != 0) {
        ZEKDVT(copy);
        return stop;
    }
    if (exists && QSPLSH() == 0) {
        ZEKDVT(copy);
        return file_object_error(56, target);
    }
    if (exists && !replace_file_confirmed(target)) {
        ZEKDVT(copy);
        return file_object_error(44, target, false);
    }
    if (target.size() > kCopiedNameLimit) {
        ZEKDVT(copy);
        FHSETS("FTL");
        return file_layer_failure(target);
    }
    int32_t status = 0;
    TXFMCP(source, target, 3, move ? 2 : 1, status);
    if (status != 0) {
        ZEKDVT(copy);
        return 0;
    }
    px_set_string(ZEKGSM(copy, "NAME"), target);
    return copy;
}

}  // namespace

int32_t FONTRY(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FONTRY");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    Field leaf{};
    if (!FOENTR(name, leaf)) return file_layer_failure(name);
    return nx_new_string(text_of(leaf));
}

int32_t FOPTHN(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOPTHN");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    std::string directory;
    if (!directory_of(name, directory)) return file_layer_failure(name);
    return nx_new_string(directory);
}

int32_t FODIR(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FODIR");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    std::string directory;
    if (!directory_of(name, directory)) return file_layer_failure(name);
    return new_file_object(directory);
}

int32_t FODTM(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FODTM");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    Field dtm{};
    if (!FOINFO(name, "DTM", dtm)) return file_layer_failure(name);
    // hh:mm:ss dd/mm/yyyy
    std::string text = text_of(dtm);
    std::replace_if(text.begin(), text.end(), [](char c) { return c == ':' || c == '/'; }, ' ');
    std::vector<int32_t> numbers;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos; at = text.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        int32_t value = 0;
        if (!TXTTOI(std::string_view(text).substr(at, end - at), value)) return file_layer_failure(name);
        numbers.push_back(value);
        at = end;
    }
    if (numbers.size() != 6) return file_layer_failure(name);
    const std::array<int32_t, 6> order = {numbers[5], numbers[4], numbers[3], numbers[0], numbers[1], numbers[2]};
    std::array<int32_t, 6> arguments{};
    for (std::size_t i = 0; i < order.size(); ++i) arguments[i] = nx_new_real(order[i]);
    int32_t result = 0;
    ZEKCVV(" ", 1, "DATETIME", 8, false, arguments, 6, result);
    for (const int32_t argument : arguments) ZEKDVT(argument);
    return result;
}

int32_t FOPATH(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOPATH");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    Field full{};
    if (!FOFULL("", name, full)) return file_layer_failure(name);
    const int32_t folders = ZEKCV(" ", 1, "ARRAY", 5, false);
    std::string current = text_of(full);
    for (int32_t index = 1;; ++index) {
        std::string directory;
        if (!directory_of(current, directory)) {
            ZEKDVT(folders);
            return file_layer_failure(current);
        }
        if (directory == current || directory.empty()) break;
        const int32_t folder = new_file_object(directory);
        int32_t stored = 0;
        if (!ZEKRCE(folders, index, folder, stored)) ZEKDVT(folder);
        current = directory;
    }
    return folders;
}

int32_t FOSUBF(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOSUBF");
    return list(tokens, 2);
}

int32_t FOSUBD(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOSUBD");
    return list(tokens, 1);
}

int32_t FODEL(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FODEL");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    Field found{};
    if (!FHSRCH(name, found)) return file_status() == "FNF" ? 0 : file_layer_failure(name);
    std::string sort;
    if (!sort_of(text_of(found), sort)) return file_layer_failure(name);
    if (sort != "FILE") return plain_error(42);
    int32_t status = 0;
    TXFDEL(name, status);
    if (status == 0) {
        ZEKUNS(ZEKGSM(tokens[0], "FILETOKEN"));
    } else {
        TXFERR(name, 0, status);
    }
    return 0;
}

int32_t FOCOPY(std::span<const int32_t> tokens, int32_t&, int32_t&) { return FOCPMV(tokens, false); }

int32_t FOMOVE(std::span<const int32_t> tokens, int32_t&, int32_t&) { return FOCPMV(tokens, true); }

}  // namespace krv
