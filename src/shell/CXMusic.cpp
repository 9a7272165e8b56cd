/*
 * Plays numbered music and wave files through the platform audio engine at volumes taken from the
 * saved options. The static calls do nothing until the constructor has set ms_pSingleton. PlayWave
 * can limit how many copies of a file sound at once, with counts in m_mapPlayCount that finish
 * callbacks lower again. InitVolume rereads the options and has to run after they change, as
 * playing sounds and the stored volumes do not follow by themselves.
 */
#include "shell/CXMusic.h"

#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"

#include <cstdio>

using plat::AudioEngine;

namespace {

std::string NumberedName(const char* format, int number) {
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// The two option percentages; defaults when the save records are not there.
void OptionVolumes(long long& music, long long& effect) {
    music = 50;
    effect = 100;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIOOptions || !io->m_pXFileIOOptions->m_pClass) return;
    // The sound code reads the low 32 bits.
    music = static_cast<int32_t>(io->m_pXFileIOOptions->m_pClass->fMusicVolume);
    effect = static_cast<int32_t>(io->m_pXFileIOOptions->m_pClass->fSoundVolume);
}

} // namespace

CXMusic::CXMusic() : m_iLoopID(AudioEngine::kInvalidAudioId) {
    ms_pSingleton = this;
}

CXMusic::~CXMusic() {
    // Both releases still call the audio engine, so End comes last.
    ReleaseWave();
    ReleaseMusic();
    m_mapPlayCount.clear();
    AudioEngine::UncacheAll();
    AudioEngine::End();
}

// Turns a percentage into a gain from 0 to 1, with 10 to 39 cut to a quarter: 20 gives 0.05, 39
// gives 0.0975, 40 gives 0.4 and 150 gives 1.
float CXMusic::GetVolumeCurve(long long p) {
    float v = static_cast<float>(p) * 0.01f;
    if (v < 0.0f) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    if (p >= 10 && p < 40) v *= 0.25f;
    return v;
}

std::string CXMusic::GetWaveFileName(int waveID) {
    // File numbers start at 1 and have at least two digits: wave 0 is "wave01.ogg", wave 11 is
    // "wave12.ogg".
    return NumberedName("wave%02d", waveID + 1) + ".ogg";
}

void CXMusic::OnPlayWave(int waveID, int copyLimit, int loop, float volume) {
    if (ms_pSingleton) ms_pSingleton->PlayWave(waveID, copyLimit, loop, volume);
}

void CXMusic::OnPlayMusic(int musicID) {
    if (!ms_pSingleton) return;
    // The old track is paused and uncached first, so that two tracks do not sound together.
    ms_pSingleton->ReleaseMusic();
    ms_pSingleton->SetMusic(musicID, 1);
}

void CXMusic::InitVolume() {
    if (ms_pSingleton) ms_pSingleton->ApplyVolume();
}

void CXMusic::Preload(const std::string& fileName) {
    if (!fileName.empty() && plat::files::IsFileExist(fileName)) AudioEngine::Preload(fileName);
}

int CXMusic::PlayWave(int waveID, int copyLimit, int loop, float volume) {
    long long musicOption = 0, effectOption = 0;
    OptionVolumes(musicOption, effectOption);
    // An effect option of 0 skips playback altogether, even when the caller passes a volume.
    if (effectOption == 0) return AudioEngine::kInvalidAudioId;
    std::string file = GetWaveFileName(waveID);
    // A volume of 0 or more is used as given; a negative one selects the stored effect volume.
    float v = volume >= 0.0f ? volume : m_fVolumeFx;
    if (copyLimit < 0) {
        int id = AudioEngine::Play2d(file, loop != 0, v);
        // StopLoop and SetVolumeFxLoop act on this id, so they reach just the latest loop started
        // without a copy limit.
        if (loop) m_iLoopID = id;
        return id;
    }
    int& count = m_mapPlayCount[file];
    // The test is strict, so copyLimit 0 allows one copy and copyLimit 2 allows three, at counts
    // 0, 1 and 2.
    if (count > copyLimit) return AudioEngine::kInvalidAudioId;
    int id = AudioEngine::Play2d(file, loop != 0, v);
    if (id == AudioEngine::kInvalidAudioId) return id;
    count += 1;
    // The sound may outlive this object, so the callback looks the singleton up again and holds
    // its own copy of the name. ApplyVolume and Release can empty the map while sounds play; the
    // find and the check above 0 keep a late finish from adding an entry or going negative.
    AudioEngine::SetFinishCallback(id, [file](int, const std::string&) {
        if (!ms_pSingleton) return;
        auto it = ms_pSingleton->m_mapPlayCount.find(file);
        if (it != ms_pSingleton->m_mapPlayCount.end() && it->second > 0) --it->second;
    });
    return id;
}

void CXMusic::SetMusic(int musicID, int loop) {
    LoadMusic(NumberedName("music%02d", musicID + 1));
    if (!m_strMusic.empty()) m_iMusicID = AudioEngine::Play2d(m_strMusic, loop != 0, m_fVolumeMusic);
}

void CXMusic::LoadMusic(const std::string& name) {
    if (name.empty()) return;
    Preload(name + ".ogg");
    // The name is kept even if Preload found no such file.
    m_strMusic = name + ".ogg";
}

void CXMusic::PlayMusic(int loop) {
    if (!m_strMusic.empty()) m_iMusicID = AudioEngine::Play2d(m_strMusic, loop != 0, m_fVolumeMusic);
}

// Pauses every sound, effects included. m_strMusic stays set, so PlayMusic can start the same
// track again.
void CXMusic::ReleaseMusic() {
    AudioEngine::PauseAll();
    StopLoop();
    if (!m_strMusic.empty()) AudioEngine::Uncache(m_strMusic);
}

void CXMusic::LoadFx(const std::string& name) {
    if (!name.empty()) Preload(name + ".ogg");
}

void CXMusic::ReleaseFx(const std::string& name) {
    if (!name.empty()) AudioEngine::Uncache(name + ".ogg");
}

void CXMusic::InitialWave() {
    for (int i = 0; i < c_iWaveFileCount; ++i)
        LoadFx(NumberedName("wave%02d", GetWaveFileID(i) + 1));
}

// Has to build the same names as InitialWave, or preloaded files would stay cached.
void CXMusic::ReleaseWave() {
    for (int i = 0; i < c_iWaveFileCount; ++i)
        ReleaseFx(NumberedName("wave%02d", GetWaveFileID(i) + 1));
}

void CXMusic::PauseAll() {
    AudioEngine::PauseAll();
}
void CXMusic::ResumeAll() {
    AudioEngine::ResumeAll();
}
void CXMusic::StopAll() {
    AudioEngine::StopAll();
}

void CXMusic::StopLoop() {
    if (m_iLoopID == AudioEngine::kInvalidAudioId || !AudioEngine::IsLoop(m_iLoopID)) return;
    // Looping is switched off before the stop, and the id is then forgotten so that later volume
    // calls skip it.
    AudioEngine::SetLoop(m_iLoopID, false);
    AudioEngine::Stop(m_iLoopID);
    m_iLoopID = AudioEngine::kInvalidAudioId;
}

void CXMusic::SetVolumeMusic(float v) {
    AudioEngine::SetVolume(m_iMusicID, v);
    // Stored as well, so that the next track starts at this volume.
    m_fVolumeMusic = v;
}

void CXMusic::SetVolumeFxLoop(float v) {
    if (m_iLoopID != AudioEngine::kInvalidAudioId) AudioEngine::SetVolume(m_iLoopID, v);
}

// Frees the cached files and the counts but, unlike the destructor, leaves the audio engine
// running.
void CXMusic::Release() {
    ReleaseWave();
    ReleaseMusic();
    m_mapPlayCount.clear();
}

void CXMusic::ApplyVolume() {
    long long musicOption = 0, effectOption = 0;
    OptionVolumes(musicOption, effectOption);
    float m = GetVolumeCurve(musicOption);
    float e = GetVolumeCurve(effectOption);
    AudioEngine::SetVolume(m_iMusicID, m);
    m_fVolumeMusic = m;
    m_fVolumeFx = e;
    if (m_iLoopID != AudioEngine::kInvalidAudioId) AudioEngine::SetVolume(m_iLoopID, m);
    // Copies still sounding are no longer counted after this, so the limits start again from zero.
    m_mapPlayCount.clear();
    plat::LogDebug("CXMusic::InitVolume %.3f %.3f", m, e);
}
