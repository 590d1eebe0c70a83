#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/Mel/Value.h"

namespace host::mel {

/// The whole text as an int or, failing that, as a finite float.
std::optional<Value> ParseNumber(std::string_view text);

/// A dash and then a letter.
bool LooksLikeFlag(std::string_view word);

/// Cuts a script into pieces on the parser's request. There is no token stream, because the same characters
/// are one word among a command's arguments (`|a|b.tx`, `-v`) and several tokens in an expression.
/// Every call first skips blanks and comments; malformed text throws `Error`.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    int Line();
    bool AtEnd();
    /// The next character, or zero at the end.
    char Peek();
    bool AtNumber();

    /// Takes the symbol if it comes next. Callers try longer symbols before their prefixes.
    bool Accept(std::string_view symbol);
    /// Takes the character only if it touches what was taken last.
    bool AcceptAdjacent(char symbol);
    bool AcceptKeyword(std::string_view keyword);
    void Expect(std::string_view symbol);

    /// The identifier that comes next, left in place; empty if there is none.
    std::string_view PeekIdentifier();
    std::string Identifier();
    /// A variable's name, with its "$".
    std::string Variable();
    Value Number();
    /// A quoted literal with its escapes resolved.
    std::string String();
    /// An unquoted argument of a command.
    std::string_view Word();

    [[noreturn]] void Fail(std::string_view expected);

private:
    void SkipBlanks();
    char At(size_t position) const { return position < text_.size() ? text_[position] : '\0'; }
    std::string_view TakeUpTo(size_t end);

    std::string_view text_;
    size_t position_ = 0;
    int line_ = 1;
};

}  // namespace host::mel
