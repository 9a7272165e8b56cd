#include "state/CXSavePoll.h"

#include "platform/Clock.h"
#include "platform/FrameQueue.h"
#include "platform/Log.h"
#include "platform/SaveWriter.h"

#include <utility>

void CXSavePoll::AfterSaves(Done done) {
    AfterGroup(plat::files::SaveWriter::Get().Mark(), std::move(done));
}

void CXSavePoll::AfterGroup(uint64_t id, Done done) {
    Cancel();
    m_iID = id;
    m_bWaited = false;
    m_fnDone = std::move(done);
    m_iHook = plat::FrameQueue::Get().AddHook([this] { Poll(); });
}

void CXSavePoll::Cancel() {
    if (m_iHook >= 0) plat::FrameQueue::Get().RemoveHook(m_iHook);
    m_iHook = -1;
    m_fnDone = nullptr;
}

void CXSavePoll::Poll() {
    using State = plat::files::SaveWriter::GroupState;
    plat::files::SaveWriter& writer = plat::files::SaveWriter::Get();
    // A replay resumes on the frame after the ask, however slow the disk: the frame waits for it.
    const bool wait = plat::clock::IsReplay() && !m_bWaited;
    const State state = wait ? writer.WaitForGroup(m_iID, c_iReplayWaitMs) : writer.GetGroupState(m_iID);
    if (state == State::Waiting) {
        if (wait) plat::LogWarning("CXSavePoll: the saves are not on disk after %d ms; frames go on", c_iReplayWaitMs);
        m_bWaited = true;
        return;
    }
    // The step may ask for the next one, which takes this one's place.
    Done done = std::move(m_fnDone);
    Cancel();
    if (done) done(state != State::Failed);
}
