#pragma once
// What an evaluation of a catalogue value sets up and puts back: the
// catalogue element being read, the units (millimetres while it runs) and
// the current element.
// Implemented in evaluation_scope.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The catalogue element field set to the current element for the scope.
class CatalogueElementScope {
public:
    CatalogueElementScope();
    ~CatalogueElementScope();
    CatalogueElementScope(const CatalogueElementScope&) = delete;
    CatalogueElementScope& operator=(const CatalogueElementScope&) = delete;

private:
    std::array<int32_t, 2> saved_{};
};

// Both units millimetres for the scope.
class MillimetreScope {
public:
    MillimetreScope();
    ~MillimetreScope();
    MillimetreScope(const MillimetreScope&) = delete;
    MillimetreScope& operator=(const MillimetreScope&) = delete;

private:
    int32_t distance_;
    int32_t bore_;
};

// The compiled form the kernel holds under the code (the attribute's
// negated code for a value's expression); empty when there is none.
struct CompiledForm {
    std::array<int32_t, 1000> words;  // the first count are read, the rest never
    int32_t count = 0;
    std::span<const int32_t> code() const { return {words.data(), static_cast<std::size_t>(count)}; }
};
bool read_compiled(int32_t code, CompiledForm& form);
// Off in tests only: every compiled form is read, with no look at the
// element's own list of names first.
bool& compiled_forms_looked_up_first();

// The failure of an expression: error state 3 and, unless inhibited,
// message 42/26 naming the design element, catalogue element and attribute.
void expression_failed(int32_t attribute);

}  // namespace krv
