#pragma once

#include <YRT/Core/Arrays.h>
#include <YRT/Core/NodeTypes.h>

#include <string>
#include <vector>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;

struct XAnimCurveKey {
    float time = 0;  ///< in frames
    float value = 0;
    float in = 0;  ///< the rise of the incoming tangent
    float out = 0;

    friend constexpr bool operator==(const XAnimCurveKey&, const XAnimCurveKey&) = default;
};

/// The keys of one attribute in an animation cycle.
class XAnimCurve {
public:
    using Keys = qvtl::vector<XAnimCurveKey>;

    XAnimCurve() = default;
    XAnimCurve(std::string name, std::string attrName, Keys keys)
        : name_(std::move(name)), attrName_(std::move(attrName)), keys_(std::move(keys)) {}

    const char* GetName() const { return name_.c_str(); }
    /// The attribute as the host names it, such as "weight[0]".
    const char* GetAttrName() const { return attrName_.c_str(); }
    const Keys& GetKeys() const { return keys_; }

    bool ReadChunk(TextReader& in);
    bool WriteChunk(TextWriter& out) const;
    bool DoData(XFileIO& io);

private:
    std::string name_;
    std::string attrName_;
    Keys keys_;
};

/// The curves of one node in an animation cycle.
class XAnimCurveList {
public:
    static constexpr std::string_view kKeyword = "ANIM_CURVE_LIST";

    XAnimCurveList() = default;
    XAnimCurveList(std::string name, XNodeId node, std::vector<XAnimCurve> curves)
        : name_(std::move(name)), node_(node), curves_(std::move(curves)) {}

    const char* GetName() const { return name_.c_str(); }
    XNodeId GetNodeId() const { return node_; }
    const std::vector<XAnimCurve>& GetCurves() const { return curves_; }

    /// Reads from after the keyword.
    bool ReadChunk(TextReader& in);
    bool WriteChunk(TextWriter& out) const;
    bool DoData(XFileIO& io);

private:
    std::string name_;
    XNodeId node_ = 0;
    std::vector<XAnimCurve> curves_;
};

}  // namespace YRT
