#include <YRT/Shading/TexPlacement2D.h>

#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

/// What stands between the first two double quotes on the line.
struct QuotedTextureName : Plain {
    static bool Read(TextReader& in, std::string& name) {
        const std::string_view line = in.PeekLine();
        const std::size_t open = line.find('"');
        const std::size_t close = open == line.npos ? open : line.find('"', open + 1);
        if (close == line.npos) {
            LogError("Found newline in file_texture_name string.");
            return false;
        }
        name = line.substr(open + 1, close - open - 1);
        in.Skip(close + 1);
        return true;
    }
    static void Write(TextWriter& out, const std::string& name) { out << Quoted{name}; }
};

}  // namespace

FieldList XTexPlacement2D::Fields() {
    static constexpr Field kFields[] = {
        Member<&XTexPlacement2D::image_>("image"),
        Member<&XTexPlacement2D::translateFrame_>("translate_frame"),
        Member<&XTexPlacement2D::rotateFrame_>("rotate_frame"),
        Member<&XTexPlacement2D::mirrorU_>("mirror_u"),
        Member<&XTexPlacement2D::mirrorV_>("mirror_v"),
        Member<&XTexPlacement2D::stagger_>("stagger"),
        Member<&XTexPlacement2D::wrapU_>("wrap_u"),
        Member<&XTexPlacement2D::wrapV_>("wrap_v"),
        Member<&XTexPlacement2D::repeat_>("repeat_uv"),
        Member<&XTexPlacement2D::offset_>("offset_uv"),
        Member<&XTexPlacement2D::rotateUV_>("rotate_uv"),
        Member<&XTexPlacement2D::noise_>("noise_uv"),
        Member<&XTexPlacement2D::fileTextureName_>("file_texture_name", QuotedTextureName{}).Since(4),
        Member<&XTexPlacement2D::filterType_>("filter_type").Since(4),
        Member<&XTexPlacement2D::filterAmount_>("filter_amount").Since(4),
        Member<&XTexPlacement2D::preFilter_>("pre_filter").Since(4),
        Member<&XTexPlacement2D::preFilterRadius_>("pre_filter_radius").Since(4),
    };
    return kFields;
}

const XBaseProperties& XTexPlacement2D::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "translate_frame_u", kPropAnimatable)
            .Get<&XTexPlacement2D::GetTranslateFrameU>()
            .Set<&XTexPlacement2D::SetTranslateFrameU>(),
        Property<float>(2, "translate_frame_v", kPropAnimatable)
            .Get<&XTexPlacement2D::GetTranslateFrameV>()
            .Set<&XTexPlacement2D::SetTranslateFrameV>(),
        Property<float>(3, "rotate_frame", kPropAnimatable).Member<&XTexPlacement2D::rotateFrame_>(),
        Property<float>(4, "repeat_u", kPropAnimatable)
            .Get<&XTexPlacement2D::GetRepeatU>()
            .Set<&XTexPlacement2D::SetRepeatU>(),
        Property<float>(5, "repeat_v", kPropAnimatable)
            .Get<&XTexPlacement2D::GetRepeatV>()
            .Set<&XTexPlacement2D::SetRepeatV>(),
        Property<float>(6, "offset_u", kPropAnimatable)
            .Get<&XTexPlacement2D::GetOffsetU>()
            .Set<&XTexPlacement2D::SetOffsetU>(),
        Property<float>(7, "offset_v", kPropAnimatable)
            .Get<&XTexPlacement2D::GetOffsetV>()
            .Set<&XTexPlacement2D::SetOffsetV>(),
        Property<float>(8, "rotate_uv", kPropAnimatable).Member<&XTexPlacement2D::rotateUV_>(),
        Property<float>(9, "noise_u", kPropAnimatable)
            .Get<&XTexPlacement2D::GetNoiseU>()
            .Set<&XTexPlacement2D::SetNoiseU>(),
        Property<float>(10, "noise_v", kPropAnimatable)
            .Get<&XTexPlacement2D::GetNoiseV>()
            .Set<&XTexPlacement2D::SetNoiseV>(),
        Property<std::string>(11, "file_texture_name")
            .Get<&XTexPlacement2D::GetFileTextureName>()
            .Set([](XTexPlacement2D& placement, const std::string& name) {
                placement.SetFileTextureName(name.c_str());
            }),
        Property<std::int32_t>(12, "filter_type").Member<&XTexPlacement2D::filterType_>(),
        Property<float>(13, "filter_amount").Member<&XTexPlacement2D::filterAmount_>(),
        Property<bool>(14, "pre_filter").Member<&XTexPlacement2D::preFilter_>(),
        Property<float>(15, "pre_filter_radius").Member<&XTexPlacement2D::preFilterRadius_>(),
        Property<bool>(16, "is_mirrored_u").Member<&XTexPlacement2D::mirrorU_>(),
        Property<bool>(17, "is_mirrored_v").Member<&XTexPlacement2D::mirrorV_>(),
        Property<bool>(18, "is_staggered").Member<&XTexPlacement2D::stagger_>(),
        Property<bool>(19, "is_wrapped_u").Member<&XTexPlacement2D::wrapU_>(),
        Property<bool>(20, "is_wrapped_v").Member<&XTexPlacement2D::wrapV_>(),
    };
    static const XTexPlacement2DProperties properties(XBase::Properties(), kRows);
    return properties;
}

XImageData* XTexPlacement2D::GetImage() const { return GetModel()->GetImage(image_); }

}  // namespace YRT
