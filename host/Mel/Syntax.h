#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/Mel/Operators.h"
#include "host/Mel/Value.h"

/// The tree that the parser makes of a script. Runs of operators and of `else if` are lists, so the tree is
/// only as deep as the text is nested.
namespace host::mel::syntax {

struct Expression;
struct Statement;
using ExpressionPtr = std::unique_ptr<Expression>;
using StatementPtr = std::unique_ptr<Statement>;

struct Literal {
    Value value;
    bool isFlag = false;  ///< An unquoted "-word" among a command's arguments.
};
struct ArrayLiteral {
    std::vector<Expression> elements;
};
struct Variable {
    std::string name;
    ExpressionPtr index;  ///< Null for the whole variable.
};
/// Also `+=` and its kin, `++` and `--`.
struct Assignment {
    Variable target;
    ExpressionPtr value;
    std::optional<Operator> op;
    bool givesOldValue = false;
};
/// Operands of one precedence, combined from the left; `operators[i]` stands before `operands[i + 1]`.
struct Chain {
    std::vector<Expression> operands;
    std::vector<Operator> operators;
};
struct Conditional {
    ExpressionPtr condition, whenTrue, whenFalse;
};
struct Cast {
    Type type;
    ExpressionPtr operand;
};
struct Invocation {
    std::string name;
    std::vector<Expression> arguments;
};
struct Catch {
    ExpressionPtr operand;
    bool quiet;
};

struct Expression {
    std::variant<Literal, ArrayLiteral, Variable, Assignment, Chain, Conditional, Cast, Invocation, Catch>
        node;
};

struct Declarator {
    std::string name;
    Type type;
    ExpressionPtr size, value;  ///< Either may be null.
};
struct Declaration {
    std::vector<Declarator> variables;
    bool global;
};
struct Block {
    std::vector<Statement> statements;
};
/// `branches[i]` runs for the first true `conditions[i]`; one branch more is the final `else`.
struct If {
    std::vector<Expression> conditions;
    std::vector<Statement> branches;
};
/// `for`, `while` and `do`.
struct Loop {
    std::vector<Expression> start, step;
    ExpressionPtr condition;  ///< Null for always.
    StatementPtr body;
    bool testsFirst = true;
};
struct ForIn {
    std::string variable;
    ExpressionPtr array;
    StatementPtr body;
};
struct Return {
    ExpressionPtr value;  ///< May be null.
};
struct Break {};
struct Continue {};

struct Statement {
    std::variant<Expression, Declaration, Block, If, Loop, ForIn, Return, Break, Continue> node;
    int line;
};

struct Procedure {
    std::string name;
    Type result;
    std::vector<Declarator> parameters;
    Block body;
};

struct Script {
    /// Shared, because they outlive the script and may be redefined while they run.
    std::vector<std::shared_ptr<const Procedure>> procedures;
    std::vector<Statement> statements;
};

}  // namespace host::mel::syntax
