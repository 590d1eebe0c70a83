#pragma once

#include <YRT/Lights/ExtendedLight.h>

namespace YRT {

/// Light in a cone. Its angles are in radians.
class XSpotLight final : public NodeClass<XSpotLight, XExtendedLight, XFn::kSpotLight> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetConeAngle() const { return coneAngle_; }
    void SetConeAngle(float angle) { coneAngle_ = angle; }
    float GetPenumbraAngle() const { return penumbraAngle_; }
    void SetPenumbraAngle(float angle) { penumbraAngle_ = angle; }
    float GetDropOff() const { return dropOff_; }
    void SetDropOff(float dropOff) { dropOff_ = dropOff; }
    bool GetHasBarnDoors() const { return hasBarnDoors_; }
    void SetHasBarnDoors(bool has) { hasBarnDoors_ = has; }
    float GetLeftBarnDoorAngle() const { return leftBarnDoorAngle_; }
    void SetLeftBarnDoorAngle(float angle) { leftBarnDoorAngle_ = angle; }
    float GetRightBarnDoorAngle() const { return rightBarnDoorAngle_; }
    void SetRightBarnDoorAngle(float angle) { rightBarnDoorAngle_ = angle; }
    float GetTopBarnDoorAngle() const { return topBarnDoorAngle_; }
    void SetTopBarnDoorAngle(float angle) { topBarnDoorAngle_ = angle; }
    float GetBottomBarnDoorAngle() const { return bottomBarnDoorAngle_; }
    void SetBottomBarnDoorAngle(float angle) { bottomBarnDoorAngle_ = angle; }
    bool GetUseDecayRegions() const { return useDecayRegions_; }
    void SetUseDecayRegions(bool use) { useDecayRegions_ = use; }

    void GetFirstDecayRegion(float& start, float& end) const { Split(firstDecayRegion_, start, end); }
    void SetFirstDecayRegion(float start, float end) { firstDecayRegion_ = {start, end}; }
    void GetSecondDecayRegion(float& start, float& end) const { Split(secondDecayRegion_, start, end); }
    void SetSecondDecayRegion(float start, float end) { secondDecayRegion_ = {start, end}; }
    void GetThirdDecayRegion(float& start, float& end) const { Split(thirdDecayRegion_, start, end); }
    void SetThirdDecayRegion(float start, float end) { thirdDecayRegion_ = {start, end}; }

private:
    friend NodeClass;
    static FieldList Fields();

    static constexpr float kDefaultBarnDoorAngle = 0.349066f;  // 20 degrees

    static void Split(const XVec2& region, float& start, float& end) {
        start = region.x;
        end = region.y;
    }

    float coneAngle_ = 0.698132f;  // 40 degrees
    float penumbraAngle_ = 0;
    float dropOff_ = 0;
    bool hasBarnDoors_ = false;
    float leftBarnDoorAngle_ = kDefaultBarnDoorAngle;
    float rightBarnDoorAngle_ = kDefaultBarnDoorAngle;
    float topBarnDoorAngle_ = kDefaultBarnDoorAngle;
    float bottomBarnDoorAngle_ = kDefaultBarnDoorAngle;
    bool useDecayRegions_ = false;
    XVec2 firstDecayRegion_{1, 2};
    XVec2 secondDecayRegion_{3, 6};
    XVec2 thirdDecayRegion_{8, 10};
};

using XSpotLightProperties = ClassProperties<XSpotLight>;

}  // namespace YRT
