#pragma once
// Text and whole-number attributes of elements read straight through the
// getters for the compiled assignment lines (`!t = !e.NAME & ' ' & !e.DESC`):
// no attribute handle is made, and the reads of one element in a row find it
// once.
// Every read here answers false for anything the attribute handle's own
// read would do otherwise or report: the caller then leaves the line to it.
// Implemented in cxlib/element_attribute_reads.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "database/access/getattlib/kept_text_reads.h"

namespace krv {

// An attribute whose handle's read gives a plain value.
struct CxPlainAttribute {
    int32_t code = 0;
    // A STRING, else a REAL of a whole number.
    bool text = true;
};

// The attribute a word names when the short ways may be taken, the word is
// kept (attribute_shortcuts.h) and its handle reads a plain value: a single
// DBATT of the text kind that holds no typed value, or of the integer kind,
// answered by neither the object layer nor a synonym; code 0 otherwise.
CxPlainAttribute cx_kept_plain_attribute(const std::string& word);

// The reads of one evaluation. The element read is made current once and
// stays so while the databases are unchanged; the caller's current element
// is brought back when the reads end.
class CxElementAttributeReads {
public:
    CxElementAttributeReads() = default;
    ~CxElementAttributeReads();
    CxElementAttributeReads(const CxElementAttributeReads&) = delete;
    CxElementAttributeReads& operator=(const CxElementAttributeReads&) = delete;

    // The attribute's text as the handle's read gives it (empty when it has
    // no value), with what the caller keeps of the attribute between reads;
    // false when the element cannot be reached, the getter reports, or the
    // text holds characters past plain ones.
    bool read(const std::array<int32_t, 2>& element, int32_t type, int32_t attribute, GetterKeptText& kept,
              std::string& text);
    // The whole number as the handle's read gives it; false as above, and
    // when the attribute holds no value.
    bool read(const std::array<int32_t, 2>& element, int32_t type, int32_t attribute, double& number);

private:
    bool reach(const std::array<int32_t, 2>& element);

    bool saved_ = false;
    int32_t stack_ = 0;
    bool reached_ = false;
    std::array<int32_t, 2> current_{};
    uint64_t changes_ = 0;
};

}  // namespace krv
