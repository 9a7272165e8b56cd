// A save record as its file holds it: what a start reads, whatever this process's save writer still holds
// (a load in the process reads the writer's newer images first).
#pragma once

#include "platform/FileUtils.h"
#include "state/CXFileIOBase.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace testing_support {

// The file's bytes over a record as built; a shorter or missing file leaves the rest as built.
template <class T> std::unique_ptr<T> RecordOnDisk(const CXFileIOBase<T>& holder) {
    auto record = std::make_unique<T>();
    std::vector<unsigned char> bytes;
    plat::files::ReadFile(plat::files::GetWritablePath() + holder.m_strFileName, bytes);
    std::memcpy(static_cast<void*>(record.get()), bytes.data(), std::min(bytes.size(), sizeof(T)));
    return record;
}

} // namespace testing_support
