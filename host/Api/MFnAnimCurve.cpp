#include <maya/MFnAnimCurve.h>

#include "host/Api/Call.h"
#include "host/Mel/Units.h"
#include "host/Nodes/AnimCurve.h"

namespace {

const host::AnimCurve& KeysOf(const MFnAnimCurve& curve) {
    return host::NodeOf(curve).Bulk<host::AnimCurve>();
}

host::Node& CurveDrivenBy(const MFnAnimCurve& curve, bool time) {
    host::Node& node = host::NodeOf(curve);
    if (host::IsTimeDriven(node) != time) throw host::Error("The curve has another kind of input");
    return node;
}

host::KeySide SideOfType(MFnAnimCurve::TangentType type) {
    return type == MFnAnimCurve::kTangentGlobal ? host::KeySide{} : host::KeySide{type};
}

}  // namespace

MObject MFnAnimCurve::create(const MPlug& plug, MDGModifier* modifier, MStatus* status) {
    return host::Answer(HOST_CALL, status, [&] {
        if (modifier) throw host::Error("A curve cannot be made through a modifier", MS::kNotImplemented);
        MObject curve = host::ToObject(host::CreateCurve(host::PlugOf(plug)));
        setObject(curve);
        return curve;
    });
}

MFnAnimCurve::AnimCurveType MFnAnimCurve::animCurveType(MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] {
        // The kinds of curve node are numbered in the order of `AnimCurveType`.
        return static_cast<AnimCurveType>(host::NodeOf(*this).ApiType() - MFn::kAnimCurveTimeToAngular);
    });
}

bool MFnAnimCurve::isTimeInput(MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] { return host::IsTimeDriven(host::NodeOf(*this)); });
}

MFnAnimCurve::InfinityType MFnAnimCurve::preInfinityType(MStatus* status) const {
    return host::Get<InfinityType>(HOST_CALL, *this, "preInfinity", status);
}

MFnAnimCurve::InfinityType MFnAnimCurve::postInfinityType(MStatus* status) const {
    return host::Get<InfinityType>(HOST_CALL, *this, "postInfinity", status);
}

MStatus MFnAnimCurve::setPreInfinityType(InfinityType type) {
    return host::Set(HOST_CALL, *this, "preInfinity", type);
}

MStatus MFnAnimCurve::setPostInfinityType(InfinityType type) {
    return host::Set(HOST_CALL, *this, "postInfinity", type);
}

unsigned MFnAnimCurve::numKeys(MStatus* status) const {
    return host::Answer(HOST_CALL, status,
                        [&] { return static_cast<unsigned>(KeysOf(*this).Keys().size()); });
}

MTime MFnAnimCurve::time(unsigned index, MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] {
        return host::mel::UiTime(CurveDrivenBy(*this, true).Bulk<host::AnimCurve>().At(index).input);
    });
}

double MFnAnimCurve::unitlessInput(unsigned index, MStatus* status) const {
    return host::Answer(HOST_CALL, status,
                        [&] { return CurveDrivenBy(*this, false).Bulk<host::AnimCurve>().At(index).input; });
}

double MFnAnimCurve::value(unsigned index, MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] { return KeysOf(*this).At(index).value; });
}

MFnAnimCurve::TangentType MFnAnimCurve::inTangentType(unsigned index, MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] { return KeysOf(*this).At(index).in.type; });
}

MFnAnimCurve::TangentType MFnAnimCurve::outTangentType(unsigned index, MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] { return KeysOf(*this).At(index).out.type; });
}

MStatus MFnAnimCurve::getTangent(unsigned index, float& x, float& y, bool inTangent) const {
    return host::Attempt(HOST_CALL, [&] {
        const host::Tangent tangent = KeysOf(*this).TangentAt(index, inTangent);
        x = static_cast<float>(tangent.x);
        y = static_cast<float>(tangent.y);
    });
}

MStatus MFnAnimCurve::setTangent(unsigned index, float x, float y, bool inTangent, MAnimCurveChange*,
                                 bool convertUnits) {
    return host::Attempt(HOST_CALL, [&] {
        if (!(x > 0)) throw host::Error("A tangent must point forwards");
        host::Node& node = host::NodeOf(*this);
        host::Tangent tangent{x, y};
        if (convertUnits)
            tangent = {host::mel::FromUi(node["input"], x), host::mel::FromUi(node["output"], y)};
        host::Key key = KeysOf(*this).At(index);
        (inTangent ? key.in : key.out) = {kTangentFixed, tangent};
        node.EditBulk<host::AnimCurve>().SetKey(key);
    });
}

unsigned MFnAnimCurve::addKey(MTime time, double value, TangentType in, TangentType out, MAnimCurveChange*,
                              MStatus* status) {
    return host::Answer(HOST_CALL, status, [&] {
        const host::Key key{time.as(MTime::kSeconds), value, SideOfType(in), SideOfType(out)};
        return static_cast<unsigned>(CurveDrivenBy(*this, true).EditBulk<host::AnimCurve>().SetKey(key));
    });
}

double MFnAnimCurve::evaluate(const MTime& time, MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] {
        return host::EvaluateCurve(CurveDrivenBy(*this, true), time.as(MTime::kSeconds));
    });
}

MStatus MFnAnimCurve::evaluate(const MTime& time, MTime& value) const {
    return host::Attempt(HOST_CALL, [&] {
        host::Node& curve = host::NodeOf(object(), MFn::kAnimCurveTimeToTime);
        value = host::mel::UiTime(host::EvaluateCurve(curve, time.as(MTime::kSeconds)));
    });
}
