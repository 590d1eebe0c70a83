#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

class MFileIO {
public:
    /// The scene's full path; a new scene is "untitled" in the working directory.
    static MString currentFile();
};
