// What each plug-in's shared library shows of itself to the loader.

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#undef far  // Other tests of the same unity file have variables of these names.
#undef near
#else
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#endif

#include <cstring>
#include <fstream>
#include <iterator>

#include "Support/HostTest.h"

namespace {

using testing::UnorderedElementsAre;

using PluginFiles = HostTest;

#ifdef _WIN32

/// The names in the export table of a loaded library.
std::vector<std::string> ExportedNames(void* library) {
    const auto* base = static_cast<const unsigned char*>(library);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE || nt->Signature != IMAGE_NT_SIGNATURE ||
        nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
        throw std::runtime_error("the library is no 32-bit PE image");
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    std::vector<std::string> names;
    if (directory.Size == 0) return names;
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    const auto* nameOffsets = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        names.emplace_back(reinterpret_cast<const char*>(base + nameOffsets[i]));
    // Exports by number alone have no name to show, so they must not exist either.
    if (exports->NumberOfFunctions != exports->NumberOfNames) names.emplace_back("(unnamed)");
    return names;
}

#else

/// The names of the symbols that the file defines for others: those of its dynamic symbol table that are
/// neither undefined nor local.
std::vector<std::string> DefinedDynamicSymbols(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const auto at = [&]<class Record>(Record& record, std::size_t offset) {
        if (offset + sizeof(Record) > bytes.size()) throw std::runtime_error(path + " is cut short");
        std::memcpy(&record, bytes.data() + offset, sizeof(Record));
    };

    Elf64_Ehdr header{};
    at(header, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + " is no 64-bit ELF file");
    std::vector<std::string> names;
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr table{}, strings{};
        at(table, header.e_shoff + i * std::size_t{header.e_shentsize});
        if (table.sh_type != SHT_DYNSYM) continue;
        at(strings, header.e_shoff + table.sh_link * std::size_t{header.e_shentsize});
        for (std::size_t offset = table.sh_offset; offset < table.sh_offset + table.sh_size;
             offset += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            at(symbol, offset);
            if (symbol.st_shndx != SHN_UNDEF && ELF64_ST_BIND(symbol.st_info) != STB_LOCAL)
                names.emplace_back(bytes.c_str() + strings.sh_offset + symbol.st_name);
        }
    }
    return names;
}

/// The same of a loaded library.
std::vector<std::string> ExportedNames(void* library) {
    link_map* loaded = nullptr;
    if (dlinfo(library, RTLD_DI_LINKMAP, &loaded) != 0) throw std::runtime_error(dlerror());
    return DefinedDynamicSymbols(loaded->l_name);
}

#endif

TEST_F(PluginFiles, ShowTheLoaderOnlyTheirEntryPointsAndApiVersion) {
    for (const char* plugin : {"scenein", "sceneinlegacy", "sceneout"}) {
        LoadPlugin(plugin);
        EXPECT_THAT(ExportedNames(host::FindPlugin(plugin)->library),
                    UnorderedElementsAre("initializePlugin", "uninitializePlugin", "MApiVersion"))
            << plugin;
        host::UnloadPlugin(plugin);  // the two importers offer the same translator
    }
}

}  // namespace
