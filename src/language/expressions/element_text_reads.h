#pragma once
// Text attributes of elements read straight through the getter for the
// compiled assignment lines (`!t = !e.NAME & ' ' & !e.DESC`): no attribute
// handle is made, and the reads of one element in a row find it once.
// Every read here answers false for anything the attribute handle's own
// read would do otherwise or report: the caller then leaves the line to it.
// Implemented in cxlib/element_text_reads.cpp.
#include <array>
#include <cstdint>
#include <string>

namespace krv {

// The attribute a word names when the short ways may be taken, the word is
// kept (attribute_shortcuts.h) and its handle reads a plain text: a single
// DBATT of the text kind that holds no typed value; 0 otherwise.
int32_t cx_kept_text_attribute(const std::string& word);

// The reads of one evaluation. The element read is made current once and
// stays so while the databases are unchanged; the caller's current element
// is brought back when the reads end.
class CxElementTextReads {
public:
    CxElementTextReads() = default;
    ~CxElementTextReads();
    CxElementTextReads(const CxElementTextReads&) = delete;
    CxElementTextReads& operator=(const CxElementTextReads&) = delete;

    // The attribute's text as the handle's read gives it (empty when it has
    // no value); false when the element cannot be reached, the getter
    // reports, or the text holds characters past plain ones.
    bool read(const std::array<int32_t, 2>& element, int32_t type, int32_t attribute, std::string& text);

private:
    bool reach(const std::array<int32_t, 2>& element);

    bool saved_ = false;
    int32_t stack_ = 0;
    bool reached_ = false;
    std::array<int32_t, 2> current_{};
    uint64_t changes_ = 0;
};

}  // namespace krv
