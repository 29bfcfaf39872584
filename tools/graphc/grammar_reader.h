#pragma once
// Reading a grammar source (format at the head of data/grammar/main.grm).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "grammar_model.h"

namespace krv_tools::graphc {

// Gives the text of a grammar that a "take" line names, or nothing when it
// cannot be read.
using GrammarLoader = std::function<std::optional<std::string>(const std::string& name)>;

// Reads the source; throws GrammarError at the first line it refuses. Without
// a loader a "take" line is refused.
Grammar read_grammar(std::string_view text, const GrammarLoader& loader = {});

}  // namespace krv_tools::graphc
