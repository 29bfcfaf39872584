#pragma once
// Writes the element tree of one database's sample text into the database
// through the kernel's routine-layer calls (DCREAT, DPUT*, DPTNTA, DINSER).
// Implemented in element_writer.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sample_text.h"

namespace mkproject {

using ElementReference = std::array<int32_t, 2>;

class ElementWriter {
public:
    // Makes the content's elements in database dbno, which must be open for
    // writing: every world, then its members in text order (inserted ones in
    // their places), then the reference settings, whose targets all exist by
    // then. A reference to a name the content does not make takes the element
    // of that name in earlier (the named elements of the databases made
    // before); one that names none there is refused before anything is made.
    // The first failure stops the writing and is appended to errors, naming
    // the line and the kernel's error code (the kernel error is then
    // cleared); the database keeps what was made before it.
    bool write(int32_t dbno, const DatabaseContent& content, const std::map<std::string, ElementReference>& earlier,
               std::vector<SourceError>& errors);

    // The elements made by the last write, by stored name.
    const std::map<std::string, ElementReference>& named() const { return named_; }
    int elements_made() const { return made_; }

private:
    struct Pending {
        ElementReference element;
        const ElementLine* line;
    };

    bool make(const ElementLine& element, bool world);
    bool put_values(const ElementLine& element, bool references, bool& deferred);
    bool put(const ElementLine& element, const Setting& setting, bool references, bool& deferred);
    bool put_rule(const ElementLine& element, const Setting& setting, int32_t name, bool references);
    bool kernel_ok(int line, const std::string& doing);
    void fail(int line, std::string text);

    ElementReference reference_of(const Scalar& item) const;
    std::vector<int32_t> row_words(const std::vector<Scalar>& items) const;

    std::string file_;
    const std::map<std::string, ElementReference>* earlier_ = nullptr;
    std::vector<SourceError>* errors_ = nullptr;
    std::map<std::string, ElementReference> named_;
    std::vector<Pending> pending_;
    int made_ = 0;
};

}  // namespace mkproject
