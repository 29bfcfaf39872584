#pragma once
// The checks that make a bad dictionary fail the build: names, uniqueness,
// every name used defined, owners and members that agree, values that fit
// their attributes.
#include <vector>

#include "dictionary_model.h"

namespace dictc {

// Every fault of the dictionary as a whole, in source order.
std::vector<SourceError> check_dictionary(const Dictionary& dictionary);

}  // namespace dictc
