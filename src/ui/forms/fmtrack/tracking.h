#pragma once
// Attribute tracking: forms register for attribute names ("CE",
// "DBCHANGED", ...); parts of the module report a name when its value
// changes (FCHTKA, tracked_names.h), and the deferred update that follows the
// command runs the AUTO callback of every registered form on screen with the
// name as its action. Trackers are served last reported first, and each
// tracker's forms last registered first. Reports made while that pass runs
// are not recorded, so that a callback cannot set itself off again.
// Implemented in tracking.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/forms/tracked_names.h"

namespace krv {

// Makes the tracked list and its update element (no pass running).
void FZTKIN();
// Registers the form for the name, once.
void FZTKAD(std::string_view name, int32_t form);
// True while a pass runs.
bool FQUTRK();
// The next AUTO callback of the pass, put into the scratch callback element
// with the form as its argument: true with callback and name set; false
// (callback 0, name empty) when the pass is over.
bool FZTKCB(int32_t& callback, std::string& name);
// Removes the form from every tracker.
void FZTKDL(int32_t form);

}  // namespace krv
