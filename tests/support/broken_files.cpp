// Writing broken copies of files, and the scratch folders that hold them.
#include "tests/support/broken_files.h"

#include "tests/support/unique_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

// Makes damaged copies of a file and reads back what a folder holds. A ScratchFolder creates its
// folder on construction, writeBrokenFile puts one file at the path it is given, fileNames and
// fileBytes read the results, and the destructor removes the whole tree.
const char* breakageName(Breakage how)
{
    switch (how) {
    case Breakage::Missing: return "missing";
    case Breakage::CutShort: return "cut short";
    case Breakage::Garbage: return "garbage";
    case Breakage::Unreadable: return "unreadable";
    }
    return "?";
}

void writeBrokenFile(const std::string& path, const std::vector<unsigned char>& good, Breakage how)
{
    std::vector<unsigned char> bytes;
    switch (how) {
    case Breakage::Missing:
        return;
    case Breakage::Unreadable:
        fs::create_directory(path);
        return;
    case Breakage::CutShort:
        // Halving rounds down: 5 good bytes leave 2, and 0 or 1 leave an empty file.
        bytes.assign(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
        break;
    case Breakage::Garbage: {
        // The seed comes from the file name without its folder, so within one process the same
        // name and size give the same garbage in differently named scratch folders.
        std::mt19937 random(static_cast<unsigned>(std::hash<std::string>()(fs::path(path).filename().string())));
        bytes.resize(good.size());
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(random());
        break;
    }
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

ScratchFolder::ScratchFolder(const std::string& stem)
{
    folder = makeUniqueFolder(fs::temp_directory_path(), stem).string();
}

ScratchFolder::~ScratchFolder()
{
    // Passing an error code keeps file system errors from being thrown out of the destructor,
    // which would end the program.
    std::error_code error;
    if (!folder.empty())
        fs::remove_all(folder, error);
}

std::vector<unsigned char> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> fileNames(const std::string& folder)
{
    std::vector<std::string> names;
    // A folder that cannot be opened yields the end iterator here, so the list comes back empty.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
