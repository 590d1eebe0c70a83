#pragma once

#include <YRT/Core/NodeTypes.h>

#include <cstdint>
#include <span>

namespace YRT::Importer {

/// Which of the key writers a channel goes to.
enum class KeyWriter { kFloat, kVector, kVectorXYZ, kVector4, kRotation };

/// An animated property of a library node, and the Maya attribute that gets its keys.
struct KeyedChannel {
    std::uint32_t property;
    const char* attribute;
    KeyWriter writer = KeyWriter::kFloat;
    const char* yAttribute = nullptr;  ///< these two for kVectorXYZ only
    const char* zAttribute = nullptr;
};

/// What is keyed on one kind of node: its own channels, then those of `base`.
struct Keyer {
    std::span<const KeyedChannel> channels;
    const Keyer* base = nullptr;
};

/// Null for a node that gets no keys.
const Keyer* FindKeyer(const XBase& node);

}  // namespace YRT::Importer
