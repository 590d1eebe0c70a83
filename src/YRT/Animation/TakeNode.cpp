#include <YRT/Animation/TakeNode.h>

#include <YRT/Animation/AnimationTake.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextWriter.h>

namespace YRT {

XTakeNode::XTakeNode(const XAnimationTake& take, const XTakeNode& source)
    : take_(take), node_(source.node_), numUserAttributes_(source.numUserAttributes_) {
    for (const auto& attribute : source.attributes_)
        attributes_.push_back(std::make_unique<XTakeAttribute>(this, *attribute));
}

XBase* XTakeNode::GetNode() const { return take_.GetModel()->FindNode(node_); }

XTakeAttribute& XTakeNode::AddBlankAttribute() {
    return *attributes_.emplace_back(std::make_unique<XTakeAttribute>(this));
}

XTakeAttribute& XTakeNode::AddAttribute(std::string name, std::uint32_t elementsPerSample) {
    XTakeAttribute& attribute = AddBlankAttribute();
    attribute.SetTarget(std::move(name));
    attribute.SetElementsPerSample(elementsPerSample);
    return attribute;
}

std::string XTakeNode::MissingNodeProblem() const {
    return "expected the id of a node that precedes the take, found " + std::to_string(node_);
}

bool XTakeNode::ReadChunk(TextReader& in) {
    if (!in.ReadField("ANIM_NODE", node_)) return false;
    if (!GetNode()) return in.Fail(MissingNodeProblem());

    std::uint32_t count = 0;
    if (!in.Expect("{") || !in.Expect("num_animated_attrs") || !in.ReadCount(count) ||
        !in.ReadField("num_animated_attrs_user", numUserAttributes_))
        return false;
    attributes_.clear();
    for (; count != 0; --count) {
        if (!AddBlankAttribute().ReadChunk(in)) return false;
    }
    return in.Expect("}") && in.Good();
}

bool XTakeNode::WriteChunk(TextWriter& out) const {
    const auto hasName = [](const auto& attribute) { return !attribute->GetName().empty(); };
    out << "\tANIM_NODE " << node_ << "\n\t{\n\t\tnum_animated_attrs "
        << std::count_if(attributes_.begin(), attributes_.end(), hasName) << "\n\t\tnum_animated_attrs_user "
        << numUserAttributes_ << '\n';
    for (const auto& attribute : attributes_) {
        if (hasName(attribute) && !attribute->WriteChunk(out)) return false;
    }
    out << "\t}\n";
    return out.Good();
}

bool XTakeNode::DoData(XFileIO& io) {
    constexpr std::size_t kLeastAttributeBytes = 12;
    std::size_t count = attributes_.size();
    if (!io.DoData(node_) || !io.DoCount(count, kLeastAttributeBytes) || !io.DoData(numUserAttributes_))
        return false;
    if (io.IsReading()) {
        if (!GetNode()) {
            LogError("Could not read take %s: %s", take_.GetName(), MissingNodeProblem().c_str());
            return false;
        }
        attributes_.clear();
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!(io.IsReading() ? AddBlankAttribute() : *attributes_[i]).DoData(io)) return false;
    }
    return true;
}

}  // namespace YRT
