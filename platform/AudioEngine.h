// The audio engine on SDL2_mixer: cached sound files played on a fixed number of channels.
#pragma once

#include <functional>
#include <string>

namespace plat {

// Every call is for the GL thread. The device opens on first use; where there is no sound device
// SDL's dummy driver stands in, so plays, finishes and the instance limit behave the same. Files
// are decoded on a worker thread, in the order first asked for; a play of a file still decoding
// holds its instance and starts as soon as the file is decoded.
class AudioEngine {
public:
    static constexpr int kInvalidAudioId = -1;
    static constexpr int kDefaultMaxInstances = 32;

    // Runs on the GL thread inside the frame after the sound ended by itself (not after Stop,
    // StopAll, Uncache or End). The id is no longer valid when it runs.
    using FinishCallback = std::function<void(int audioId, const std::string& file)>;

    // Hands a file found through the file search paths to the decoder and keeps it; returns at once.
    // False when missing, or already known not to decode (the worker logs that once).
    static bool Preload(const std::string& file);
    // Plays a file (loaded on demand, decoding first when needed). The id, or kInvalidAudioId when
    // the file is missing or known not to decode, the device is unavailable or the instance limit
    // is reached. A play that waited for a file that then does not decode ends as if it had
    // sounded (its finish callback runs).
    static int Play2d(const std::string& file, bool loop = false, float volume = 1.0f);

    static void SetVolume(int audioId, float volume); // clamped to 0..1
    static float GetVolume(int audioId);              // 0 for an unknown id
    // Looping switched off while a pass sounds ends the sound within one more pass;
    // switched on for a one-shot, the sound starts over when it reaches its end.
    static void SetLoop(int audioId, bool loop);
    static bool IsLoop(int audioId);
    static bool IsPlaying(int audioId); // still sounding or paused

    static void Stop(int audioId);
    static void StopAll();
    static void PauseAll();
    static void ResumeAll();

    // Drops a cached file; its instances stop first.
    static void Uncache(const std::string& file);
    static void UncacheAll();

    static void SetFinishCallback(int audioId, FinishCallback callback);

    // Instances that may sound at once; plays beyond it get kInvalidAudioId. False for n < 1.
    static bool SetMaxInstances(int n);
    static int GetMaxInstances();

    // Counts since the device opened: plays started, sounds ended by themselves, instances alive.
    static int GetPlayCount();
    static int GetFinishCount();
    static int GetInstanceCount();
    // The device is open (a real one or the dummy).
    static bool IsAvailable();

    // Stops everything, frees the cache and closes the device; the next call opens it again.
    static void End();
};

} // namespace plat
