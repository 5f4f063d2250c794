#pragma once
// Sharing: hands a text to the system. The implementation of this machine (ClipboardShare) copies
// the text to the clipboard and says so in a short notice; ShareManager holds it from the first
// use on.
#include <memory>
#include <string>

class IShare {
public:
    virtual ~IShare() = default;
    virtual void ShareText(const std::string& title, const std::string& contents) = 0;
    virtual void ShareImageWithText(const std::string& title, const std::string& contents,
                                    const std::string& imagePath) = 0;
};

class ShareManager {
public:
    static void ShareText(const std::string& title, const std::string& contents);
    static void ShareImageWithText(const std::string& title, const std::string& contents,
                                   const std::string& imagePath);

    static IShare& Instance();
    // Replaces the implementation; nullptr restores ClipboardShare.
    static void SetImplementation(std::unique_ptr<IShare> implementation);
};
