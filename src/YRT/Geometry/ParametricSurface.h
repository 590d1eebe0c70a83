#pragma once

#include <YRT/Geometry/ParametricBase.h>
#include <YRT/Geometry/TrimData.h>

#include <optional>

namespace YRT {

/// The base of the surfaces. Text holds the counts and forms only for a NURBS surface.
class XParametricSurface : public NodeClass<XParametricSurface, XParametricBase, XFn::kParametricSurface> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    std::uint16_t GetNumCvsU() const { return numCvsU_; }
    void SetNumCvsU(std::uint16_t count) { numCvsU_ = count; }
    std::uint16_t GetNumCvsV() const { return numCvsV_; }
    void SetNumCvsV(std::uint16_t count) { numCvsV_ = count; }
    /// 0 open, 1 closed, 2 periodic.
    std::uint8_t GetTypeU() const { return typeU_; }
    void SetTypeU(std::uint8_t form) { typeU_ = form; }
    std::uint8_t GetTypeV() const { return typeV_; }
    void SetTypeV(std::uint8_t form) { typeV_ = form; }

    /// Null for an untrimmed surface.
    const XTrimData* GetTrimData() const { return trimData_ ? &*trimData_ : nullptr; }
    void SetTrimData(std::optional<XTrimData> trimData) { trimData_ = std::move(trimData); }

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;

protected:
    std::uint16_t numCvsU_ = 0;
    std::uint16_t numCvsV_ = 0;
    std::uint8_t typeU_ = 0;
    std::uint8_t typeV_ = 0;

private:
    friend NodeClass;
    static FieldList Fields();

    std::optional<XTrimData> trimData_;
};

using XParametricSurfaceProperties = ClassProperties<XParametricSurface>;

}  // namespace YRT
