#pragma once

#include <gmock/gmock.h>

#include <regex>
#include <string>

// GoogleTest's own regular expressions are only simple ones on Windows, so texts are matched with the
// standard library's, in its ECMAScript grammar.

/// The whole text matches.
MATCHER_P(MatchesPattern, pattern, "matches " + testing::PrintToString(std::string(pattern))) {
    return std::regex_match(std::string(arg), std::regex(pattern));
}

/// Some of the text matches.
MATCHER_P(ContainsPattern, pattern, "contains " + testing::PrintToString(std::string(pattern))) {
    return std::regex_search(std::string(arg), std::regex(pattern));
}
