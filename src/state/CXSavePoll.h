// A step that may only follow saves on disk, run from a frame once they are, never by waiting.
#pragma once

#include <cstdint>
#include <functional>

class CXSavePoll {
public:
    // ok: the saves reached the disk; false when one of them failed.
    using Done = std::function<void(bool ok)>;

    CXSavePoll() = default;
    ~CXSavePoll() { Cancel(); }
    CXSavePoll(const CXSavePoll&) = delete;
    CXSavePoll& operator=(const CXSavePoll&) = delete;

    // GL thread. done runs in a frame's pump once every save asked so far is on disk (false when one
    // asked since the writer's previous mark failed). Replaces a step still waiting. In a replay
    // (plat::clock::IsReplay) the next pump waits for the disk, up to c_iReplayWaitMs.
    void AfterSaves(Done done);
    // GL thread. done runs once the save writer's group id is durable (false when it failed).
    void AfterGroup(uint64_t id, Done done);
    // A step is waiting.
    bool Busy() const { return m_iHook >= 0; }
    // Drops the waiting step; it never runs.
    void Cancel();

private:
    static constexpr int c_iReplayWaitMs = 60000;
    void Poll();
    uint64_t m_iID = 0;
    bool m_bWaited = false; // a replay's wait ran out: polled from then on
    int m_iHook = -1;
    Done m_fnDone;
};
