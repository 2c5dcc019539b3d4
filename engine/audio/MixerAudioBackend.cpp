/*
 * Plays voices on SDL_mixer channels. Start decodes the clip, or reuses its cached chunk, finds an
 * idle channel and records the pairing twice: voices_ maps voice to channel, and channels_ holds
 * each channel's voice and chunk. ChannelOf trusts a pairing only when both agree, and Stop,
 * SetVolume and IsPlaying go through it. Open must succeed before a backend exists, and the
 * destructor undoes what it opened.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kFirstChannelCount = 32;

bool OpenMixer(const MixerLibrary& mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // Balances the successful init above, so the second attempt in Open starts the audio subsystem
    // afresh and can pick another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int MixVolume(float volume) {
    // With SDL_mixer's maximum of 128, a volume of 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    const MixerLibrary* mix = MixerLibrary::Load(error);
    if (!mix) return nullptr;
    if (!OpenMixer(*mix)) {
        // Copied at once, because later SDL calls may overwrite the message.
        const std::string first = SDL_GetError();
        Log::Warning("No sound device opened (" + first + "); sounds go to SDL's dummy audio driver");
        // Override: the environment's SDL_AUDIODRIVER would otherwise win over a plain hint.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool opened = OpenMixer(*mix);
        // The driver is chosen by now, so the override need not outlast this attempt.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            error = std::string("SDL_mixer cannot open audio: ") + SDL_GetError();
            return nullptr;
        }
    }
    mix->Init(MIX_INIT_OGG); // OGG chunks decode without it on most builds; failure is not fatal
    const char* driver = SDL_GetCurrentAudioDriver();
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(*mix, driver ? driver : ""));
    return backend;
}

MixerAudioBackend::MixerAudioBackend(const MixerLibrary& mix, std::string driver)
    : mix_(mix), driver_(std::move(driver)) {
    // Sized by what the mixer reports it allocated, so that channel numbers index this vector
    // directly.
    channels_.resize(static_cast<std::size_t>(mix_.AllocateChannels(kFirstChannelCount)));
}

MixerAudioBackend::~MixerAudioBackend() {
    // Order matters: playback halts first, then the chunks held by channels and cache are let go,
    // and only then does the mixer close.
    mix_.HaltChannel(-1);
    channels_.clear();
    decoded_.clear();
    mix_.CloseAudio();
    mix_.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioBackend::Chunk MixerAudioBackend::Decode(const AudioClip& clip) {
    // Forget clips that died; channels still playing them hold their own reference.
    std::erase_if(decoded_, [](const auto& entry) { return !entry.second.clip; });
    const Ref<AudioClip> ref(const_cast<AudioClip*>(&clip));
    if (auto it = decoded_.find(ref.Identity()); it != decoded_.end()) return it->second.chunk;
    const std::string& bytes = clip.Bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the loader close `rw` itself, whether or not decoding succeeds. The deleter
    // carries its own copy of the function pointer, so it does not refer back to this backend.
    Chunk chunk(rw ? mix_.LoadWAV_RW(rw, 1) : nullptr, [freeChunk = mix_.FreeChunk](Mix_Chunk* c) {
        if (c) freeChunk(c);
    });
    if (!chunk.get()) Log::Error("Sound '" + clip.Name() + "' cannot be decoded: " + SDL_GetError());
    decoded_[ref.Identity()] = Decoded{ref, chunk}; // a failure is cached too: one error per clip
    return chunk;
}

int MixerAudioBackend::FreeChannel() {
    int channel = mix_.GroupAvailable(-1);
    if (channel >= 0) return channel;
    const int count = static_cast<int>(channels_.size());
    // Doubles the channels when all are busy, from 32 to 64 for instance, so a new sound does not
    // cut off an old one. The result can still be -1 if no more could be allocated.
    channels_.resize(static_cast<std::size_t>(mix_.AllocateChannels(count * 2)));
    return mix_.GroupAvailable(-1);
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int channel = it->second;
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return -1;
    // A channel may since have passed to another voice, in which case the old id must not control
    // it.
    return channels_[static_cast<std::size_t>(channel)].voice == voice ? channel : -1;
}

bool MixerAudioBackend::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
    Stop(voice);
    Chunk chunk = Decode(clip);
    if (!chunk) return false;
    const int channel = FreeChannel();
    if (channel < 0) return false;
    // The volume goes first: a channel must not sound its first buffer at the previous level.
    mix_.Volume(channel, MixVolume(volume));
    // Here -1 loops without end and 0 plays once; the last -1 sets no time limit.
    if (mix_.PlayChannelTimed(channel, chunk.get(), loop ? -1 : 0, -1) < 0) return false;
    Channel& slot = channels_[static_cast<std::size_t>(channel)];
    if (slot.voice) voices_.erase(slot.voice); // the previous voice on it had finished
    slot = Channel{voice, std::move(chunk)};
    voices_[voice] = channel;
    return true;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    voices_.erase(voice);
    if (channel < 0) return;
    // Halted before the slot is cleared, as clearing drops the channel's hold on the samples being
    // played.
    mix_.HaltChannel(channel);
    channels_[static_cast<std::size_t>(channel)] = Channel{};
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) mix_.Volume(channel, MixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A finished one-shot keeps its slot until the channel is reused, so the mixer has to be asked
    // as well.
    return channel >= 0 && mix_.Playing(channel) != 0;
}

} // namespace engine
