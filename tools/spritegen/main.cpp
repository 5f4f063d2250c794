// spritegen: draws every sprite and template picture of the game into the generated resource folder.
//
//   spritegen --resources DIR --manifest FILE --out DIR [--stamp FILE]
//             [--only PREFIX] [--sheet FILE PREFIX] [--doc FILE]
//   spritegen --icons DIR NAME [--window-icon FILE]
//
// --only draws just the pictures whose path starts with PREFIX; --sheet tiles the pictures
// under PREFIX into one PNG to look at; --doc writes the Markdown list of all pictures.
// --icons writes the game's icon as the hicolor theme's files NAME.png and NAME.svg under DIR;
// --window-icon the same icon as the one picture the window shows.
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "Documentation.h"
#include "GameData.h"
#include "Library.h"
#include "Png.h"

namespace {

// Holds the command line as plain strings, where an empty string means the option was not given.
// main decides from these empty checks which steps to run, so an option passed with an empty value
// counts as absent.
struct Options {
    std::string resources, manifest, out, stamp, only, doc, iconDir, iconName, windowIcon;
    std::vector<std::pair<std::string, std::string>> sheets;  // file, prefix
};

// Walks the arguments once from argv[1] and fills o, returning false after printing the reason to
// stderr. A repeated option overwrites its earlier value, except --sheet, which adds another entry
// each time.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as the value by moving the loop's own i forward, so the
        // loop does not read it again as an option. With --sheet at i = 1, two calls leave i at 3
        // and the loop goes on at 4.
        auto next = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--resources")
            ok = next(o.resources);
        else if (a == "--manifest")
            ok = next(o.manifest);
        else if (a == "--out")
            ok = next(o.out);
        else if (a == "--stamp")
            ok = next(o.stamp);
        else if (a == "--only")
            ok = next(o.only);
        else if (a == "--doc")
            ok = next(o.doc);
        else if (a == "--icons")
            ok = next(o.iconDir) && next(o.iconName);
        else if (a == "--window-icon")
            ok = next(o.windowIcon);
        else if (a == "--sheet") {
            std::string file, prefix;
            // The && keeps the order file, then prefix, and stops at the first missing value. The
            // pair is still pushed after a failure, but Parse then returns false and main exits
            // without using it.
            ok = next(file) && next(prefix);
            o.sheets.push_back({file, prefix});
        } else {
            std::fprintf(stderr, "spritegen: unknown option %s\n", a.c_str());
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "spritegen: %s needs a value\n", a.c_str());
            return false;
        }
    }
    // Drawing the catalogue needs both the resources and the manifest; an icon folder alone is
    // enough for an icon run.
    if ((o.resources.empty() || o.manifest.empty()) && o.iconDir.empty()) {
        std::fprintf(
            stderr,
            "usage: spritegen --resources DIR --manifest FILE [--out DIR] [--stamp FILE] [--only PREFIX] "
            "[--sheet FILE PREFIX] [--doc FILE]\n       spritegen --icons DIR NAME [--window-icon FILE]\n");
        return false;
    }
    return true;
}

}  // namespace

// Exit codes are 2 for a bad command line, 1 for a failed step and 0 for success.
int main(int argc, char** argv) {
    using namespace spritegen;
    Options opt;
    if (!Parse(argc, argv, opt)) return 2;
    auto start = std::chrono::steady_clock::now();
    if (!opt.iconDir.empty()) {
        std::string error;
        // The || stops at the first failure, so error holds the message of the step that failed.
        if (!WriteAppIcons(opt.iconDir, opt.iconName, error) ||
            (!opt.windowIcon.empty() && !WritePng(opt.windowIcon, DrawAppIcon(kWindowIconSize), error))) {
            std::fprintf(stderr, "spritegen: %s\n", error.c_str());
            return 1;
        }
        // An icon-only run ends here; with --resources given as well, the same run goes on to the
        // pictures.
        if (opt.resources.empty()) return 0;
    }
    try {
        GameData data = LoadGameData(opt.resources, opt.manifest);
        for (const auto& note : data.notes) std::printf("spritegen: %s\n", note.c_str());
        Library lib;
        AddCataloguePictures(lib, data);
        AddTemplatePictures(lib, data);

        int written = 0;
        if (!opt.out.empty()) {
            for (const auto& e : lib.Entries()) {
                // rfind with position 0 can only match at the very start, which makes it a
                // starts-with test.
                if (!opt.only.empty() && e.path.rfind(opt.only, 0) != 0) continue;
                const Image& img = lib.Get(e.path);
                if (img.MaxAlpha() <= 0.0f)
                    throw std::runtime_error("picture " + e.path + " came out fully transparent");
                std::string error;
                if (!WritePng(std::filesystem::path(opt.out) / (e.path + ".png"), img, error))
                    throw std::runtime_error(e.path + ": " + error);
                ++written;
            }
        }
        // Sheets pick from the whole library, so neither --only nor a missing --out affects them.
        for (const auto& [file, prefix] : opt.sheets) {
            std::vector<std::string> paths;
            for (const auto& e : lib.Entries())
                if (e.path.rfind(prefix, 0) == 0) paths.push_back(e.path);
            if (paths.empty()) throw std::runtime_error("no picture path starts with " + prefix);
            std::string error;
            if (!WritePng(file, ContactSheet(lib, paths), error))
                throw std::runtime_error(file + ": " + error);
        }
        if (!opt.doc.empty()) {
            std::ofstream doc(opt.doc, std::ios::binary | std::ios::trunc);
            doc << SpriteDocumentation(lib, data);
            if (!doc) throw std::runtime_error("cannot write " + opt.doc);
        }
        // Written last, so an exception in the steps above leaves the stamp as it was. Without
        // --out it reads "0 pictures".
        if (!opt.stamp.empty()) {
            std::ofstream stamp(opt.stamp, std::ios::trunc);
            stamp << written << " pictures\n";
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("spritegen: %d pictures written in %.2f s\n", written, seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spritegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
