#include <YRT/YRT.h>

namespace YRT {
namespace {

void RegisterFactory(std::unique_ptr<IXCreateBase> factory) {
    const std::string typeName = factory->GetTypeName();
    if (!XTypeRegistry::RegisterCreator(std::move(factory)))
        LogError("Registering failed %s", typeName.c_str());
}

}  // namespace

bool RegisterTypes(XBasicLogger* logger) {
    CreateTypeRegistry(logger);
#define YRT_REGISTER_CLASS(Class, typeName, chunkName) \
    RegisterFactory(std::make_unique<IXCreateBase_##Class>());
    YRT_NODE_CLASSES(YRT_REGISTER_CLASS)
#undef YRT_REGISTER_CLASS
    return true;
}

bool UnregisterTypes() {
    DestroyTypeRegistry();
    return true;
}

}  // namespace YRT
