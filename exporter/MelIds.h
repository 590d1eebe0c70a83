#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace YRTExport {

/// The text as a MEL string literal.
std::string MelLiteral(std::string_view text);

/// Shows node ids to MEL, as the globals `$g_NNs` and `$g_NIDS` and the procedure `getDataID`. One that is
/// made while another lives has the arrays to itself, and gives them back.
class MelIds {
public:
    MelIds();
    MelIds(const MelIds&) = delete;
    MelIds& operator=(const MelIds&) = delete;
    ~MelIds();

    /// The name is not copied, and must outlive this.
    void Add(std::string_view name, int id) { entries_.emplace_back(name, id); }
    /// Appends to the arrays what has been added since the last call.
    void Publish();

private:
    MelIds* outer_;
    std::vector<std::pair<std::string_view, int>> entries_;
    std::size_t published_ = 0;
};

}  // namespace YRTExport
