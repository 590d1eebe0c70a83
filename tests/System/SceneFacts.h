#pragma once

#include <map>
#include <string>
#include <vector>

namespace YRT {
class XModel;
}

/// One value of a scene, free of ids: other nodes are given by name.
struct Fact {
    std::vector<double> numbers;
    std::string text;
    bool isRotation = false;  ///< A quaternion, which means the same when negated.
};

/// Where a fact stands.
struct FactPlace {
    std::string node;
    std::string property;
    std::string detail;  ///< Which element or key, if the property has several.

    bool operator<(const FactPlace& other) const;
};

using SceneFacts = std::map<FactPlace, Fact>;

enum class SampledKeys { kAll, kKeptByImporter };

/// Every property that the nodes serve, and what reflection does not reach: polygons and their vertex data,
/// instances, skin weights, extra attributes, and the animation that an import would read.
SceneFacts ListFacts(const YRT::XModel& model, SampledKeys keys);
