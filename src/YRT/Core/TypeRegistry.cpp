#include <YRT/Core/TypeRegistry.h>

#include <YRT/Core/Info.h>
#include <YRT/Core/InheritedNode.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/NewNode.h>
#include <YRT/IO/FileHeader.h>
#include <YRT/IO/FileIO.h>

#include <unordered_map>

namespace YRT {
namespace {

struct Registry {
    std::unordered_map<XFn::Type, std::unique_ptr<IXCreateBase>> byType;
    std::unordered_map<std::string_view, const IXCreateBase*> byTypeName;
    std::unordered_map<std::string_view, const IXCreateBase*> byChunkName;
    std::unordered_map<std::string, std::unique_ptr<XFileReader>> fileReaders;
};

std::unique_ptr<Registry> theRegistry;

template <class Map, class Key>
auto* FindRegistered(Map Registry::*map, const Key& key) {
    using Found = decltype(&*Map{}.begin()->second);
    if (!theRegistry) return Found{};
    const auto entry = (*theRegistry.*map).find(key);
    return entry == (*theRegistry.*map).end() ? Found{} : &*entry->second;
}

}  // namespace

void CreateTypeRegistry(XBasicLogger* logger) {
    theRegistry = std::make_unique<Registry>();
    SetLogger(logger);
}

void DestroyTypeRegistry() { theRegistry.reset(); }

bool XTypeRegistry::RegisterCreator(std::unique_ptr<IXCreateBase>&& factory) {
    if (!theRegistry || !factory) return false;
    const XFn::Type type = factory->GetApiType();
    if (FindCreator(type) || FindCreatorByTypeName(factory->GetTypeName())) {
        LogError("Type info clashes with previous entry ");
        return false;
    }
    const auto& held = theRegistry->byType[type] = std::move(factory);
    theRegistry->byTypeName.try_emplace(held->GetTypeName(), held.get());
    theRegistry->byChunkName.try_emplace(held->GetChunkName(), held.get());
    return true;
}

const IXCreateBase* XTypeRegistry::FindCreator(XFn::Type type) {
    return FindRegistered(&Registry::byType, type);
}

const IXCreateBase* XTypeRegistry::FindCreatorByTypeName(std::string_view name) {
    return FindRegistered(&Registry::byTypeName, name);
}

const IXCreateBase* XTypeRegistry::FindCreatorByChunkName(std::string_view name) {
    return FindRegistered(&Registry::byChunkName, name);
}

bool XTypeRegistry::RegisterFileReader(std::string extension, std::unique_ptr<XFileReader> reader) {
    return theRegistry && reader &&
           theRegistry->fileReaders.try_emplace(std::move(extension), std::move(reader)).second;
}

XFileReader* XTypeRegistry::FindFileReader(std::string_view path) {
    return FindRegistered(&Registry::fileReaders, ExtensionOf(path));
}

std::unique_ptr<XBase> CreateNodeByType(XFn::Type type, XModel* model) {
    const IXCreateBase* const factory = XTypeRegistry::FindCreator(type);
    return factory ? factory->Create(model) : nullptr;
}

std::unique_ptr<XBase> CreateNodeByChunkName(std::string_view name, XModel* model) {
    const IXCreateBase* const factory = XTypeRegistry::FindCreatorByChunkName(name);
    return factory ? factory->Create(model) : nullptr;
}

std::unique_ptr<XBase> CreateNodeById(XModel* model, XFn::Type code, std::uint32_t firstInherited) {
    if (code < XChunkHeader::kFirstInheritedNode) return CreateNodeByType(code, model);
    const XInheritedNode* const definition =
        model->GetInheritedNode(firstInherited + (code & XChunkHeader::kInheritedIndexMask));
    std::unique_ptr<XBase> node = definition ? definition->CreateNode(model) : nullptr;
    if (node) node->SetInheritedNode(definition);
    return node;
}

const char* GetTypeName(XFn::Type type) {
    const IXCreateBase* const factory = XTypeRegistry::FindCreator(type);
    if (factory) return factory->GetTypeName();
    return theRegistry ? "" : "invalid";
}

const char* GetChunkName(XFn::Type type) {
    const IXCreateBase* const factory = XTypeRegistry::FindCreator(type);
    if (factory) return factory->GetChunkName();
    if (!theRegistry) return "invalid";
    return type == XFn::kInfo ? XInfo::kKeyword : "";
}

XFn::Type GetTypeFromChunkName(std::string_view name) {
    const IXCreateBase* const factory = XTypeRegistry::FindCreatorByChunkName(name);
    if (factory) return factory->GetApiType();
    return theRegistry ? XFn::kBase : XFn::kInvalid;
}

bool IsReservedKeyword(std::string_view keyword) {
    return XTypeRegistry::FindCreatorByChunkName(keyword) || keyword == XInfo::kKeyword ||
           keyword == XNewNodeType::kKeyword || keyword == XInheritedNode::kKeyword;
}

bool ReadWithFileReader(const std::string& path, XModel* model) {
    XFileReader* const reader = XTypeRegistry::FindFileReader(path);
    return reader && reader->IsReady() && reader->Read(path, model);
}

std::string HeaderStamp() { return "0000#00000000|"; }

}  // namespace YRT
