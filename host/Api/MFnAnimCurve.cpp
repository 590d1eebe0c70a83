#include <maya/MFnAnimCurve.h>

#include "host/Api/Call.h"
#include "host/Mel/Units.h"
#include "host/Nodes/AnimCurve.h"

namespace {

const host::AnimCurve& KeysOf(const MFnAnimCurve& curve) {
    return host::NodeOf(curve).Bulk<host::AnimCurve>();
}

}  // namespace

MFnAnimCurve::InfinityType MFnAnimCurve::preInfinityType(MStatus* status) const {
    return host::Get<InfinityType>(HOST_CALL, *this, "preInfinity", status);
}

MFnAnimCurve::InfinityType MFnAnimCurve::postInfinityType(MStatus* status) const {
    return host::Get<InfinityType>(HOST_CALL, *this, "postInfinity", status);
}

unsigned MFnAnimCurve::numKeys(MStatus* status) const {
    return host::Answer(HOST_CALL, status,
                        [&] { return static_cast<unsigned>(KeysOf(*this).Keys().size()); });
}

MTime MFnAnimCurve::time(unsigned index, MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] {
        if (!host::IsTimeDriven(host::NodeOf(*this))) throw host::Error("The curve's input is not time");
        return host::mel::UiTime(KeysOf(*this).At(index).input);
    });
}

double MFnAnimCurve::value(unsigned index, MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] { return KeysOf(*this).At(index).value; });
}

MStatus MFnAnimCurve::getTangent(unsigned index, float& x, float& y, bool inTangent) const {
    return host::Attempt(HOST_CALL, [&] {
        const host::Tangent tangent = KeysOf(*this).TangentAt(index, inTangent);
        x = static_cast<float>(tangent.x);
        y = static_cast<float>(tangent.y);
    });
}

MStatus MFnAnimCurve::evaluate(const MTime& time, MTime& value) const {
    return host::Attempt(HOST_CALL, [&] {
        host::Node& curve = host::NodeOf(object(), MFn::kAnimCurveTimeToTime);
        value = host::mel::UiTime(host::EvaluateCurve(curve, time.as(MTime::kSeconds)));
    });
}
