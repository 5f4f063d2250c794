/*
 * Turns the build resource into the version line for the settings screen. Load fetches the text
 * and hands it to Parse, which fills a BuildInfo or falls back to Unknown; VersionText then
 * formats the result with a platform name such as RunningPlatformName gives.
 */
#include "screens/lobby/BuildInfo.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "tables/TableJson.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace {

constexpr const char* kResource = "BuildInfo";

// isRelease keeps its default of false, so VersionText takes the test branch and shows "Test(?)"
// followed by an empty build time.
BuildInfo Unknown() {
    BuildInfo info;
    info.versionCode = "?";
    return info;
}

}  // namespace

BuildInfo BuildInfo::Parse(const std::string& text, const std::string& source) {
    BuildInfo info;
    try {
        const auto root = TableJson::Json::parse(text);
        // Thrown inside the try so that a wrong shape ends in the same log line and fallback as a
        // syntax error.
        if (!root.is_object()) throw TableJson::Error("the file must hold one object");
        TableJson::Read(root, "versionCode", info.versionCode);
        TableJson::Read(root, "isRelease", info.isRelease);
        TableJson::Read(root, "buildTime", info.buildTime);
        if (info.versionCode.empty()) throw TableJson::Error("key \"versionCode\" is missing or empty");
    } catch (const std::exception& e) {
        platform::Log::Error(
            platform::Log::Format("{0}: {1}; the version is shown as unknown", {source, e.what()}));
        // A fresh value drops fields already read: isRelease true beside an empty versionCode
        // still gives a test build.
        return Unknown();
    }
    return info;
}

BuildInfo BuildInfo::Load() {
    const auto text = platform::Resources::LoadText(kResource);
    if (!text) {
        platform::Log::Error("BuildInfo: the resource is missing; the version is shown as unknown");
        return Unknown();
    }
    return Parse(*text, kResource);
}

std::string BuildInfo::VersionText(std::string_view platformName) const {
    if (!isRelease) return platform::Log::Format("Test({0}) {1}", {versionCode, buildTime});
    return platform::Log::Format("{0} {1}", {std::string(platformName), versionCode});
}

std::string_view RunningPlatformName() {
#if defined(__ANDROID__)
    // Tested before __linux__, which Android compilers define as well; the other order would
    // report Android as Linux.
    return "Android";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return "iOS";
#else
    return "macOS";
#endif
#elif defined(_WIN32)
    return "Windows";
#elif defined(__linux__)
    return "Linux";
#else
    return "Desktop";
#endif
}
