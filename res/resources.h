#pragma once

#include "platform/bitmap.h"
#include "platform/dialog_template.h"
#include "platform/icon.h"

#include <string>

// Makes the artwork reachable under ":/globulon/"; the loaders below call it.
void initArtwork();

// The program's resources by number: dialog templates, strings, bitmaps, icons.
const platform::DialogTemplate& dialogTemplate(int id);
// "" for a string that does not exist.
std::string loadString(int id);
// An empty bitmap for a number that is not a bitmap.
platform::Bitmap loadBitmap(int id);
platform::Icon loadIcon(int id);

struct VersionRecord {
    int major, minor, patch, build;
    const char* internalName;
    const char* fileName;
};
const VersionRecord& versionRecord();
