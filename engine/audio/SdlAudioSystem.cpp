/*
 * Plays clips on a fixed set of mixer channels. play takes a free channel, and start fetches the
 * converted chunk from chunkFor, plays it and records the voice id as the channel's owner.
 * Channels are reused, so the calls on a single voice go through live, which compares that owner
 * with the id before anything touches the channel. Pausing everything is a separate flag from each
 * voice's own pause, so resumeAll can leave individually paused voices as they were.
 */
#include "engine/audio/SdlAudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Pitches are rounded to twentieths: close enough to hear no step, few enough to cache.
constexpr int kPitchSteps = 20;
constexpr int kMinPitchKey = 2;   // 0.1
constexpr int kMaxPitchKey = 80;  // 4.0

// Pitch 1.5 becomes key 30; 0.01 rounds to 0 and is raised to 2. The limits leave at most 79
// cached chunks per clip.
int pitchKey(float pitch) {
    long key = std::lround(static_cast<double>(pitch) * kPitchSteps);
    return static_cast<int>(std::clamp<long>(key, kMinPitchKey, kMaxPitchKey));
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(AudioSystem::clampVolume(volume) * MIX_MAX_VOLUME));
}

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// Members are destroyed in reverse order, so the chunk goes before the bytes it points into.
struct Converted {
    AudioClip clip;            // keeps the source samples (and so the cache key) alive
    std::vector<Uint8> bytes;  // the chunk points into these
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
};

struct Voice {
    int channel = -1;
    AudioClip clip;
    // A key from pitchKey, in twentieths, not a ratio: kPitchSteps is normal speed.
    int pitch = kPitchSteps;
    float volume = 1;
    bool loop = false;
    bool paused = false;
};

bool deviceOpen = false;  // the mixer is process-wide: one system at a time

}  // namespace

struct SdlAudioSystem::Impl {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    bool allPaused = false;
    bool reportedFull = false;
    std::map<std::pair<const void*, int>, Converted> chunks;
    std::map<uint64_t, Voice> voices;
    // 0 marks a channel that no voice has used yet or that stop has released. A voice that ends by
    // itself leaves its id here until the channel is reused.
    std::vector<uint64_t> owner = std::vector<uint64_t>(kChannels, 0);  // voice on each mixer channel

    Mix_Chunk* chunkFor(const AudioClip& clip, int key);
    Voice* live(VoiceId id);
    int freeChannel() const;
    void forgetFinished();
    bool start(Voice& v, uint64_t id);
};

// Returns the cached chunk or converts and caches a new one; null after a logged failure, which is
// not cached. A 22050 Hz clip at key 30 is declared as 33075 Hz, so it comes out in two thirds of
// its normal time. Entries stay until the system is destroyed, so the returned pointer stays valid
// for as long as a channel may play it.
Mix_Chunk* SdlAudioSystem::Impl::chunkFor(const AudioClip& clip, int key) {
    auto cacheKey = std::make_pair(clip.identity(), key);
    if (auto it = chunks.find(cacheKey); it != chunks.end()) return it->second.chunk.get();

    // Playing faster is the same as claiming a higher source rate and resampling to the device's.
    int sourceRate = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(clip.sampleRate()) * key / kPitchSteps)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, sourceRate, format, static_cast<Uint8>(channels), rate) <
        0) {
        log::error(std::string("audio: cannot convert clip ") + clip.name() + ": " + SDL_GetError());
        return nullptr;
    }
    const std::vector<float>& samples = clip.samples();
    Converted c;
    c.clip = clip;
    cvt.len = static_cast<int>(samples.size() * sizeof(float));
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len *
    // len_mult.
    c.bytes.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::vector<float> clipped(samples.size());
    // Holds the samples to full scale in a copy, as the clip's own are const here.
    std::transform(samples.begin(), samples.end(), clipped.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    std::memcpy(c.bytes.data(), clipped.data(), clipped.size() * sizeof(float));
    cvt.buf = c.bytes.data();
    if (cvt.needed) {
        if (SDL_ConvertAudio(&cvt) < 0) {
            log::error(std::string("audio: cannot convert clip ") + clip.name() + ": " + SDL_GetError());
            return nullptr;
        }
        // Trims the working space to the converted length; otherwise the chunk would play the
        // leftover bytes as sound.
        c.bytes.resize(static_cast<size_t>(cvt.len_cvt));
    } else {
        c.bytes.resize(static_cast<size_t>(cvt.len));
    }
    // The mixer keeps a pointer to these bytes rather than a copy, so they must not be resized
    // from here on.
    c.chunk.reset(Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size())));
    if (!c.chunk) {
        log::error(std::string("audio: cannot load clip ") + clip.name() + ": " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* raw = c.chunk.get();
    // Moving the vector keeps its heap buffer, so the chunk's pointer into it still holds. raw is
    // read beforehand because the move empties c.chunk.
    chunks.emplace(cacheKey, std::move(c));
    return raw;
}

// Null for an unknown id or a voice that lost its channel. A voice that has ended but whose
// channel is not yet reused is still returned, so callers that need sound also ask Mix_Playing.
// The pointer is good until the voice is erased.
Voice* SdlAudioSystem::Impl::live(VoiceId id) {
    auto it = voices.find(id.value);
    if (it == voices.end()) return nullptr;
    // The channel went to another voice after this one ended.
    if (owner[static_cast<size_t>(it->second.channel)] != id.value) {
        voices.erase(it);
        return nullptr;
    }
    return &it->second;
}

int SdlAudioSystem::Impl::freeChannel() const {
    for (int c = 0; c < kChannels; ++c)
        if (!Mix_Playing(c)) return c;  // paused channels count as playing and are never taken
    return -1;
}

// Keeps only voices that own their channel and still play on it, paused ones included, so the map
// holds at most one voice per channel afterwards.
void SdlAudioSystem::Impl::forgetFinished() {
    std::erase_if(voices, [this](const auto& entry) {
        const Voice& v = entry.second;
        return owner[static_cast<size_t>(v.channel)] != entry.first || !Mix_Playing(v.channel);
    });
}

// Shared by play and setPitch; on a busy channel the new chunk replaces the old one. The owner is
// written only on success.
bool SdlAudioSystem::Impl::start(Voice& v, uint64_t id) {
    Mix_Chunk* chunk = chunkFor(v.clip, v.pitch);
    if (!chunk) return false;
    // While everything is held, a new voice starts muted and paused; resumeAll brings it in.
    Mix_Volume(v.channel, allPaused ? 0 : mixerVolume(v.volume));
    // A loop count of -1 repeats without end, 0 plays once. Pausing has to follow, since it acts
    // only on a channel that is already playing.
    if (Mix_PlayChannel(v.channel, chunk, v.loop ? -1 : 0) < 0) return false;
    if (allPaused || v.paused) Mix_Pause(v.channel);
    owner[static_cast<size_t>(v.channel)] = id;
    return true;
}

std::unique_ptr<SdlAudioSystem> SdlAudioSystem::open(std::string* whyNot) {
    auto fail = [&](std::string reason) -> std::unique_ptr<SdlAudioSystem> {
        if (whyNot) *whyNot = std::move(reason);
        return nullptr;
    };
    if (deviceOpen) return fail("the sound device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before the subsystem is shut down, since later SDL calls may replace the error
        // text.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(reason);
    }
    auto impl = std::make_unique<Impl>();
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    // Chunks are converted to what the mixer reports here, not to the values asked for above.
    Mix_QuerySpec(&rate, &format, &channels);
    impl->rate = rate;
    impl->format = format;
    impl->channels = channels;
    Mix_AllocateChannels(kChannels);
    deviceOpen = true;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<SdlAudioSystem>(new SdlAudioSystem(std::move(impl)));
}

SdlAudioSystem::SdlAudioSystem(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioSystem::~SdlAudioSystem() {
    Mix_HaltChannel(-1);
    impl_->chunks.clear();  // chunks before the device, and never while a channel plays them
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Cleared last, so that open can succeed again only once the mixer is closed.
    deviceOpen = false;
}

// Returns a default id when nothing is started: an empty clip, no free channel or a failed start.
VoiceId SdlAudioSystem::play(const AudioClip& clip, const VoiceSettings& settings) {
    if (clip.empty() || clip.sampleCount() == 0) return {};
    impl_->forgetFinished();
    int channel = impl_->freeChannel();
    if (channel < 0) {
        if (!impl_->reportedFull) log::warning("audio: every channel is busy; extra sounds are dropped");
        // Never reset, so the warning comes once in the system's life.
        impl_->reportedFull = true;
        return {};
    }
    Voice v{channel, clip, pitchKey(settings.pitch), clampVolume(settings.volume), settings.loop, false};
    VoiceId id = newVoiceId();
    if (!impl_->start(v, id.value)) return {};
    impl_->voices.emplace(id.value, std::move(v));
    return id;
}

void SdlAudioSystem::stop(VoiceId voice) {
    if (Voice* v = impl_->live(voice)) {
        Mix_HaltChannel(v->channel);
        // The channel is halted and released before the erase, which invalidates v.
        impl_->owner[static_cast<size_t>(v->channel)] = 0;
        impl_->voices.erase(voice.value);
    }
}

void SdlAudioSystem::pause(VoiceId voice) {
    if (Voice* v = impl_->live(voice)) {
        v->paused = true;
        Mix_Pause(v->channel);
    }
}

void SdlAudioSystem::resume(VoiceId voice) {
    if (Voice* v = impl_->live(voice)) {
        v->paused = false;
        // While everything is held, only the voice's own flag changes; resumeAll then starts the
        // channel.
        if (!impl_->allPaused) Mix_Resume(v->channel);
    }
}

// A voice held only by pauseAll still counts as playing, because Mix_Playing is true for paused
// channels.
bool SdlAudioSystem::isPlaying(VoiceId voice) {
    Voice* v = impl_->live(voice);
    return v && !v->paused && Mix_Playing(v->channel);
}

void SdlAudioSystem::setVolume(VoiceId voice, float volume) {
    if (Voice* v = impl_->live(voice)) {
        v->volume = clampVolume(volume);
        // During a hold the volume is only stored, and resumeAll applies it.
        if (!impl_->allPaused) Mix_Volume(v->channel, mixerVolume(v->volume));
    }
}

void SdlAudioSystem::setPitch(VoiceId voice, float pitch) {
    Voice* v = impl_->live(voice);
    // A change within the same step does not restart the loop: 1.0 and 1.02 both give key 20.
    if (!v || !v->loop || pitchKey(pitch) == v->pitch || !Mix_Playing(v->channel)) return;
    v->pitch = pitchKey(pitch);
    impl_->start(*v, voice.value);
}

void SdlAudioSystem::pauseAll() {
    impl_->allPaused = true;
    Mix_Pause(-1);
}

void SdlAudioSystem::resumeAll() {
    impl_->allPaused = false;
    // Must come before the loop: a stale voice would otherwise set the volume of, or resume, the
    // voice that now has its channel.
    impl_->forgetFinished();
    for (auto& [id, v] : impl_->voices) {
        Mix_Volume(v.channel, mixerVolume(v.volume));
        if (!v.paused) Mix_Resume(v.channel);
    }
}

bool SdlAudioSystem::allPaused() const {
    return impl_->allPaused;
}
int SdlAudioSystem::deviceRate() const {
    return impl_->rate;
}
int SdlAudioSystem::deviceChannels() const {
    return impl_->channels;
}
size_t SdlAudioSystem::cachedChunks() const {
    return impl_->chunks.size();
}

}  // namespace eng
