#include "host/Mel/Interpreter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "host/Api/Failures.h"
#include "host/App/Console.h"
#include "host/App/Paths.h"
#include "host/Mel/Command.h"
#include "host/Mel/Depth.h"
#include "host/Mel/Parser.h"
#include "host/Mel/Variables.h"

namespace host::mel {
namespace {

/// Statements and expressions in progress, over all procedures and nested scripts.
constexpr int kDeepestEvaluation = 1500;
constexpr int kLongestArray = 1 << 24;

/// A procedure with the script file that defined it, if a file did.
struct Defined {
    std::shared_ptr<const syntax::Procedure> procedure;
    std::shared_ptr<const std::string> file;
};

struct Environment {
    Globals globals;
    std::unordered_map<std::string, Defined> procedures;
    int depth = 0;
};

Environment& TheEnvironment() {
    static Environment environment;
    return environment;
}

size_t ArrayIndex(const Value& value) {
    const int index = value.ToInt();
    if (index < 0 || index >= kLongestArray)
        throw Error("Invalid array index " + std::to_string(index) + ".");
    return static_cast<size_t>(index);
}

void GrowTo(const Value& array, size_t size) {
    std::vector<Value>& elements = array.Elements();
    if (elements.size() < size) elements.resize(size, Value::Zero(ElementOf(array.GetType())));
}

/// Arrays are filled in place, so that a procedure can assign to an array that it was handed.
void Store(Value& variable, const Value& value) {
    if (!variable.IsArray()) {
        variable = value.To(variable.GetType());
    } else {
        variable.Elements() = value.To(variable.GetType()).Elements();
    }
}

/// Runs one script or one call of a procedure.
class Evaluator {
public:
    Evaluator(bool topLevel, std::shared_ptr<const std::string> file)
        : variables_(environment_.globals, topLevel), file_(std::move(file)) {}

    Value RunScript(const syntax::Script& script) {
        for (const auto& procedure : script.procedures)
            environment_.procedures[procedure->name] = {procedure, file_};
        ExecuteAll(script.statements);
        return result_;
    }

private:
    enum class Flow { kNext, kBreak, kContinue, kReturn };

    Value RunProcedure(const syntax::Procedure& procedure, const Arguments& arguments) {
        if (arguments.size() != procedure.parameters.size()) {
            throw Error("Wrong number of arguments on call to " + procedure.name + ".");
        }
        const Variables::Scope scope(variables_);
        for (size_t i = 0; i < arguments.size(); ++i) {
            const syntax::Declarator& parameter = procedure.parameters[i];
            variables_.Declare(parameter.name, parameter.type) = arguments[i].value.To(parameter.type);
        }
        const Flow flow = ExecuteAll(procedure.body.statements);
        if (procedure.result == Type::kNone) return {};
        if (flow != Flow::kReturn)
            throw Error("Procedure " + procedure.name + " ended without a return value.");
        return result_.To(procedure.result);
    }

    // Statements

    Flow Execute(const syntax::Statement& statement) {
        const DepthGuard guard(environment_.depth, kDeepestEvaluation, statement.line);
        line_ = statement.line;
        try {
            return std::visit([&](const auto& node) { return Do(node); }, statement.node);
        } catch (const Error& error) {
            if (error.Line() != 0) throw;
            throw Located(error.what(), statement.line);
        }
    }

    Flow ExecuteAll(const std::vector<syntax::Statement>& statements) {
        for (const syntax::Statement& statement : statements) {
            if (const Flow flow = Execute(statement); flow != Flow::kNext) return flow;
        }
        return Flow::kNext;
    }

    Flow Do(const syntax::Expression& expression) {
        result_ = Evaluate(expression);
        return Flow::kNext;
    }

    Flow Do(const syntax::Declaration& declaration) {
        for (const syntax::Declarator& declarator : declaration.variables) {
            result_ = declarator.value ? Evaluate(*declarator.value) : Value();
            Value& variable = variables_.Declare(declarator.name, declarator.type, declaration.global);
            if (declarator.value) {
                Store(variable, result_);
                result_ = variable;
            } else if (!declaration.global) {
                Store(variable, Value::Zero(declarator.type));
            }
            if (declarator.size) GrowTo(variable, ArrayIndex(Evaluate(*declarator.size)));
        }
        return Flow::kNext;
    }

    Flow Do(const syntax::Block& block) {
        const Variables::Scope scope(variables_);
        return ExecuteAll(block.statements);
    }

    Flow Do(const syntax::If& choice) {
        size_t branch = 0;
        while (branch < choice.conditions.size() && !Evaluate(choice.conditions[branch]).ToBool()) ++branch;
        return branch < choice.branches.size() ? Execute(choice.branches[branch]) : Flow::kNext;
    }

    Flow Do(const syntax::Loop& loop) {
        for (const syntax::Expression& start : loop.start) Evaluate(start);
        for (bool test = loop.testsFirst;; test = true) {
            if (test && loop.condition && !Evaluate(*loop.condition).ToBool()) return Flow::kNext;
            const Flow flow = Execute(*loop.body);
            if (flow == Flow::kBreak) return Flow::kNext;
            if (flow == Flow::kReturn) return flow;
            for (const syntax::Expression& step : loop.step) Evaluate(step);
        }
    }

    Flow Do(const syntax::ForIn& loop) {
        const Value array = Evaluate(*loop.array).Clone();
        const Variables::Scope scope(variables_);
        for (const Value& element : array.Elements()) {
            Store(FindOrDeclare(loop.variable, element.GetType()), element);
            const Flow flow = Execute(*loop.body);
            if (flow == Flow::kBreak) break;
            if (flow == Flow::kReturn) return flow;
        }
        return Flow::kNext;
    }

    Flow Do(const syntax::Return& exit) {
        result_ = exit.value ? Evaluate(*exit.value) : Value();
        return Flow::kReturn;
    }

    static Flow Do(const syntax::Break&) { return Flow::kBreak; }
    static Flow Do(const syntax::Continue&) { return Flow::kContinue; }

    // Expressions

    Value Evaluate(const syntax::Expression& expression) {
        const DepthGuard guard(environment_.depth, kDeepestEvaluation, line_);
        return std::visit([&](const auto& node) { return ValueOf(node); }, expression.node);
    }

    Value& Declared(const std::string& name) {
        Value* variable = variables_.Find(name);
        if (!variable) throw Error("\"" + name + "\" is an undeclared variable.");
        return *variable;
    }

    Value& FindOrDeclare(const std::string& name, Type type) {
        Value* variable = variables_.Find(name);
        return variable ? *variable : variables_.Declare(name, type);
    }

    static Value ValueOf(const syntax::Literal& literal) { return literal.value; }

    Value ValueOf(const syntax::ArrayLiteral& literal) {
        std::vector<Value> elements;
        Type widest = Type::kInt;
        for (const syntax::Expression& element : literal.elements) {
            elements.push_back(Evaluate(element));
            if (elements.back().IsArray()) throw Error("An array cannot hold arrays.");
            widest = std::max(widest, elements.back().GetType());
        }
        Value array = Value::Zero(ArrayOf(widest));
        for (const Value& element : elements) array.Elements().push_back(element.To(widest));
        return array;
    }

    Value ValueOf(const syntax::Variable& use) {
        const Value& variable = Declared(use.name);
        if (!use.index) return variable;
        const size_t index = ArrayIndex(Evaluate(*use.index));
        const std::vector<Value>& elements = variable.Elements();
        return index < elements.size() ? elements[index] : Value::Zero(ElementOf(variable.GetType()));
    }

    /// Where an assignment puts a value of that type. Plain assignment declares an unknown variable.
    Value& Place(const syntax::Assignment& assignment, Type type) {
        const auto& [name, index] = assignment.target;
        if (!index) return assignment.op ? Declared(name) : FindOrDeclare(name, type);
        if (type == Type::kNone || IsArray(type)) throw Error("An element cannot hold " + NameOf(type) + ".");
        const size_t position = ArrayIndex(Evaluate(*index));
        const Value& array = assignment.op ? Declared(name) : FindOrDeclare(name, ArrayOf(type));
        GrowTo(array, position + 1);
        return array.Elements()[position];
    }

    Value ValueOf(const syntax::Assignment& assignment) {
        const Value value = Evaluate(*assignment.value);
        Value& place = Place(assignment, value.GetType());
        const Value old = assignment.givesOldValue ? place : Value();
        Store(place, assignment.op ? Apply(*assignment.op, place, value) : value);
        return assignment.givesOldValue ? old : place;
    }

    Value ValueOf(const syntax::Chain& chain) {
        Value value = Evaluate(chain.operands.front());
        for (size_t i = 0; i < chain.operators.size(); ++i) {
            const Operator op = chain.operators[i];
            if (op == Operator::kOr && value.ToBool()) return 1;
            if (op == Operator::kAnd && !value.ToBool()) return 0;
            value = Apply(op, value, Evaluate(chain.operands[i + 1]));
        }
        return value;
    }

    Value ValueOf(const syntax::Conditional& choice) {
        return Evaluate(Evaluate(*choice.condition).ToBool() ? *choice.whenTrue : *choice.whenFalse);
    }

    Value ValueOf(const syntax::Cast& cast) { return Evaluate(*cast.operand).To(cast.type); }

    Value ValueOf(const syntax::Catch& attempt) {
        try {
            Evaluate(*attempt.operand);
            return 0;
        } catch (const Error& error) {
            if (!attempt.quiet)
                Show(Severity::kError, (error.Line() ? error : Located(error.what(), line_)).Describe());
            return 1;
        }
    }

    Value ValueOf(const syntax::Invocation& invocation) {
        Arguments arguments;
        arguments.reserve(invocation.arguments.size());
        for (const syntax::Expression& argument : invocation.arguments) {
            const auto* literal = std::get_if<syntax::Literal>(&argument.node);
            arguments.push_back({Evaluate(argument), literal && literal->isFlag});
        }
        if (const Handler* command = FindCommand(invocation.name)) {
            return RunCommand(invocation.name, *command, arguments);
        }
        const auto found = environment_.procedures.find(invocation.name);
        if (found == environment_.procedures.end()) {
            throw Error("Cannot find procedure \"" + invocation.name + "\".");
        }
        const Defined defined = found->second;
        return Evaluator(false, defined.file).RunProcedure(*defined.procedure, arguments);
    }

    static Value RunCommand(const std::string& name, const Handler& command, const Arguments& arguments) {
        try {
            if (ShouldFail(name)) throw Error("The command failed.");
            return command(arguments);
        } catch (const host::Error& error) {
            // The text of `error` is the script's own, and `eval` only passes on what happened inside it.
            const auto* located = dynamic_cast<const Error*>(&error);
            const std::string text = located ? located->Describe() : error.what();
            throw Error(name == "error" || name == "eval" ? text : name + ": " + text);
        }
    }

    Error Located(const std::string& text, int line) const { return Error(text, line, file_ ? *file_ : ""); }

    Environment& environment_ = TheEnvironment();
    Variables variables_;
    std::shared_ptr<const std::string> file_;
    Value result_;
    int line_ = 0;
};

}  // namespace

Value Run(std::string_view text) {
    const syntax::Script script = Parse(text);
    return Evaluator(true, nullptr).RunScript(script);
}

Value Run(std::string_view text, const std::string& file) {
    syntax::Script script;
    try {
        script = Parse(text);
    } catch (const Error& error) {
        throw Error(error.what(), error.Line(), file);
    }
    return Evaluator(true, std::make_shared<const std::string>(file)).RunScript(script);
}

void RunFile(const std::string& path) {
    std::ifstream file(PathOf(path), std::ios::binary);
    if (!file) throw Error("Could not open the script " + path + ": " + std::strerror(errno));
    std::string text;
    for (std::string line; std::getline(file, line);) text += line + '\n';
    if (!file.eof()) throw Error("Could not read the script " + path + ": " + std::strerror(errno));
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    Run(text, path);
}

void ResetInterpreter() { TheEnvironment() = {}; }

}  // namespace host::mel
