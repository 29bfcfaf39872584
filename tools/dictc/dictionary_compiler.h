#pragma once
// The compiler's work short of writing files: read every source, check the
// whole, lay out the schemas. Shared by dictc, its tests and its fuzz target.
#include <istream>
#include <string>
#include <vector>

#include "dictionary_model.h"
#include "schema_builder.h"

namespace dictc {

class Compiler {
public:
    // Adds one source; its faults are kept with its name.
    void read(std::istream& in, const std::string& file);

    // Checks and lays out all that was read, with the type table's demand of
    // the thirteen types when asked; false when there is any fault.
    bool finish(bool type_table, bool attlib = false);

    const std::vector<SourceError>& errors() const { return errors_; }
    const Dictionary& dictionary() const { return dictionary_; }
    const SchemaSet& schemas() const { return schemas_; }
    // The attribute data file's words (after a sound finish asked for it).
    const std::vector<int32_t>& attlib() const { return attlib_; }

private:
    Dictionary dictionary_;
    SchemaSet schemas_;
    std::vector<int32_t> attlib_;
    std::vector<SourceError> errors_;
    std::string first_file_;
};

// "<file>:<line>: <text>", or "<file>: <text>" for a fault of no one line.
std::string error_line(const SourceError& error);

}  // namespace dictc
