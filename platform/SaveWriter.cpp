// Saves leave the GL thread as a copy of their bytes; the disk's waits happen here.
#include "platform/SaveWriter.h"

#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/SaveMarks.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <pthread.h>
#include <sys/stat.h>
#include <utility>

namespace plat::files {

namespace {
// The number of the last save or group asked before the kill seam's line; none: not armed.
constexpr uint64_t kNotArmed = ~uint64_t(0);
std::atomic<uint64_t> g_killAfter{kNotArmed};
} // namespace

void ArmKillSeam() {
    g_killAfter.store(SaveWriter::Get().m_asked.load());
}

namespace {
const bool g_killSeam = [] {
    if (const char* text = std::getenv("GAME_SAVE_KILL_AFTER_LINE"); text && *text) WatchForLine(text, &ArmKillSeam);
    return true;
}();
} // namespace

void SaveWriter::KillIfArmed(const Job& job) const {
    const uint64_t after = g_killAfter.load();
    if (after != kNotArmed && job.asked > after) std::raise(SIGKILL);
}

SaveWriter& SaveWriter::Get() {
    // Never destroyed: a save asked by a static's destructor during exit still finds it.
    static SaveWriter* writer = [] {
        auto* w = new SaveWriter;
        std::atexit([] { Get().Finish(); });
        // A fork never copies the lock while the writer thread holds it.
        // Nor the notes' lock while the writer tells a keeper.
        ::pthread_atfork(
            [] {
                Get().m_notesMutex.lock();
                Get().m_mutex.lock();
            },
            [] {
                Get().m_mutex.unlock();
                Get().m_notesMutex.unlock();
            },
            [] { Get().StartOverInChild(); });
        return w;
    }();
    return *writer;
}

void SaveWriter::StartOverInChild() {
    // The condition variables still count the parent's waiters (its writer thread among them), and a
    // signal in the child would wait for them for ever; the thread handle names a thread the child
    // does not have. Neither is destroyed: that too would wait for the waiters. What was waiting or
    // being written is the parent's to write.
    ::new (&m_wake) std::condition_variable;
    ::new (&m_done) std::condition_variable;
    ::new (&m_thread) std::thread;
    m_jobs.clear();
    m_toPrepare.clear();
    m_prepared.clear();
    m_current = Job{};
    m_copyStarted.clear();
    // The parent's groups are not this process's to write: their pollers are not left waiting.
    for (auto& group : m_groups)
        if (group.second == GroupState::Waiting) group.second = GroupState::Failed;
    m_busy = false;
    m_preparing = false;
    m_failed = false;
    m_held = false;
    m_retrying = false;
    m_mutex.unlock();
    m_notesMutex.unlock();
}

void SaveWriter::HoldForTest(bool held) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = held;
    }
    m_wake.notify_all();
}

void SaveWriter::Finish() {
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_held = false;
        m_wake.notify_all();
        // What the game asked to save reaches the disk before the process ends, and a group that
        // failed is tried once more behind it: the disk may have room again.
        m_done.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
        // Not when the run already had its last try: what landed was told from that one.
        if (m_heldGroup.group != 0 && !m_retrying && !m_lastTried) {
            QueueHeldCopy(true, lock);
            lock.lock();
            m_done.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
        }
        m_finished = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

namespace {

constexpr size_t kLargeImage = 256 * 1024;

// Copies size bytes into bytes. A kept buffer of the same size mostly holds the record's last image
// already: only the blocks that differ are written, which costs reads, not stores into every page.
void CopyImage(std::vector<unsigned char>& bytes, const void* data, size_t size) {
    const unsigned char* from = static_cast<const unsigned char*>(data);
    constexpr size_t kBlock = 4096;
    if (size < kLargeImage || bytes.size() != size) {
        bytes.assign(from, from + size);
        return;
    }
    unsigned char* to = bytes.data();
    for (size_t at = 0; at < size; at += kBlock) {
        const size_t n = std::min(kBlock, size - at);
        if (std::memcmp(to + at, from + at, n) != 0) std::memcpy(to + at, from + at, n);
    }
}

// Copies into bytes, an image of the tracked record taken since its last whole write, the blocks marked
// since it was tracked: no other block can have changed.
void CopyMarked(std::vector<unsigned char>& bytes, const void* data, size_t size, const std::vector<size_t>& blocks) {
    CopyMarkedBlocks(bytes.data(), data, size, blocks);
}

} // namespace

void SaveWriter::Save(const std::string& path, const void* data, size_t size, bool keepOriginal) {
    // The copy is made outside the lock, into a buffer the writer has given back when one fits.
    std::vector<unsigned char> bytes;
    // A tracked record's marks are read before the copy: a mark made after it only adds a block.
    uint64_t wholeWrite = 0, bytesWholeWrite = 0;
    std::vector<size_t> marked;
    const bool tracked = size >= kLargeImage && GetWriteMarks(data, size, wholeWrite, marked);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto prepared = m_prepared.find(path);
        if (prepared != m_prepared.end()) {
            if (prepared->second.size() == size) bytes.swap(prepared->second);
            m_prepared.erase(prepared);
        }
        if (bytes.empty() && m_spare.capacity() >= size && m_spare.capacity() <= size * 2) {
            bytes.swap(m_spare);
            if (m_sparePath == path) bytesWholeWrite = m_spareWholeWrite;
            m_sparePath.clear();
            m_spareWholeWrite = 0;
        }
    }
    if (tracked && bytesWholeWrite == wholeWrite && bytes.size() == size)
        CopyMarked(bytes, data, size, marked);
    else
        CopyImage(bytes, data, size);
    if (!tracked) wholeWrite = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (SaveAsHeldGroup(path, bytes, lock)) return;
    if (m_finished) {
        // The thread has ended with the process: write here, in order with what came before.
        Job job{path, std::move(bytes), keepOriginal || m_keep.erase(path) > 0, 0, {}, nullptr};
        job.asked = ++m_asked;
        lock.unlock();
        if (!Write(job)) {
            lock.lock();
            ++m_failures;
        }
        return;
    }
    // A waiting save of path takes the new bytes in its place, unless a group queued after it would
    // then land after them and undo them.
    auto waiting = m_jobs.end();
    for (auto it = m_jobs.rbegin(); it != m_jobs.rend() && it->group == 0; ++it)
        if (it->path == path) {
            waiting = std::prev(it.base());
            break;
        }
    if (waiting != m_jobs.end()) {
        waiting->bytes.swap(bytes);
        waiting->asked = ++m_asked;
        std::swap(waiting->wholeWrite, wholeWrite);
        waiting->keepOriginal = waiting->keepOriginal || keepOriginal;
        if (bytes.capacity() > m_spare.capacity()) {
            m_spare.swap(bytes);
            m_sparePath = path;
            m_spareWholeWrite = wholeWrite; // the image it held until now
        }
    } else {
        Job job{path, std::move(bytes), keepOriginal, 0, {}, nullptr};
        job.wholeWrite = wholeWrite;
        job.asked = ++m_asked;
        m_jobs.push_back(std::move(job));
    }
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    lock.unlock();
    m_wake.notify_one();
}

void SaveWriter::PrepareImage(const std::string& path, size_t size) {
    PrepareImage(path, size, 0, 0);
}

void SaveWriter::PrepareImage(const std::string& path, size_t size, uint64_t wholeWrite, size_t journalAt) {
    if (size < kLargeImage) return; // a small copy costs little wherever its pages come from
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_finished) return;
    m_toPrepare.push_back({path, size, wholeWrite, journalAt});
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    lock.unlock();
    m_wake.notify_one();
}

void SaveWriter::PrepareNext(std::unique_lock<std::mutex>& lock) {
    const Prepare asked = m_toPrepare.front();
    const std::string& path = asked.path;
    const size_t size = asked.size;
    m_toPrepare.pop_front();
    const bool journal = asked.wholeWrite != 0 && asked.journalAt != 0 && m_journalSpare.empty();
    m_preparing = true;
    lock.unlock();
    // Read here, the pages are faulted in on this thread rather than in the caller's frame.
    std::vector<unsigned char> bytes;
    if (FILE* f = FileSize(path) == static_cast<long long>(size) ? std::fopen(path.c_str(), "rb") : nullptr) {
        bytes.resize(size);
        if (std::fread(bytes.data(), 1, size, f) != size) bytes.clear();
        std::fclose(f);
    }
    std::vector<unsigned char> spare;
    if (journal && !bytes.empty()) {
        // With room for the smaller records a group takes along, so that the first one grows it in place.
        spare.reserve(asked.journalAt + size + size / 4);
        spare.resize(asked.journalAt + size);
        std::memcpy(spare.data() + asked.journalAt, bytes.data(), size);
    }
    lock.lock();
    if (!bytes.empty()) m_prepared[path].swap(bytes);
    // A group may have left its own buffer meanwhile: that one is kept.
    if (!spare.empty() && m_journalSpare.empty()) {
        m_journalSpare.swap(spare);
        m_journalSpareImages = {GroupRecord{path, asked.journalAt, size, false, asked.wholeWrite}};
    }
    m_preparing = false;
    m_done.notify_all();
}

uint64_t SaveWriter::SaveGroup(const std::string& journalPath, std::vector<unsigned char>&& journal,
                               std::vector<GroupRecord> records, Seal seal, std::vector<std::string> notes) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint64_t id = ++m_lastGroup;
    m_lastSaveGroup = id;
    Job job{journalPath, std::move(journal), false, id, std::move(records), seal};
    job.notes = std::move(notes);
    QueueGroup(std::move(job), lock);
    return id;
}

void SaveWriter::SetGroupNotes(GroupNotes* keeper) {
    std::lock_guard<std::mutex> lock(m_notesMutex);
    m_notes = keeper;
}

void SaveWriter::DropGroupNotes(GroupNotes* keeper) {
    std::lock_guard<std::mutex> lock(m_notesMutex);
    if (m_notes == keeper) m_notes = nullptr;
}

std::vector<std::string> SaveWriter::GetGroupNotes() {
    std::lock_guard<std::mutex> lock(m_notesMutex);
    return m_notes ? m_notes->PendingNotes() : std::vector<std::string>{};
}

bool SaveWriter::TellNotesLanded(const std::vector<std::string>& notes) {
    std::lock_guard<std::mutex> lock(m_notesMutex);
    return m_notes && m_notes->NotesLanded(notes);
}

uint64_t SaveWriter::GetLastGroup() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastSaveGroup;
}

namespace {
// Frames before the first retry of a failed group, and the longest wait between two.
constexpr unsigned kFirstRetry = 120, kLastRetry = 3840;
// Failed groups a held one answers for at most; the oldest are forgotten first.
constexpr size_t kMaxCovers = 64;

// The folder of path is still there: a group whose folder went has nowhere to land.
bool FolderOfExists(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    struct stat st{};
    return ::stat(slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(slash, 1)).c_str(), &st) == 0 &&
           S_ISDIR(st.st_mode);
}

bool HasAllRecords(const std::vector<SaveWriter::GroupRecord>& of, const std::vector<SaveWriter::GroupRecord>& in) {
    return std::all_of(of.begin(), of.end(), [&](const SaveWriter::GroupRecord& r) {
        return std::any_of(in.begin(), in.end(), [&](const SaveWriter::GroupRecord& o) { return o.path == r.path; });
    });
}
} // namespace

void SaveWriter::RetryNow() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return Idle(); });
    m_lastTried = true;
    if (m_heldGroup.group == 0 || m_retrying || m_finished) return;
    m_retryFrames = 0;
    QueueHeldCopy(true, lock);
}

void SaveWriter::RetryHeldNow() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_heldGroup.group == 0 || m_finished || m_lastTried) return;
    // A test's held writer ends nothing: the frames' schedule tries it once the writer goes on.
    if (m_held && !Idle()) return;
    m_done.wait(lock, [this] { return Idle(); });
    if (m_heldGroup.group == 0 || m_retrying || m_finished) return;
    m_retryFrames = 0;
    Log("OnSaveGroup: a group not on disk yet is written again");
    QueueHeldCopy(true, lock);
}

void SaveWriter::OnFrame() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_heldGroup.group == 0 || m_retrying || m_finished) return;
    if (m_retryEvery == 0) m_retryEvery = kFirstRetry;
    if (m_retryFrames < m_retryEvery) ++m_retryFrames;
    // Only behind nothing: a save or group waiting now is newer and must land after it.
    if (m_retryFrames < m_retryEvery || m_held || !Idle()) return;
    m_retryFrames = 0;
    Log("OnSaveGroup: a group not on disk yet is written again");
    QueueHeldCopy(true, lock);
}

void SaveWriter::QueueGroup(Job&& job, std::unique_lock<std::mutex>& lock) {
    SetGroupState(job.group, GroupState::Waiting);
    job.asked = ++m_asked;
    if (m_finished) {
        // The thread has ended with the process: write here, in order with what came before.
        if (job.mark) {
            SetGroupState(job.group, EndMark());
            lock.unlock();
            return;
        }
        lock.unlock();
        const GroupState state = WriteGroup(job);
        lock.lock();
        GroupEnded(job, state);
        lock.unlock();
        return;
    }
    m_jobs.push_back(std::move(job));
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    lock.unlock();
    m_wake.notify_one();
}

void SaveWriter::SetGroupState(uint64_t id, GroupState state) {
    auto known = std::find_if(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g.first == id; });
    if (known != m_groups.end()) {
        known->second = state;
    } else {
        m_groups.emplace_back(id, state);
    }
    // Finished groups are remembered a while; one still waiting, or whose change a held group carries,
    // is never forgotten.
    const auto covered = [&](uint64_t id) {
        return std::find(m_heldCovers.begin(), m_heldCovers.end(), id) != m_heldCovers.end() ||
               std::find(m_heldBeforeCovers.begin(), m_heldBeforeCovers.end(), id) != m_heldBeforeCovers.end();
    };
    while (m_groups.size() > 256 && m_groups.front().second != GroupState::Waiting && !covered(m_groups.front().first))
        m_groups.pop_front();
}

void SaveWriter::GroupEnded(Job& job, GroupState state) {
    SetGroupState(job.group, state);
    if (job.retry) m_retrying = false;
    if (state == GroupState::Failed && job.origin != 0) {
        auto started = m_copyStarted.find(job.origin);
        if (started != m_copyStarted.end() && started->second == job.group) m_copyStarted.erase(started);
    }
    if (state == GroupState::Failed && job.dropped) return;
    // A journal that stays (a record, the notes or its removal failed) is the one whole copy of the change on
    // disk, and the next journal replaces it: the group is held as a failed one, until its files are written.
    if (state == GroupState::Failed || state == GroupState::Durable) {
        if (job.retry) {
            // Still no room: the next attempt waits longer. The change was reported failed already.
            m_retryEvery = std::min(std::max(m_retryEvery, kFirstRetry) * 2, kLastRetry);
        } else if (state == GroupState::Failed) {
            m_failed = true;
            ++m_failures;
        }
        // The held group's change goes on with this one when this one has all its records.
        std::vector<uint64_t> covers, coveredBefore = m_heldCovers;
        if (m_heldGroup.group != 0 && HasAllRecords(m_heldGroup.records, job.records)) covers.swap(m_heldCovers);
        // This journal on disk holds their change too.
        if (state == GroupState::Durable)
            for (uint64_t id : covers)
                if (GetKnownState(id) == GroupState::Failed) SetGroupState(id, GroupState::Durable);
        for (uint64_t id : {job.origin, job.group})
            if (id != 0 && std::find(covers.begin(), covers.end(), id) == covers.end()) covers.push_back(id);
        if (covers.size() > kMaxCovers) covers.erase(covers.begin(), covers.end() - kMaxCovers);
        m_heldCovers.swap(covers);
        const uint64_t origin = job.origin != 0 ? job.origin : job.group;
        if (m_heldGroup.group != 0 && m_heldGroup.origin != origin) {
            // Kept as it was: should this change be given up (DropGroup), the one before is held again.
            m_heldBefore = std::move(m_heldGroup);
            m_heldBeforeCovers = std::move(coveredBefore);
        }
        m_heldGroup = Job{job.path, job.bytes, false, job.group, job.records, job.seal, 0};
        m_heldGroup.notes = job.notes;
        m_heldGroup.bytes.resize(m_heldGroup.bytes.size() - job.sealed);
        m_heldGroup.origin = origin;
        return;
    }
    if (m_heldGroup.group == 0) return;
    if (!HasAllRecords(m_heldGroup.records, job.records)) {
        // Its records that this group wrote are newer here: a retry must not put them back.
        for (Job* held : {&m_heldGroup, &m_heldBefore})
            for (const GroupRecord& r : held->records)
                for (const GroupRecord& o : job.records)
                    if (o.path == r.path && o.size == r.size)
                        std::copy_n(job.bytes.begin() + o.offset, r.size, held->bytes.begin() + r.offset);
        return;
    }
    // Durable: held no longer, and the failed groups it carried are on disk now.
    for (uint64_t id : m_heldCovers)
        if (GetKnownState(id) == GroupState::Failed) SetGroupState(id, GroupState::Durable);
    if (job.retry) Log("OnSaveGroup: the group not on disk is written now");
    ForgetHeld();
    m_retryFrames = 0;
    m_retryEvery = kFirstRetry;
}

void SaveWriter::ForgetHeld() {
    m_heldGroup = Job{};
    m_heldCovers.clear();
    m_heldBefore = Job{};
    m_heldBeforeCovers.clear();
}

bool SaveWriter::TakeIntoHeld(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (m_heldGroup.group == 0) return false;
    auto record = std::find_if(m_heldGroup.records.begin(), m_heldGroup.records.end(),
                               [&](const GroupRecord& r) { return r.path == path; });
    if (record == m_heldGroup.records.end() || record->size != bytes.size()) return false;
    std::copy(bytes.begin(), bytes.end(), m_heldGroup.bytes.begin() + record->offset);
    Log("OnSave: %s goes with the records of a group not on disk yet", path.c_str());
    return true;
}

bool SaveWriter::SaveAsHeldGroup(const std::string& path, const std::vector<unsigned char>& bytes,
                                 std::unique_lock<std::mutex>& lock) {
    if (!TakeIntoHeld(path, bytes)) return false;
    QueueHeldCopy(false, lock);
    return true;
}

void SaveWriter::TakeAsHeldCopy(Job& job) {
    if (job.group != 0 || !TakeIntoHeld(job.path, job.bytes)) return;
    Job copy = HeldCopy(false);
    for (GroupRecord& r : copy.records)
        if (r.path == job.path) r.keepOriginal = r.keepOriginal || job.keepOriginal;
    copy.asked = job.asked;
    SetGroupState(copy.group, GroupState::Waiting);
    job = std::move(copy);
}

SaveWriter::Job SaveWriter::HeldCopy(bool retry) {
    Job copy{m_heldGroup.path, m_heldGroup.bytes, false, ++m_lastGroup, m_heldGroup.records, m_heldGroup.seal, 0};
    copy.origin = m_heldGroup.origin;
    copy.notes = m_heldGroup.notes;
    copy.retry = retry;
    return copy;
}

void SaveWriter::QueueHeldCopy(bool retry, std::unique_lock<std::mutex>& lock) {
    if (retry && !FolderOfExists(m_heldGroup.path)) {
        LogWarning("OnSaveGroup: the folder of %s is gone; the group not on disk is given up", m_heldGroup.path.c_str());
        ForgetHeld();
        lock.unlock();
        return;
    }
    if (retry) m_retrying = true;
    QueueGroup(HeldCopy(retry), lock);
}

uint64_t SaveWriter::DropGroup(uint64_t id) {
    if (id == 0) return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_heldGroup.group != 0 && m_heldGroup.origin == id) {
        // What was held before it took over has not landed either, and memory still holds it.
        m_heldGroup = std::exchange(m_heldBefore, Job{});
        m_heldCovers = std::exchange(m_heldBeforeCovers, {});
    }
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        if (it->group != 0 && !it->mark && it->origin == id) {
            SetGroupState(it->group, GroupState::Failed);
            if (it->retry) m_retrying = false;
            it = m_jobs.erase(it);
        } else {
            ++it;
        }
    }
    // A copy past its journal's start may land: its number is the answer.
    auto started = m_copyStarted.find(id);
    const uint64_t copy = started == m_copyStarted.end() ? 0 : started->second;
    if (copy != 0) m_copyStarted.erase(started);
    if (m_busy && m_current.origin == id && m_current.group != copy) m_current.dropped = true;
    return copy;
}

SaveWriter::GroupState SaveWriter::GetGroupState(uint64_t id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return GetKnownState(id);
}

SaveWriter::GroupState SaveWriter::GetKnownState(uint64_t id) const {
    auto known = std::find_if(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g.first == id; });
    if (known != m_groups.end()) return known->second;
    return id == 0 || id > m_lastGroup ? GroupState::Failed : GroupState::Written;
}

SaveWriter::GroupState SaveWriter::WaitForGroup(uint64_t id, long ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    GroupState now = GroupState::Waiting;
    m_done.wait_for(lock, std::chrono::milliseconds(ms), [&] { return (now = GetKnownState(id)) != GroupState::Waiting; });
    return now;
}

uint64_t SaveWriter::Mark() {
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint64_t id = ++m_lastGroup;
    Job job;
    job.group = id;
    job.mark = true;
    QueueGroup(std::move(job), lock);
    return id;
}

SaveWriter::GroupState SaveWriter::EndMark() {
    const bool failed = m_failures != m_failuresAtMark;
    m_failuresAtMark = m_failures;
    return failed ? GroupState::Failed : GroupState::Written;
}

std::vector<unsigned char> SaveWriter::TakeJournalBuffer(bool tracked, std::vector<GroupRecord>* images) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<unsigned char> buffer;
    if (!tracked) {
        buffer.swap(m_journalSmallSpare);
        return buffer;
    }
    buffer.swap(m_journalSpare);
    if (images) images->swap(m_journalSpareImages);
    m_journalSpareImages.clear();
    return buffer;
}

bool SaveWriter::Idle() const {
    return m_jobs.empty() && !m_busy && m_toPrepare.empty() && !m_preparing;
}

bool SaveWriter::Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return Idle(); });
    bool ok = !m_failed;
    m_failed = false;
    return ok;
}

void SaveWriter::WaitIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return Idle(); });
}

bool SaveWriter::Latest(const std::string& path, std::vector<unsigned char>& bytes) const {
    // The last job that writes path, a plain save or a record of a group.
    auto image = [&](const Job& job) {
        if (job.group == 0) {
            if (job.path != path) return false;
            bytes = job.bytes;
            return true;
        }
        for (const GroupRecord& r : job.records)
            if (r.path == path) {
                bytes.assign(job.bytes.begin() + r.offset, job.bytes.begin() + r.offset + r.size);
                return true;
            }
        return false;
    };
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_jobs.rbegin(); it != m_jobs.rend(); ++it)
        if (image(*it)) return true;
    if (m_busy && !m_current.dropped && image(m_current)) return true;
    // A group held after its journal failed is still to land, and memory read back from the older file
    // would go with the next save over it.
    return m_heldGroup.group != 0 && image(m_heldGroup);
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_finished || (!m_held && !m_jobs.empty()) || !m_toPrepare.empty(); });
        if (m_jobs.empty() || (m_held && !m_finished)) {
            if (m_finished) return;
            // Only with nothing to write: a prepared buffer is a help, never a wait. It writes
            // nothing, so a held writer reads it too.
            if (!m_toPrepare.empty()) PrepareNext(lock);
            continue;
        }
        m_current = std::move(m_jobs.front());
        m_jobs.pop_front();
        if (m_current.group == 0) m_current.keepOriginal = m_keep.erase(m_current.path) > 0 || m_current.keepOriginal;
        // Asked before a group of its record failed, a plain save still goes as that group.
        TakeAsHeldCopy(m_current);
        m_busy = true;
        lock.unlock();

        bool ok = true;
        GroupState state = GroupState::Written;
        if (m_current.mark) {
            // Nothing to write: every job before it has ended.
        } else if (m_current.group != 0) {
            state = WriteGroup(m_current);
            ok = state != GroupState::Failed;
        } else {
            ok = Write(m_current);
        }

        lock.lock();
        if (!ok && m_current.group == 0) {
            m_failed = true;
            ++m_failures;
        }
        // The largest buffer is kept for the next copy: a fresh one costs a page fault a page. A tracked
        // record's image is kept over a larger plain buffer: its next save copies only its marked blocks.
        if (m_current.mark) {
            SetGroupState(m_current.group, EndMark());
        } else if (m_current.group != 0) {
            GroupEnded(m_current, state);
            const bool tracked = std::any_of(m_current.records.begin(), m_current.records.end(),
                                             [](const GroupRecord& r) { return r.wholeWrite != 0; });
            std::vector<unsigned char>& spare = tracked ? m_journalSpare : m_journalSmallSpare;
            if (m_current.bytes.capacity() > spare.capacity()) {
                spare.swap(m_current.bytes);
                // A held group's copy carries images later saves wrote into it: none is known as taken.
                if (tracked) m_journalSpareImages.clear();
                if (tracked && m_current.origin == 0) m_journalSpareImages = m_current.records;
            }
        } else if (m_current.bytes.capacity() > m_spare.capacity() ||
                   (m_current.wholeWrite != 0 && m_spareWholeWrite == 0)) {
            m_spare.swap(m_current.bytes);
            m_sparePath = m_current.path;
            m_spareWholeWrite = m_current.wholeWrite;
        }
        m_current = Job{};
        m_busy = false;
        m_done.notify_all();
    }
}

SaveWriter::GroupState SaveWriter::WriteGroup(Job& job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (job.dropped) return GroupState::Failed;
    }
    if (job.seal) {
        // Latest may copy an image meanwhile: the bytes are only read until the end is appended.
        const std::vector<unsigned char> end = job.seal(job.bytes);
        std::lock_guard<std::mutex> lock(m_mutex);
        job.bytes.insert(job.bytes.end(), end.begin(), end.end());
        job.sealed = end.size();
    }
    std::string error;
    // A record that could not be read whole is kept before anything replaces it; the group changes
    // no file when that fails.
    for (GroupRecord& r : job.records) {
        bool keep = r.keepOriginal;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            keep = m_keep.count(r.path) > 0 || keep;
        }
        if (!keep || FileSize(r.path) < 0) continue;
        const std::string kept = PreserveFile(r.path, error);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (kept.empty()) {
            LogError("OnSaveGroup: %s cannot be kept (%s); nothing saved", r.path.c_str(), error.c_str());
            for (const GroupRecord& other : job.records)
                if (other.keepOriginal) m_keep.insert(other.path);
            return GroupState::Failed;
        }
        m_keep.erase(r.path);
        // Kept once: a copy of this group that tries again (its journal failing) keeps it no more.
        r.keepOriginal = false;
        Log("OnSaveGroup: the earlier %s is kept as %s", r.path.c_str(), kept.c_str());
    }
    {
        // From its journal's start on, a held group's copy may land: DropGroup then answers it.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (job.dropped) return GroupState::Failed;
        if (job.origin != 0) {
            m_copyStarted[job.origin] = job.group;
            while (m_copyStarted.size() > 256)
                m_copyStarted.erase(m_copyStarted.begin());
        }
    }
    if (!WriteFileAtomic(job.path, job.bytes.data(), job.bytes.size(), error)) {
        LogError("OnSaveGroup failed: %s; no record changed", error.c_str());
        return GroupState::Failed;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SetGroupState(job.group, GroupState::Durable);
    }
    m_done.notify_all();
    bool written = true;
    for (const GroupRecord& r : job.records) {
        if (WriteFileAtomic(r.path, job.bytes.data() + r.offset, r.size, error)) {
            KillIfArmed(job);
            continue;
        }
        LogError("OnSaveGroup: %s; the journal stays for the next start", error.c_str());
        written = false;
    }
    // What the journal names landed with it: its keeper hears so before the journal goes, and while
    // it has not, the journal stays to tell it at the next start.
    if (!job.notes.empty() && !TellNotesLanded(job.notes)) {
        LogError("OnSaveGroup: what the group names could not be told landed; the journal stays for the next start");
        written = false;
    }
    return written && RemoveFileDurable(job.path) ? GroupState::Written : GroupState::Durable;
}

bool SaveWriter::Write(Job& job) {
    std::string error;
    if (job.keepOriginal && FileSize(job.path) >= 0) {
        std::string kept = PreserveFile(job.path, error);
        if (kept.empty()) {
            LogError("OnSave failed: %s was not taken whole and could not be kept (%s); not replaced", job.path.c_str(),
                     error.c_str());
            std::lock_guard<std::mutex> lock(m_mutex);
            m_keep.insert(job.path);
            return false;
        }
        Log("OnSave: the earlier %s is kept as %s", job.path.c_str(), kept.c_str());
    }
    if (!WriteFileAtomic(job.path, job.bytes.data(), job.bytes.size(), error)) {
        LogError("OnSave failed: %s; the old file stays", error.c_str());
        return false;
    }
    KillIfArmed(job);
    return true;
}

} // namespace plat::files
