#pragma once

#include <limits>
#include <string>
#include <string_view>

// Lets a test make the API fail where the scene gives it no reason to.
namespace host {

struct Plug;

inline constexpr int kEveryTime = std::numeric_limits<int>::max();

/// Makes an API call, such as "MFnDagNode::boundingBox", fail `count` times after `skip` successes. The
/// class is the one that declares the call. The bare name of a function set makes attaching it fail.
void FailCall(std::string name, int skip = 0, int count = kEveryTime);
/// Makes the API's reads of "attribute" or "node.attribute" fail, and those of its children.
void FailPlugRead(std::string name);
void ClearFailures();

/// Whether a test wants this call to fail. It takes a function's signature or a function set's name.
bool ShouldFail(std::string_view call);
/// Throws when a test wants reads of this plug to fail.
void CheckReadable(const Plug& plug);

}  // namespace host
