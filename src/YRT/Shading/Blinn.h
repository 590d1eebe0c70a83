#pragma once

#include <YRT/Shading/Specular.h>

namespace YRT {

/// A material with a metallic highlight. Its shininess follows from its eccentricity whenever it is
/// read, and whenever it is written in the binary form.
class XBlinn final : public NodeClass<XBlinn, XSpecular, XFn::kBlinn> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetEccentricity() const { return eccentricity_; }
    void SetEccentricity(float value) { eccentricity_ = value; }
    float GetSpecularRollOff() const { return specularRollOff_; }
    void SetSpecularRollOff(float value) { specularRollOff_ = value; }

    bool ReadChunk(TextReader& in) override;
    bool DoData(XFileIO& io) override;

private:
    friend NodeClass;
    static FieldList Fields();

    void DeriveShininess();

    float eccentricity_ = 0;
    float specularRollOff_ = 0;
};

using XBlinnProperties = ClassProperties<XBlinn>;

}  // namespace YRT
