#pragma once
// What the settings screen says about the build, read from the resource "BuildInfo": the version
// (the project's version), whether it is a release build and when it was built.
//
//   release   "Linux 0.1.0"          the running platform and the version
//   test      "Test(0.1.0) 2026-03-10 12:00"
#include <string>
#include <string_view>

struct BuildInfo {
    std::string versionCode;
    bool isRelease = false;
    std::string buildTime;

    // Reads the resource. A missing or malformed file is logged (naming the file and the fault)
    // and gives a test build with the version "?", so the screen never claims a release.
    static BuildInfo Load();
    static BuildInfo Parse(const std::string& text, const std::string& source);

    // The settings screen's version line on the given platform.
    std::string VersionText(std::string_view platformName) const;
};

// The name of the platform the game runs on: "Android", "iOS", else the desktop system's name.
std::string_view RunningPlatformName();
