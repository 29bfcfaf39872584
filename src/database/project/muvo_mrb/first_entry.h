#pragma once
// Whether this start-up of the module is the first of the process or the
// return from a module switch: the start-up sets it, the parts that must not
// repeat their once-only work read it.
// Implemented in first_entry.cpp.
namespace krv {

struct FirstEntryFlag {
    bool first_entry = false;
};
FirstEntryFlag& first_entry_flag();

bool UQFENT();
// Stores the flag and answers the previous value.
bool USFENT(bool on);

}  // namespace krv
