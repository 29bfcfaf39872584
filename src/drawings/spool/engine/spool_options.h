#pragma once
// The spooling options: the constraint, the priority, the numbering order,
// multiway and whether fields are included. One record for the process,
// made with its defaults on first use (spoolOptions).
// Implemented in spool_options.cpp.
#include <cstdint>

class SpoolOptions {
public:
    SpoolOptions();
    // The defaults with the one option set.
    SpoolOptions(int32_t option, int32_t value);

    // Option 0 restores every default; an unknown option changes nothing.
    void set(int32_t option, int32_t value);
    // An unknown option reads 0.
    int32_t get(int32_t option) const;

    int32_t constraint() const { return constraint_; }
    int32_t priorityWord() const { return priority_; }
    int32_t numberingOrder() const { return numbering_order_; }
    bool multiway() const { return multiway_ != 0; }
    bool includeFields() const { return include_fields_ != 0; }

private:
    int32_t constraint_;
    int32_t priority_;
    int32_t numbering_order_;
    uint8_t multiway_;
    uint8_t include_fields_;
};
