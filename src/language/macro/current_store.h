#pragma once
// The variable store of the scope on top of the scope stack.
// Implemented in pending.cpp.
namespace krv {

class ZEKLocalVariableStore;

ZEKLocalVariableStore& zek_current_store();

}  // namespace krv
