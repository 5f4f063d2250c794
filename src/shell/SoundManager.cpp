/*
 * Plays music and effects through sources hung under one scene node. Instance() finds or builds
 * that node and registers it with SoundFacade; Init() must run before anything can sound, since it
 * fills the clip maps and the source pool. Music fades share one routine handle, so a new fade
 * replaces the running one. An effect request passes the mute, throttle and clip checks, then
 * moves a record from the free list to the playing list, until a timer or a later request sends it
 * back.
 */
#include "shell/SoundManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "motion/EasingCurve.h"
#include "motion/Tween.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Input.h"
#include "platform/Lifetime.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "shell/UIManager.h"

using platform::AudioSource;
using platform::Node;
using platform::Routine;

namespace {

constexpr std::string_view kManagerName = "SoundManager";
constexpr std::string_view kFreeSourceName = "source";

platform::Ref<SoundManager>& Cached() {
    static platform::Ref<SoundManager> cached;
    return cached;
}

// Volume starts at 1 for each clip. PlayEffectSound applies it; the music's volume comes from the
// fades instead.
SoundManager::AudioClipData LoadClip(const std::string& path) {
    return SoundManager::AudioClipData{platform::AudioClip::Load(path), 1.f};
}

}  // namespace

SoundManager& SoundManager::Instance() {
    if (SoundManager* manager = Cached().get(); manager && !manager->node()->IsDestroyed()) return *manager;
    SoundManager* manager = nullptr;
    if (Node* existing = platform::World::Get().FindRoot(kManagerName))
        manager = existing->GetBehaviour<SoundManager>();
    // Also reached when a root of that name exists but carries no SoundManager.
    if (!manager) {
        Node* node = Node::Create(kManagerName);
        node->DontDestroyOnLoad();
        manager = node->AddBehaviour<SoundManager>();
    }
    Cached() = manager;
    SoundFacade::Set(manager);
    return *manager;
}

void SoundManager::OnDestroy() {
    // Clears the facade only if it still points here, so a late destroy does not unregister a
    // newer manager.
    if (&SoundFacade::Get() == this) SoundFacade::Set(nullptr);
}

void SoundManager::Init() {
    for (const auto& [type, name] : kSoundBgmTracks) m_dicBGMDatas[type] = LoadClip(SoundClipPath(type));
    MakeSources();
    m_sourceBGM->SetMute(false);
    for (const auto& [type, name] : kSoundEffects) {
        m_dicSoundDatas[type] = LoadClip(SoundClipPath(type));
        // Also resets the throttle, so a second Init forgets earlier starts.
        m_dicLastPlayTime[type] = 0;
    }
}

void SoundManager::MakeSources() {
    if (m_sourceBGM) return;  // a second Init reloads the clips but keeps the sources
    m_sourceBGM = Node::Create("BGM", node())->AddBehaviour<AudioSource>();
    m_sourceBGM->SetLoop(true);
    for (int i = 1; i <= kEffectSourceCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Source %02d", i);
        auto data = std::make_unique<AudioSourceData>();
        data->audioSource = Node::Create(name, node())->AddBehaviour<AudioSource>();
        // The lists hold raw pointers to heap records owned by m_sourceDatas; growing that vector
        // moves the owners, not the records, so the pointers stay valid.
        m_listSourceDatas.push_back(data.get());
        m_sourceDatas.push_back(std::move(data));
    }
}

void SoundManager::PlayBGM(SOUND_BGM_TYPE type) {
    if (!m_sourceBGM) return;  // before Init there is nothing to play on
    if (type == m_currentBGM) {
        if (m_sourceBGM->isPlaying()) {
            m_sourceBGM->UnPause();
            return;
        }
        // Started again after the pause at the end of a round: at full volume, so the lowered
        // volume of a cleared level does not carry into the lobby and every later round.
        if (!isBGMChanging()) m_sourceBGM->SetVolume(1);
        m_sourceBGM->Play();
        return;
    }
    // The old fade must end first, or two routines would write the volume at once.
    StopRoutine(m_coroutineChangeBGM);
    if (type == SOUND_BGM_TYPE::NONE) {
        // m_currentBGM is left alone, so asking for the same track later takes the branch above.
        m_sourceBGM->Pause();
        return;
    }
    // Set before the fade, so currentBGM() already names the new track while the old one is fading
    // out.
    m_currentBGM = type;
    m_coroutineChangeBGM = StartRoutine(ChangeBGM(type));
}

Routine SoundManager::ChangeBGM(SOUND_BGM_TYPE type) {
    AudioSource* source = m_sourceBGM;
    auto setVolume = [source](float volume) { source->SetVolume(volume); };
    // Starts from the present volume: a fade interrupted at 0.4 goes on from 0.4 to 0 without a
    // jump.
    co_await Util::Tween::TweenFloat(source->volume(), 0.f, kFadeSeconds, false,
                                     Util::EasingCurve::EASING_TYPE::linear, {}, setVolume);
    auto clip = m_dicBGMDatas.find(type);
    source->SetClip(clip != m_dicBGMDatas.end() ? clip->second.m_audioClip : nullptr);
    source->Play();
    co_await Util::Tween::TweenFloat(0.f, 1.f, kFadeSeconds, false, Util::EasingCurve::EASING_TYPE::linear,
                                     {}, setVolume);
}

// Uses the same handle as a track change, so isBGMChanging() is true during a plain volume fade
// too.
void SoundManager::ChangeBGMVolume(float target) {
    if (!m_sourceBGM) return;
    StopRoutine(m_coroutineChangeBGM);
    m_coroutineChangeBGM = StartRoutine(FadeBGMVolume(target));
}

Routine SoundManager::FadeBGMVolume(float target) {
    AudioSource* source = m_sourceBGM;
    co_await Util::Tween::TweenFloat(source->volume(), target, kFadeSeconds, false,
                                     Util::EasingCurve::EASING_TYPE::linear, {},
                                     [source](float volume) { source->SetVolume(volume); });
}

void SoundManager::MuteBGM(bool isMute) {
    if (m_sourceBGM) m_sourceBGM->SetMute(isMute);
}

void SoundManager::PlayEffectSound(SOUND_EFFECT_TYPE type) {
    if (type == SOUND_EFFECT_TYPE::button) ShowButtonParticle();
    // Returning here leaves the throttle time untouched, so muted requests do not delay the first
    // one after unmuting.
    if (m_isMuteSFX) return;

    const double now = platform::Time::realtimeSinceStartup();
    double& last = m_dicLastPlayTime[type];
    // With a last start at 10.00, a request at 10.04 is dropped and one at 10.06 passes. Dropped
    // requests do not move the time, so a steady stream still sounds.
    if (!(now > last + kThrottleSeconds)) return;
    last = now;

    auto clip = m_dicSoundDatas.find(type);
    if (clip == m_dicSoundDatas.end() || !clip->second.m_audioClip) return;  // no clip (logged at Init)
    AudioSourceData* data = TakeSource();
    if (!data) return;
    AudioSource* source = data->audioSource;
    // Named before it starts so a recording of the play shows the effect.
    source->node()->SetName(SoundTypeName(type));
    source->SetClip(clip->second.m_audioClip);
    source->SetVolume(clip->second.m_volume);
    source->Play();
    data->type = type;
    data->m_coroutineRelease = StartRoutine(ReleaseAfter(data, clip->second.m_audioClip->length()));
}

SoundManager::AudioSourceData* SoundManager::TakeSource() {
    // Ends because ReleaseSource removes the front record: three in use become two, leaving room
    // for the new one.
    while (static_cast<int>(m_listPlayingCollisionSourceData.size()) >= collisionSoundCount)
        ReleaseSource(m_listPlayingCollisionSourceData.front());
    if (m_listSourceDatas.empty()) return nullptr;
    AudioSourceData* data = m_listSourceDatas.front();
    m_listSourceDatas.erase(m_listSourceDatas.begin());
    m_listPlayingCollisionSourceData.push_back(data);
    return data;
}

Routine SoundManager::ReleaseAfter(AudioSourceData* data, double seconds) {
    co_await platform::WaitSeconds(seconds);
    ReleaseSource(data);
}

void SoundManager::ReleaseSource(AudioSourceData* data) {
    // Without this, the old timer of a source taken back early would later cut off the next effect
    // played on it.
    StopRoutine(data->m_coroutineRelease);
    // A source taken back before its clip ended is cut off: no more than three effects sound.
    data->audioSource->Stop();
    std::erase(m_listPlayingCollisionSourceData, data);
    data->audioSource->node()->SetName(kFreeSourceName);
    // Goes to the back, so the source just released is the last of the free ones to be reused.
    m_listSourceDatas.push_back(data);
}

void SoundManager::ShowButtonParticle() {
    UIManager::Instance().ShowButtonParticle(platform::Input::pointerWorldPosition());
}
