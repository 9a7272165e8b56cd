#include "state/CXSavePoll.h"

#include "platform/FrameQueue.h"
#include "platform/SaveWriter.h"

#include <utility>

void CXSavePoll::AfterSaves(Done done) {
    AfterGroup(plat::files::SaveWriter::Get().Mark(), std::move(done));
}

void CXSavePoll::AfterGroup(uint64_t id, Done done) {
    Cancel();
    m_iID = id;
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
    const State state = plat::files::SaveWriter::Get().GetGroupState(m_iID);
    if (state == State::Waiting) return;
    // The step may ask for the next one, which takes this one's place.
    Done done = std::move(m_fnDone);
    Cancel();
    if (done) done(state != State::Failed);
}
