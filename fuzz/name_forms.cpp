// Typed names of administration elements, any bytes: the stored form always
// begins with "/" unless nothing was typed for an MDB or a stamp, holds the
// typed text, and prints back from a suffix of itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/project/sysdblib/name_forms.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const auto kind = static_cast<krv::NamedElement>(input.byte() % 6);
    const std::string_view typed = input.text_until('\n');
    const std::string_view name = input.text_until('\n');
    const std::string stored = krv::stored_name(kind, typed);
    require(stored.find(typed) != std::string::npos, "the stored form holds what was typed");
    const bool as_typed = kind == krv::NamedElement::mdb || kind == krv::NamedElement::stamp;
    require(as_typed || stored.starts_with('/'), "a stored name begins with /");
    const std::string_view printed = krv::printed_name(kind, stored);
    require(std::string_view(stored).ends_with(printed), "the printed form is the stored one less its marks");
    const std::string database = krv::stored_database_name(typed, name);
    require(database.starts_with("/*") && database.ends_with(name), "a database's name joins team and name");
    require(std::string_view(database).ends_with(krv::database_print_name(database)), "printed from its end");
    return 0;
}
