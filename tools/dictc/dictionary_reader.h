#pragma once
// Reading the dictionary sources: one item a block, a block being a statement
// in the first column (dbtype, attribute, noun) and the indented facts below
// it; '#' begins a comment and the word "authored" marks a fact as ours. The
// format is described at the head of data/dictionary/attributes.txt.
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_model.h"

namespace dictc {

// Adds what the source holds to the dictionary and what is wrong with it to
// the errors, each with the file's name and the line.
void read_dictionary(std::istream& in, const std::string& file, Dictionary& dictionary,
                     std::vector<SourceError>& errors);

// A name of the dictionary: 1 to 6 letters A to Z.
bool valid_name(std::string_view name);

// The text inside a quoted token ("..." with \" and \\), or nothing when the
// token is not one.
std::optional<std::string> unquote(std::string_view token);

}  // namespace dictc
