/*
 * Runs the stages in a fixed order, each only while errors_ is empty, so the faults handed back
 * come from a single stage.
 */
#include "dictionary_compiler.h"

#include "attlib_builder.h"
#include "dictionary_checks.h"
#include "dictionary_reader.h"
#include "type_table_writer.h"

namespace dictc {

void Compiler::read(std::istream& in, const std::string& file) {
    if (first_file_.empty()) first_file_ = file;
    read_dictionary(in, file, dictionary_, errors_);
}

bool Compiler::finish(bool type_table, bool attlib) {
    // Later stages take a sound earlier one for granted.
    if (errors_.empty()) errors_ = check_dictionary(dictionary_);
    if (errors_.empty() && type_table) errors_ = check_type_table(dictionary_, first_file_);
    if (errors_.empty()) {
        // Built even when the attribute data file is not asked for, so its faults count either
        // way; only the words are dropped.
        AttlibFile file = build_attlib(dictionary_, attlib, first_file_);
        errors_ = std::move(file.errors);
        if (attlib) attlib_ = std::move(file.words);
    }
    if (errors_.empty()) {
        schemas_ = build_schemas(dictionary_);
        errors_ = std::move(schemas_.errors);
        // A moved-from vector has no promised content until it is cleared.
        schemas_.errors.clear();
    }
    return errors_.empty();
}

std::string error_line(const SourceError& error) {
    std::string line = error.place.file;
    if (error.place.line > 0) line += ":" + std::to_string(error.place.line);
    return line + ": " + error.text;
}

}  // namespace dictc
