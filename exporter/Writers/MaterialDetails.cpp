#include "exporter/Writers/MaterialDetails.h"

#include <maya/MFnAnisotropyShader.h>
#include <maya/MFnBlinnShader.h>
#include <maya/MFnPhongEShader.h>
#include <maya/MFnPhongShader.h>

#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/GetterLines.h"

namespace YRTExport {
namespace {

bool WriteColourInput(XFStream& stream, const char* keyword, const MPlug& plug) {
    MFloatVector rgb;
    YRT_TRY(GetValue(plug, rgb));
    return stream.WriteLine(keyword, ' ', rgb, " 1 input ", GetConnectedId(plug));
}

bool ReadElements(const MObject& material, const char* attribute, std::vector<MPlug>& elements) {
    MStatus status;
    const MPlug array = FindPlug(material, attribute, &status);
    if (status) elements = Elements(array, &status);
    return Check(status);
}

/// The keyword and the count, then the elements, one level deeper and with an empty line between them.
template <class WriteElement>
bool WriteElementList(XFStream& stream, const char* keyword, const std::vector<MPlug>& elements,
                      WriteElement write) {
    stream.WriteLine(keyword, ' ', elements.size());
    stream.IncIndent();
    for (const MPlug& element : elements) {
        if (&element != elements.data()) stream << '\n';
        YRT_TRY(write(element));
    }
    stream.DecIndent();
    return true;
}

/// In the order of a layer's children.
constexpr struct {
    const char *keyword, *oldKeyword;
} kLayerChannels[] = {
    {"colour", "colour_inputs"}, {"transparency", "transparency_inputs"}, {"glow", "glow_inputs"}};

bool WriteShaderLayer(XFStream& stream, const MPlug& layer) {
    for (unsigned i = 0; i < std::size(kLayerChannels); ++i)
        YRT_TRY(WriteColourInput(stream, kLayerChannels[i].keyword, layer.child(i)));
    return true;
}

void WriteOldShaderLayers(XFStream& stream, const std::vector<MPlug>& layers) {
    for (unsigned i = 0; i < std::size(kLayerChannels); ++i) {
        std::vector<int> ids;
        ids.reserve(layers.size());
        for (const MPlug& layer : layers) ids.push_back(GetConnectedId(layer.child(i)));
        stream.WriteIntArray(kLayerChannels[i].oldKeyword, ids);
    }
}

struct ShaderRamp {
    const char* keyword;
    const char* attribute;
    bool holdsColours;
};

constexpr ShaderRamp kShaderRamps[] = {
    {"colour_ramp", "color", true},
    {"specular_ramp", "specularColor", true},
    {"transparency_ramp", "transparency", true},
    {"emission_ramp", "incandescence", true},
    {"environment_ramp", "environment", true},
    {"specular_roll_off_ramp", "specularRollOff", false},
    {"reflectivity_ramp", "reflectivity", false},
};

bool WriteRampKey(XFStream& stream, const MPlug& key, bool holdsColour) {
    enum Child { kPosition, kValue, kInterpolation };
    constexpr const char* kInterpolations[] = {"kNone", "kLinear", "kSmooth", "kSpline"};

    float position = 0, number = 0;
    int interpolation = 0;
    YRT_TRY(key.child(kPosition).getValue(position));
    YRT_TRY(key.child(kInterpolation).getValue(interpolation));
    if (holdsColour) {
        YRT_TRY(WriteColourInput(stream, "value", key.child(kValue)));
    } else {
        YRT_TRY(key.child(kValue).getValue(number));
        stream.WriteFloat("value", number);
    }
    stream.WriteFloat("position", position);
    return stream.WriteLine("interp_type ", WordOfNumber(kInterpolations, interpolation, "kInvalid"));
}

bool WriteRampAttribute(XFStream& stream, const MObject& material, const ShaderRamp& ramp) {
    std::vector<MPlug> keys;
    YRT_TRY(ReadElements(material, ramp.attribute, keys));
    return WriteElementList(stream, ramp.keyword, keys,
                            [&](const MPlug& key) { return WriteRampKey(stream, key, ramp.holdsColours); });
}

}  // namespace

bool WriteBlinnDetails(XFStream& stream, const MObject& material) {
    return WriteGetterLine(stream, "eccentricity", material, &MFnBlinnShader::eccentricity) &&
           WriteGetterLine(stream, "specular_roll_off", material, &MFnBlinnShader::specularRollOff);
}

bool WritePhongDetails(XFStream& stream, const MObject& material) {
    return WriteGetterLine(stream, "shininess", material, &MFnPhongShader::cosPower);
}

bool WritePhongEDetails(XFStream& stream, const MObject& material) {
    return WriteGetterLine(stream, "highlight_size", material, &MFnPhongEShader::highlightSize) &&
           WriteGetterLine(stream, "roughness", material, &MFnPhongEShader::roughness);
}

bool WriteAnisotropicDetails(XFStream& stream, const MObject& material) {
    using Shader = MFnAnisotropyShader;
    const auto write = [&](const char* keyword, auto get) {
        return WriteGetterLine(stream, keyword, material, get);
    };
    return write("tangentu", &Shader::tangentUCamera) && write("tangentv", &Shader::tangentVCamera) &&
           write("correlation_x", &Shader::correlationX) && write("correlation_y", &Shader::correlationY) &&
           write("roughness", &Shader::roughness) && write("rotate_angle", &Shader::rotateAngle) &&
           write("refractive_index", &Shader::refractiveIndex) &&
           write("anisotropic_reflectivity", &Shader::anisotropicReflectivity);
}

bool WriteShaderLayers(XFStream& stream, const MObject& material) {
    int compositingFlag = 0;
    std::vector<MPlug> layers;
    YRT_TRY(GetValue(material, "compositingFlag", compositingFlag));
    YRT_TRY(ReadElements(material, "cs", layers));

    const bool isOldLayout = gExportOptions->version < 4;
    if (isOldLayout) WriteOldShaderLayers(stream, layers);
    stream.WriteInt("compositing_flag", compositingFlag);
    return isOldLayout || WriteElementList(stream, "inputs", layers, [&](const MPlug& layer) {
               return WriteShaderLayer(stream, layer);
           });
}

bool WriteShaderRamps(XFStream& stream, const MObject& material) {
    if (gExportOptions->version < 4) return true;
    for (const ShaderRamp& ramp : kShaderRamps) {
        if (&ramp != kShaderRamps) stream << '\n';
        YRT_TRY(WriteRampAttribute(stream, material, ramp));
    }
    return true;
}

}  // namespace YRTExport
