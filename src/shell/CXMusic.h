// Background music and sound effects by number: music n is "music%02d" (n + 1), effect n is "wave%02d".
#pragma once

#include "shell/CXSingleton.h"

#include <map>
#include <string>

class CXMusic : public CXSingleton<CXMusic> {
public:
    CXMusic();
    ~CXMusic() override;

    // Static entry points: nothing while the singleton does not exist.
    static void OnPlayWave(int waveID, int copyLimit, int loop, float volume);
    static void OnPlayMusic(int musicID);
    static void InitVolume();
    // Usable before the singleton exists.
    static void Preload(const std::string& fileName);
    // Effect ids without a file.
    static int IsRemoveWaveID(int waveID) { return waveID >= 85 && waveID <= 99 ? 1 : 0; }
    // The option volume curve: percent to 0..1, a quarter between 10 and 40.
    static float GetVolumeCurve(long long percent);
    static std::string GetWaveFileName(int waveID);

    // The audio id, or the player's invalid id when nothing played.
    int PlayWave(int waveID, int copyLimit, int loop, float volume);
    void SetMusic(int musicID, int loop);
    void LoadMusic(const std::string& name);
    void PlayMusic(int loop);
    void ReleaseMusic();
    void LoadFx(const std::string& name);
    void ReleaseFx(const std::string& name);
    void InitialWave();
    void ReleaseWave();
    void PauseAll();
    void ResumeAll();
    void StopAll();
    void StopLoop();
    void SetVolumeMusic(float v);
    void SetVolumeFx(float v) { m_fVolumeFx = v; }
    void SetVolumeFxLoop(float v);
    void Release();
    void ApplyVolume();

    std::string m_strMusic;
    int m_iMusicID = 0;
    int m_iLoopID;
    float m_fVolumeMusic = 1.0f;
    float m_fVolumeFx = 1.0f;
    std::map<std::string, int> m_mapPlayCount;

    // The effect files in rising order: wave01-wave85 and wave101-wave104.
    static constexpr int c_iWaveFileCount = 89;
    static int GetWaveFileID(int index) { return index < 85 ? index : index + 15; }
};
