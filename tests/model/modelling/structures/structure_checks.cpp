/*
 * Turns element names into references and back, prints reference attributes as lines of text, and
 * reads work files back word by word. The helpers share two pieces of kernel state, the current
 * element and the last error. references_line, type_of and go_to move the current element and
 * leave it there, so a caller that relies on it must set it again afterwards. An unknown name ends
 * the process with code 90.
 */
#include "structure_checks.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/modelling/connect/connection_file.h"
#include "system/files/binary_files.h"
#include "system/files/file_tokens.h"
#include "system/files/work_files.h"
#include "system/text/name_codes.h"

namespace krv::testing {

Ref element(std::string_view name) {
    Ref reference{};
    MDENCO(name, reference);
    if (db_last_error() != 0 || (reference[0] == 0 && reference[1] == 0)) {
        std::fprintf(stderr, "no element %.*s\n", static_cast<int>(name.size()), name.data());
        std::exit(90);
    }
    return reference;
}

std::string name_of(std::span<const int32_t, 2> reference) {
    if (reference[0] == 0 && reference[1] == 0) return "null";
    std::string name;
    MDDECO(reference, name);
    // An element without a name is an ordinary case here, shown in the form "=12/345"; an error
    // from the lookup must not reach the next check of db_last_error.
    db_clear_error();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name.empty() ? "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]) : name;
}

std::string references_line(std::string_view element_name, std::string_view attribute) {
    go_to(element_name);
    const int32_t code = pack_name(attribute);
    int32_t size = 0;
    int32_t status = 0;
    ATAINT(code, pack_name("SIZE"), size, status);
    // Keeps room for one entry even when the size comes back as 0. count goes into DGETFA as that
    // room, and the loop below shows as many entries as it holds after the call.
    std::vector<int32_t> words(2 * static_cast<std::size_t>(std::max(size, 1)), 0);
    int32_t count = std::max(size, 1);
    if (size == 1) {
        DGETF(code, std::span<int32_t, 2>(words.data(), 2));
    } else {
        DGETFA(code, words, count);
    }
    std::string line = std::string(element_name) + " " + std::string(attribute) + ":";
    if (db_last_error() == 18) {
        count = 0;  // an array the element holds no value of
        db_clear_error();
    } else if (db_last_error() != 0) {
        line += " (error " + std::to_string(db_last_error()) + ")";
        db_clear_error();
        return line;
    }
    for (int32_t i = 0; i < count; ++i) {
        const std::span<const int32_t, 2> entry(words.data() + 2 * i, 2);
        // A null in an array prints as "-", so its place stays visible; a single null reference
        // prints as "null".
        line += " " + (size > 1 && entry[0] == 0 && entry[1] == 0 ? std::string("-") : name_of(entry));
    }
    return line;
}

void show(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

int32_t type_of(std::span<const int32_t, 2> reference) {
    DGOTO(reference);
    int32_t type = 0;
    DGETI(pack_name("TYPE"), type);
    db_clear_error();
    return type;
}

void go_to(std::string_view name) { DGOTO(element(name)); }

int32_t open_connection_work_file() {
    int32_t token = 0;
    int32_t status = 0;
    FWOPEN(2, 0, token, 22, status);
    BWINIT(token);
    connection_file().token = token;
    return token;
}

std::vector<int32_t> read_back(int32_t token, int32_t count) {
    // The token was opened for writing and is switched to reading here, so the caller ends its
    // writing with BWEND first.
    FHSWIT(token, "READ");
    BRINIT(token);
    std::vector<int32_t> words(static_cast<std::size_t>(count));
    BRIA(words, count, token);
    BREND(token);
    return words;
}

std::string characters(const std::vector<int32_t>& words, std::size_t& at, int32_t count) {
    std::string text;
    for (int32_t i = 0; i < count; ++i) text.push_back(static_cast<char>(words[at++]));
    return text;
}

}  // namespace krv::testing
