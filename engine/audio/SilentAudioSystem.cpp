/*
 * Simulates playback without a ticking update: time moves only when a method calls advance, which
 * carries the voices from the last reading to now. Methods that change how a voice runs call it
 * first, so the time already gone is counted under the old settings. Voices are kept by id for
 * their current state, while plays_ is a separate log of starts.
 */
#include "engine/audio/SilentAudioSystem.h"

#include "engine/core/Engine.h"

namespace eng {

SilentAudioSystem::SilentAudioSystem(std::function<double()> clock) : clock_(std::move(clock)) {
    lastNow_ = now();
}

// The given clock wins. With neither a clock nor an engine, time stands at 0 and voices do not
// move.
double SilentAudioSystem::now() const {
    if (clock_) return clock_();
    return Engine::exists() ? Engine::current().timeState().realTime : 0.0;
}

void SilentAudioSystem::advance() {
    double t = now();
    double elapsed = t - lastNow_;
    // Stored before the early return, so time spent in a hold is dropped rather than added on
    // resume.
    lastNow_ = t;
    // A new engine restarts its clock at 0; time never runs backwards for a voice.
    if (elapsed <= 0 || allPaused_) return;
    for (auto& [id, v] : voices_) {
        VoiceState& s = v.state;
        if (s.finished || s.paused) continue;
        // At pitch 2, half a second of clock time moves the voice one second through its clip.
        s.position += elapsed * s.pitch;
        if (s.start.loop) {
            // Subtracting keeps the remainder: position 5 in a 2 s loop becomes 1. A zero length
            // would never leave the loop, hence the check.
            if (v.length > 0)
                while (s.position >= v.length) s.position -= v.length;
        } else if (s.position >= v.length) {
            s.position = v.length;
            s.finished = true;
        }
    }
}

// Voices still running are not dropped, so the map can grow past its limit. The log loses its
// oldest 2048 records on reaching 4096.
void SilentAudioSystem::forgetOldVoices() {
    // A game running without a device plays for hours: keep what a test could still ask about.
    constexpr size_t kKeptVoices = 1024;
    constexpr size_t kKeptRecords = 4096;
    if (voices_.size() >= kKeptVoices)
        std::erase_if(voices_, [](const auto& entry) { return entry.second.state.finished; });
    if (plays_.size() >= kKeptRecords) plays_.erase(plays_.begin(), plays_.begin() + kKeptRecords / 2);
}

SilentAudioSystem::Voice* SilentAudioSystem::find(VoiceId id) {
    auto it = voices_.find(id.value);
    return it == voices_.end() ? nullptr : &it->second;
}

VoiceId SilentAudioSystem::play(const AudioClip& clip, const VoiceSettings& settings) {
    if (clip.empty()) return {};
    // Brings the clock up to date first, so the new voice is not credited with time from before
    // its start.
    advance();
    forgetOldVoices();
    VoiceId id = newVoiceId();
    PlayRecord record{id, clip.name(), clampVolume(settings.volume), settings.pitch, settings.loop, 0, 0};
    if (Engine::exists()) {
        record.gameTime = Engine::current().timeState().gameTime;
        record.realTime = Engine::current().timeState().realTime;
    }
    plays_.push_back(record);
    Voice v;
    v.state.start = record;
    v.state.volume = record.volume;
    v.state.pitch = record.pitch;
    v.length = clip.duration();
    voices_.emplace(id.value, std::move(v));
    return id;
}

void SilentAudioSystem::stop(VoiceId voice) {
    advance();
    // Only marked, so voice() can still report it until forgetOldVoices drops it.
    if (Voice* v = find(voice)) v->state.finished = true;
}

void SilentAudioSystem::pause(VoiceId voice) {
    advance();
    if (Voice* v = find(voice)) v->state.paused = true;
}

void SilentAudioSystem::resume(VoiceId voice) {
    advance();
    if (Voice* v = find(voice)) v->state.paused = false;
}

bool SilentAudioSystem::isPlaying(VoiceId voice) {
    advance();
    const Voice* v = find(voice);
    return v && !v->state.finished && !v->state.paused;
}

// No advance is needed, as volume has no effect on position.
void SilentAudioSystem::setVolume(VoiceId voice, float volume) {
    if (Voice* v = find(voice)) v->state.volume = clampVolume(volume);
}

void SilentAudioSystem::setPitch(VoiceId voice, float pitch) {
    advance();
    if (Voice* v = find(voice)) v->state.pitch = pitch;
}

void SilentAudioSystem::pauseAll() {
    // Has to come before the flag is set, because advance moves no voice once it is.
    advance();
    allPaused_ = true;
}

void SilentAudioSystem::resumeAll() {
    // Runs while the flag is still set, so the held time is skipped.
    advance();
    allPaused_ = false;
}

std::vector<SilentAudioSystem::PlayRecord> SilentAudioSystem::playsOf(std::string_view clip) const {
    std::vector<PlayRecord> out;
    for (const PlayRecord& p : plays_)
        if (p.clip == clip) out.push_back(p);
    return out;
}

// The pointer goes into the voice map, and a later play may drop a finished voice, so it should
// not be kept.
const SilentAudioSystem::VoiceState* SilentAudioSystem::voice(VoiceId id) {
    advance();
    const Voice* v = find(id);
    return v ? &v->state : nullptr;
}

std::vector<std::string> SilentAudioSystem::playingClips() {
    advance();
    std::vector<std::string> out;
    for (const auto& [id, v] : voices_)
        if (!v.state.finished && !v.state.paused) out.push_back(v.state.start.clip);
    return out;
}

}  // namespace eng
