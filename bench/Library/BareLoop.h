#pragma once

#include <cstddef>
#include <string>

namespace bench {

/// The least that any reader of a text file must do: read it, and put each token through `std::from_chars`.
/// Gives how many of them were numbers.
std::size_t ScanNumbers(const std::string& path);

}  // namespace bench
