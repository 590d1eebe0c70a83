#include "System/SceneComparer.h"

#include <YRT/YRT.h>

#include <algorithm>
#include <cmath>

#include "System/SceneFacts.h"

namespace {

/// Text holds six digits, and a world matrix gathers the errors of a whole chain of them.
constexpr double kRounding = 1e-4;

bool NumbersAlike(const std::vector<double>& first, const std::vector<double>& second, double sign) {
    return std::equal(first.begin(), first.end(), second.begin(), second.end(), [&](double a, double b) {
        if (std::isnan(a)) return std::isnan(b);  // a limit that is not set
        return std::abs(a - sign * b) <= kRounding * std::max(1.0, std::abs(a));
    });
}

bool Alike(const Fact& first, const Fact& second) {
    return first.text == second.text &&
           (NumbersAlike(first.numbers, second.numbers, 1) ||
            (first.isRotation && NumbersAlike(first.numbers, second.numbers, -1)));
}

std::string Spelled(const Fact& fact) {
    return fact.text + (fact.numbers.empty() ? "" : testing::PrintToString(fact.numbers));
}

}  // namespace

testing::AssertionResult CameBack(const YRT::XModel& first, const YRT::XModel& second) {
    const SceneFacts expected = ListFacts(first, SampledKeys::kKeptByImporter);
    const SceneFacts found = ListFacts(second, SampledKeys::kAll);
    if (expected.empty()) return testing::AssertionFailure() << "the first scene has nothing to compare";

    std::string differences;
    for (const auto& [place, fact] : expected) {
        const auto other = found.find(place);
        if (other != found.end() && Alike(fact, other->second)) continue;
        differences += '\n' + place.node + '.' + place.property +
                       (place.detail.empty() ? "" : ' ' + place.detail) + ": expected " + Spelled(fact) +
                       ", found " + (other == found.end() ? "nothing" : Spelled(other->second));
    }
    if (differences.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the scenes differ:" << differences;
}
