#include "host/Mel/ExpressionParser.h"

#include <utility>

namespace host::mel {
namespace {

constexpr int kDeepestNesting = 200;

struct OperatorSpelling {
    std::string_view symbol;
    Operator op;
    int precedence = 0;
};

constexpr int kUnaryPrecedence = 6;
constexpr OperatorSpelling kBinaryOperators[] = {
    {"||", Operator::kOr, 0},       {"&&", Operator::kAnd, 1},         {"==", Operator::kEqual, 2},
    {"!=", Operator::kNotEqual, 2}, {"<=", Operator::kLessOrEqual, 3}, {">=", Operator::kGreaterOrEqual, 3},
    {"<", Operator::kLess, 3},      {">", Operator::kGreater, 3},      {"+", Operator::kAdd, 4},
    {"-", Operator::kSubtract, 4},  {"*", Operator::kMultiply, 5},     {"/", Operator::kDivide, 5},
    {"%", Operator::kRemainder, 5},
};
constexpr OperatorSpelling kCompoundAssignments[] = {
    {"+=", Operator::kAdd},    {"-=", Operator::kSubtract},  {"*=", Operator::kMultiply},
    {"/=", Operator::kDivide}, {"%=", Operator::kRemainder},
};
constexpr OperatorSpelling kSteps[] = {{"++", Operator::kAdd}, {"--", Operator::kSubtract}};

std::optional<Value> TruthConstant(std::string_view word) {
    if (word == "true" || word == "on" || word == "yes") return Value(1);
    if (word == "false" || word == "off" || word == "no") return Value(0);
    return std::nullopt;
}

bool IsCatch(std::string_view name) { return name == "catch" || name == "catchQuiet"; }

syntax::ExpressionPtr Own(syntax::Expression expression) {
    return std::make_unique<syntax::Expression>(std::move(expression));
}

syntax::Expression Constant(Value value) { return {syntax::Literal{std::move(value)}}; }

syntax::Expression Combine(int left, Operator op, syntax::Expression right) {
    syntax::Chain chain{{}, {op}};
    chain.operands.push_back(Constant(left));
    chain.operands.push_back(std::move(right));
    return {std::move(chain)};
}

}  // namespace

DepthGuard ExpressionParser::Nest() { return {depth_, kDeepestNesting, lexer_.Line()}; }

std::optional<Type> ExpressionParser::AcceptType() {
    if (lexer_.AcceptKeyword("int")) return Type::kInt;
    if (lexer_.AcceptKeyword("float")) return Type::kFloat;
    if (lexer_.AcceptKeyword("string")) return Type::kString;
    return std::nullopt;
}

syntax::Expression ExpressionParser::Expression() {
    const DepthGuard guard = Nest();
    return Conditional();
}

syntax::ExpressionPtr ExpressionParser::OwnedExpression() { return Own(Expression()); }

std::vector<syntax::Expression> ExpressionParser::List(std::string_view closer) {
    std::vector<syntax::Expression> list;
    if (lexer_.Accept(closer)) return list;
    do list.push_back(Expression());
    while (lexer_.Accept(","));
    lexer_.Expect(closer);
    return list;
}

syntax::Expression ExpressionParser::Conditional() {
    syntax::Expression condition = Binary(0);
    if (!lexer_.Accept("?")) return condition;
    syntax::ExpressionPtr whenTrue = OwnedExpression();
    lexer_.Expect(":");
    return {syntax::Conditional{Own(std::move(condition)), std::move(whenTrue), OwnedExpression()}};
}

std::optional<Operator> ExpressionParser::AcceptOperator(int precedence) {
    for (const OperatorSpelling& spelling : kBinaryOperators) {
        if (spelling.precedence == precedence && lexer_.Accept(spelling.symbol)) return spelling.op;
    }
    return std::nullopt;
}

syntax::Expression ExpressionParser::Binary(int precedence) {
    if (precedence == kUnaryPrecedence) return Unary();
    syntax::Expression operand = Binary(precedence + 1);
    syntax::Chain chain;
    while (const std::optional<Operator> op = AcceptOperator(precedence)) {
        chain.operators.push_back(*op);
        chain.operands.push_back(std::exchange(operand, Binary(precedence + 1)));
    }
    if (chain.operators.empty()) return operand;
    chain.operands.push_back(std::move(operand));
    return {std::move(chain)};
}

syntax::Expression ExpressionParser::Unary() {
    const DepthGuard guard = Nest();
    for (const OperatorSpelling& step : kSteps) {
        if (lexer_.Accept(step.symbol)) return {syntax::Assignment{Variable(), Own(Constant(1)), step.op}};
    }
    if (lexer_.Accept("-")) return Combine(0, Operator::kSubtract, Unary());
    if (lexer_.Accept("!")) return Combine(0, Operator::kEqual, Unary());
    if (lexer_.Peek() == '$') return VariableUse();
    return Primary();
}

syntax::Variable ExpressionParser::Variable() {
    syntax::Variable variable{lexer_.Variable(), nullptr};
    if (lexer_.AcceptAdjacent('[')) {
        variable.index = OwnedExpression();
        lexer_.Expect("]");
    }
    return variable;
}

syntax::Expression ExpressionParser::VariableUse() {
    syntax::Variable variable = Variable();
    for (const OperatorSpelling& step : kSteps) {
        if (!lexer_.Accept(step.symbol)) continue;
        return {syntax::Assignment{std::move(variable), Own(Constant(1)), step.op, true}};
    }
    for (const OperatorSpelling& compound : kCompoundAssignments) {
        if (!lexer_.Accept(compound.symbol)) continue;
        return {syntax::Assignment{std::move(variable), OwnedExpression(), compound.op}};
    }
    const bool compares = Lexer(lexer_).Accept("==");
    if (!compares && lexer_.Accept("=")) return {syntax::Assignment{std::move(variable), OwnedExpression()}};
    return {std::move(variable)};
}

syntax::Expression ExpressionParser::Primary() {
    if (lexer_.AtNumber()) return Constant(lexer_.Number());
    if (lexer_.Peek() == '"') return Constant(lexer_.String());
    if (lexer_.Accept("{")) return {syntax::ArrayLiteral{List("}")}};
    if (lexer_.Accept("(")) return Parenthesized();
    if (!inBackticks_ && lexer_.Accept("`")) {
        inBackticks_ = true;
        syntax::Expression command = CommandOrExpression();
        inBackticks_ = false;
        lexer_.Expect("`");
        return command;
    }
    if (const std::optional<Type> type = AcceptType()) {
        const DepthGuard guard = Nest();
        lexer_.Expect("(");
        return {syntax::Cast{*type, Own(Parenthesized())}};
    }
    if (lexer_.PeekIdentifier().empty()) lexer_.Fail("a value");
    return Named();
}

syntax::Expression ExpressionParser::Parenthesized() {
    if (const std::optional<Type> type = AcceptType()) {
        lexer_.Expect(")");
        return {syntax::Cast{*type, Own(Unary())}};
    }
    syntax::Expression inner = Expression();
    lexer_.Expect(")");
    return inner;
}

syntax::Expression ExpressionParser::Named() {
    std::string name = lexer_.Identifier();
    if (const std::optional<Value> truth = TruthConstant(name)) return Constant(*truth);
    if (IsCatch(name)) return {syntax::Catch{Own(Unary()), name == "catchQuiet"}};
    lexer_.Expect("(");
    return {syntax::Invocation{std::move(name), List(")")}};
}

bool ExpressionParser::AtEndOfCommand() {
    return lexer_.AtEnd() || lexer_.Peek() == (inBackticks_ ? '`' : ';');
}

syntax::Expression ExpressionParser::CommandOrExpression() {
    const std::string_view name = lexer_.PeekIdentifier();
    if (name.empty() || IsCatch(name) || TruthConstant(name)) return Expression();

    syntax::Invocation command{lexer_.Identifier(), {}};
    if (lexer_.Accept("(")) {
        // With one value in it, the bracket may as well be the first of several arguments.
        command.arguments = List(")");
        if (command.arguments.size() != 1) return {std::move(command)};
    }
    while (!AtEndOfCommand()) command.arguments.push_back(Argument());
    return {std::move(command)};
}

syntax::Expression ExpressionParser::Argument() {
    const char next = lexer_.Peek();
    if (next == '$') return {Variable()};
    if (next == '"' || next == '(' || next == '{' || next == '`') return Primary();

    const std::string_view word = lexer_.Word();
    if (const std::optional<Value> truth = TruthConstant(word)) return Constant(*truth);
    if (const std::optional<Value> number = ParseNumber(word)) return Constant(*number);
    return {syntax::Literal{std::string(word), LooksLikeFlag(word)}};
}

}  // namespace host::mel
