#pragma once

#include <YRT/Core/Base.h>

#include <memory>
#include <string>
#include <string_view>

namespace YRT {

class XBasicLogger;

/// The factory of one node class.
class IXCreateBase {
public:
    virtual ~IXCreateBase() = default;

    virtual XFn::Type GetApiType() const = 0;
    /// The texts live as long as the factory.
    virtual const char* GetTypeName() const = 0;
    /// Empty for an abstract class.
    virtual const char* GetChunkName() const = 0;
    /// A node without id or name that the model does not hold yet. Null for an abstract class.
    virtual std::unique_ptr<XBase> Create(XModel* model) const = 0;
};

/// A reader of a foreign file format.
class XFileReader {
public:
    virtual ~XFileReader() = default;

    virtual bool Read(const std::string& path, XModel* model) = 0;
    virtual bool IsReady() const = 0;
};

/// The process's one list of factories and foreign readers. While there is none, nothing is found.
class XTypeRegistry {
public:
    /// Takes the factory, unless its type number or type name is held: the caller then keeps it.
    static bool RegisterCreator(std::unique_ptr<IXCreateBase>&& factory);
    static const IXCreateBase* FindCreator(XFn::Type type);
    static const IXCreateBase* FindCreatorByTypeName(std::string_view name);
    static const IXCreateBase* FindCreatorByChunkName(std::string_view name);

    /// `extension` is three lower-case letters.
    static bool RegisterFileReader(std::string extension, std::unique_ptr<XFileReader> reader);
    static XFileReader* FindFileReader(std::string_view path);
};

/// Makes a new registry with every class of the library, and makes `logger` current (null: standard output).
bool RegisterTypes(XBasicLogger* logger = nullptr);
/// Leaves the current logger as it is.
bool UnregisterTypes();
/// Like RegisterTypes, but the registry is empty.
void CreateTypeRegistry(XBasicLogger* logger);
void DestroyTypeRegistry();

std::unique_ptr<XBase> CreateNodeByType(XFn::Type type, XModel* model);
std::unique_ptr<XBase> CreateNodeByChunkName(std::string_view name, XModel* model);
/// The node for a binary chunk type, which may name one of the model's inherited definitions,
/// counted from `firstInherited`.
std::unique_ptr<XBase> CreateNodeById(XModel* model, XFn::Type code, std::uint32_t firstInherited = 0);

/// Empty for an unknown type, "invalid" without a registry.
const char* GetTypeName(XFn::Type type);
const char* GetChunkName(XFn::Type type);
/// 0 for an unknown name, XFn::kInvalid without a registry.
XFn::Type GetTypeFromChunkName(std::string_view name);
/// Whether the ASCII reader has its own use for a chunk keyword.
bool IsReservedKeyword(std::string_view keyword);

bool ReadWithFileReader(const std::string& path, XModel* model);
/// What follows the form letter and its "#" in the headers that the library writes.
std::string HeaderStamp();

}  // namespace YRT
