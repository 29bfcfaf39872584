#pragma once
// DB_Rule: the value stored as a rule on an attribute: the expression, whether
// it is dynamic, and the value kind of its result.
#include <string>

#include "database/objects/db_expression.h"

struct DB_Rule {
    DB_Expression expression;
    int dynamic = 0;  // 1 dynamic, 0 static
    int type = 0;     // the value kind of the expression's result

    // Replaces the expression only.
    DB_Rule& operator=(const DB_Expression& replacement) {
        expression = replacement;
        return *this;
    }
    // The result kind plays no part.
    bool operator==(const DB_Rule& other) const {
        return expression == other.expression && dynamic == other.dynamic;
    }
    bool operator!=(const DB_Rule& other) const { return !(*this == other); }

    std::string asPrintString() const {
        return (dynamic != 0 ? "dynamic rule " : "static rule ") + expression.asPrintString();
    }
};
