// The value of a curve at a time: between its keys, and beyond them.

#include <YRT/Animation/CurveMath.h>
#include <YRT/Animation/FCurve.h>

#include <cmath>
#include <optional>
#include <tuple>

namespace YRT {
namespace {

/// Where a key holds what follows its time and value.
enum KeySlot : std::uint32_t {
    kTensionSlot = 2,
    kContinuitySlot = 3,
    kBiasSlot = 4,
    kBlendWidthSlot = 2,
    kIn1DSlot = 2,
    kOut1DSlot = 3,
    kIn2DSlot = 2,
    kOut2DSlot = 4,
};

XVec2 PairAt(const XFCurve& curve, std::uint32_t key, std::uint32_t slot = 0) {
    return {curve.GetKeyFloat(key, slot), curve.GetKeyFloat(key, slot + 1)};
}

/// Time and value of a key and of its neighbours. An end key stands in for the one that it lacks.
struct Neighbourhood {
    Neighbourhood(const XFCurve& curve, std::uint32_t key)
        : previous(PairAt(curve, key == 0 ? key : key - 1)),
          own(PairAt(curve, key)),
          next(PairAt(curve, std::uint64_t{key} + 1 < curve.GetNumKeys() ? key + 1 : key)) {}

    XVec2 previous, own, next;
};

/// The incoming and the outgoing form differ by the sign of the continuity.
XVec2 TcbTangents(const XFCurve& curve, std::uint32_t key, float continuity) {
    const float slack = 1 - curve.GetKeyFloat(key, kTensionSlot);
    const float bias = curve.GetKeyFloat(key, kBiasSlot);
    const float behind = slack * (1 + bias) * (1 + continuity) / 2;
    const float ahead = slack * (1 - bias) * (1 - continuity) / 2;
    const auto [previous, own, next] = Neighbourhood(curve, key);
    return {behind * (own.x - previous.x) + ahead * (next.x - own.x),
            behind * (own.y - previous.y) + ahead * (next.y - own.y)};
}

/// The stretch of a curve from key `c` to key `d`, at the time `x`.
class CurveSegment {
public:
    CurveSegment(const XFCurve& curve, float x) : curve_(curve), x_(x) {
        std::tie(c_, d_) = curve.FindKeys(x);
        from_ = PairAt(curve, c_);
        to_ = PairAt(curve, d_);
    }

    std::optional<float> Value() const {
        const XFCurve& k = curve_;
        switch (k.GetInterpolation()) {
            case XFCurve::kStep: return from_.y;
            case XFCurve::kLinear: return HasLength() ? from_.y + (to_.y - from_.y) * Fraction() : from_.y;
            case XFCurve::kCatmullRom:
                return Hermite1D(k.GetCatmullRomTangent(c_), k.GetCatmullRomTangent(d_));
            case XFCurve::kCardinal: return Hermite1D(k.GetCardinalTangent(c_), k.GetCardinalTangent(d_));
            case XFCurve::kTcb: return Hermite1D(k.GetTcbTangent(c_), k.GetTcbTangent(d_));
            case XFCurve::kBezier1D:
                return Bezier1D(k.GetKeyFloat(c_, kOut1DSlot), k.GetKeyFloat(d_, kIn1DSlot));
            case XFCurve::kBezier2D: return Bezier2D(PairAt(k, c_, kOut2DSlot), PairAt(k, d_, kIn2DSlot));
            case XFCurve::kHermite1D:
                return Hermite1D(k.GetKeyFloat(c_, kOut1DSlot), k.GetKeyFloat(d_, kIn1DSlot));
            case XFCurve::kHermite2D: return Hermite2D(PairAt(k, c_, kOut2DSlot), PairAt(k, d_, kIn2DSlot));
            case XFCurve::kCatmullRom2D:
                return Hermite2D(k.GetCatmullRomTangents2D(c_), k.GetCatmullRomTangents2D(d_));
            case XFCurve::kCardinal2D:
                return Hermite2D(k.GetCardinalTangents2D(c_), k.GetCardinalTangents2D(d_));
            // The forms look swapped, but stored curves were shaped with them this way round.
            case XFCurve::kTcb2D: return Hermite2D(k.GetTcbInTangents2D(c_), k.GetTcbOutTangents2D(d_));
            case XFCurve::kSmoothedStep: return SmoothedStep();
            default: return std::nullopt;
        }
    }

private:
    bool HasLength() const { return to_.x - from_.x > 0; }
    float Fraction() const { return (x_ - from_.x) / (to_.x - from_.x); }

    float Hermite1D(float out, float in) const {
        return HasLength() ? HermiteBasis(from_.y, out, to_.y, in, Fraction()) : from_.y;
    }
    float Hermite2D(XVec2 out, XVec2 in) const {
        return HermiteBasis(from_.y, out.y, to_.y, in.y,
                            SolveHermiteParameter(x_, from_.x, out.x, to_.x, in.x));
    }
    float Bezier1D(float out, float in) const {
        return HasLength() ? BezierBasis(from_.y, out, in, to_.y, Fraction()) : from_.y;
    }
    float Bezier2D(XVec2 out, XVec2 in) const {
        return BezierBasis(from_.y, out.y, in.y, to_.y, SolveBezierCubic(x_, from_.x, out.x, in.x, to_.x));
    }

    // The last key only ends the curve: its value is never reached.
    float SmoothedStep() const {
        const std::uint32_t numKeys = curve_.GetNumKeys();
        if (numKeys < 2) return curve_.GetKeyValue(0);
        const float widthOfC = curve_.GetKeyFloat(c_, kBlendWidthSlot);
        const bool nearC = c_ > 0 && x_ <= from_.x + widthOfC;
        if (c_ >= numKeys - (nearC ? 1 : 2)) return curve_.GetKeyValue(numKeys - 2);

        const float centre = nearC ? from_.x : to_.x;
        const float width = nearC ? curve_.GetKeyFloat(d_, kBlendWidthSlot) : widthOfC;
        const float s = SmoothStep(x_, centre - width, centre + width);
        return (1 - s) * from_.y + s * to_.y;
    }

    const XFCurve& curve_;
    float x_;
    std::uint32_t c_ = 0, d_ = 0;
    XVec2 from_, to_;
};

/// The slope at a curve's first key, or at its last.
float EndSlope(const XFCurve& curve, float endTime, bool isFirst) {
    constexpr float kStepSize = 0.01f, kStepsPerUnit = 100;
    const auto valueAt = [&curve](float time) { return CurveSegment(curve, time).Value().value_or(0); };
    const float rise = isFirst ? valueAt(endTime + kStepSize) - valueAt(endTime)
                               : valueAt(endTime) - valueAt(endTime - kStepSize);
    return rise * kStepsPerUnit;
}

/// Adds the value at a finite time outside the keys, of a curve that repeats. Doubles keep the phase of
/// a far time.
bool EvaluateRepeat(const XFCurve& curve, XFCurve::Infinity mode, XVec2 first, XVec2 last, float time,
                    float& output) {
    const bool before = time < first.x;
    const double range = double{last.x} - first.x;
    const double distance = before ? double{first.x} - time : double{time} - last.x;

    // How far the time is into its repeat, which includes its far end.
    double into = std::fmod(distance, range);
    if (into == 0) into = range;
    const double repeats = std::round((distance - into) / range) + 1;

    if (mode == XFCurve::kInfinityCycleWithOffset)
        output += static_cast<float>((before ? -repeats : repeats) * (last.y - first.y));
    const bool mirrored = mode == XFCurve::kInfinityOscillate && std::fmod(repeats, 2) == 1;
    const double inside = before != mirrored ? last.x - into : first.x + into;
    return EvaluateSegment(curve, static_cast<float>(inside), output);
}

}  // namespace

XVec2 XFCurve::GetCatmullRomTangents2D(std::uint32_t key) const {
    const Neighbourhood around(*this, key);
    return {(around.next.x - around.previous.x) / 2, (around.next.y - around.previous.y) / 2};
}

XVec2 XFCurve::GetCardinalTangents2D(std::uint32_t key) const {
    const float slack = 1 - GetKeyFloat(key, kTensionSlot);
    const XVec2 tangents = GetCatmullRomTangents2D(key);
    return {slack * tangents.x, slack * tangents.y};
}

XVec2 XFCurve::GetTcbInTangents2D(std::uint32_t key) const {
    return TcbTangents(*this, key, GetKeyFloat(key, kContinuitySlot));
}

XVec2 XFCurve::GetTcbOutTangents2D(std::uint32_t key) const {
    return TcbTangents(*this, key, -GetKeyFloat(key, kContinuitySlot));
}

bool EvaluateSegment(const XFCurve& curve, float time, float& output) {
    const std::optional<float> value = CurveSegment(curve, time).Value();
    if (value) output += *value;
    return value.has_value();
}

bool XFCurve::Evaluate(float time, float& output) const {
    const XVec2 first = PairAt(*this, 0), last = PairAt(*this, numKeys_ - 1);
    if (first.x <= time && time <= last.x) return EvaluateSegment(*this, time, output);

    const bool before = time < first.x;
    const XVec2 end = before ? first : last;
    const Infinity mode = before ? preInfinity_ : postInfinity_;
    if (mode > kInfinityCycleWithOffset) return false;

    if (mode == kInfinityLinear && std::isfinite(time)) {
        output = end.y + EndSlope(*this, end.x, before) * (time - end.x);
    } else if (mode != kInfinityConstant && std::isfinite(time) && last.x > first.x) {
        return EvaluateRepeat(*this, mode, first, last, time, output);
    } else {
        output = end.y;
    }
    return true;
}

}  // namespace YRT
