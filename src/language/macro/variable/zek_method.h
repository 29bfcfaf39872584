#pragma once
// One method or function of the macro language: its argument type codes (the
// first, for a method of an object type, the object's own type) and how it is
// carried out: a routine-layer callback, an object-layer callback on the
// object-layer instance behind the first argument, or a body in the language
// (a routine-layer runner with the line of the definition).
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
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
using ZEKMethodCallback = ZEKVariable* (*)(ZEKBaseObject* object, std::span<ZEKVariable* const> arguments,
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
    ZEKMethodCallback object = nullptr;
    int32_t body_line = 0;  // 0: not written in the language
    std::string name;
    bool object_layer = false;
};

// The methods of one name, kept in the order insertOverload gives them.
//
// A list also remembers the argument type codes it was last searched with and
// the method they found: a call in a loop of the language asks with the same
// types time after time, and the answer depends on nothing else, so it holds
// until the list changes.
class OverloadList {
public:
    using value_type = ZEKMethod*;
    using const_iterator = std::vector<ZEKMethod*>::const_iterator;
    using iterator = const_iterator;

    OverloadList() = default;
    OverloadList(std::initializer_list<ZEKMethod*> methods) : methods_(methods) {}

    const_iterator begin() const { return methods_.begin(); }
    const_iterator end() const { return methods_.end(); }
    std::size_t size() const { return methods_.size(); }
    bool empty() const { return methods_.empty(); }
    void insert(const_iterator at, ZEKMethod* method) {
        methods_.insert(at, method);
        recalled_count_ = kNothingRecalled;
    }
    bool operator==(const OverloadList& other) const { return methods_ == other.methods_; }

    // Whether these codes were the last searched for; found is what they found
    // (perhaps null).
    bool recall(std::span<const int32_t> codes, ZEKMethod*& found) const {
        if (codes.size() != recalled_count_) return false;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] != recalled_codes_[i]) return false;
        }
        found = recalled_method_;
        return true;
    }
    void remember(std::span<const int32_t> codes, ZEKMethod* found) const {
        if (codes.size() > recalled_codes_.size()) return;
        std::copy(codes.begin(), codes.end(), recalled_codes_.begin());
        recalled_count_ = codes.size();
        recalled_method_ = found;
    }

private:
    static constexpr std::size_t kNothingRecalled = ~std::size_t{0};

    std::vector<ZEKMethod*> methods_;
    mutable std::size_t recalled_count_ = kNothingRecalled;
    mutable std::array<int32_t, 16> recalled_codes_{};
    mutable ZEKMethod* recalled_method_ = nullptr;
};

}  // namespace krv
