#pragma once
// The element layer's last message, which its routine-layer bridges keep on
// failure and USERRP prints.
// Implemented in attribute_plug_bridges.cpp.
#include "runtime/messages/mr_message.h"

namespace krv {

MR_Message& element_layer_message();

}  // namespace krv
