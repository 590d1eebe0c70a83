#include "exporter/Collect/Walk.h"

#include <algorithm>

namespace YRTExport {

void Walk::Register(NodeFamily family, const MObject& node) {
    const bool isTexture = family == NodeFamily::kFileTexture || family == NodeFamily::kTexture;
    if (table_.Insert(family, node) && !isTexture) table_.CheckCustomAnimation(node);
    table_.GetOrAssignId(node);
}

void Walk::Run(Step step, const MObject& node) {
    Then(step, node);
    while (!pending_.empty()) {
        const Task task = std::move(pending_.back());
        pending_.pop_back();
        const auto waiting = static_cast<std::ptrdiff_t>(pending_.size());
        task.step(*this, task.node);
        std::reverse(pending_.begin() + waiting, pending_.end());
    }
}

void Walk::Then(Step step, const MObject& node) {
    if (!node.isNull()) pending_.push_back({step, node});
}

}  // namespace YRTExport
