// The one writer thread of save files: the caller hands over a copy of the bytes and goes on.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace plat::files {

class SaveWriter {
public:
    // The writer of the process; its thread starts with the first save. When the process exits it
    // first writes what is still waiting; a save asked after that is written on the calling thread.
    static SaveWriter& Get();

    // Any thread. Copies size bytes and queues their crash-safe replacement of path (WriteFileAtomic),
    // after keeping the current file first when keepOriginal is set (PreserveFile; when that fails
    // the file is not replaced and the next save of path keeps it first). Writes happen in the order
    // asked; a save of a path whose earlier save is still waiting replaces that one in its place.
    // Failures are logged; the old file stays.
    void Save(const std::string& path, const void* data, size_t size, bool keepOriginal);

    // One record of a group: its file and where its image lies in the journal's bytes.
    struct GroupRecord {
        std::string path;
        size_t offset = 0, size = 0;
        bool keepOriginal = false;
        // A tracked record's whole-write number when its image was taken (SaveMarks), 0 for another: the
        // journal buffer it leaves lets the next group copy only the record's marked blocks.
        uint64_t wholeWrite = 0;
    };
    // What became of a group, by the number SaveGroup gave it.
    enum class GroupState {
        Waiting, // not on disk yet
        Durable, // the journal is on disk: the records are all new, now or after the next start's replay
        Written, // durable, every record written and the journal removed
        Failed,  // the journal could not be written: no file changed (Durable once a later group, a
                 // retry of it or one that took its records along, has written its change)
    };

    // Any thread, without waiting. A record of size bytes was just read whole from path (or saved
    // there first): the writer reads the file again, when it has nothing to write, into a buffer
    // that the next save of path takes, so that save copies only the blocks that changed, into pages
    // already faulted in. Only for large records; a file of another size by then leaves nothing.
    void PrepareImage(const std::string& path, size_t size);
    // PrepareImage, and the next group will hold the record at journalAt of its journal: while no
    // journal buffer is kept yet, the writer makes one with the file's bytes there, so that the first
    // group too copies only the record's marked blocks (SaveMarks), into pages faulted in here. The file
    // must hold an image of the tracked record taken since its whole write wholeWrite.
    void PrepareImage(const std::string& path, size_t size, uint64_t wholeWrite, size_t journalAt);

    // Any thread. Takes the journal's bytes (in which every record's image lies) and queues the group
    // behind every save asked before it: the originals asked for are kept first, then the journal is
    // written, then each record from its image, then the journal is removed. Answers the group's
    // number (never 0), whose state GetGroupState tells. seal, when given, answers on the writer the
    // bytes that end the journal (a checksum over it, say), appended before it is written.
    // notes are the ones GetGroupNotes gave for this journal, which names them too: once the journal
    // is durable, after its records, the keeper is told they landed, and only then does the journal go.
    using Seal = std::vector<unsigned char> (*)(const std::vector<unsigned char>& journal);
    uint64_t SaveGroup(const std::string& journalPath, std::vector<unsigned char>&& journal,
                       std::vector<GroupRecord> records, Seal seal = nullptr, std::vector<std::string> notes = {});

    // Whoever must learn that a change landed names it in the notes of every group: the desktop store,
    // which lets a purchase go once the records that grant it are durable, and only then. A journal
    // that names a purchase is the one place its grant and its release land together, whenever a run
    // is cut.
    class GroupNotes {
    public:
        // Any thread. What a group queued now names: every change of its keeper not known landed.
        virtual std::vector<std::string> PendingNotes() = 0;
        // The writer's thread once a journal naming them is durable and its records written, or the
        // replay of one at start. False when the keeper could not take them: the journal then stays,
        // for the next start to tell again.
        virtual bool NotesLanded(const std::vector<std::string>& notes) = 0;

    protected:
        ~GroupNotes() = default;
    };
    // Any thread. The keeper whose notes the groups carry, or none; waits for a call into the one
    // before it to end, so that one may go once this returns.
    void SetGroupNotes(GroupNotes* keeper);
    // Any thread. Forgets keeper if it is the one set.
    void DropGroupNotes(GroupNotes* keeper);
    // Any thread. The keeper's pending notes; none without a keeper.
    std::vector<std::string> GetGroupNotes();
    // Any thread. Tells the keeper that a journal naming notes landed; false without one or when it
    // could not take them.
    bool TellNotesLanded(const std::vector<std::string>& notes);
    // Any thread, without waiting. The state of group id; Written for a number too old to be kept.
    GroupState GetGroupState(uint64_t id) const;
    // Any thread. The number of the last group SaveGroup queued; 0 before the first.
    uint64_t GetLastGroup() const;
    // GL thread, once a frame. A group whose journal failed, or whose journal stays with a record not
    // written, is written again whenever the writer has nothing else to write, on a schedule counted in
    // these calls that backs off while it keeps failing, so that it lands once space is freed or the
    // folder is writable again. These attempts are no failures of the saves that marks and Wait report.
    // Exit tries it once more.
    void OnFrame();
    // Any thread. Once the writer has ended what waits, a failed group is written again at once: the
    // end of a run, before telling what landed; exit then tries no more, so that nothing lands after.
    void RetryNow();
    // Any thread. Once the writer has ended what waits, a failed group is written again at once, as the
    // frames' schedule would later: for a process that may be ended before its next frame (one sent to
    // the background). Later attempts keep their schedule.
    void RetryHeldNow();
    // Any thread but the writer's. Returns the state of group id (or of a Mark) once it is no longer
    // Waiting, or Waiting after ms. For a step that must resume on a frame the frame count decides.
    GroupState WaitForGroup(uint64_t id, long ms);
    // Any thread. A mark behind every save and group asked before it: its number (never 0, of the
    // groups' numbering) is Written once the writer has reached it, Failed when a save or a group
    // queued between the previous mark and this one failed. A step that may only follow saves on disk
    // polls it rather than waiting.
    uint64_t Mark();
    // Any thread. Gives up group id, which failed (its change has left memory): it is no longer held
    // to go with a later plain save of one of its records, and the copies of it that such saves queued
    // and that are not on their way to the disk yet are dropped (Failed), so that none of it lands
    // later nor is served by Latest. A failed group it took over from (one whose records it held along)
    // is held again as it was, so that its change still lands and Latest still serves it. Answers 0
    // when nothing of it can land any more, or else the number of a copy that went past its journal's
    // start, whose state tells whether it landed.
    uint64_t DropGroup(uint64_t id);
    // Any thread. A buffer for the next journal, given back by the writer once one was written, so
    // that a snapshot is not copied into freshly faulted pages; empty when none is free. The journals of
    // groups with a tracked record (SaveMarks) and those without keep a buffer each, so that a small
    // group never takes the one that holds the large record's image. images, when given, gets the
    // records whose images the buffer still holds as its group took them (a repeated group's copy leaves
    // none).
    std::vector<unsigned char> TakeJournalBuffer(bool tracked, std::vector<GroupRecord>* images = nullptr);

    // Any thread. Returns once every save asked so far is on disk or has failed (and every
    // PrepareImage is done); false when a save (or a group's journal) failed since the previous Wait.
    bool Wait();

    // Any thread. Like Wait, but leaves a failure to be reported by the next Wait.
    void WaitIdle();

    // Any thread. The bytes of the last save of path that is not on disk yet (waiting, being written,
    // or a record of the group held after its journal failed or while its journal stays), which is what
    // the file is about to hold; false when there is none.
    bool Latest(const std::string& path, std::vector<unsigned char>& bytes) const;

    // Test seam: while held the writer takes no next save, as if a slow disk kept it busy, so a test
    // can queue saves behind each other. The game never holds it; exit writes through a hold.
    void HoldForTest(bool held);

    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

private:
    SaveWriter() = default;
    struct Job {
        std::string path;
        std::vector<unsigned char> bytes;
        bool keepOriginal = false;
        uint64_t group = 0; // a group commit: path is its journal, bytes hold the images
        std::vector<GroupRecord> records;
        Seal seal = nullptr;
        size_t sealed = 0;    // bytes seal appended
        bool mark = false;    // a Mark: writes nothing
        uint64_t origin = 0;  // a held group's copy: the group that failed first
        bool dropped = false; // given up by DropGroup before its journal: writes nothing
        bool retry = false;   // a held group's copy that OnFrame or exit queued
        // A tracked record's image: the record's whole-write number when it was taken (0: none), so that a
        // later save of it over these bytes copies only the marked blocks.
        uint64_t wholeWrite = 0;
        std::vector<std::string> notes{}; // a group's: what its journal names besides its records
        uint64_t asked = 0;               // its number among the saves and groups asked (m_asked)
    };
    // With the lock held: a group has ended in state. A failed group, or a durable one whose journal
    // stays, is held, so that a plain save of one of its records goes as that group again rather than
    // alone.
    void GroupEnded(Job& job, GroupState state);
    // With the lock held: a plain save of a held group's record, queued as that group with the new
    // image; false when no held group has that record.
    bool SaveAsHeldGroup(const std::string& path, const std::vector<unsigned char>& bytes,
                         std::unique_lock<std::mutex>& lock);
    // With the lock held: the held group's image of path takes bytes; false when no held group has that record.
    bool TakeIntoHeld(const std::string& path, const std::vector<unsigned char>& bytes);
    // With the lock held: a plain save about to be written, asked before a group of its record failed, goes
    // as that group instead, in its place: alone it would land without the other records of the group, and
    // a retry of the group would then put the older image back.
    void TakeAsHeldCopy(Job& job);
    // With the lock held: a numbered copy of the held group as it is now.
    Job HeldCopy(bool retry);
    // With the lock held (released on return): queues a copy of the held group as it is now.
    void QueueHeldCopy(bool retry, std::unique_lock<std::mutex>& lock);
    // With the lock held (released on return): queues a numbered group for the thread, or writes it
    // here once the thread has ended with the process.
    void QueueGroup(Job&& job, std::unique_lock<std::mutex>& lock);
    // With the lock held: the state of a mark the writer has reached.
    GroupState EndMark();
    // With the lock held: nothing is waiting or being written or read.
    bool Idle() const;
    // With the lock held (released while the file is read): the next PrepareImage.
    void PrepareNext(std::unique_lock<std::mutex>& lock);
    // The writer thread's part of a group; the state it reached.
    GroupState WriteGroup(Job& job);
    // With the lock held: GetGroupState's answer.
    GroupState GetKnownState(uint64_t id) const;
    // With the lock held: the state of a finished group is kept for a while for its pollers.
    void SetGroupState(uint64_t id, GroupState state);
    void Run();
    // Writes what waits, then ends the thread (at exit).
    void Finish();
    // False when the file was not replaced; logs why.
    bool Write(Job& job);
    // In a forked child, which has only the forking thread: a writer anew.
    void StartOverInChild();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<Job> m_jobs;
    Job m_current;                // being written; its bytes are only read while that lasts
    bool m_busy = false;          // m_current is being written
    std::set<std::string> m_keep; // paths whose original could not be kept yet
    std::vector<unsigned char> m_spare;
    // Whose image the spare holds, when it is a tracked record's (Job::wholeWrite).
    std::string m_sparePath;
    uint64_t m_spareWholeWrite = 0;
    std::vector<unsigned char> m_journalSpare;       // of the groups with a tracked record
    std::vector<GroupRecord> m_journalSpareImages;   // the records it holds as taken
    std::vector<unsigned char> m_journalSmallSpare;  // of the others
    struct Prepare {
        std::string path;
        size_t size = 0;
        uint64_t wholeWrite = 0; // with journalAt: a journal buffer is made too
        size_t journalAt = 0;
    };
    std::deque<Prepare> m_toPrepare;                                  // asked by PrepareImage
    std::map<std::string, std::vector<unsigned char>> m_prepared;     // by path: a file's bytes
    bool m_preparing = false;                                         // a PrepareImage is being read
    uint64_t m_lastGroup = 0;
    std::deque<std::pair<uint64_t, GroupState>> m_groups; // states of the latest groups, oldest first
    // The last group whose journal failed or stays (bytes without their seal), until a group with all
    // its records is written: alone, a record of it could land without the others it changed with, or
    // under a journal whose replay at the next start undoes it.
    Job m_heldGroup;
    // The failed groups whose change the held group carries: Durable once its journal lands.
    std::vector<uint64_t> m_heldCovers;
    // The group held before the held one took over, with what it carried: a held change given up
    // (DropGroup) leaves the one before it held, which memory still holds and which has not landed.
    Job m_heldBefore;
    std::vector<uint64_t> m_heldBeforeCovers;
    // With the lock held: nothing is held any more (its change landed, or has nowhere to land).
    void ForgetHeld();
    uint64_t m_lastSaveGroup = 0;
    unsigned m_retryFrames = 0, m_retryEvery = 0; // frames since the last attempt, and the wait before the next
    bool m_retrying = false;                      // a retry of the held group is queued or being written
    bool m_lastTried = false;                     // RetryNow ran: exit tries no more
    // By the group a held copy repeats: the copy that went past its journal's start last.
    std::map<uint64_t, uint64_t> m_copyStarted;
    bool m_failed = false;
    uint64_t m_failures = 0, m_failuresAtMark = 0; // failed saves and groups, and their count at the last mark
    bool m_finished = false;
    bool m_held = false;
    std::thread m_thread;
    // The saves and groups asked so far, for the kill seam: with GAME_SAVE_KILL_AFTER_LINE=text in the
    // environment the process is killed (SIGKILL) right after the first record file of a save or group
    // asked after the first log line holding text is put in place, as a power cut there would, so that a
    // test of the desktop program sees that state with no filesystem of its own.
    std::atomic<uint64_t> m_asked{0};
    void KillIfArmed(const Job& job) const;
    friend void ArmKillSeam();
    // Held while the keeper of notes is asked or told, so that it is never called once dropped. Never
    // taken with m_mutex held.
    std::mutex m_notesMutex;
    GroupNotes* m_notes = nullptr;
};

} // namespace plat::files
