#include "exporter/Attribute/Lua.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/Check.h"

// A Lua error is a long jump, which runs no destructors. So a declaration is read only with calls that cannot
// raise one; its faults are exceptions, which `Declare` turns into Lua errors once the stack is unwound.
namespace YRTExport {
namespace {

constexpr int kTableIndex = 1;
constexpr int kKeyIndex = -2;
constexpr int kValueIndex = -1;

constexpr std::pair<std::string_view, BaseKind> kBaseKindNames[] = {
    {"none", BaseKind::kNone},         {"anim", BaseKind::kAnim},   {"deformer", BaseKind::kDeformer},
    {"material", BaseKind::kMaterial}, {"shape", BaseKind::kShape}, {"transform", BaseKind::kTransform},
    {"shader", BaseKind::kShader},
};

/// A string, or a number as Lua would spell it.
std::optional<std::string> LuaText(lua_State* lua, int index) {
    if (lua_type(lua, index) == LUA_TSTRING) return lua_tostring(lua, index);
    if (lua_type(lua, index) != LUA_TNUMBER) return std::nullopt;
    constexpr int kLuaDigits = 14;
    char text[32];
    return std::string(text, std::to_chars(text, std::end(text), lua_tonumber(lua, index),
                                           std::chars_format::general, kLuaDigits)
                                 .ptr);
}

/// Reads the table that one of the three functions was called with.
template <class Record>
class DeclarationReader {
public:
    static constexpr bool kIsNew = std::is_same_v<Record, NewNodeTypeInfo>;
    static constexpr bool kIsExtended = std::is_same_v<Record, ExtendedNodeInfo>;
    static constexpr const char* kFunction = kIsNew        ? "NewNode"
                                             : kIsExtended ? "ExtendedNode"
                                                           : "InheritedNode";

    explicit DeclarationReader(lua_State* lua) : lua_(lua) {}

    Record Read() {
        if (lua_gettop(lua_) != 1 || !lua_istable(lua_, kTableIndex))
            FailAloud(std::string("Incorrect arguments for ") + kFunction);
        for (lua_pushnil(lua_); lua_next(lua_, kTableIndex); lua_pop(lua_, 1)) {
            const int keyType = lua_type(lua_, kKeyIndex);
            if (keyType == LUA_TSTRING) {
                ReadPair(lua_tostring(lua_, kKeyIndex));
            } else if (!kIsNew || keyType == LUA_TNUMBER) {
                FailAloud("table parse error");
            }
        }
        return std::move(record_);
    }

private:
    [[noreturn]] static void Fail(const std::string& message) {
        throw std::runtime_error("[ERROR] " + message);
    }

    /// `ExtendedNode` also prints these.
    [[noreturn]] static void FailAloud(const std::string& message) {
        if (kIsExtended) std::cout << "[ERROR] " << message << std::endl;
        Fail(message);
    }

    [[noreturn]] static void FailParameter(const char* parameter) {
        Fail(std::string("Incorrect data type for ") + kFunction + ", " + parameter + " param");
    }

    std::string TextParameter(const char* parameter) const {
        std::optional<std::string> text = LuaText(lua_, kValueIndex);
        if (!text) FailParameter(parameter);
        return std::move(*text);
    }

    void ReadPair(const std::string& key) {
        if (!ReadParameter(key)) ReadAttribute(key);
    }

    /// False for a key that means nothing to this function.
    bool ReadParameter(const std::string& key) {
        if (key == "_type") {
            record_.type = TextParameter("type");
            return true;
        }
        if (key == "_anim") {
            if (!lua_isboolean(lua_, kValueIndex)) FailParameter("anim");
            record_.anim = lua_toboolean(lua_, kValueIndex) != 0;
            return true;
        }
        if constexpr (!kIsExtended) {
            if (key == "_header") {
                record_.header = TextParameter("header");
                return true;
            }
        }
        if constexpr (kIsNew) {
            if (key == "_base") record_.base = BaseNamed(TextParameter("base"));
            if (key == "_data_func") record_.dataFunc = TextParameter("data_func");
            return key == "_base" || key == "_data_func";
        }
        return false;
    }

    static BaseKind BaseNamed(const std::string& name) {
        for (const auto& [word, base] : kBaseKindNames) {
            if (word == name) return base;
        }
        Fail("Incorrect argument for NewNode, base param");
    }

    void ReadAttribute(const std::string& name) {
        const std::optional<std::string> typeName = LuaText(lua_, kValueIndex);
        if (!typeName) FailAloud(std::string("Incorrect data type for ") + kFunction);
        const int typeIndex = GetAttrTypeIndex(*typeName);
        if (typeIndex == kNumAttrTypes) {
            if (kIsExtended) FailParameter("type");
            if (kIsNew) std::cout << "ATTR: " << name << " TYPE: " << *typeName << std::endl;
            Fail("Unsupported/incorrect data type for attribute");
        }
        record_.attributes.push_back({name, typeIndex});
    }

    lua_State* lua_;
    Record record_;
};

template <class Record>
int Declare(lua_State* lua) {
    char message[128];
    try {
        gDeclaredTypes.Add(DeclarationReader<Record>(lua).Read());
        return 0;
    } catch (const std::exception& error) {
        std::snprintf(message, sizeof message, "%s", error.what());
    }
    return luaL_error(lua, "%s", message);
}

int DefineLuaFunctions(lua_State* lua) {
    lua_register(lua, "NewNode", Declare<NewNodeTypeInfo>);
    lua_register(lua, "InheritedNode", Declare<InheritedNodeInfo>);
    lua_register(lua, "ExtendedNode", Declare<ExtendedNodeInfo>);
    return 0;
}

}  // namespace

void RunLua(const std::string& text, const std::string& path) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* const lua = state.get();
    if (!lua) throw std::bad_alloc();

    const std::string chunkName = '@' + path;  // which Lua's messages then give as a file's name
    if (lua_cpcall(lua, DefineLuaFunctions, nullptr) != 0 ||
        luaL_loadbuffer(lua, text.data(), text.size(), chunkName.c_str()) != 0 ||
        lua_pcall(lua, 0, 0, 0) != 0)
        ShowWarning(LuaText(lua, kValueIndex).value_or(path + ": Lua error"));
}

}  // namespace YRTExport
