#pragma once
// One method or function of the macro language: its argument type codes (the
// first, for a method of an object type, the object's own type) and how it is
// carried out: a routine-layer callback, an object-layer callback on the
// object-layer instance behind the first argument, or a body in the language
// (a routine-layer runner with the line of the definition).
#include <array>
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

// The argument type codes of a method: room for 8 in place, more beside.
class ArgumentTypes {
public:
    ArgumentTypes() = default;
    ArgumentTypes(std::initializer_list<int32_t> codes) {
        for (const int32_t code : codes) push_back(code);
    }

    void push_back(int32_t code) {
        if (size_ < first_.size()) {
            first_[size_] = code;
        } else {
            if (more_.empty()) more_.assign(first_.begin(), first_.end());
            more_.push_back(code);
        }
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<const int32_t> codes() const {
        return size_ <= first_.size() ? std::span<const int32_t>(first_.data(), size_) : std::span<const int32_t>(more_);
    }

private:
    std::array<int32_t, 8> first_{};
    std::vector<int32_t> more_;  // all of them, once there are more than 8
    std::size_t size_ = 0;
};

class ZEKMethod {
public:
    ArgumentTypes argument_types;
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
