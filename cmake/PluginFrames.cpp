// Part of every plug-in built with MinGW, which links its own unwinder (see yrt_add_plugin).
//
// At load, MinGW's start-up code hands the module's table of frames to libgcc_s_dw2-1.dll whenever some other
// module of the process has loaded that DLL, and then to it alone: the plug-in's own unwinder would know none
// of its frames, and the first exception that it throws, even one caught a few frames up, would end the
// process. So the table is handed to the plug-in's unwinder here too, unless that unwinder knows it already.

#include <windows.h>

extern "C" {
// The unwinder's own calls, from libgcc_eh.a. `object` is its record of the table, which it keeps until the
// table is taken back.
void __register_frame_info(const void* begin, void* object);
void* __deregister_frame_info(const void* begin);
// The frame description of the code at `pc`, or null. `bases` receives three addresses.
const void* _Unwind_Find_FDE(void* pc, void* bases);

extern IMAGE_DOS_HEADER __ImageBase;
}

namespace {

// An empty entry in the module's table of frames, by which the section that holds the table is found.
__extension__ __attribute__((used, section(".eh_frame"), aligned(4))) const char kInFrameTable[0] = {};

// The start of the module's table of frames: the section that holds kInFrameTable, in the image as it is
// loaded. The linker puts every object's part of the table in it, one after another, and crtend.o's zero word
// ends it.
const void* FrameTable() {
    const auto* image = reinterpret_cast<const unsigned char*>(&__ImageBase);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + __ImageBase.e_lfanew);
    const auto offset = static_cast<DWORD>(reinterpret_cast<const unsigned char*>(kInFrameTable) - image);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(headers);
    for (WORD i = 0; i < headers->FileHeader.NumberOfSections; ++i, ++section) {
        if (offset >= section->VirtualAddress &&
            offset <= section->VirtualAddress + section->Misc.VirtualSize)
            return image + section->VirtualAddress;
    }
    return nullptr;
}

class OwnFrames {
public:
    OwnFrames() {
        void* bases[3] = {};
        if (_Unwind_Find_FDE(reinterpret_cast<void*>(&FrameTable), bases))
            return;  // the start-up code gave it
        table_ = FrameTable();
        if (table_) __register_frame_info(table_, object_);
    }
    ~OwnFrames() {
        if (table_) __deregister_frame_info(table_);
    }
    OwnFrames(const OwnFrames&) = delete;
    OwnFrames& operator=(const OwnFrames&) = delete;

private:
    const void* table_ = nullptr;
    // Larger than the unwinder's record of a table, which is seven or eight words.
    alignas(void*) unsigned char object_[64] = {};
};

const OwnFrames ownFrames;

}  // namespace
