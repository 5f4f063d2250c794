/*
 * Loads sounds by resource path and shares each result through one cache. Load looks in the cache
 * first, then finds the file, opens the mixer and decodes, in that order, because decoding needs
 * the mixer's output format. Whatever comes out, a clip or null, is stored under the path.
 */
#include "platform/AudioClip.h"

#include <map>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SdlAudio.h"

namespace platform {
namespace {
// The transparent comparator lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}
}  // namespace

AudioClip::AudioClip(std::string path, double length, std::shared_ptr<Samples> samples)
    : m_path(std::move(path)), m_length(length), m_samples(std::move(samples)) {}

AudioClip::~AudioClip() = default;

std::string AudioClip::name() const {
    size_t slash = m_path.rfind('/');
    return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

namespace {
// The mixer leaves its own file handle open when a file is too short to name its format, so the
// handle is opened and closed here.
Mix_Chunk* LoadChunk(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    return chunk;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    auto file = Resources::Find(path, {".wav", ".ogg"});
    if (!file) {
        Log::Warning("Sound not found: " + std::string(path));
    } else if (!Audio::OpenMixer(true)) {
        // Logged by OpenMixer; the clip stays missing.
    } else if (Mix_Chunk* chunk = LoadChunk(*file)) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // The chunk is already converted to the mixer's format, so its byte count is divided by
        // that format's rate: at 44100 Hz, 2 channels and 16 bits, 176400 bytes last one second.
        double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        auto samples = std::make_shared<Samples>();
        samples->chunk = chunk;
        double length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
        clip = std::make_shared<AudioClip>(std::string(path), length, std::move(samples));
    } else {
        Log::Error("Sound " + file->string() + " could not be read: " + Mix_GetError());
    }
    // Null is stored too, so a failed path, even one that failed because the mixer did not open,
    // is not retried until ClearCache.
    cache.emplace(std::string(path), clip);
    return clip;
}

// Clips still held elsewhere stay alive; a later Load of the same path decodes a separate copy.
void AudioClip::ClearCache() {
    Cache().clear();
}

}  // namespace platform
