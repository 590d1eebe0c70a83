#include <YRT/Animation/FCurveStream.h>

#include <YRT/Animation/TakeAttribute.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextWriter.h>
#include <YRT/Math/EulerRotation.h>
#include <YRT/Rigging/Bone.h>

namespace YRT {

XFCurveStream::XFCurveStream(const XFCurveStream& other) : XAnimationStream(other) {
    for (const auto& curve : other.curves_) Add(*curve);
}

XFCurve* XFCurveStream::Add(XFCurve curve) {
    XFCurve* const added = curves_.emplace_back(std::make_unique<XFCurve>(std::move(curve))).get();
    byComponentAndIndex_.try_emplace({added->GetComponent(), added->GetIndex()}, added);
    return added;
}

XFCurve* XFCurveStream::FindCurve(std::int32_t component, std::int32_t index) const {
    const auto found = byComponentAndIndex_.find({component, index});
    return found == byComponentAndIndex_.end() ? nullptr : found->second;
}

XFCurve* XFCurveStream::FindOrAddCurve(std::int32_t component, std::int32_t index) {
    XFCurve* const curve = FindCurve(component, index);
    return curve ? curve : Add(XFCurve(component, index));
}

void XFCurveStream::Evaluate(float time, float* output) {
    const XBase* const node = GetAttribute()->GetNode();
    switch (GetValueKind()) {
        case kValueFloat: FindOrAddCurve()->Evaluate(time, *output); break;
        case kValueVector2:
        case kValueVector3:
        case kValueVector4: EvaluateComponents(time, output, FloatsPerValue(GetValueKind())); break;
        case kValueQuaternion:
            if (node) EvaluateRotation(*node, time, output);
            break;
        case kValueFloatArray:
            if (node) EvaluateArray(*node, time, output);
            break;
        default: break;
    }
}

void XFCurveStream::EvaluateComponents(float time, float* output, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        FindOrAddCurve(static_cast<std::int32_t>(i))->Evaluate(time, output[i]);
}

void XFCurveStream::EvaluateRotation(const XBase& node, float time, float* output) {
    constexpr std::uint32_t kBoneRotationId = 1;

    std::array<float, 3> angles{};
    EvaluateComponents(time, angles.data(), FloatsPerValue(kValueVector3));
    XEulerRotation rotation{angles[0], angles[1], angles[2]};
    const XBone* const bone = NodeCast<XBone>(&node);
    if (bone && GetAttribute()->GetPropertyId() == kBoneRotationId) rotation.order = bone->GetRotateOrder();

    XQuat q;
    rotation.ToQuat(q);
    std::copy_n(std::array{q.x, q.y, q.z, q.w}.begin(), FloatsPerValue(kValueQuaternion), output);
}

void XFCurveStream::EvaluateArray(const XBase& node, float time, float* output) {
    XFloatArray current;
    node.GetProperty(static_cast<int>(GetAttribute()->GetPropertyId()), current);
    for (std::size_t i = 0; i < current.size(); ++i) {
        // The curve of an element has component 0. The exporter gives it none, which counts where there is
        // no such curve with keys.
        const auto index = static_cast<std::int32_t>(i);
        const XFCurve* curve = FindOrAddCurve(0, index);
        if (curve->GetNumKeys() == 0) {
            const XFCurve* const unnamed = FindCurve(XFCurve::kNone, index);
            if (unnamed) curve = unnamed;
        }

        // A curve gives the whole value, not an offset from the node's; an element without keys keeps the
        // node's value, where a keyless curve would give 0.
        float value = 0;
        output[i] = curve->GetNumKeys() != 0 && curve->Evaluate(time, value) ? value : current[i];
    }
}

bool XFCurveStream::DoData(XFileIO& io) {
    constexpr std::size_t kLeastCurveBytes = 24;
    std::size_t count = curves_.size();
    if (!io.DoCount(count, kLeastCurveBytes)) return false;
    if (io.IsWriting())
        return std::all_of(curves_.begin(), curves_.end(),
                           [&io](const auto& curve) { return curve->DoData(io); });

    for (; count != 0; --count) {
        XFCurve curve;
        if (!curve.DoData(io)) return false;
        Add(std::move(curve));
    }
    return true;
}

bool XFCurveStream::ReadChunk(TextReader& in) {
    std::uint32_t count = 0;
    if (!in.Expect("num_fcurves") || !in.ReadCount(count)) return false;
    byComponentAndIndex_.clear();
    curves_.clear();
    for (; count != 0; --count) {
        XFCurve curve;
        if (!curve.ReadChunk(in)) return false;
        Add(std::move(curve));
    }
    return in.Good();
}

bool XFCurveStream::WriteChunk(TextWriter& out) const {
    out << "\t\t\t" << kKeyword << "\n\t\t\t{\n\t\t\t\tnum_fcurves " << curves_.size() << '\n';
    for (const auto& curve : curves_) curve->WriteChunk(out);
    out << "\t\t\t}\n";
    return out.Good();
}

}  // namespace YRT
