#pragma once
// One method or function of the macro language: its argument type codes (the
// first, for a method of an object type, the object's own type) and how it is
// carried out: a routine-layer callback, an object-layer callback on the
// object-layer instance behind the first argument, or a body in the language
// (a routine-layer runner with the line of the definition).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace krv {

class ZEKBaseObject;
class ZEKVariable;

// Argument tokens, their count and an error word; answers the result token (0
// none, -1 failed).
using ZekRoutineCallback = int32_t (*)(std::span<const int32_t> arguments, int32_t& count, int32_t& error);
// The receiver's object-layer instance, the argument variables (references
// followed) and their count; answers the result variable or null.
using ZekObjectCallback = ZEKVariable* (*)(ZEKBaseObject* object, std::span<ZEKVariable* const> arguments,
                                           int32_t count);

class ZEKMethod {
public:
    std::vector<int32_t> argument_types;
    std::string first_type_name;
    ZekRoutineCallback routine = nullptr;
    ZekObjectCallback object = nullptr;
    int32_t body_line = 0;  // 0: not written in the language
    std::string name;
    bool object_layer = false;
};

// The methods of one name, kept in the order insertOverload gives them.
using OverloadList = std::vector<ZEKMethod*>;

}  // namespace krv
