#pragma once

#include <YRT/Animation/AnimationStream.h>
#include <YRT/Animation/FCurve.h>

#include <map>
#include <vector>

namespace YRT {

/// A curve for each component of a value: three Euler angles for a rotation, one per element for an array.
class XFCurveStream final : public XAnimationStream {
public:
    static constexpr std::string_view kKeyword = "FCURVE_STREAM";

    explicit XFCurveStream(const XTakeAttribute& attribute) : XAnimationStream(kFCurve, attribute) {}
    XFCurveStream(const XFCurveStream& other);

    std::uint32_t GetNumCurves() const { return static_cast<std::uint32_t>(curves_.size()); }
    XFCurve* GetCurve(std::size_t position) const {
        return position < curves_.size() ? curves_[position].get() : nullptr;
    }
    /// The first curve of that component and index; null when there is none.
    XFCurve* FindCurve(std::int32_t component = XFCurve::kNone, std::int32_t index = XFCurve::kNone) const;
    /// The same, but a missing one is added without keys.
    XFCurve* FindOrAddCurve(std::int32_t component = XFCurve::kNone, std::int32_t index = XFCurve::kNone);

    /// Adds the curves that it misses. An element of a float array without keys keeps the node's value.
    void Evaluate(float time, float* output) override;
    bool DoData(XFileIO& io) override;
    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;

private:
    std::unique_ptr<XAnimationStream> Clone() const override {
        return std::make_unique<XFCurveStream>(*this);
    }
    XFCurve* Add(XFCurve curve);
    void EvaluateComponents(float time, float* output, std::uint32_t count);
    void EvaluateRotation(const XBase& node, float time, float* output);
    void EvaluateArray(const XBase& node, float time, float* output);

    std::vector<std::unique_ptr<XFCurve>> curves_;
    std::map<std::pair<std::int32_t, std::int32_t>, XFCurve*> byComponentAndIndex_;
};

}  // namespace YRT
