#pragma once
// Lists, options and database selectors: their routines are declared with
// their folders, ui/gadgets/fmlist/ and ui/gadgets/fmselector/.
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmselector/selector_gadget.h"
