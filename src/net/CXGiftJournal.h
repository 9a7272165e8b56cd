// The server gift's journal beside the save records: the reply text and how far it got, and the
// records as they were before its merge. It makes a gift count exactly once whatever stops the
// process or the network: a gift is merged from the journal, and deleted on the server after.
#pragma once

#include <string>

class CXFileIO;

class CXGiftJournal {
public:
    enum State { NONE = 0, RECEIVED = 1, APPLIED = 2 };

    // The journal in the writable folder; NONE when there is none (or it cannot be read).
    static State Load(std::string& text);
    // Queued on the save writer (atomic there); whether it reached the disk is a mark's to tell.
    static void Save(State state, const std::string& text);
    // Drops the journal and the kept records.
    static void Remove(CXFileIO* io);

    // Keeps every record the merge and the gift store write, as they are in memory now: copies queued
    // on the save writer. False when a record is missing.
    static bool KeepRecords(CXFileIO& io);
    // Puts the kept records back in memory and queues their saves; false when a kept one is missing
    // or cut.
    static bool RestoreRecords(CXFileIO& io);

    static std::string Path();
};
