#include "host/Mel/Parser.h"

#include <utility>

#include "host/Mel/ExpressionParser.h"

namespace host::mel {
namespace {

class StatementParser {
public:
    explicit StatementParser(std::string_view text) : lexer_(text) {}

    syntax::Script Script() {
        syntax::Script script;
        while (!lexer_.AtEnd()) {
            if (AcceptProcedure()) {
                script.procedures.push_back(std::make_shared<syntax::Procedure>(Procedure()));
            } else if (!lexer_.Accept(";")) {
                script.statements.push_back(Statement());
            }
        }
        return script;
    }

private:
    using Node = decltype(syntax::Statement::node);

    bool AcceptProcedure() {
        Lexer ahead = lexer_;
        ahead.AcceptKeyword("global");
        if (!ahead.AcceptKeyword("proc")) return false;
        lexer_ = ahead;
        return true;
    }

    syntax::Procedure Procedure() {
        const std::optional<Type> type = values_.AcceptType();
        const Type result = type ? WithEmptyBrackets(*type) : Type::kNone;
        syntax::Procedure procedure{lexer_.Identifier(), result, {}, {}};
        lexer_.Expect("(");
        if (!lexer_.Accept(")")) {
            do procedure.parameters.push_back(Parameter());
            while (lexer_.Accept(","));
            lexer_.Expect(")");
        }
        lexer_.Expect("{");
        procedure.body = Block();
        return procedure;
    }

    syntax::Declarator Parameter() {
        const Type type = ExpectType();
        return {lexer_.Variable(), WithEmptyBrackets(type)};
    }

    Type ExpectType() {
        const std::optional<Type> type = values_.AcceptType();
        if (!type) lexer_.Fail("a type");
        return *type;
    }

    Type WithEmptyBrackets(Type type) {
        if (!lexer_.Accept("[")) return type;
        lexer_.Expect("]");
        return ArrayOf(type);
    }

    syntax::Statement Statement() {
        const DepthGuard guard = values_.Nest();
        const int line = lexer_.Line();
        if (lexer_.Accept(";")) return {syntax::Block{}, line};
        if (lexer_.Accept("{")) return {Block(), line};
        if (lexer_.AcceptKeyword("if")) return {If(), line};
        if (lexer_.AcceptKeyword("for")) return {For(), line};
        if (lexer_.AcceptKeyword("while")) return {syntax::Loop{{}, {}, Condition(), LoopBody()}, line};

        syntax::Statement statement{SimpleStatement(), line};
        if (!lexer_.AtEnd()) lexer_.Expect(";");
        return statement;
    }

    /// The statements that end in a semicolon.
    Node SimpleStatement() {
        if (lexer_.AcceptKeyword("global")) return Declaration(ExpectType(), true);
        if (const std::optional<Type> type = values_.AcceptType()) return Declaration(*type, false);
        if (lexer_.AcceptKeyword("do")) return Do();
        if (lexer_.AcceptKeyword("break")) return InsideLoop(syntax::Break{});
        if (lexer_.AcceptKeyword("continue")) return InsideLoop(syntax::Continue{});
        if (lexer_.AcceptKeyword("return")) return syntax::Return{ExpressionBefore(';')};
        return values_.CommandOrExpression();
    }

    syntax::ExpressionPtr ExpressionBefore(char closer) {
        return lexer_.Peek() == closer ? nullptr : values_.OwnedExpression();
    }

    Node InsideLoop(Node jump) {
        if (loops_ == 0) throw Error("\"break\" and \"continue\" need a loop around them.", lexer_.Line());
        return jump;
    }

    syntax::Block Block() {
        syntax::Block block;
        while (!lexer_.Accept("}")) {
            if (lexer_.AtEnd()) lexer_.Fail("\"}\"");
            block.statements.push_back(Statement());
        }
        return block;
    }

    syntax::Declaration Declaration(Type type, bool global) {
        syntax::Declaration declaration{{}, global};
        do {
            syntax::Declarator variable{lexer_.Variable(), type};
            if (lexer_.Accept("[")) {
                variable.type = ArrayOf(type);
                variable.size = ExpressionBefore(']');
                lexer_.Expect("]");
            }
            if (lexer_.Accept("=")) variable.value = values_.OwnedExpression();
            declaration.variables.push_back(std::move(variable));
        } while (lexer_.Accept(","));
        return declaration;
    }

    syntax::ExpressionPtr Condition() {
        lexer_.Expect("(");
        syntax::ExpressionPtr condition = values_.OwnedExpression();
        lexer_.Expect(")");
        return condition;
    }

    syntax::If If() {
        syntax::If choice;
        do {
            choice.conditions.push_back(std::move(*Condition()));
            choice.branches.push_back(Statement());
            if (!lexer_.AcceptKeyword("else")) return choice;
        } while (lexer_.AcceptKeyword("if"));
        choice.branches.push_back(Statement());
        return choice;
    }

    syntax::StatementPtr LoopBody() {
        ++loops_;
        auto body = std::make_unique<syntax::Statement>(Statement());
        --loops_;
        return body;
    }

    syntax::Loop Do() {
        syntax::StatementPtr body = LoopBody();
        if (!lexer_.AcceptKeyword("while")) lexer_.Fail("\"while\"");
        return {{}, {}, Condition(), std::move(body), false};
    }

    Node For() {
        lexer_.Expect("(");
        if (Lexer ahead = lexer_; ahead.Peek() == '$') {
            std::string variable = ahead.Variable();
            if (ahead.AcceptKeyword("in")) {
                lexer_ = ahead;
                syntax::ExpressionPtr array = values_.OwnedExpression();
                lexer_.Expect(")");
                return syntax::ForIn{std::move(variable), std::move(array), LoopBody()};
            }
        }
        syntax::Loop loop;
        loop.start = values_.List(";");
        loop.condition = ExpressionBefore(';');
        lexer_.Expect(";");
        loop.step = values_.List(")");
        loop.body = LoopBody();
        return loop;
    }

    Lexer lexer_;
    ExpressionParser values_{lexer_};
    int loops_ = 0;
};

}  // namespace

syntax::Script Parse(std::string_view text) { return StatementParser(text).Script(); }

}  // namespace host::mel
