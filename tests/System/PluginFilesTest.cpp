// What each plug-in's shared library shows of itself to the loader.

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "Support/HostTest.h"

namespace {

using testing::UnorderedElementsAre;

using PluginFiles = HostTest;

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

TEST_F(PluginFiles, ShowTheLoaderOnlyTheirEntryPointsAndApiVersion) {
    for (const char* plugin : {"scenein", "sceneinlegacy", "sceneout"}) {
        LoadPlugin(plugin);
        link_map* loaded = nullptr;
        ASSERT_EQ(dlinfo(host::FindPlugin(plugin)->library, RTLD_DI_LINKMAP, &loaded), 0) << plugin;
        EXPECT_THAT(DefinedDynamicSymbols(loaded->l_name),
                    UnorderedElementsAre("initializePlugin", "uninitializePlugin", "MApiVersion"))
            << plugin;
        host::UnloadPlugin(plugin);  // the two importers offer the same translator
    }
}

}  // namespace
