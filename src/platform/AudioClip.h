#pragma once
// Sound clips from the resource store: "Sounds/boom" is Sounds/boom.wav (or .ogg), decoded once
// into memory in the mixer's format and shared. Loading needs no sound card: without an opened
// audio device the decoder runs on a silent one.
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioClip {
public:
    struct Samples;  // decoded audio; backend side only

    // The clip of a resource path, loaded on first use and kept. A missing or undecodable file
    // logs one line naming it and returns nullptr (also on later calls, without a log).
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    static void ClearCache();

    AudioClip(std::string path, double length, std::shared_ptr<Samples> samples);
    ~AudioClip();

    const std::string& path() const { return m_path; }
    // The name after the last '/' ("boom" for "Sounds/boom").
    std::string name() const;
    double length() const { return m_length; }  // seconds
    const Samples* samples() const { return m_samples.get(); }

private:
    std::string m_path;
    double m_length;
    std::shared_ptr<Samples> m_samples;
};

}  // namespace platform
