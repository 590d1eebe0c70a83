#include <YRT/Rigging/Constraint.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

#include <unordered_map>

namespace YRT {
namespace {

/// A line for each target in text; three lists, each with a count of its own, in the binary form.
struct TargetLines {
    static constexpr std::size_t kTokensEach = 3;

    static void Resize(auto& targets, std::size_t count) {
        targets.ids.resize(count);
        targets.names.resize(count);
        targets.weights.resize(count);
    }

    static bool Read(TextReader& in, auto& targets) {
        std::uint32_t count = 0;
        if (!in.ReadCount(count, kTokensEach)) return false;
        Resize(targets, count);
        for (std::size_t i = 0; i < count; ++i) {
            if (!in.Read(targets.ids[i], targets.names[i], targets.weights[i])) return false;
        }
        return true;
    }

    static void Write(TextWriter& out, const auto& targets) {
        out << targets.ids.size();
        for (std::size_t i = 0; i < targets.ids.size(); ++i)
            out << "\n\t\t" << targets.ids[i] << ' ' << Word{targets.names[i]} << ' ' << targets.weights[i];
    }

    static bool Transfer(XFileIO& io, auto& targets) {
        const bool moved = io.DoEach(targets.ids, targets.weights, targets.names);
        if (io.IsReading()) Resize(targets, targets.ids.size());
        return moved;
    }
};

}  // namespace

FieldList XConstraint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XConstraint::constrained_>("affected"),
        Member<&XConstraint::targets_>("num_targets", TargetLines{}),
    };
    return kFields;
}

const XBaseProperties& XConstraint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XFloatArray>(56, "weights", kPropAnimatable)
            .Get<&XConstraint::GetWeights>()
            .SetChecked<&XConstraint::ReplaceWeights>(),
        Property<XNodeList>(57, "targets", kPropArray, kBone)
            .Get<&XConstraint::ListTargets>()
            .Set([](XConstraint& constraint, const XNodeList& nodes) {
                constraint.SetTargets(NodesOfType(nodes, kBone));
            }),
        Property<XBase*>(58, "constrained", 0, kBone)
            .Get<&XConstraint::GetConstrained>()
            .Set(
                [](XConstraint& constraint, XBase* node) { return node && constraint.SetConstrained(node); }),
    };
    static const XConstraintProperties properties(XBone::Properties(), kRows);
    return properties;
}

void XConstraint::Targets::Add(XNodeId id, std::string name, float weight) {
    Append(ids, id);
    Append(names, std::move(name));
    Append(weights, weight);
}

bool XConstraint::SetTargets(const XNodeList& nodes) {
    std::unordered_map<const XBase*, std::size_t> positions;
    for (std::size_t i = 0; i < GetNumTargets(); ++i) positions.emplace(GetTarget(i), i);

    Targets fresh;
    for (const XBase* node : nodes) {
        if (!IsValidNode(node)) return false;
        if (const auto old = positions.find(node); old != positions.end()) {
            fresh.Add(node->GetID(), targets_.names[old->second], targets_.weights[old->second]);
        } else {
            fresh.Add(node->GetID(), node->GetName(), 0);
        }
    }
    targets_ = std::move(fresh);
    return true;
}

bool XConstraint::SetWeight(std::size_t index, float weight) {
    if (index >= GetNumTargets()) return false;
    targets_.weights[index] = weight;
    return true;
}

void XConstraint::ListTargets(XNodeList& nodes) const {
    for (const XNodeId id : targets_.ids) Append(nodes, Resolve(id));
}

bool XConstraint::ReplaceWeights(const XFloatArray& weights) {
    if (weights.size() != GetNumTargets()) {
        LogError("Number of target weights is not equal to the number of targets - %s.weights", GetName());
        return false;
    }
    targets_.weights = weights;
    return true;
}

bool XConstraint::NodeDeath(XNodeId id) {
    Targets kept;
    for (std::size_t i = 0; i < GetNumTargets(); ++i) {
        if (targets_.ids[i] != id) kept.Add(targets_.ids[i], targets_.names[i], targets_.weights[i]);
    }
    targets_ = std::move(kept);
    if (constrained_ == id) constrained_ = 0;
    return XBone::NodeDeath(id);
}

void XConstraint::AppendLinks(XIndexArray& ids) const {
    XBone::AppendLinks(ids);
    Append(ids, constrained_);
    for (const XNodeId target : targets_.ids) Append(ids, target);
}

}  // namespace YRT
