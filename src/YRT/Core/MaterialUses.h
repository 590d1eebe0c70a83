#pragma once

#include <YRT/Core/Arrays.h>
#include <YRT/Core/Fn.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace YRT {

class XModel;

/// For each material, how many times instances use it: an instance with material groups uses the material
/// of each group, one without uses its single material. The counts are made when first asked, and then kept
/// up to date by the instances themselves, so that a change of one link costs as little as one question.
/// The lists of users are made when asked, and made again after a change.
class MaterialUses {
public:
    /// Forgets all, to be made again when next asked.
    void Clear();

    std::size_t Count(const XModel& model, XNodeId material);
    /// Appends the users in the model's order, an instance once for each of its uses.
    void List(const XModel& model, XNodeId material, XInstanceList& instances);

    /// Called before and after a change of an instance's materials.
    void Remove(const XInstance& instance) { Update(instance, false); }
    void Add(const XInstance& instance) { Update(instance, true); }

private:
    void Update(const XInstance& instance, bool add);

    std::unordered_map<XNodeId, std::size_t> counts_;
    std::unordered_map<XNodeId, std::vector<XInstance*>> users_;
    bool counted_ = false;
    bool listed_ = false;
};

}  // namespace YRT
