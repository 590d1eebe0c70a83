#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/Mel/Depth.h"
#include "host/Mel/Lexer.h"
#include "host/Mel/Syntax.h"

namespace host::mel {

/// The half of the grammar that gives values: expressions, and commands with their arguments.
class ExpressionParser {
public:
    explicit ExpressionParser(Lexer& lexer) : lexer_(lexer) {}

    syntax::Expression Expression();
    syntax::ExpressionPtr OwnedExpression();
    /// Expressions separated by commas, up to and including `closer`.
    std::vector<syntax::Expression> List(std::string_view closer);
    /// What may stand as a statement or between backticks: `name arguments...` or any expression.
    syntax::Expression CommandOrExpression();
    /// Takes "int", "float" or "string".
    std::optional<Type> AcceptType();

    /// Statements and expressions count against one limit of nesting.
    DepthGuard Nest();

private:
    syntax::Expression Conditional();
    syntax::Expression Binary(int precedence);
    std::optional<Operator> AcceptOperator(int precedence);
    syntax::Expression Unary();
    syntax::Expression Primary();
    syntax::Expression Parenthesized();
    syntax::Expression Named();
    syntax::Expression VariableUse();
    syntax::Variable Variable();
    syntax::Expression Argument();
    bool AtEndOfCommand();

    Lexer& lexer_;
    int depth_ = 0;
    bool inBackticks_ = false;
};

}  // namespace host::mel
