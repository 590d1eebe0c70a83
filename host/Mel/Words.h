#pragma once

#include <string>
#include <string_view>

#include "host/Mel/Error.h"

namespace host::mel {

/// A row of the words that a flag takes.
template <class T>
struct Word {
    std::string_view text;
    T meaning;
};

/// Throws `Error`, which lists the words, for any other text.
template <class T, size_t N>
const T& MeaningOf(const Word<T> (&words)[N], std::string_view text) {
    for (const Word<T>& word : words) {
        if (word.text == text) return word.meaning;
    }
    std::string expected;
    for (const Word<T>& word : words) expected.append(word.text).append(", ");
    throw Error("Expected one of " + expected + "found \"" + std::string(text) + "\".");
}

/// The first word with that meaning, or none.
template <class T, size_t N>
std::string WordFor(const Word<T> (&words)[N], const T& meaning) {
    for (const Word<T>& word : words) {
        if (word.meaning == meaning) return std::string(word.text);
    }
    return {};
}

}  // namespace host::mel
