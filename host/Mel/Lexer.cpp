#include "host/Mel/Lexer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/Mel/Error.h"

namespace host::mel {
namespace {

constexpr size_t kQuotedContext = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsWordCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || std::string_view("|.:[]*?-+/").find(c) != std::string_view::npos;
}

char Unescape(char c) { return c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c; }

template <class T>
bool ParseWhole(std::string_view text, T& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::optional<Value> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (int number = 0; ParseWhole(text, number)) return Value(number);
    if (double number = 0; ParseWhole(text, number) && std::isfinite(number)) return Value(number);
    return std::nullopt;
}

bool LooksLikeFlag(std::string_view word) { return word.size() > 1 && word[0] == '-' && IsLetter(word[1]); }

void Lexer::SkipBlanks() {
    for (;;) {
        if (IsBlank(At(position_))) {
            line_ += text_[position_++] == '\n';
        } else if (At(position_) == '/' && At(position_ + 1) == '/') {
            position_ = std::min(text_.find('\n', position_), text_.size());
        } else if (At(position_) == '/' && At(position_ + 1) == '*') {
            const size_t end = text_.find("*/", position_ + 2);
            if (end == std::string_view::npos) throw Error("Unterminated comment.", line_);
            const std::string_view comment = TakeUpTo(end + 2);
            line_ += static_cast<int>(std::count(comment.begin(), comment.end(), '\n'));
        } else {
            return;
        }
    }
}

std::string_view Lexer::TakeUpTo(size_t end) {
    const std::string_view piece = text_.substr(position_, end - position_);
    position_ = end;
    return piece;
}

int Lexer::Line() {
    SkipBlanks();
    return line_;
}

bool Lexer::AtEnd() {
    SkipBlanks();
    return position_ == text_.size();
}

char Lexer::Peek() {
    SkipBlanks();
    return At(position_);
}

bool Lexer::AtNumber() { return IsDigit(Peek()) || (Peek() == '.' && IsDigit(At(position_ + 1))); }

bool Lexer::Accept(std::string_view symbol) {
    if (Peek() != symbol.front() || !text_.substr(position_).starts_with(symbol)) return false;
    position_ += symbol.size();
    return true;
}

bool Lexer::AcceptAdjacent(char symbol) {
    if (At(position_) != symbol) return false;
    ++position_;
    return true;
}

bool Lexer::AcceptKeyword(std::string_view keyword) {
    return Peek() == keyword.front() && PeekIdentifier() == keyword && Accept(keyword);
}

void Lexer::Expect(std::string_view symbol) {
    if (!Accept(symbol)) Fail('"' + std::string(symbol) + '"');
}

std::string_view Lexer::PeekIdentifier() {
    if (!IsLetter(Peek())) return {};
    size_t end = position_;
    while (IsLetter(At(end)) || IsDigit(At(end))) ++end;
    return text_.substr(position_, end - position_);
}

std::string Lexer::Identifier() {
    const std::string_view name = PeekIdentifier();
    if (name.empty()) Fail("a name");
    position_ += name.size();
    return std::string(name);
}

std::string Lexer::Variable() {
    if (Peek() != '$' || !IsLetter(At(position_ + 1))) Fail("a variable");
    ++position_;
    return '$' + Identifier();
}

Value Lexer::Number() {
    SkipBlanks();
    size_t end = position_;
    while (IsDigit(At(end)) || At(end) == '.') ++end;
    if (At(end) == 'e' || At(end) == 'E') {
        end += At(end + 1) == '-' || At(end + 1) == '+' ? 2 : 1;
        while (IsDigit(At(end))) ++end;
    }
    const std::optional<Value> number = ParseNumber(text_.substr(position_, end - position_));
    if (!number) Fail("a number");
    position_ = end;
    return *number;
}

std::string Lexer::String() {
    Expect("\"");
    std::string text;
    while (!AcceptAdjacent('"')) {
        const bool escaped = AcceptAdjacent('\\');
        if (position_ == text_.size() || (!escaped && text_[position_] == '\n')) {
            throw Error("Unterminated string.", line_);
        }
        const char c = text_[position_++];
        line_ += c == '\n';
        text += escaped ? Unescape(c) : c;
    }
    return text;
}

std::string_view Lexer::Word() {
    if (!IsWordCharacter(Peek())) Fail("an argument or \";\"");
    size_t end = position_;
    while (IsWordCharacter(At(end))) ++end;
    return TakeUpTo(end);
}

void Lexer::Fail(std::string_view expected) {
    std::string found = "the end of the text";
    if (!AtEnd()) {
        const std::string_view rest = text_.substr(position_, kQuotedContext);
        found = '"' + std::string(rest.substr(0, rest.find_first_of("\r\n"))) + '"';
    }
    throw Error("Syntax error: expected " + std::string(expected) + ", found " + found + ".", line_);
}

}  // namespace host::mel
