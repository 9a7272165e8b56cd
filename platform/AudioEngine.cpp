#include "platform/AudioEngine.h"

#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "platform/Log.h"
#include "platform/SoundDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace plat {

namespace {

struct Instance {
    int channel = -1; // held from the play on, also while the sound waits for its decoding
    std::string file;
    Mix_Chunk* chunk = nullptr; // null until decoded
    bool loop = false;
    bool paused = false; // a pause came while it waited
    float volume = 1;
    AudioEngine::FinishCallback onFinish;
};

// A cached file: decoding on the worker until chunk or failed is set.
struct Sound {
    Mix_Chunk* chunk = nullptr;
    bool failed = false;
    unsigned ticket = 0;
};

struct Engine {
    bool open = false;
    std::map<std::string, Sound> cache; // by the name the caller gave
    std::map<int, Instance> instances;       // by audio id
    std::vector<int> channelOwner;           // audio id per channel, or invalid
    int nextId = 0;
    int maxInstances = AudioEngine::kDefaultMaxInstances;
    int plays = 0, finishes = 0;
    unsigned nextTicket = 0;
};

Engine g_engine;
SoundDecoder* g_decoder = nullptr;

void AdoptDecoded();

// Shared with SDL_mixer's audio thread: a play number per channel (0 = nobody waits for its end)
// and the ends reported since the last frame. Never held while calling into SDL_mixer, which
// calls OnChannelDone with its own lock held.
std::mutex g_doneMutex;
std::vector<unsigned> g_channelPlay;
std::vector<std::pair<int, unsigned>> g_done;
unsigned g_playCounter = 0;

void ProcessFinished();

void OnChannelDone(int channel) {
    {
        std::lock_guard<std::mutex> lock(g_doneMutex);
        if (channel < 0 || size_t(channel) >= g_channelPlay.size() || g_channelPlay[channel] == 0) return;
        g_done.emplace_back(channel, g_channelPlay[channel]);
        g_channelPlay[channel] = 0;
    }
    FrameQueue::Get().Post(ProcessFinished);
}

unsigned MarkPlaying(int channel) {
    std::lock_guard<std::mutex> lock(g_doneMutex);
    unsigned play = ++g_playCounter;
    if (play == 0) play = ++g_playCounter;
    g_channelPlay[channel] = play;
    return play;
}

// Before the engine itself halts a channel: its end is not a finish.
void Unmark(int channel) {
    std::lock_guard<std::mutex> lock(g_doneMutex);
    if (channel >= 0 && size_t(channel) < g_channelPlay.size()) g_channelPlay[channel] = 0;
}

bool HasSoundOutput() {
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    const char* pulse = SDL_getenv("PULSE_SERVER");
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    return (pulse && *pulse) || (runtime && std::filesystem::exists(std::string(runtime) + "/pulse/native", ec)) ||
           (runtime && std::filesystem::exists(std::string(runtime) + "/pipewire-0", ec));
}

bool OpenDevice() {
    if (g_engine.open) return true;
    FrameQueue::Get(); // made first, so it outlives the engine's callbacks
    // A machine with neither a sound card nor a sound server goes straight to the dummy driver
    // (trying ALSA there only prints its own errors).
    if (!SDL_getenv("SDL_AUDIODRIVER") && !HasSoundOutput()) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ok = false;
    }
    if (!ok) {
        // No sound device here: the dummy driver keeps time without one.
        Log("AudioEngine: no sound device (%s); using the dummy driver", SDL_GetError());
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (ok && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ok = false;
        }
        if (!ok) {
            LogWarning("AudioEngine: audio unavailable: %s", SDL_GetError());
            return false;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    g_engine.open = true;
    g_engine.plays = g_engine.finishes = 0;
    Mix_AllocateChannels(g_engine.maxInstances);
    g_engine.channelOwner.assign(size_t(g_engine.maxInstances), AudioEngine::kInvalidAudioId);
    {
        std::lock_guard<std::mutex> lock(g_doneMutex);
        g_channelPlay.assign(size_t(g_engine.maxInstances), 0);
        g_done.clear();
    }
    Mix_ChannelFinished(OnChannelDone);
    if (!g_decoder) {
        g_decoder = new SoundDecoder([] { FrameQueue::Get().Post(AdoptDecoded); });
        // Registered after the frame queue was made, so it runs before the queue goes.
        std::atexit([] {
            delete g_decoder;
            g_decoder = nullptr;
        });
    }
    return true;
}

// The cached file, its decoding handed to the worker on first use; null when the file is missing.
Sound* LoadSound(const std::string& file) {
    auto it = g_engine.cache.find(file);
    if (it != g_engine.cache.end()) return &it->second;
    std::string path = files::GetFullPath(file);
    if (path.empty()) {
        LogWarning("AudioEngine: %s not found", file.c_str());
        return nullptr;
    }
    Sound& sound = g_engine.cache[file];
    sound.ticket = ++g_engine.nextTicket;
    g_decoder->Queue(file, sound.ticket, path);
    return &sound;
}

Instance* Find(int audioId) {
    auto it = g_engine.instances.find(audioId);
    return it == g_engine.instances.end() ? nullptr : &it->second;
}

void Release(int audioId) {
    auto it = g_engine.instances.find(audioId);
    if (it == g_engine.instances.end()) return;
    if (it->second.channel >= 0) g_engine.channelOwner[size_t(it->second.channel)] = AudioEngine::kInvalidAudioId;
    g_engine.instances.erase(it);
}

void Halt(int audioId) {
    Instance* inst = Find(audioId);
    if (!inst) return;
    Unmark(inst->channel);
    Mix_HaltChannel(inst->channel);
    Release(audioId);
}

int MixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Milliseconds of one pass of a chunk at the device's format.
int ChunkMillis(const Mix_Chunk* chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    int frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return frameBytes > 0 ? int(uint64_t(chunk->alen) * 1000 / uint64_t(frameBytes * freq)) + 1 : 0;
}

// Ends an instance that never sounded as if it had sounded to its end, so that counts kept by
// finish callbacks stay right.
void FinishUnplayed(int audioId) {
    Instance* inst = Find(audioId);
    if (!inst) return;
    std::string file = inst->file;
    AudioEngine::FinishCallback onFinish = std::move(inst->onFinish);
    Release(audioId);
    ++g_engine.finishes;
    if (onFinish) onFinish(audioId, file);
}

// Starts an instance on the channel it holds; false when the mixer refuses it.
bool StartOnChannel(Instance& inst) {
    Mix_Volume(inst.channel, MixVolume(inst.volume));
    MarkPlaying(inst.channel);
    if (Mix_PlayChannel(inst.channel, inst.chunk, inst.loop ? -1 : 0) < 0) {
        Unmark(inst.channel);
        LogWarning("AudioEngine: cannot play %s: %s", inst.file.c_str(), Mix_GetError());
        return false;
    }
    if (inst.paused) Mix_Pause(inst.channel);
    return true;
}

// GL thread: takes the worker's finished files and starts the plays that waited for them.
void AdoptDecoded() {
    if (!g_decoder) return;
    for (SoundDecoder::Result& r : g_decoder->Take()) {
        auto it = g_engine.cache.find(r.key);
        if (it == g_engine.cache.end() || it->second.ticket != r.ticket) {
            // Uncached while it was decoding.
            if (r.chunk) Mix_FreeChunk(r.chunk);
            continue;
        }
        it->second.chunk = r.chunk;
        it->second.failed = r.chunk == nullptr;
        std::vector<int> waiting;
        for (auto& [id, inst] : g_engine.instances)
            if (!inst.chunk && inst.file == r.key) waiting.push_back(id);
        for (int id : waiting) {
            Instance* inst = Find(id);
            inst->chunk = r.chunk;
            if (!r.chunk || !StartOnChannel(*inst)) FinishUnplayed(id);
        }
    }
}

void ProcessFinished() {
    std::vector<std::pair<int, unsigned>> done;
    {
        std::lock_guard<std::mutex> lock(g_doneMutex);
        done.swap(g_done);
    }
    for (auto [channel, play] : done) {
        if (size_t(channel) >= g_engine.channelOwner.size()) continue;
        int id = g_engine.channelOwner[size_t(channel)];
        Instance* inst = Find(id);
        if (!inst) continue;
        if (inst->loop) {
            // Looping was switched on after a one-shot started: it starts over.
            MarkPlaying(channel);
            if (Mix_PlayChannel(channel, inst->chunk, -1) >= 0) {
                Mix_Volume(channel, MixVolume(inst->volume));
                continue;
            }
            Unmark(channel);
        }
        (void)play;
        std::string file = inst->file;
        AudioEngine::FinishCallback onFinish = std::move(inst->onFinish);
        Release(id);
        ++g_engine.finishes;
        if (onFinish) onFinish(id, file);
    }
}

} // namespace

bool AudioEngine::Preload(const std::string& file) {
    if (!OpenDevice()) return false;
    AdoptDecoded();
    Sound* sound = LoadSound(file);
    return sound && !sound->failed;
}

int AudioEngine::Play2d(const std::string& file, bool loop, float volume) {
    if (!OpenDevice()) return kInvalidAudioId;
    AdoptDecoded();
    Sound* sound = LoadSound(file);
    if (!sound || sound->failed) return kInvalidAudioId;
    auto free = std::find(g_engine.channelOwner.begin(), g_engine.channelOwner.end(), kInvalidAudioId);
    if (free == g_engine.channelOwner.end()) {
        LogWarning("AudioEngine: %d instances already sound; %s not played", g_engine.maxInstances, file.c_str());
        return kInvalidAudioId;
    }
    Instance inst;
    inst.channel = int(free - g_engine.channelOwner.begin());
    inst.file = file;
    inst.chunk = sound->chunk;
    inst.loop = loop;
    inst.volume = std::clamp(volume, 0.0f, 1.0f);
    // Not decoded yet: the channel waits for it and the sound starts as soon as it is there.
    if (!inst.chunk)
        g_decoder->Hurry(sound->ticket);
    else if (!StartOnChannel(inst))
        return kInvalidAudioId;
    int id = g_engine.nextId++;
    if (g_engine.nextId < 0) g_engine.nextId = 0;
    g_engine.channelOwner[size_t(inst.channel)] = id;
    g_engine.instances[id] = std::move(inst);
    ++g_engine.plays;
    return id;
}

void AudioEngine::SetVolume(int audioId, float volume) {
    if (Instance* inst = Find(audioId)) {
        inst->volume = std::clamp(volume, 0.0f, 1.0f);
        Mix_Volume(inst->channel, MixVolume(volume));
    }
}

float AudioEngine::GetVolume(int audioId) {
    Instance* inst = Find(audioId);
    return inst ? inst->volume : 0.0f;
}

void AudioEngine::SetLoop(int audioId, bool loop) {
    Instance* inst = Find(audioId);
    if (!inst || inst->loop == loop) return;
    bool wasLooping = inst->loop;
    inst->loop = loop;
    // The mixer cannot change the loop count of a playing channel: end it after one more pass.
    if (wasLooping && !loop && inst->chunk) Mix_ExpireChannel(inst->channel, ChunkMillis(inst->chunk));
}

bool AudioEngine::IsLoop(int audioId) {
    Instance* inst = Find(audioId);
    return inst && inst->loop;
}

bool AudioEngine::IsPlaying(int audioId) {
    return Find(audioId) != nullptr;
}

void AudioEngine::Stop(int audioId) {
    Halt(audioId);
}

void AudioEngine::StopAll() {
    std::vector<int> ids;
    for (auto& [id, inst] : g_engine.instances)
        ids.push_back(id);
    for (int id : ids)
        Halt(id);
}

void AudioEngine::PauseAll() {
    if (!g_engine.open) return;
    for (auto& [id, inst] : g_engine.instances)
        if (!inst.chunk) inst.paused = true;
    Mix_Pause(-1);
}

void AudioEngine::ResumeAll() {
    if (!g_engine.open) return;
    for (auto& [id, inst] : g_engine.instances)
        inst.paused = false;
    Mix_Resume(-1);
}

void AudioEngine::Uncache(const std::string& file) {
    auto it = g_engine.cache.find(file);
    if (it == g_engine.cache.end()) return;
    std::vector<int> ids;
    for (auto& [id, inst] : g_engine.instances)
        if (inst.file == file) ids.push_back(id);
    for (int id : ids)
        Halt(id);
    // A file still decoding is freed when the worker hands it back.
    if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
    g_engine.cache.erase(it);
}

void AudioEngine::UncacheAll() {
    StopAll();
    for (auto& [file, sound] : g_engine.cache)
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
    g_engine.cache.clear();
}

void AudioEngine::SetFinishCallback(int audioId, FinishCallback callback) {
    if (Instance* inst = Find(audioId)) inst->onFinish = std::move(callback);
}

bool AudioEngine::SetMaxInstances(int n) {
    if (n < 1) return false;
    g_engine.maxInstances = n;
    if (!g_engine.open) return true;
    // Instances on channels that go away stop now.
    std::vector<int> ids;
    for (auto& [id, inst] : g_engine.instances)
        if (inst.channel >= n) ids.push_back(id);
    for (int id : ids)
        Halt(id);
    Mix_AllocateChannels(n);
    g_engine.channelOwner.resize(size_t(n), kInvalidAudioId);
    std::lock_guard<std::mutex> lock(g_doneMutex);
    g_channelPlay.resize(size_t(n), 0);
    return true;
}

int AudioEngine::GetMaxInstances() {
    return g_engine.maxInstances;
}
int AudioEngine::GetPlayCount() {
    return g_engine.plays;
}
int AudioEngine::GetFinishCount() {
    return g_engine.finishes;
}
int AudioEngine::GetInstanceCount() {
    return int(g_engine.instances.size());
}
bool AudioEngine::IsAvailable() {
    return OpenDevice();
}

void AudioEngine::End() {
    if (!g_engine.open) return;
    UncacheAll();
    // The worker reads the device's format: it stops before the device closes.
    if (g_decoder) g_decoder->Cancel();
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    {
        std::lock_guard<std::mutex> lock(g_doneMutex);
        g_channelPlay.clear();
        g_done.clear();
    }
    int maxInstances = g_engine.maxInstances;
    g_engine = Engine();
    g_engine.maxInstances = maxInstances;
}

} // namespace plat
