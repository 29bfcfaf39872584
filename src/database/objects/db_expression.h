#pragma once
// DB_Expression: a compiled expression of the command language (the code
// stream of the expression compiler, its first word the stream's length)
// evaluated for one element as a real with its dimension or as a logical.
// The evaluation itself belongs to the expression language.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/messages/mr_message.h"

class DB_Element;

class DB_Expression {
public:
    DB_Expression() = default;
    explicit DB_Expression(const std::vector<int>& words) : words_(words) {}

    void set(const std::vector<int>& words) { words_ = words; }
    const std::vector<int>& asVector() const { return words_; }

    bool operator==(const DB_Expression& other) const { return words_ == other.words_; }
    bool operator!=(const DB_Expression& other) const { return !(*this == other); }

    // As a real: on success the value and its dimension code; on failure the
    // outputs are left as they were. The kernel's current element is kept.
    bool result(const DB_Element& element, double& value, int& dimension) const;
    // As a logical: the output is false after a failure.
    bool result(const DB_Element& element, bool& value) const;

    // The command-language text; empty for the empty expression or when the
    // text cannot be made.
    std::string asPrintString() const;

    // The message of the most recent failed evaluation, shared by all
    // expressions.
    static const MR_Message& returnError() { return error_; }

private:
    static void setError(const DB_Element& element, int module, int number);
    // Makes the element current; records (2, 202) when it cannot be.
    static bool reach(const DB_Element& element);

    std::vector<int> words_;
    static MR_Message error_;
};
