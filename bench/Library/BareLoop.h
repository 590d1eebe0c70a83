#pragma once

#include <cstddef>
#include <string>

namespace bench {

/// The least that any reader of a text file must do: read it, put each token through `std::from_chars`
/// and store the numbers. Gives how many there were.
std::size_t ScanNumbers(const std::string& path);

}  // namespace bench
