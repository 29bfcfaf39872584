#pragma once
// The part of an item code and of a description that did not fit in their
// row: the next row prints it in place of its own. Shared by the report and
// the macro writer, which both start by emptying it.
#include <string>

namespace krv {

struct IPP_Carried {
    std::string itemCode;
    std::string description;
};

IPP_Carried& ipp_carried();
void ipp_clearCarried();

}  // namespace krv
